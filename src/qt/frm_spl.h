// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "engine/text_box.h"

class QComboBox;

namespace sarovik {

// The special-characters picker: the combo box cmbSpecial with the engine's 26 glyphs. A
// choice replaces the two glyphs before the caret of the document box, then hides the window;
// it is hidden, not closed, and shown again by the next double "z".
class FrmSpl : public QWidget {
  Q_OBJECT

 public:
  explicit FrmSpl(TextBox& txtMain, QWidget* parent = nullptr);

  QComboBox* cmbSpecial() const { return cmbSpecial_; }

 public slots:
  void cmbSpecial_Click(int index);

 private:
  TextBox& txtMain_;
  QComboBox* cmbSpecial_;
};

}  // namespace sarovik
