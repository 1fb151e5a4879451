// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"

namespace sarovik::cli {

// Dialogs for a command line: a message box prints its prompt on standard error; questions
// and file dialogs get no answer (cancel), since nobody is there to answer them.
class StderrDialogs : public Dialogs {
 public:
  MsgAnswer MessageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                       const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text, bool masked) override;
  std::optional<std::string> OpenFileDialog(const std::string& filter) override;
  std::optional<std::string> SaveFileDialog(const std::string& filter) override;
  bool PrintDialog() override;
};

}  // namespace sarovik::cli
