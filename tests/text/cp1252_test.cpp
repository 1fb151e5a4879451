// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace sarovik {
namespace {

// Checks the mapping between single-byte codes and UTF-16 in both directions: first chosen pairs,
// then all 256 codes, then characters that have no code. EveryCode builds the bytes 0 to 255 in
// order and serves both as the input of the round trip and as its expected result.
std::string EveryCode() {
  std::string codes(256, '\0');
  for (int i = 0; i < 256; ++i) codes[i] = static_cast<char>(i);
  return codes;
}

TEST(Cp1252, KnownCharactersOfTheCodePage) {
  const struct {
    unsigned char code;
    char16_t unicode;
  } cases[] = {
      {0, u'\0'},        {13, u'\r'},       {107, u'k'},       {127, u'\x7F'},
      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x82, u'\u201A'}, {0x8D, u'\u008D'},
      {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x96, u'\u2013'}, {0x9D, u'\u009D'},
      {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {198, u'\u00C6'},  {255, u'\u00FF'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(GlyphToUnicode(c.code), c.unicode);
    EXPECT_EQ(UnicodeToGlyph(c.unicode), c.code);
  }
}

TEST(Cp1252, EveryCodeHasItsOwnCharacterAndComesBack) {
  const std::u16string text = GlyphsToUtf16(EveryCode());
  // One code gives exactly one UTF-16 unit, so an index into the text is also the code it came
  // from.
  ASSERT_EQ(text.size(), 256u);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two codes that shared a character could not both come back, and this names the pair.
    for (std::size_t j = i + 1; j < text.size(); ++j) ASSERT_NE(text[i], text[j]) << i << " " << j;
  }
  const GlyphText back = Utf16ToGlyphs(text);
  EXPECT_EQ(back.glyphs, EveryCode());
  EXPECT_EQ(back.unmapped, 0u);
}

TEST(Cp1252, CharactersWithoutACodeBecomeQuestionMarksAndAreCounted) {
  const struct {
    std::u16string text;
    std::string glyphs;
    std::size_t unmapped;
  } cases[] = {
      {u"\u0915\u093F", "??", 2},             // Devanagari ki
      {u"a\u0080b", "a?b", 1},                // C1 control that 1252 puts elsewhere
      {u"\U0001F600x", "?x", 1},              // one character outside the BMP
      {std::u16string(u"\xD800y"), "?y", 1},  // lone surrogate
      {u"\u20AC\u2192", "\x80?", 1},          // euro sign has a code, the arrow not
  };
  for (const auto& c : cases) {
    const GlyphText out = Utf16ToGlyphs(c.text);
    // The emoji is a surrogate pair but gives one question mark and a count of 1, while the two
    // Devanagari code points give two.
    EXPECT_EQ(out.glyphs, c.glyphs);
    EXPECT_EQ(out.unmapped, c.unmapped);
  }
}

}  // namespace
}  // namespace sarovik
