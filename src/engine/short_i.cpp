// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/short_i.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace sarovik {

namespace {

using namespace glyph;

// The n glyphs before the caret, selected so that writing them back replaces them; empty
// when fewer than n precede the caret, in which case nothing is selected.
std::vector<std::uint8_t> SelectWindow(TextBox& box, std::size_t n) {
  const std::size_t p = box.SelStart();
  if (p < n) return {};
  box.SetSelStart(p - n);
  box.SetSelLength(n);
  const std::string s = box.SelText();
  return {s.begin(), s.end()};
}

void Write(TextBox& box, std::initializer_list<std::uint8_t> glyphs) {
  box.SetSelText(std::string(glyphs.begin(), glyphs.end()));
}

}  // namespace

void chhoti_e_special(TextBox& box) {
  const auto w = SelectWindow(box, 2);
  if (w.empty()) return;
  const std::uint8_t l = w[0], r = w[1];
  if (r == kI) {
    Write(box, {l, r});
  } else if (l == kReph && r == kSignI) {
    Write(box, {kRephSignI});
    chhoti_e_special(box);
  } else if (l == kSignAa && r == kRephSignI) {
    Write(box, {kRephSignI, kSignAa});
    convert_123_to_213(box);
  } else if (r == kRephSignI) {
    Write(box, {kRephSignI, l});
  } else if (l == kSignAa && r == kSignI) {
    Write(box, {kSignI, kSignAa});
    convert_123_to_213(box);
  } else if (l == kRaBelow && r == kSignI) {
    Write(box, {kSignI, kRaBelow});
    convert_123_to_213(box);
  } else if (r == kSignI || (l == kKa && r == kSpace)) {
    // The 102 just typed, or the space that the table leaves behind 100 where a doubled 102
    // stood, is not written again: the 102 takes the place before its consonant.
    Write(box, {kSignI, l});
    convert_123_to_213_spl(box);
  } else {
    // Another key's glyph arrived behind the 102 while F was held; keep both as typed.
    Write(box, {l, r});
  }
}

void convert_123_to_213(TextBox& box) {
  const auto w = SelectWindow(box, 3);
  if (w.empty()) return;
  Write(box, {w[1], w[0], w[2]});
  convert_1234_to_2134(box);
}

void convert_123_to_213_spl(TextBox& box) {
  const auto w = SelectWindow(box, 3);
  if (w.empty()) return;
  const std::uint8_t a = w[0], b = w[1], c = w[2];
  if (b == kSignI && IsHalfForm(a)) {
    Write(box, {b, a, c});
  } else if (b == kSignI && (c == kRaBelowTta || c == kNukta)) {
    Write(box, {b, a, c});
    convert_1234_to_2134(box);
  } else if (a == kHalant && b == kSignI) {
    Write(box, {b, a, c});
    convert_1234_to_2134(box);
  } else if (a == kPhaHalf && b == kSignI) {
    Write(box, {b, a, c});
  } else {
    Write(box, {a, b, c});
  }
}

void convert_1234_to_2134(TextBox& box) {
  const auto w = SelectWindow(box, 4);
  if (w.empty()) return;
  const std::uint8_t a = w[0], b = w[1], c = w[2], d = w[3];
  if (b == kSignI && IsHalfForm(a)) {
    Write(box, {b, a, c, d});
  } else if (a == kGhaHalf && b == kSignI && c == kSignAa && d == kRaBelow) {
    Write(box, {kSignI, kGhaHalf, kSignAa, kRaBelow});
  } else if (b == kSignI && c == kHalant) {
    Write(box, {b, a, c, d});
  } else {
    Write(box, {a, b, c, d});
  }
}

}  // namespace sarovik
