#include "engine/short_i.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace sarovik {

namespace {

constexpr std::uint8_t kStroke = 107;
constexpr std::uint8_t kSubscriptR = 122;
constexpr std::uint8_t kShiftedF = 98;
constexpr std::uint8_t kSpace = 32;

constexpr std::uint8_t kConsonantK = 100;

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
  if (r == kShiftedF) {
    Write(box, {l, r});
  } else if (l == 90 && r == kShortI) {
    Write(box, {kRephShortI});
    chhoti_e_special(box);
  } else if (l == kStroke && r == kRephShortI) {
    Write(box, {kRephShortI, kStroke});
    convert_123_to_213(box);
  } else if (r == kRephShortI) {
    Write(box, {kRephShortI, l});
  } else if (l == kStroke && r == kShortI) {
    Write(box, {kShortI, kStroke});
    convert_123_to_213(box);
  } else if (l == kSubscriptR && r == kShortI) {
    Write(box, {kShortI, kSubscriptR});
    convert_123_to_213(box);
  } else if (r == kShortI || (l == kConsonantK && r == kSpace)) {
    // The 102 just typed, or the space that the table leaves behind 100 where a doubled 102
    // stood, is not written again: the 102 takes the place before its consonant.
    Write(box, {kShortI, l});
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
  if (b == kShortI && IsHalfForm(a)) {
    Write(box, {b, a, c});
  } else if (b == kShortI && (c == 170 || c == 43)) {
    Write(box, {b, a, c});
    convert_1234_to_2134(box);
  } else if (a == 126 && b == kShortI) {
    Write(box, {b, a, c});
    convert_1234_to_2134(box);
  } else if (a == 182 && b == kShortI) {
    Write(box, {b, a, c});
  } else {
    Write(box, {a, b, c});
  }
}

void convert_1234_to_2134(TextBox& box) {
  const auto w = SelectWindow(box, 4);
  if (w.empty()) return;
  const std::uint8_t a = w[0], b = w[1], c = w[2], d = w[3];
  if (b == kShortI && IsHalfForm(a)) {
    Write(box, {b, a, c, d});
  } else if (a == 63 && b == kShortI && c == kStroke && d == kSubscriptR) {
    Write(box, {kShortI, 63, kStroke, kSubscriptR});
  } else if (b == kShortI && c == 126) {
    Write(box, {b, a, c, d});
  } else {
    Write(box, {a, b, c, d});
  }
}

}  // namespace sarovik
