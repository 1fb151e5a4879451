// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes through both directions of the Kruti Dev conversion, taken once as glyph codes
// and once as UTF-8 (well-formed or not). What must hold for any input:
// - every reading is well-formed UTF-8, and canonical composition leaves it as it is;
// - reading and writing back settle: the rounds reach text that a further round leaves as it
//   is, and never cycle. Nearly all text settles in the first round; a ि that belongs to no
//   cluster is read with the cluster after it and moves on by a cluster a round, so junk can
//   take more rounds, never more than it has glyphs;
// - converting line by line gives the same as converting the whole, both ways.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "unicode/devanagari_nfc.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"
#include "unicode/utf8.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

std::string Round(std::string_view glyphs) {
  const std::string unicode = sarovik::KrutiToUnicode(glyphs);
  Check(sarovik::utf8::IsValid(unicode));
  Check(sarovik::NormalizeDevanagari(unicode) == unicode);
  return sarovik::UnicodeToKruti(unicode);
}

void CheckSettles(std::string_view glyphs) {
  const std::size_t bound = glyphs.size() + 2;
  std::string current = Round(glyphs);
  for (std::size_t round = 1;; ++round) {
    std::string next = Round(current);
    if (next == current) return;
    Check(round < bound);
    current = std::move(next);
  }
}

template <typename Convert>
void CheckLineByLine(std::string_view text, Convert convert) {
  std::string by_lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    by_lines += convert(text.substr(start, end - start));
    start = end;
  }
  Check(by_lines == convert(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckSettles(bytes);
  CheckSettles(sarovik::UnicodeToKruti(bytes));
  CheckLineByLine(bytes, [](std::string_view s) { return sarovik::KrutiToUnicode(s); });
  CheckLineByLine(bytes, [](std::string_view s) { return sarovik::UnicodeToKruti(s); });
  return 0;
}
