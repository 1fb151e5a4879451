// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/cp1252.h"

#include <array>

namespace sarovik {

namespace {

// Converts between one-byte glyph codes and UTF-16 in both directions over one table of 32
// exceptions. GlyphToUnicode indexes the table by code, UnicodeToGlyph searches it by character,
// and the two string functions apply these to whole texts. Every other code equals its Unicode
// number, so glyphs taken to UTF-16 and back give the same bytes.
struct HighCode {
  unsigned char code;
  char16_t unicode;
};

// The codes 0x80 to 0x9F, the only ones whose character is not the Unicode character of the
// same number.
constexpr std::array<HighCode, 32> kHighCodes{{
    {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x82, u'\u201A'}, {0x83, u'\u0192'}, {0x84, u'\u201E'},
    {0x85, u'\u2026'}, {0x86, u'\u2020'}, {0x87, u'\u2021'}, {0x88, u'\u02C6'}, {0x89, u'\u2030'},
    {0x8A, u'\u0160'}, {0x8B, u'\u2039'}, {0x8C, u'\u0152'}, {0x8D, u'\u008D'}, {0x8E, u'\u017D'},
    {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x91, u'\u2018'}, {0x92, u'\u2019'}, {0x93, u'\u201C'},
    {0x94, u'\u201D'}, {0x95, u'\u2022'}, {0x96, u'\u2013'}, {0x97, u'\u2014'}, {0x98, u'\u02DC'},
    {0x99, u'\u2122'}, {0x9A, u'\u0161'}, {0x9B, u'\u203A'}, {0x9C, u'\u0153'}, {0x9D, u'\u009D'},
    {0x9E, u'\u017E'}, {0x9F, u'\u0178'},
}};

constexpr bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

char16_t GlyphToUnicode(unsigned char code) {
  // The table must stay in code order without gaps, as the offset is the index: 0x85 reads entry
  // 5, U+2026.
  if (code >= 0x80 && code <= 0x9F) return kHighCodes[code - 0x80].unicode;
  return code;
}

std::optional<unsigned char> UnicodeToGlyph(char32_t ch) {
  // 0x80 to 0x9F have to go through the table: U+0081 is found there, U+0080 is not.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  for (const HighCode& high : kHighCodes) {
    if (high.unicode == ch) return high.code;
  }
  return std::nullopt;
}

std::u16string GlyphsToUtf16(std::string_view glyphs) {
  std::u16string out;
  out.resize(glyphs.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    out[i] = GlyphToUnicode(static_cast<unsigned char>(glyphs[i]));
  }
  return out;
}

GlyphText Utf16ToGlyphs(std::u16string_view text) {
  GlyphText out;
  out.glyphs.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t ch = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; skipping the low half makes the pair
      // one '?' and one count.
      ch = 0x10000 + ((char32_t{text[i]} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
      ++i;
    }
    if (std::optional<unsigned char> code = UnicodeToGlyph(ch)) {
      out.glyphs.push_back(static_cast<char>(*code));
    } else {
      out.glyphs.push_back(kUnmappedGlyph);
      ++out.unmapped;
    }
  }
  return out;
}

}  // namespace sarovik
