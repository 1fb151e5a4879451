#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/text_box.h"

namespace sarovik {

inline constexpr std::uint8_t kShortI = 102;
inline constexpr std::uint8_t kRephShortI = 198;

// Glyphs of half consonants, before which the sign ि moves.
inline constexpr std::array<std::uint8_t, 28> kHalfForms{
    34, 39, 46, 47, 67, 68,  69,  70,  72,  73,  76,  79,  80,  82,
    84, 85, 88, 89, 91, 123, 153, 159, 184, 203, 214, 217, 220, 232};

constexpr bool IsHalfForm(std::uint8_t glyph) {
  return std::find(kHalfForms.begin(), kHalfForms.end(), glyph) != kHalfForms.end();
}

// The steps that move the sign ि (102), or its form with the reph (198), leftwards before its
// consonant or conjunct once the F key is released. Each works on the two, three or four glyphs
// before the caret and does nothing when fewer precede it.
void chhoti_e_special(TextBox& box);
void convert_123_to_213(TextBox& box);
void convert_123_to_213_spl(TextBox& box);
void convert_1234_to_2134(TextBox& box);

}  // namespace sarovik
