// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/frm_spl.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "engine/picker.h"
#include "text/cp1252.h"

namespace sarovik {

// Fills an editable combo box with one entry per code in kSpecialChars, in table order, so an
// entry's index is also the index of its glyph code. Choosing an entry hands that code to the
// engine together with the document box, then hides the window.
FrmSpl::FrmSpl(TextBox& txtMain, QWidget* parent)
    : QWidget(parent, Qt::Tool), txtMain_(txtMain), cmbSpecial_(new QComboBox(this)) {
  setWindowTitle(QStringLiteral("Chars"));
  setObjectName(QStringLiteral("frmSpl"));
  cmbSpecial_->setObjectName(QStringLiteral("cmbSpecial"));
  QFont font(QStringLiteral("Kruti Dev 010"));
  font.setBold(true);
  font.setPointSizeF(20.25);
  cmbSpecial_->setFont(font);
  cmbSpecial_->setEditable(true);
  cmbSpecial_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::uint8_t glyph : kSpecialChars)
    cmbSpecial_->addItem(QString(QChar(GlyphToUnicode(glyph))));
  // Set after the entries, because adding the first one to an empty combo box makes it current and
  // shows its text.
  cmbSpecial_->setEditText(QString::fromLatin1(kSpecialCharsPrompt));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cmbSpecial_);
  connect(cmbSpecial_, &QComboBox::activated, this, &FrmSpl::cmbSpecial_Click);
}

void FrmSpl::cmbSpecial_Click(int index) {
  if (index < 0 || index >= static_cast<int>(kSpecialChars.size())) return;
  cmbSpecial_->setEditText(cmbSpecial_->itemText(index));
  sarovik::cmbSpecial_Click(txtMain_, kSpecialChars[static_cast<std::size_t>(index)]);
  hide();
}

}  // namespace sarovik
