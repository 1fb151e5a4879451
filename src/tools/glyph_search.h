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

struct ReplaceResult {
  std::string text;
  std::size_t replaced = 0;
};

// Every occurrence of what, scanning from the start, becomes with; occurrences do not overlap
// and the inserted text is not scanned again. An empty what replaces nothing. One pass.
ReplaceResult ReplaceAllGlyphs(std::string_view text, std::string_view what, std::string_view with);

}  // namespace sarovik
