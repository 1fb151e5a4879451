// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/frm_replace.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "qt/tools/glyph_line_edit.h"
#include "tools/replace_all.h"

namespace sarovik {

// Collects a search text and its replacement and hands both to the replace-all routine together
// with the program state and the text box. The boxes are read at each click, and the window stays
// open afterwards. The state and the text box are held by reference, so both must outlive the
// window.
FrmReplace::FrmReplace(AppState& state, TextBox& txtMain, QWidget* owner)
    : QWidget(owner, Qt::Tool), state_(state), txtMain_(txtMain) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmReplace");
  setWindowTitle("Sarovik: Replace");

  Label1 = new QLabel("Fi&nd what:", this);
  Label1->setObjectName("Label1");
  txtwhat = new GlyphLineEdit(this);
  txtwhat->setObjectName("txtwhat");
  // The buddy makes the label's mnemonic work: Alt+N moves the focus to this box, as Alt+P does
  // for txtreplace.
  Label1->setBuddy(txtwhat);
  Label2 = new QLabel("Re&place with:", this);
  Label2->setObjectName("Label2");
  txtreplace = new GlyphLineEdit(this);
  txtreplace->setObjectName("txtreplace");
  Label2->setBuddy(txtreplace);
  cmdreplaceall = new QPushButton("Replace &All", this);
  cmdreplaceall->setObjectName("cmdreplaceall");
  cmdcancel = new QPushButton("Cancel", this);
  cmdcancel->setObjectName("cmdcancel");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(txtwhat, 0, 1);
  layout->addWidget(cmdreplaceall, 0, 2);
  layout->addWidget(Label2, 1, 0);
  layout->addWidget(txtreplace, 1, 1);
  layout->addWidget(cmdcancel, 1, 2);

  connect(cmdreplaceall, &QPushButton::clicked, this, &FrmReplace::cmdreplaceall_Click);
  connect(cmdcancel, &QPushButton::clicked, this, &FrmReplace::cmdcancel_Click);
}

void FrmReplace::ShowWindow() {
  show();
  raise();
  activateWindow();
}

void FrmReplace::cmdreplaceall_Click() {
  // The qualified name is needed: inside the class, the slot of the same name hides the free
  // function, and a call with four arguments would not compile.
  sarovik::cmdreplaceall_Click(state_, txtMain_, txtwhat->Glyphs(), txtreplace->Glyphs());
}

void FrmReplace::cmdcancel_Click() {
  close();
}

}  // namespace sarovik
