// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode/devanagari_nfc.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "unicode/utf8.h"

namespace sarovik {

namespace {

constexpr char32_t kNukta = U'़';

// The letters with nukta that Unicode excludes from composition.
constexpr char32_t kExcluded[][2] = {
    {U'\u0958', U'क'}, {U'\u0959', U'ख'}, {U'\u095A', U'ग'}, {U'\u095B', U'ज'},
    {U'\u095C', U'ड'}, {U'\u095D', U'ढ'}, {U'\u095E', U'फ'}, {U'\u095F', U'य'},
};
// The letters with nukta that NFC composes.
constexpr char32_t kComposed[][2] = {{U'\u0929', U'न'}, {U'\u0931', U'र'}, {U'\u0934', U'ळ'}};

std::uint8_t CombiningClass(char32_t cp) {
  switch (cp) {
    case kNukta:
      return 7;
    case U'्':
      return 9;
    case 0x0952:
      return 220;
    case 0x0951:
    case 0x0953:
    case 0x0954:
      return 230;
    default:
      return 0;
  }
}

// A character of the text, or a byte that is not UTF-8 (kept as it is).
struct Unit {
  char32_t cp;
  bool raw;
  char byte;
};

}  // namespace

std::string NormalizeDevanagari(std::string_view text) {
  std::vector<Unit> units;
  units.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Decoded d = utf8::Decode(text, pos);
    if (!d.valid) {
      units.push_back({0, true, text[pos]});
      ++pos;
      continue;
    }
    pos += d.length;
    const auto decomposed = [&](const auto& table) {
      for (const auto& [letter, base] : table) {
        if (letter == d.cp) {
          units.push_back({base, false, 0});
          units.push_back({kNukta, false, 0});
          return true;
        }
      }
      return false;
    };
    if (!decomposed(kExcluded) && !decomposed(kComposed)) units.push_back({d.cp, false, 0});
  }

  // Canonical order: a run of marks of nonzero class is sorted by class, stably.
  for (std::size_t i = 0; i < units.size();) {
    if (units[i].raw || CombiningClass(units[i].cp) == 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < units.size() && !units[end].raw && CombiningClass(units[end].cp) != 0) ++end;
    std::stable_sort(units.begin() + i, units.begin() + end, [](const Unit& a, const Unit& b) {
      return CombiningClass(a.cp) < CombiningClass(b.cp);
    });
    i = end;
  }

  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].raw) {
      out += units[i].byte;
      continue;
    }
    char32_t cp = units[i].cp;
    if (i + 1 < units.size() && !units[i + 1].raw && units[i + 1].cp == kNukta) {
      for (const auto& [letter, base] : kComposed) {
        if (base == cp) {
          cp = letter;
          ++i;
          break;
        }
      }
    }
    utf8::Append(out, cp);
  }
  return out;
}

}  // namespace sarovik
