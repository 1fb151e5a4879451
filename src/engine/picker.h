// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "engine/text_box.h"

namespace sarovik {

// The glyphs the special-characters picker offers, in the order of its list. 87 stands in it
// twice.
inline constexpr std::array<std::uint8_t, 26> kSpecialChars{
    36,  64,  71,  87,  40,  33,  90,  94,  96,  115, 122, 170, 183,
    179, 219, 229, 131, 132, 133, 134, 135, 136, 137, 138, 139, 87};

// What the picker's edit field shows before the first choice.
inline constexpr const char* kSpecialCharsPrompt = "ugha";

// Puts the chosen glyph in place of the two glyphs before the caret (the two "z" that opened
// the picker, normally). With fewer than two before the caret, it replaces those there are.
void cmbSpecial_Click(TextBox& box, std::uint8_t glyph);

}  // namespace sarovik
