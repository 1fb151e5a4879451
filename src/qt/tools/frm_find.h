// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "app/dialogs.h"
#include "engine/text_box.h"
#include "tools/find_window_logic.h"

class QLabel;
class QPushButton;

namespace sarovik {

class GlyphLineEdit;

// The Find window, "Sarovik: Find": non-modal, beside the main window's text box. Closing it
// destroys it; after a failed search it stays with its text, the focus in its box, and the next
// search starts at the beginning. Enter in the box presses Find.
class FrmFind : public QWidget {
  Q_OBJECT

 public:
  FrmFind(TextBox& txtMain, Dialogs& dialogs, QWidget* owner = nullptr);

  // The Find command on this window: shows it, or brings it to the front, keeping its state.
  void ShowWindow();
  const FindWindowLogic& Logic() const { return logic_; }

  QLabel* Label1;
  GlyphLineEdit* txtfind;
  QPushButton* cmdfind;
  QPushButton* cmdcancel;

 public slots:
  void cmdfind_Click();
  void cmdcancel_Click();

 private:
  void ShowLogicState();

  FindWindowLogic logic_;
};

}  // namespace sarovik
