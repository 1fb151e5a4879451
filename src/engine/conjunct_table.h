// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/glyphs.h"

namespace sarovik {

// One rewriting of the glyph window: every occurrence of find becomes replace. Both are glyph
// codes, ended by the first 0 or the end of the array (no glyph of either is 0).
struct Substitution {
  std::array<std::uint8_t, 5> find;
  std::array<std::uint8_t, 4> replace;
};

// The substitutions, applied in this order; each works on the result of those before it.
inline constexpr std::array<Substitution, 131> kSubstitutions = [] {
  using namespace glyph;
  return std::array<Substitution, 131>{{
      // Consonant and halant: the half form.
      {{kKa, kHalant}, {kKaHalf}},
      {{kKhaHalf, kSignAa, kHalant}, {kKhaHalf}},
      {{kGa, kHalant}, {kGaHalf}},
      {{kGhaHalf, kSignAa, kHalant}, {kGhaHalf}},
      {{kCa, kHalant}, {kCaHalf}},
      {{kJa, kHalant}, {kJaHalf}},
      {{kJha, kHalant}, {kJhaHalf}},
      {{kPa, kHalant}, {kPaHalf}},
      {{kPha, kHalant}, {kPhaHalf}},
      {{kBa, kHalant}, {kBaHalf}},
      {{kBhaHalf, kSignAa, kHalant}, {kBhaHalf}},
      {{kMa, kHalant}, {kMaHalf}},
      {{kNnaHalf, kSignAa, kHalant}, {kNnaHalf}},
      {{kTa, kHalant}, {kTaHalf}},
      {{kThaHalf, kSignAa, kHalant}, {kThaHalf}},
      {{kDhaHalf, kSignAa, kHalant}, {kDhaHalf}},
      {{kNa, kHalant}, {kNaHalf}},
      {{kYa, kHalant}, {kYaHalf}},
      {{kLa, kHalant}, {kLaHalf}},
      {{kVa, kHalant}, {kVaHalf}},
      {{kShaHalf, kSignAa, kHalant}, {kShaHalf}},
      {{kSsaHalf, kSignAa, kHalant}, {kSsaHalf}},
      {{kHa, kHalant}, {kHaHalf}},
      {{kKaSsaHalf, kSignAa, kHalant}, {kKaSsaHalf}},
      {{kTaRa, kHalant}, {kTaRaHalf}},
      {{kSa, kHalant}, {kSaHalf}},
      // Reph before halant: halant first.
      {{kReph, kHalant}, {kHalant, kReph}},
      // र with the signs ू and ु.
      {{kRa, kSignUu}, {kRaUu}},
      {{kRa, kSignU}, {kRaU}},
      // Half form, or consonant and halant, before र: subscript r or a combined glyph.
      {{kSaHalf, kRa}, {kSa, kRaBelow}},
      {{kKaHalf, kRa}, {kKaRa}},
      {{kKhaHalf, kRa}, {kKhaRa}},
      {{kGaHalf, kRa}, {kGa, kRaBelow}},
      {{kGhaHalf, kRa}, {kGhaHalf, kSignAa, kRaBelow}},
      {{kPaHalf, kRa}, {kPaRa}},
      {{kPhaHalf, kRa}, {kPhaRa}},
      {{kBaHalf, kRa}, {kBa, kRaBelow}},
      {{kBhaHalf, kRa}, {kBhaHalf, kSignAa, kRaBelow}},
      {{kMaHalf, kRa}, {kMa, kRaBelow}},
      {{kCaHalf, kRa}, {kCa, kRaBelow}},
      {{kCha, kHalant, kRa}, {kCha, kRaBelowTta}},
      {{kJaHalf, kRa}, {kJa, kRaBelow}},
      {{kJhaHalf, kRa}, {kJha, kRaBelow}},
      {{kTta, kHalant, kRa}, {kTta, kRaBelowTta}},
      {{kTtha, kHalant, kRa}, {kTtha, kRaBelowTta}},
      {{kDda, kHalant, kRa}, {kDda, kRaBelowTta}},
      {{kDdha, kHalant, kRa}, {kDdha, kRaBelowTta}},
      {{kNnaHalf, kRa}, {kNnaHalf, kSignAa, kRaBelow}},
      {{kTaHalf, kRa}, {kTaRa}},
      {{kThaHalf, kRa}, {kThaHalf, kSignAa, kRaBelow}},
      {{kDa, kHalant, kRa}, {kDaRa}},
      {{kDhaHalf, kRa}, {kDhaHalf, kSignAa, kRaBelow}},
      {{kNaHalf, kRa}, {kNa, kRaBelow}},
      {{kShaHalf, kRa}, {kShaRa}},
      {{kSsaHalf, kRa}, {kSsaHalf, kSignAa, kRaBelow}},
      {{kKaSsaHalf, kRa}, {kKaSsaHalf, kSignAa, kRaBelow}},
      {{kJaNya, kHalant, kRa}, {kJaNya, kRaBelow}},
      {{kYaHalf, kRa}, {kYa, kRaBelow}},
      {{kLaHalf, kRa}, {kLa, kRaBelow}},
      {{kVaHalf, kRa}, {kVa, kRaBelow}},
      // र and halant before a letter: the letter, then the reph.
      {{kRa, kHalant, kRa}, {kRa, kReph}},
      {{kRa, kHalant, kKa}, {kKa, kReph}},
      {{kRa, kHalant, kKhaHalf, kSignAa}, {kKhaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kGa}, {kGa, kReph}},
      {{kRa, kHalant, kGhaHalf, kSignAa}, {kGhaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kCa}, {kCa, kReph}},
      {{kRa, kHalant, kCha}, {kCha, kReph}},
      {{kRa, kHalant, kJa}, {kJa, kReph}},
      {{kRa, kHalant, kJha}, {kJha, kReph}},
      {{kRa, kHalant, kTa}, {kTa, kReph}},
      {{kRa, kHalant, kThaHalf, kSignAa}, {kThaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kDa}, {kDa, kReph}},
      {{kRa, kHalant, kDhaHalf, kSignAa}, {kDhaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kNa}, {kNa, kReph}},
      {{kRa, kHalant, kPa}, {kPa, kReph}},
      {{kRa, kHalant, kPha}, {kPha, kReph}},
      {{kRa, kHalant, kBa}, {kBa, kReph}},
      {{kRa, kHalant, kBhaHalf, kSignAa}, {kBhaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kMa}, {kMa, kReph}},
      {{kRa, kHalant, kTta}, {kTta, kReph}},
      {{kRa, kHalant, kTtha}, {kTtha, kReph}},
      {{kRa, kHalant, kDda}, {kDda, kReph}},
      {{kRa, kHalant, kDdha}, {kDdha, kReph}},
      {{kRa, kHalant, kNnaHalf, kSignAa}, {kNnaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kShaHalf, kSignAa}, {kShaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kSsaHalf}, {kSsaHalf, kReph}},
      {{kRa, kHalant, kSa}, {kSa, kReph}},
      {{kRa, kHalant, kHa}, {kHa, kReph}},
      {{kRa, kHalant, kYa}, {kYa, kReph}},
      {{kRa, kHalant, kLa}, {kLa, kReph}},
      {{kRa, kHalant, kVa}, {kVa, kReph}},
      {{kRa, kHalant, kKaSsaHalf, kSignAa}, {kKaSsaHalf, kSignAa, kReph}},
      {{kRa, kHalant, kTaRa}, {kTaRa, kReph}},
      {{kRa, kHalant, kJaNya}, {kJaNya, kReph}},
      {{kRa, kHalant, kA}, {kA, kReph}},
      // Reph before a vowel sign: the sign first.
      {{kReph, kSignAa}, {kSignAa, kReph}},
      {{kReph, kSignO}, {kSignO, kReph}},
      {{kReph, kSignIi}, {kSignIi, kReph}},
      {{kReph, kSignE}, {kSignE, kReph}},
      {{kReph, kSignAi}, {kSignAi, kReph}},
      {{kReph, kSignAu}, {kSignAu, kReph}},
      // Pairs and conjuncts with a glyph of their own.
      {{kBhaHalf, kDa}, {kDaBha}},
      {{kNaHalf, kNa}, {kNaNa}},
      {{kHaHalf, kYa}, {kHaYa}},
      {{kHa, kSignVocalicR}, {kHaVocalicR}},
      {{kKaHalf, kTa}, {kKaTa}},
      {{kKaHalf, kKa}, {kKaKa}},
      {{kHaHalf, kNa}, {kHaNa}},
      {{kHaHalf, kMa}, {kHaMa}},
      {{kKaHalf, kSsaHalf, kSignAa}, {kKaSsaHalf, kSignAa}},
      {{kDa, kHalant, kYa}, {kDaYa}},
      {{kDa, kHalant, kDhaHalf, kSignAa}, {kDaDha}},
      {{kDa, kHalant, kVa}, {kDaVa}},
      {{kDa, kHalant, kDa}, {kDaDa}},
      {{kTaHalf, kTa}, {kTaTaHalf, kSignAa}},
      {{kDda, kHalant, kDda}, {kDdaDda}},
      {{kDda, kHalant, kDdha}, {kDdaDdha}},
      {{kTta, kHalant, kTta}, {kTtaTta}},
      {{kTta, kHalant, kTtha}, {kTtaTtha}},
      {{kDa, kHalant, kMa}, {kDaMa}},
      // Further conjuncts and orderings.
      {{kVa, kRa, kHalant, kLaHalf, kDda}, {kVa, kLaHalf, kDda, kReph}},
      {{kKa, kSignI, kSignI}, {kSignI, kKa, kSpace}},
      {{kShaHalf, kHalant, kSignAa}, {kShaHalf}},
      // A consonant's 107 that arrived after the sign 104 (fast typing) goes back before it.
      {{kBhaHalf, kSignIi, kSignAa}, {kBhaHalf, kSignAa, kSignIi}},
      {{kShaHalf, kSignIi, kSignAa}, {kShaHalf, kSignAa, kSignIi}},
      {{kThaHalf, kSignIi, kSignAa}, {kThaHalf, kSignAa, kSignIi}},
      {{kDhaHalf, kSignIi, kSignAa}, {kDhaHalf, kSignAa, kSignIi}},
      {{kKhaHalf, kSignIi, kSignAa}, {kKhaHalf, kSignAa, kSignIi}},
      {{kNnaHalf, kSignIi, kSignAa}, {kNnaHalf, kSignAa, kSignIi}},
      {{kSsaHalf, kSignIi, kSignAa}, {kSsaHalf, kSignAa, kSignIi}},
      {{kGhaHalf, kSignIi, kSignAa}, {kGhaHalf, kSignAa, kSignIi}},
  }};
}();

// The window after every substitution of kSubstitutions in turn; each replaces all the
// non-overlapping occurrences of its find sequence, scanning from the left.
std::string check_mixed_chars(std::string_view window);

// The window with its first reph moved one place to the right, unless the reph is last or a
// space follows it.
std::string check_halant_ref_special(std::string_view window);

}  // namespace sarovik
