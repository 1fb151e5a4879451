// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/glyphs.h"
#include "engine/text_box.h"

namespace sarovik {

// Glyphs of half consonants, before which the sign ि moves. Half घ and half फ are not among
// them: each has a rule of its own.
inline constexpr std::array<std::uint8_t, 28> kHalfForms = [] {
  using namespace glyph;
  return std::array<std::uint8_t, 28>{
      kSsaHalf,  kShaHalf, kNnaHalf,      kDhaHalf, kBaHalf,        kKaHalf,       kMaHalf,
      kThaHalf,  kBhaHalf, kPaHalf,       kSaHalf,  kVaHalf,        kCaHalf,       kTaHalf,
      kJaHalf,   kNaHalf,  kGaHalf,       kLaHalf,  kKhaHalf,       kKaSsaHalf,    kNaNaHalf,
      kTaTaHalf, kYaHalf,  kDhaHalfOther, kJhaHalf, kTaTaHalfOther, kShaHalfOther, kDhaHalfThird};
}();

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
