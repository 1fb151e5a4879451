// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/news/frm_web.h"

#include <QWebEngineView>
#include <QtMath>

#include "qt/twips.h"

namespace sarovik {

namespace {

int Pixels(float twips) {
  // Rounds to the nearest pixel, since cutting off the fraction would shift edges by up to one
  // pixel.
  return qRound(twips / kTwipsPerPixel);
}

}  // namespace

frmWeb::frmWeb(const Desktop& desktop, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), wBrowser_(new QWebEngineView(this)) {
  // Closing deletes the window, so it must be made with new and watched through a guarded pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromLatin1(kNewsTitle));
  wBrowser_->setObjectName(QStringLiteral("wBrowser"));
  // Must come last: SetPlacement and Navigate, which this window overrides for NewsBrowser, use
  // wBrowser_.
  frmWeb_Form_Load(*this, desktop, settings);
}

void frmWeb::SetPlacement(float left, float top, float width, float height) {
  wBrowser_->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

void frmWeb::Navigate(const std::string& address) {
  wBrowser_->load(QUrl::fromUserInput(QString::fromStdString(address)));
}

void frmWeb::BringForward() {
  if (isMinimized()) showMaximized();
  raise();
  activateWindow();
}

}  // namespace sarovik
