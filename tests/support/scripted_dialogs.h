// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dialogs.h"

namespace sarovik::testing {

// Dialogs for tests: records every box shown and answers from queues. A box shown with an
// empty queue is a test failure (it throws), so a test states every answer it expects to give.
class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    std::string kind;    // "message", "input", "open", "save", "print"
    std::string prompt;  // prompt, or the filter list of a file dialog
    std::string title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    bool masked = false;
  };

  std::vector<Shown> shown;
  std::deque<MsgAnswer> answers;                 // for message boxes other than a plain OK box
  std::deque<std::string> inputs;                // for input boxes
  std::deque<std::optional<std::string>> files;  // for open and save dialogs; nullopt cancels
  std::deque<bool> prints;                       // for the print dialog

  MsgAnswer MessageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                       const std::string& title) override {
    shown.push_back({"message", prompt, title, buttons, icon, false});
    if (buttons == MsgButtons::OK) return MsgAnswer::OK;
    return Take(answers, "message box");
  }
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string&,
                       bool masked) override {
    shown.push_back({"input", prompt, title, MsgButtons::OK, MsgIcon::None, masked});
    return Take(inputs, "input box");
  }
  std::optional<std::string> OpenFileDialog(const std::string& filter) override {
    shown.push_back({"open", filter, "", MsgButtons::OK, MsgIcon::None, false});
    return Take(files, "open dialog");
  }
  std::optional<std::string> SaveFileDialog(const std::string& filter) override {
    shown.push_back({"save", filter, "", MsgButtons::OK, MsgIcon::None, false});
    return Take(files, "save dialog");
  }
  bool PrintDialog() override {
    shown.push_back({"print", "", "", MsgButtons::OK, MsgIcon::None, false});
    return Take(prints, "print dialog");
  }

  // Prompts of the message boxes shown so far, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
      if (s.kind == "message") out.push_back(s.prompt);
    return out;
  }

 private:
  template <class T>
  static T Take(std::deque<T>& q, const char* what) {
    if (q.empty()) throw std::logic_error(std::string("unexpected ") + what);
    T v = q.front();
    q.pop_front();
    return v;
  }
};

}  // namespace sarovik::testing
