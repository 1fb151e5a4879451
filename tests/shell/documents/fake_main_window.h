// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/main_window.h"

namespace sarovik::testing {

// The main window's caption and the end of the program, recorded.
class FakeMainWindow : public MainWindow {
 public:
  std::string caption = "Sarovik: Inscript Based Basic Devnagari Word Processor";
  bool ended = false;

  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& text) override { caption = text; }
  void EndProgram() override { ended = true; }
};

}  // namespace sarovik::testing
