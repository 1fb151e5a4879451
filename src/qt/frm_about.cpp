// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/frm_about.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "qt/svg_picture.h"
#include "qt/twips.h"
#include "shell/window/about_window.h"

namespace sarovik {

namespace {

// Integer division cuts each value toward zero on its own, so a twips value that is no multiple of
// kTwipsPerPixel loses its fraction.
QRect Pixels(int left, int top, int width, int height) {
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
          height / kTwipsPerPixel};
}

// An unknown name falls back to the first row instead of failing, so a misspelt name shows as a
// control in the wrong place.
const AboutControl& Control(const char* name) {
  for (const AboutControl& c : kAboutControls)
    if (QLatin1String(c.name) == QLatin1String(name)) return c;
  return kAboutControls.front();
}

// The name serves both as the key into the table and as the object name. The parent owns the
// label.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  const AboutControl& c = Control(name);
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(Pixels(c.left, c.top, c.width, c.height));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

FrmAbout::FrmAbout(const Settings& settings, QWidget* parent) : QWidget(parent, Qt::Window) {
  // close() therefore ends in deletion, and a caller must not use a plain pointer to the window
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QString::fromLatin1(kAboutCaption));
  setFixedSize(kAboutClientWidth / kTwipsPerPixel, kAboutClientHeight / kTwipsPerPixel);

  QLabel* name = MakeLabel(this, "Label2", QString::fromLatin1(kAboutProductName));
  QFont black(QStringLiteral("Arial Black"));
  black.setPointSizeF(15.75);
  name->setFont(black);

  MakeLabel(this, "Label1", QString::fromLatin1(kAboutDescription))->setWordWrap(true);
  QLabel* credit = MakeLabel(this, "Label4", QString::fromLatin1(kAboutCredit));
  // Starts from the window's own font, so only weight and size differ.
  QFont bold = font();
  bold.setBold(true);
  bold.setPointSizeF(8.25);
  credit->setFont(bold);
  MakeLabel(this, "Label5", QString::fromLatin1(kAboutContact));

  QLabel* banner = MakeLabel(this, "Image1", QString());
  // The picture is rendered at the label's size, which MakeLabel has already set from the table.
  banner->setPixmap(SvgPixmap(QStringLiteral(":/banner.svg"), banner->size()));

  MakeLabel(this, "Label3", QString::fromStdString(AboutVisitLine(settings)));

  // Each line is a horizontal rule centred on its row.
  for (const AboutLine& l : kAboutLines) {
    auto* line = new QFrame(this);
    line->setObjectName(QLatin1String(l.name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // A row at pixel 100 gets a frame three pixels high from 99 to 101, so the rule in its middle
    // falls on 100.
    line->setGeometry(l.x1 / kTwipsPerPixel, l.y1 / kTwipsPerPixel - 1,
                      (l.x2 - l.x1) / kTwipsPerPixel, 3);
  }

  const AboutControl& c = Control("Command1");
  auto* close = new QPushButton(QString::fromLatin1(kAboutCloseCaption), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(Pixels(c.left, c.top, c.width, c.height));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &FrmAbout::Command1_Click);
  // This comes after setFixedSize, so rect() already has the final size to centre.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void FrmAbout::Command1_Click() {
  close();
}

}  // namespace sarovik
