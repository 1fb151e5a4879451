// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/frm_find.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "qt/tools/glyph_line_edit.h"

namespace sarovik {

// Carries a search between the widgets and logic_, which holds the search text and the button's
// caption. A click copies the box into logic_, runs the search there, then copies text and caption
// back to the widgets. The constructor makes the same copy back once, which gives cmdfind its
// first caption.
FrmFind::FrmFind(TextBox& txtMain, Dialogs& dialogs, QWidget* owner)
    : QWidget(owner, Qt::Tool), logic_(txtMain, dialogs) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmFind");
  setWindowTitle("Sarovik: Find");

  Label1 = new QLabel("Find What", this);
  Label1->setObjectName("Label1");
  txtfind = new GlyphLineEdit(this);
  txtfind->setObjectName("txtfind");
  Label1->setBuddy(txtfind);
  cmdfind = new QPushButton(this);
  cmdfind->setObjectName("cmdfind");
  cmdcancel = new QPushButton("&Cancel", this);
  cmdcancel->setObjectName("cmdcancel");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(txtfind, 0, 1);
  layout->addWidget(cmdfind, 0, 2);
  layout->addWidget(cmdcancel, 1, 2);

  connect(cmdfind, &QPushButton::clicked, this, &FrmFind::cmdfind_Click);
  // Enter in the box presses the Find button, as in a dialog with a default button.
  connect(txtfind, &QLineEdit::returnPressed, cmdfind, &QPushButton::click);
  connect(cmdcancel, &QPushButton::clicked, this, &FrmFind::cmdcancel_Click);
  ShowLogicState();
}

void FrmFind::ShowWindow() {
  logic_.Show();
  show();
  // show() does nothing for a window already visible, so raising and activating are what bring an
  // open one forward.
  raise();
  activateWindow();
}

void FrmFind::cmdfind_Click() {
  // Must come before the search: ShowLogicState later overwrites the box with logic_.txtfind,
  // which would otherwise still be the older text.
  logic_.txtfind = txtfind->Glyphs();
  const bool found = logic_.cmdfind_Click();
  ShowLogicState();
  if (found) return;
  // After "No further matches found." the user changes the text or searches again.
  activateWindow();
  txtfind->setFocus();
  // With the old text selected, typing replaces it.
  txtfind->selectAll();
}

void FrmFind::cmdcancel_Click() {
  close();
}

void FrmFind::ShowLogicState() {
  txtfind->SetGlyphs(logic_.txtfind);
  cmdfind->setText(QString::fromStdString(logic_.cmdfind_caption));
}

}  // namespace sarovik
