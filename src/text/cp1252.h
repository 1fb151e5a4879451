// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sarovik {

// A glyph written as a character is its Windows-1252 character. The five codes that 1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the
// same number, as Windows maps them, so every code 0 to 255 has exactly one character.
char16_t GlyphToUnicode(unsigned char code);
// The code whose character ch is; nullopt for a character outside the 256.
std::optional<unsigned char> UnicodeToGlyph(char32_t ch);

// What a character with no code becomes when text comes in from outside.
inline constexpr char kUnmappedGlyph = '?';

struct GlyphText {
  std::string glyphs;
  std::size_t unmapped = 0;  // characters that had no code and became kUnmappedGlyph
};

std::u16string GlyphsToUtf16(std::string_view glyphs);
// One code per character; a surrogate pair is one character, and so is a lone surrogate.
GlyphText Utf16ToGlyphs(std::u16string_view text);

}  // namespace sarovik
