// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/truetype_font.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/font_test_support.h"
#include "pdf/pdf_test_support.h"

namespace sarovik::testing {
namespace {

// Checks TrueTypeFont against a Latin font read from disk and against changed copies of it. Each
// test starts with the font's bytes in latin_; tests that need another font copy them and
// overwrite 16-bit fields at offsets found through TableOffset, so latin_ stays the reference.
// What the class reads or writes is compared with the text FontCheck returns, with fixed numbers,
// or with the message of the FontError thrown. FontCheck takes paths, so subsets go to files in
// dir_ before it is called.
class TrueTypeFontTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    latin_ = ReadBytes(kLatinFont);
    // A fatal failure in SetUp keeps the test body from running, so a missing or tiny font is
    // reported here with its path and not by patches into a string too short for them.
    ASSERT_GT(latin_.size(), 1000u) << kLatinFont;
  }
  std::string latin_;
};

// Characters with a glyph of their own, with a composite glyph, and without a glyph.
TEST_F(TrueTypeFontTest, GlyphsAndAdvancesAreWhatFontToolsReads) {
  const std::vector<char32_t> characters = {0x20, 0x41, 0x6B, 0xE9, 0x178, 0x20AC, 0x81, 0x915};
  std::string arguments = "info " + ShellQuote(kLatinFont);
  for (char32_t ch : characters) arguments += " " + std::to_string(ch);
  std::istringstream expected(FontCheck(arguments));
  const TrueTypeFont font(latin_);
  unsigned units = 0, glyphs = 0;
  expected >> units >> glyphs;
  EXPECT_EQ(font.UnitsPerEm(), units);
  EXPECT_EQ(font.GlyphCount(), glyphs);
  // The report holds one pair of glyph and advance for each character, in the order of the
  // arguments, so this loop must go through characters in the same order.
  for (char32_t ch : characters) {
    SCOPED_TRACE(static_cast<unsigned>(ch));
    unsigned glyph = 0, advance = 0;
    expected >> glyph >> advance;
    EXPECT_EQ(font.GlyphOf(ch), glyph);
    EXPECT_EQ(font.Advance(font.GlyphOf(ch)), advance);
  }
  EXPECT_EQ(font.GlyphOf(0x915), 0);
  EXPECT_EQ(font.PostScriptName(), "NotoSans-Regular");
  EXPECT_GT(font.Ascender(), 0);
  EXPECT_LT(font.Descender(), 0);
}

// A subset keeps the glyph numbers and metrics, the outlines asked for with their components
// (é is drawn from e and an accent), and empties all others.
TEST_F(TrueTypeFontTest, SubsetKeepsTheGlyphsAskedForAndTheirComponents) {
  const TrueTypeFont font(latin_);
  // One flag for each glyph number, not for each character. For é only the composite glyph itself
  // is flagged; its parts are left for Subset to find.
  std::vector<bool> keep(font.GlyphCount(), false);
  std::string glyphs;
  for (char32_t ch : {U'A', U'\u00E9', U'\u0178'}) {
    keep[font.GlyphOf(ch)] = true;
    glyphs += " " + std::to_string(font.GlyphOf(ch));
  }
  WriteBytes(dir_ / "subset.ttf", font.Subset(keep));
  const std::string report = FontCheck("subset " + ShellQuote(kLatinFont) + " " +
                                       ShellQuote((dir_ / "subset.ttf").string()) + glyphs);
  EXPECT_EQ(report.substr(0, 3), "ok\n") << report;
  EXPECT_NE(report.find("components: "), std::string::npos) << report;
  // With no component listed the report would be exactly this long, so a longer one shows that at
  // least one was named.
  EXPECT_GT(report.size(), std::string("ok\ncomponents: \n").size()) << report;
  EXPECT_LT(font.Subset(keep).size(), latin_.size() / 4);
}

TEST_F(TrueTypeFontTest, LicenceBitsDecideEmbeddingAndSubsetting) {
  struct Case {
    std::uint16_t type;
    bool embed;
    bool subset;
  };
  // 0x0002 forbids embedding only when it stands alone: 0x0006 adds 0x0004 and allows it. 0x0100
  // rules out subsetting and leaves embedding to the low bits, so 0x0102 forbids both.
  const Case cases[] = {{0x0000, true, true},  {0x0002, false, true}, {0x0004, true, true},
                        {0x0008, true, true},  {0x0006, true, true},  {0x0100, true, false},
                        {0x0102, false, false}};
  const std::size_t os2 = TableOffset(latin_, "OS/2");
  // With an offset of 0 the patch below would land in the file header and not in the OS/2 table.
  ASSERT_NE(os2, 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::string bytes = latin_;
    PutU16(bytes, os2 + 8, c.type);
    const TrueTypeFont font(bytes);
    EXPECT_EQ(font.MayEmbed(), c.embed);
    EXPECT_EQ(font.MaySubset(), c.subset);
  }
}

// A font that must be embedded whole keeps every outline in its "subset".
TEST_F(TrueTypeFontTest, FontThatMayNotBeSubsetKeepsEveryOutline) {
  std::string bytes = latin_;
  PutU16(bytes, TableOffset(latin_, "OS/2") + 8, 0x0100);
  const TrueTypeFont font(bytes);
  // No glyph is asked for, so any outline in the result is there because of the licence bits
  // alone.
  WriteBytes(dir_ / "whole.ttf", font.Subset(std::vector<bool>(font.GlyphCount(), false)));
  std::string all;
  for (unsigned glyph = 0; glyph < font.GlyphCount(); ++glyph) all += " " + std::to_string(glyph);
  const std::string report = FontCheck("subset " + ShellQuote(kLatinFont) + " " +
                                       ShellQuote((dir_ / "whole.ttf").string()) + all);
  EXPECT_EQ(report.substr(0, 3), "ok\n") << report;
}

TEST_F(TrueTypeFontTest, SymbolFontGivesItsGlyphsByCode) {
  // This call writes the font that the next line reads, so it has to come first.
  FontCheck("symbol-font " + ShellQuote((dir_ / "symbol.ttf").string()));
  const TrueTypeFont font(ReadBytes(dir_ / "symbol.ttf"));
  EXPECT_EQ(font.GlyphOf(U'A'), 0);
  EXPECT_EQ(font.SymbolGlyphOf('A'), 1);
  EXPECT_EQ(font.SymbolGlyphOf('B'), 2);
  EXPECT_EQ(font.SymbolGlyphOf('C'), 0);
  EXPECT_EQ(font.Advance(1), 800);
  EXPECT_EQ(font.PostScriptName(), "SymbolTest-Regular");
}

TEST_F(TrueTypeFontTest, DamagedFilesAreRefusedWithTheReason) {
  const std::size_t loca = TableOffset(latin_, "loca");
  const std::size_t glyf = TableOffset(latin_, "glyf");
  // Reads a four-byte, big-endian loca entry: where the glyph's outline starts, counted from the
  // start of glyf. The outline ends where the next glyph's begins.
  auto location = [&](std::size_t glyph) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(latin_[loca + 4 * glyph + i]);
    return value;
  };
  // The patches below use the number 171, so the test stops here if the font numbers é
  // differently.
  ASSERT_EQ(TrueTypeFont(latin_).GlyphOf(0xE9), 171);
  // é is a composite glyph; every one of its parts now says that more parts follow.
  std::string endless_composite = latin_;
  // The parts start after the 10-byte glyph header. With only 0x0020 set a part takes 6 bytes
  // (flags, glyph, two one-byte offsets), hence the step of 6.
  for (std::size_t at = glyf + location(171) + 10; at + 2 <= glyf + location(172); at += 6)
    PutU16(endless_composite, at, 0x0020);
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string outline_outside = latin_;
  // The entry after glyph 36 marks the end of its outline. Setting its upper half to 0x7FFF moves
  // that end far past the table.
  PutU16(outline_outside, loca + 4 * 36 + 4, 0x7FFF);
  std::string no_glyphs = latin_;
  PutU16(no_glyphs, TableOffset(latin_, "maxp") + 4, 0);
  const Case cases[] = {
      {"empty file", "", "the font file is cut short"},
      {"text", "Hello, this is no font at all", "not a TrueType font"},
      {"PostScript outlines", "OTTO" + std::string(60, '\0'), "PostScript outlines"},
      {"collection", "ttcf" + std::string(60, '\0'), "collection"},
      {"cut short", latin_.substr(0, 5000), "reaches past the end"},
      {"outline outside glyf", outline_outside, "outline of glyph 36"},
      {"endless composite", endless_composite, "composite glyph"},
      {"no glyphs", no_glyphs, "no glyphs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      TrueTypeFont damaged(c.bytes);
      // Reached only when the constructor does not throw. An exception of another type passes the
      // handler below and fails the test too.
      ADD_FAILURE() << "the font was read";
    } catch (const FontError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace sarovik::testing
