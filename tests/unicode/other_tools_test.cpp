// SPDX-License-Identifier: GPL-3.0-or-later
// Files written here are read by other tools, and files they write are read here. The tools
// are the replace-sequence converters most Kruti Dev users have met, in a model of what they
// read and write (replace_sequence_reader.h). Each word of the corpus goes through once.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "unicode/devanagari_nfc.h"
#include "unicode/glyph_display.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/replace_sequence_reader.h"
#include "unicode/unicode_to_kruti.h"

namespace sarovik::testing {
namespace {

std::vector<std::string> CorpusWords() {
  std::vector<std::string> words;
  for (const char* name : {"hindi.txt", "marathi.txt", "sanskrit.txt", "nepali.txt"}) {
    std::ifstream in(std::string(SAROVIK_SOURCE_DIR) + "/tests/unicode/corpus/" + name);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

// The letters of a word without the joiners, which say only how a halant is drawn: the tools
// write a half form for a final halant, which reads as the half form it draws.
std::string Letters(const std::string& word) {
  std::string letters = NormalizeDevanagari(word);
  for (const std::string_view joiner : {"\u200C", "\u200D"})
    for (std::size_t at; (at = letters.find(joiner)) != std::string::npos;)
      letters.erase(at, joiner.size());
  return letters;
}

// The words of the corpus whose letters come through both steps unchanged, as a share of all.
template <typename Convert>
double ShareRight(const char* what, Convert convert) {
  const std::vector<std::string> words = CorpusWords();
  std::size_t right = 0;
  std::string wrong;
  for (const std::string& word : words) {
    const std::string through = convert(word);
    if (Letters(through) == Letters(word))
      ++right;
    else
      wrong += " " + word + " (" + through + ")";
  }
  const double share = static_cast<double>(right) / static_cast<double>(words.size());
  std::cout << what << ": " << right << " of " << words.size() << " words\n";
  if (!wrong.empty()) std::cout << "  wrong:" << wrong << '\n';
  EXPECT_GT(words.size(), 500u);
  return share;
}

TEST(OtherToolsTest, TheyReadWhatWeWrite) {
  const double share =
      ShareRight("written here, read by the replace-sequence tools",
                 [](const std::string& word) { return ReplaceSequenceRead(UnicodeToKruti(word)); });
  EXPECT_GE(share, 0.99);
}

TEST(OtherToolsTest, WeReadWhatTheyWrite) {
  const double share = ShareRight(
      "written by the replace-sequence tools, read here",
      [](const std::string& word) { return KrutiToUnicode(ReplaceSequenceWrite(word)); });
  EXPECT_GE(share, 0.999);
}

// The model itself, on spellings the tools are known to read and write.
TEST(OtherToolsTest, TheModelReadsAndWritesTheCommonSpellings) {
  const struct {
    std::string_view glyphs, unicode;
  } cases[] = {
      {"fdrkc", "किताब"},
      {"/keZ", "धर्म"},
      {"lkeF;Z", "सामर्थ्य"},
      {"vaVkfDVZdk", "अंटार्क्टिका"},
      {"eg\xD9o", "महत्त्व"},
      {"dks", "को"},
      {"\xC6"
       "d",
       "र्कि"},
      {"fo|ky;", "विद्यालय"},
      {"T+;knk", "ज़्यादा"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceSequenceRead(c.glyphs), c.unicode) << Shown(c.glyphs);
  }
  EXPECT_EQ(Shown(ReplaceSequenceWrite("किताब")), Shown("fdrkc"));
  EXPECT_EQ(Shown(ReplaceSequenceWrite("धर्म")), Shown("/keZ"));
  EXPECT_EQ(Shown(ReplaceSequenceWrite("को")), Shown("dks"));
  // The spellings they do not know stay Latin-1 characters.
  EXPECT_EQ(ReplaceSequenceRead("d\xA8"), "क¨");
}

}  // namespace
}  // namespace sarovik::testing
