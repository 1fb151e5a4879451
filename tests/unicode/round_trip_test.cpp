// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "unicode/devanagari_nfc.h"
#include "unicode/glyph_display.h"
#include "unicode/kruti_tables.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"
#include "unicode/utf8.h"

namespace sarovik::testing {
namespace {

std::vector<std::string> CorpusLines(const std::string& name) {
  std::ifstream in(std::string(SAROVIK_SOURCE_DIR) + "/tests/unicode/corpus/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Utf8(char32_t cp) {
  std::string s;
  utf8::Append(s, cp);
  return s;
}

class CorpusTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CorpusTest, EverySentenceComesBackFromKrutiDev) {
  const std::vector<std::string> lines = CorpusLines(GetParam());
  ASSERT_GE(lines.size(), 10u);
  for (const std::string& line : lines) {
    KrutiWriteCounts counts;
    const std::string glyphs = UnicodeToKruti(line, &counts);
    EXPECT_EQ(KrutiToUnicode(glyphs), NormalizeDevanagari(line)) << "glyphs " << Shown(glyphs);
    EXPECT_EQ(counts.no_glyph, 0u) << line;
    EXPECT_EQ(counts.kept_ascii, 0u) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CorpusTest,
                         ::testing::Values("hindi.txt", "marathi.txt", "sanskrit.txt",
                                           "nepali.txt"));

// Every glyph string the writer can choose must read back as the letters it was chosen for.
TEST(TablesTest, EveryWrittenFormReadsBackAsItsLetters) {
  using namespace kruti;
  for (const ConsonantForms& f : kConsonantForms) {
    const std::string letters = Utf8(f.first) + (f.second ? "्" + Utf8(f.second) : "");
    SCOPED_TRACE(letters);
    EXPECT_EQ(KrutiToUnicode(f.full), letters);
    if (!f.half.empty()) {
      EXPECT_EQ(KrutiToUnicode(std::string(f.half) + "d"), letters + "्क");
    }
    if (!f.rakar.empty()) {
      EXPECT_EQ(KrutiToUnicode(f.rakar), letters + "्र");
    }
    if (!f.rakar_half.empty()) {
      EXPECT_EQ(KrutiToUnicode(std::string(f.rakar_half) + "d"), letters + "्र्क");
    }
  }
  for (const ConsonantSign& cs : kConsonantSigns)
    EXPECT_EQ(KrutiToUnicode(cs.glyphs), Utf8(cs.consonant) + Utf8(cs.sign));
  for (const SignGlyphs& s : kSignGlyphs)
    EXPECT_EQ(KrutiToUnicode("d" + std::string(s.glyphs)), "क" + Utf8(s.sign));
  for (const VowelGlyphs& v : kVowelGlyphs) EXPECT_EQ(KrutiToUnicode(v.glyphs), Utf8(v.vowel));
  // The straight quotes and the dashes borrow the glyph of a neighbour.
  const std::pair<char32_t, char32_t> stand_ins[] = {
      {U'\'', U'’'}, {U'"', U'”'}, {U'–', U'-'}, {U'—', U'-'}};
  for (const SymbolGlyphs& s : kSymbolGlyphs) {
    char32_t reads_as = s.character;
    for (const auto& [character, stand_in] : stand_ins)
      if (character == s.character) reads_as = stand_in;
    EXPECT_EQ(KrutiToUnicode(s.glyphs), Utf8(reads_as)) << Shown(s.glyphs);
  }
}

std::string CorpusText() {
  std::string text;
  for (const char* name : {"hindi.txt", "marathi.txt", "sanskrit.txt", "nepali.txt"})
    for (const std::string& line : CorpusLines(name)) text += line + "\r\n";
  return text;
}

template <typename Convert>
void ExpectLineSlicesConvertAsTheWhole(std::string_view text, Convert convert) {
  const std::string whole = convert(text);
  std::string by_lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    EXPECT_EQ(by_lines + convert(text.substr(start)), whole) << "rest from " << start;
    by_lines += convert(text.substr(start, end - start));
    start = end;
  }
  EXPECT_EQ(by_lines, whole);
}

// The live view converts only the lines that changed: each line, and the rest of the text
// from any line on, must convert as it does inside the whole text.
TEST(LineSliceTest, SlicesStartingAtALineConvertAsInsideTheWhole) {
  const std::string unicode = CorpusText();
  ExpectLineSlicesConvertAsTheWhole(unicode, [](std::string_view s) { return UnicodeToKruti(s); });
  // A ि typed right after a line break lands between its CR and LF.
  const std::string glyphs = UnicodeToKruti(unicode) +
                             "d\rf\ndZ\r\n\xC6"
                             "d\r\nL";
  ExpectLineSlicesConvertAsTheWhole(glyphs, [](std::string_view s) { return KrutiToUnicode(s); });
}

// Long texts pass through the converters' output blocks many times; what crosses the end of a
// block must come out as it does in a single line.
TEST(LineSliceTest, LongTextsConvertAsTheirLinesDo) {
  std::string unicode;
  while (unicode.size() < 200000) unicode += CorpusText();
  const std::string glyphs = UnicodeToKruti(unicode);
  std::string by_lines_glyphs, by_lines_unicode;
  for (std::size_t start = 0; start < unicode.size();) {
    const std::size_t end = unicode.find('\n', start) + 1;
    by_lines_glyphs += UnicodeToKruti(std::string_view(unicode).substr(start, end - start));
    start = end;
  }
  for (std::size_t start = 0; start < glyphs.size();) {
    const std::size_t end = glyphs.find('\n', start) + 1;
    by_lines_unicode += KrutiToUnicode(std::string_view(glyphs).substr(start, end - start));
    start = end;
  }
  EXPECT_TRUE(by_lines_glyphs == glyphs);
  EXPECT_TRUE(by_lines_unicode == KrutiToUnicode(glyphs));
  EXPECT_TRUE(by_lines_unicode == NormalizeDevanagari(unicode));
}

// Reading and writing settle: once text has been read and written twice, a further round
// changes nothing, whatever the codes were. Every reading is well-formed UTF-8.
TEST(SettlingTest, EveryPairOfCodesSettlesAfterTwoRounds) {
  const auto round = [](const std::string& glyphs) {
    const std::string unicode = KrutiToUnicode(glyphs);
    EXPECT_TRUE(utf8::IsValid(unicode)) << Shown(glyphs);
    return UnicodeToKruti(unicode);
  };
  for (int a = 0; a < 256; ++a) {
    for (int b = -1; b < 256; ++b) {
      std::string glyphs(1, static_cast<char>(a));
      if (b >= 0) glyphs += static_cast<char>(b);
      const std::string twice = round(round(glyphs));
      ASSERT_EQ(Shown(round(twice)), Shown(twice)) << "from " << Shown(glyphs);
    }
  }
}

}  // namespace
}  // namespace sarovik::testing
