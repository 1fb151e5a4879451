// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <string_view>

#include "qt/frm_sarovik.h"
#include "qt/qt_keys.h"
#include "support/scripted_dialogs.h"

namespace sarovik::testing {

// A main window of its own, showing its boxes to scripted dialogs.
struct TestWindow {
  ScriptedDialogs dialogs;
  Settings settings;
  std::unique_ptr<FrmSarovik> window;

  TestWindow() : window(std::make_unique<FrmSarovik>(settings, &dialogs)) {}
  explicit TestWindow(const Settings& s)
      : settings(s), window(std::make_unique<FrmSarovik>(settings, &dialogs)) {}
  // The About window has no parent; it goes with the window that opened it.
  ~TestWindow() {
    if (FrmAbout* about = window->About()) delete about;
  }

  FrmSarovik& w() { return *window; }
  QtTextBox& box() { return window->txtMain(); }
  void Type(std::string_view keys) { TypeBytesInto(&window->txtMain(), keys); }
  // Shows the window and gives the text box the keyboard, as a user has it.
  bool ShowActive() {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) return false;
    window->txtMain().setFocus();
    return true;
  }
};

}  // namespace sarovik::testing
