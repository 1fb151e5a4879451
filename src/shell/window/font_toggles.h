// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/text_box.h"

namespace sarovik {

// The toolbar's Bold, Italic and Underline: each turns its style of the whole box over.
void ToggleBold(TextBox& txtMain);
void ToggleItalic(TextBox& txtMain);
void ToggleUnderline(TextBox& txtMain);

}  // namespace sarovik
