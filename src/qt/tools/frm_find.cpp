#include "qt/tools/frm_find.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "qt/tools/glyph_line_edit.h"

namespace sarovik {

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
  connect(cmdcancel, &QPushButton::clicked, this, &FrmFind::cmdcancel_Click);
  ShowLogicState();
}

void FrmFind::ShowWindow() {
  logic_.Show();
  show();
  raise();
  activateWindow();
}

void FrmFind::cmdfind_Click() {
  logic_.txtfind = txtfind->Glyphs();
  logic_.cmdfind_Click();
  ShowLogicState();
  if (!logic_.visible) hide();
}

void FrmFind::cmdcancel_Click() {
  close();
}

void FrmFind::ShowLogicState() {
  txtfind->SetGlyphs(logic_.txtfind);
  cmdfind->setText(QString::fromStdString(logic_.cmdfind_caption));
}

}  // namespace sarovik
