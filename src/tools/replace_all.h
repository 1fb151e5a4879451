#pragma once

#include <string_view>

#include "app/app_state.h"
#include "engine/text_box.h"

namespace sarovik {

// The Replace window's "Replace &All": every occurrence of txtwhat in txtMain becomes
// txtreplace in one pass, and the result is assigned to txtMain even when nothing was replaced.
// Marks the document as changed when its text changed.
void cmdreplaceall_Click(AppState& state, TextBox& txtMain, std::string_view txtwhat,
                         std::string_view txtreplace);

}  // namespace sarovik
