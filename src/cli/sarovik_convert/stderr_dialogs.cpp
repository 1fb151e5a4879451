// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sarovik_convert/stderr_dialogs.h"

#include <iostream>

namespace sarovik::cli {

MsgAnswer StderrDialogs::MessageBox(const std::string& prompt, MsgButtons buttons, MsgIcon,
                                    const std::string&) {
  std::cerr << "sarovik-convert: " << prompt << '\n';
  // Picks the answer that agrees to nothing: Cancel where offered, otherwise No. Yes is never
  // returned, and every other button set gives OK.
  return buttons == MsgButtons::YesNoCancel ? MsgAnswer::Cancel
         : buttons == MsgButtons::YesNo     ? MsgAnswer::No
                                            : MsgAnswer::OK;
}

// The default text is ignored too, so the result looks the same as an empty entry.
std::string StderrDialogs::InputBox(const std::string&, const std::string&, const std::string&,
                                    bool) {
  return {};
}

// No value means that no file was chosen.
std::optional<std::string> StderrDialogs::OpenFileDialog(const std::string&) {
  return std::nullopt;
}

std::optional<std::string> StderrDialogs::SaveFileDialog(const std::string&) {
  return std::nullopt;
}

bool StderrDialogs::PrintDialog() {
  return false;
}

}  // namespace sarovik::cli
