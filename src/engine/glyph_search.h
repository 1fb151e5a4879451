// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sarovik {

inline constexpr std::size_t kNoMatch = std::string_view::npos;

// Index of the first occurrence of pattern in text that starts at from or later, comparing
// codes exactly; kNoMatch when there is none or from lies past the end. An empty pattern is
// found at from.
std::size_t FindGlyphs(std::string_view text, std::string_view pattern, std::size_t from = 0);

// A text that lies in memory as two consecutive pieces, such as the characters before and after
// the gap of a gap buffer. Searching and copying it read the pieces where they lie.
class TextPieces {
 public:
  explicit TextPieces(std::string_view first = {}, std::string_view second = {})
      : first_(first), second_(second) {}

  std::string_view first() const { return first_; }
  std::string_view second() const { return second_; }
  std::size_t size() const { return first_.size() + second_.size(); }

  // As FindGlyphs over the whole text, a match across the seam included.
  std::size_t Find(std::string_view pattern, std::size_t from) const;
  // Appends the characters [from, to) of the text to out.
  void AppendTo(std::string& out, std::size_t from, std::size_t to) const;

 private:
  std::string_view first_, second_;
};

struct ReplaceResult {
  std::string text;
  std::size_t replaced = 0;
};

// Every occurrence of what, scanning from the start, becomes with; occurrences do not overlap
// and the inserted text is not scanned again. An empty what replaces nothing. The result is
// built in one allocation of its exact size.
ReplaceResult ReplaceAllGlyphs(const TextPieces& text, std::string_view what,
                               std::string_view with);
inline ReplaceResult ReplaceAllGlyphs(std::string_view text, std::string_view what,
                                      std::string_view with) {
  return ReplaceAllGlyphs(TextPieces(text), what, with);
}

}  // namespace sarovik
