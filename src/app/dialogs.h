// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace sarovik {

// Title of every box that has no title of its own.
inline constexpr const char* kAppTitle = "Sarovik1.0";

enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgIcon { None, Exclamation, Information, Critical };
enum class MsgAnswer { OK, Yes, No, Cancel };

// The modal boxes and standard dialogs. All texts are UTF-8; file paths are the platform's
// own (UTF-8 on Linux). Filter lists use the "Description|pattern|Description|pattern" form.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A box with Cancel gives Cancel also when closed by its close box or Escape.
  virtual MsgAnswer MessageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                               const std::string& title) = 0;
  // The typed text; empty when cancelled. masked hides what is typed (passwords).
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& default_text, bool masked = false) = 0;
  // The chosen file's full path; nullopt when cancelled.
  virtual std::optional<std::string> OpenFileDialog(const std::string& filter) = 0;
  virtual std::optional<std::string> SaveFileDialog(const std::string& filter) = 0;
  // True when the user chose a printer and pressed OK.
  virtual bool PrintDialog() = 0;

  // A plain OK box with the application title.
  void Message(const std::string& prompt, const std::string& title = kAppTitle,
               MsgIcon icon = MsgIcon::None);
};

}  // namespace sarovik
