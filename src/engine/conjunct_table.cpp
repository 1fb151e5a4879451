// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conjunct_table.h"

#include <algorithm>
#include <bit>

namespace sarovik {

namespace {

template <std::size_t N>
std::string_view Codes(const std::array<std::uint8_t, N>& a) {
  const auto end = std::find(a.begin(), a.end(), std::uint8_t{0});
  return {reinterpret_cast<const char*>(a.data()), static_cast<std::size_t>(end - a.begin())};
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replace) {
  std::string out;
  out.reserve(text.size() + replace.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
    out.append(text.substr(from, at - from));
    out.append(replace);
    from = at + find.size();
  }
  out.append(text.substr(from));
  return out;
}

// A set of entries of kSubstitutions, one bit per entry.
using EntrySet = std::array<std::uint64_t, (kSubstitutions.size() + 63) / 64>;

// For every glyph, the entries whose find sequence starts with it. Only these can match a
// window that holds the glyph, so the few candidates of a five-glyph window are found without
// going through the whole table.
constexpr std::array<EntrySet, 256> kEntriesStartingWith = [] {
  std::array<EntrySet, 256> sets{};
  for (std::size_t i = 0; i < kSubstitutions.size(); ++i)
    sets[kSubstitutions[i].find[0]][i / 64] |= std::uint64_t{1} << (i % 64);
  return sets;
}();

// The first entry from `from` on that may match text; the table size when there is none.
std::size_t NextCandidate(const std::string& text, std::size_t from) {
  EntrySet candidates{};
  for (char c : text)
    for (std::size_t k = 0; k < candidates.size(); ++k)
      candidates[k] |= kEntriesStartingWith[static_cast<unsigned char>(c)][k];
  for (std::size_t k = from / 64; k < candidates.size(); ++k) {
    std::uint64_t bits = candidates[k];
    if (k == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
    if (bits) return std::min(kSubstitutions.size(), k * 64 + std::countr_zero(bits));
  }
  return kSubstitutions.size();
}

}  // namespace

std::string check_mixed_chars(std::string_view window) {
  std::string text(window);
  for (std::size_t i = NextCandidate(text, 0); i < kSubstitutions.size();
       i = NextCandidate(text, i + 1)) {
    const std::string_view find = Codes(kSubstitutions[i].find);
    if (text.find(find) != std::string::npos)
      text = ReplaceAll(text, find, Codes(kSubstitutions[i].replace));
  }
  return text;
}

std::string check_halant_ref_special(std::string_view window) {
  std::string text(window);
  const std::size_t p = text.find(static_cast<char>(glyph::kReph));
  if (p != std::string::npos && p + 1 < text.size() && text[p + 1] != ' ')
    std::swap(text[p], text[p + 1]);
  return text;
}

}  // namespace sarovik
