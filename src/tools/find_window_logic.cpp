// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/find_window_logic.h"

namespace sarovik {

// Runs the searches of the Find window. cmdfind_Click hands position to find_word, which selects
// the match and moves position behind it, or reports failure and sets it back to 1. Positions
// count from 1 here and from 0 in the box, which leaves 0 free for "not found".
FindWindowLogic::FindWindowLogic(TextBox& txtMain, Dialogs& dialogs)
    : txtMain_(txtMain), dialogs_(dialogs) {
  Form_Load();
}

void FindWindowLogic::Form_Load() {
  txtfind.clear();
  cmdfind_caption = kFindCaption;
  position = 1;
}

bool FindWindowLogic::cmdfind_Click() {
  const bool found = find_word(position);
  cmdfind_caption = kFindNextCaption;
  return found;
}

bool FindWindowLogic::find_word(std::size_t startwhere) {
  std::size_t found = 0;
  if (txtMain_.Length() != 0 && startwhere >= 1) {
    const std::size_t index = txtMain_.Find(txtfind, startwhere - 1);
    if (index != std::string_view::npos) found = index + 1;
  }
  if (found == 0) {
    dialogs_.MessageBox("No further matches found.", MsgButtons::OK, MsgIcon::None,
                        "Sarovik: Find Next");
    position = 1;
    return false;
  }
  txtMain_.SetSelStart(found - 1);
  txtMain_.SetSelLength(txtfind.size());
  // Matches never overlap: two codes found at 3 continue at 5.
  position = found + txtfind.size();
  return true;
}

}  // namespace sarovik
