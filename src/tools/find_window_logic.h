// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "app/dialogs.h"
#include "engine/text_box.h"

namespace sarovik {

inline constexpr const char* kFindCaption = "&Find ";
inline constexpr const char* kFindNextCaption = "Find Next";

// The Find window (frmFind) apart from its widgets: the text to find, the button's caption,
// the search position and whether the window is on screen. A failed search leaves the window
// open with its text, so the user can change it or search again, from the beginning.
class FindWindowLogic {
 public:
  FindWindowLogic(TextBox& txtMain, Dialogs& dialogs);

  // What creating the window does: position 1, an empty box, the caption "&Find ".
  void Form_Load();
  // The Find command on an existing window: it shows again, its state unchanged.
  void Show() { visible = true; }
  // True when a match was selected; false when "No further matches found." was reported.
  bool cmdfind_Click();
  // Searches from startwhere (1-based) and selects the match in txtMain, or reports failure
  // and starts the next search at the beginning. True when a match was selected.
  bool find_word(std::size_t startwhere);

  std::string txtfind;  // glyph codes
  std::string cmdfind_caption;
  std::size_t position = 1;
  bool visible = false;

 private:
  TextBox& txtMain_;
  Dialogs& dialogs_;
};

}  // namespace sarovik
