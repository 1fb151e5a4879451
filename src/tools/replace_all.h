// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "app/app_state.h"
#include "engine/text_box.h"

namespace sarovik {

// The Replace window's "Replace &All": every occurrence of txtwhat in txtMain becomes
// txtreplace in one pass, and the caret goes to the start as when the text is assigned, even
// when nothing was replaced. Marks the document as changed when its text changed.
void cmdreplaceall_Click(AppState& state, TextBox& txtMain, std::string_view txtwhat,
                         std::string_view txtreplace);

}  // namespace sarovik
