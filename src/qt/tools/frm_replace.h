// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "app/app_state.h"
#include "engine/text_box.h"

class QLabel;
class QPushButton;

namespace sarovik {

class GlyphLineEdit;

// The Replace window, "Sarovik: Replace": non-modal, beside the main window's text box, working
// on it and its fields. Replace All leaves it open; closing it destroys it.
class FrmReplace : public QWidget {
  Q_OBJECT

 public:
  FrmReplace(AppState& state, TextBox& txtMain, QWidget* owner = nullptr);

  // The Replace command on this window: shows it, or brings it to the front, keeping its boxes.
  void ShowWindow();

  QLabel* Label1;
  GlyphLineEdit* txtwhat;
  QLabel* Label2;
  GlyphLineEdit* txtreplace;
  QPushButton* cmdreplaceall;
  QPushButton* cmdcancel;

 public slots:
  void cmdreplaceall_Click();
  void cmdcancel_Click();

 private:
  AppState& state_;
  TextBox& txtMain_;
};

}  // namespace sarovik
