// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replace_all.h"

namespace sarovik {

// Leaves the replacing to the box and uses its count: swapping "a" for "a" counts matches but does
// not set textboxused.
void cmdreplaceall_Click(AppState& state, TextBox& txtMain, std::string_view txtwhat,
                         std::string_view txtreplace) {
  const std::size_t replaced = txtMain.ReplaceAll(txtwhat, txtreplace);
  if (replaced != 0 && txtwhat != txtreplace) state.textboxused = true;
}

}  // namespace sarovik
