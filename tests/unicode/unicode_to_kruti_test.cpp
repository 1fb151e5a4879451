// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode/unicode_to_kruti.h"

#include <string_view>

#include <gtest/gtest.h>

#include "unicode/glyph_display.h"

namespace sarovik::testing {
namespace {

struct WriteCase {
  std::string_view unicode;
  std::string_view glyphs;
};

void ExpectWritings(std::initializer_list<WriteCase> cases) {
  for (const WriteCase& c : cases) {
    KrutiWriteCounts counts;
    EXPECT_EQ(Shown(UnicodeToKruti(c.unicode, &counts)), Shown(c.glyphs)) << c.unicode;
    EXPECT_EQ(counts.no_glyph, 0u) << c.unicode;
    EXPECT_EQ(counts.kept_ascii, 0u) << c.unicode;
  }
}

TEST(UnicodeToKrutiTest, SignIAndRephStandAroundTheWholeCluster) {
  ExpectWritings({
      {"कि", "fd"},
      {"खि", "f[k"},
      {"स्ति", "fLr"},
      {"क्रि", "f\xD8"},
      {"ग्रि", "fxz"},
      {"द्गि", "fn~x"},
      {"न्त्यि", "fUR;"},
      {"किं", "fda"},
      {"र्कि",
       "\xC6"
       "d"},
      {"र्किं",
       "\xC6"
       "da"},
      {"र्खि", "\xC6[k"},
      {"र्त्रि", "\xC6="},
      // Over a cluster of more than one glyph Æ would put the reph on its first half form:
      // ि goes in front and the reph after the last consonant.
      {"र्स्ति", "fLrZ"},
      {"अंटार्क्टिका", "vaVkfDVZdk"},
      {"र्स्तिं", "fLrZa"},
      {"र्का", "dkZ"},
      {"र्की", "dhZ"},
      {"र्के", "dsZ"},
      {"र्को", "dksZ"},
      {"र्कौ", "dkSZ"},
      {"र्कं", "dZa"},
      {"र्कु", "dZq"},
      {"र्कां", "dkZa"},
      {"सामर्थ्य", "lkeF;Z"},
      {"र्स्त", "LrZ"},
      {"र्त्र", "=Z"},
      {"र्क्ष", "{kZ"},
      {"र्ड्र", "M\xAAZ"},
      {"धर्म", "/keZ"},
      // No reph glyph goes on ङ and ञ: र and a halant stand before them, after the ि.
      {"र्ङ", "j~\xB3"},
      {"र्ञि", "fj~\xA5"},
  });
}

TEST(UnicodeToKrutiTest, ConjunctsTakeHalfFormsLigaturesAndTheSubscriptR) {
  ExpectWritings({
      {"क्ष", "{k"},     {"क्ष्म", "{e"},      {"ज्ञ", "K"},       {"त्र", "="},     {"त्र्य", "\xAB;"},
      {"श्र", "J"},      {"क्त", "\xE4"},     {"क्त्र", "\xE4~j"}, {"द्ध", ")"},     {"द्भ", "\x98"},
      {"भ्द", "Hn"},     {"ह्न", "\xE0"},     {"ह्र", "\xBAz"},   {"त्त", "\xD9k"}, {"त्त्व", "\xD9o"},
      {"स्त्र", "L="},    {"ष्ट्र", "\"V\xAA"}, {"द्र", "\xE6"},    {"ट्र", "V\xAA"}, {"प्र", "\xC1"},
      {"क्र", "\xD8"},   {"ग्र", "xz"},       {"घ्र", "?kz"},     {"श्व", "'o"},    {"द्ग", "n~x"},
      {"ङ्ग", "\xB3~x"}, {"ञ्च", "\xA5~p"},   {"स्न", "Lu"},      {"क्ष्र", "{kz"},  {"ज्ञ्र", "Kz"},
      {"न्न", "\xE9"},   {"ह्म", "\xE3"},
  });
  // Forms of the font that other readers know, where a visible halant would stand otherwise.
  ExpectWritings({
      {"महत्त्व", "eg\xD9o"},
      {"सत्त्व", "l\xD9o"},
      {"ट्य", "V\xEE"},
      {"ठ्य", "B\xEE"},
      {"ड्य", "M\xEE"},
      {"ढ्य", "<\xEE"},
      {"छ्य", "N\xEE"},
      {"ट्या", "V\xEEk"},
      {"र्ट्य", "V\xEEZ"},
      {"ह्रास", "\xBAzkl"},
  });
}

TEST(UnicodeToKrutiTest, ConsonantsDrawnTogetherWithTheirSign) {
  ExpectWritings({
      {"रु", "#"},
      {"रू", ":"},
      {"हृ", "\xE2"},
      {"रुपया", "#i;k"},
      {"त्रु", "=q"},
      // दृ and कृ have glyphs of their own, but the engine types the consonant and ृ.
      {"कृ", "d`"},
      {"दृ", "n`"},
      {"र्रु", "jZq"},
  });
}

TEST(UnicodeToKrutiTest, NuktaLettersComposedOrNot) {
  ExpectWritings({
      {"\u0958", "d+"},
      {"क\u093C", "d+"},
      {"\u0929", "u+"},
      {"न\u093C", "u+"},
      {"\u095B\u093F", "ft+"},
      {"ख\u093C", "[k+"},
      // Before another consonant a letter with nukta takes its half form and the nukta.
      {"ज़्य", "T+;"},
      {"ज़्यादा", "T+;knk"},
      {"इज़्ज़त", "bT+t+r"},
      {"फ़्रांस", "\xB6+jkal"},
      {"ज़्र", "T+j"},
      {"ड़्ग", "M+~x"},
      {"मर्ज़ी", "et+hZ"},
      {"\u0931\u094D\u092F", "j+~;"},
      // The nukta put after the halant is read as the consonant's.
      {"क\u094D\u093C", "d+~"},
  });
}

TEST(UnicodeToKrutiTest, FinalHalantAndJoiners) {
  ExpectWritings({
      {"क्", "d~"},
      {"वाक् च", "okd~ p"},
      {"भगवान्", "Hkxoku~"},
      {"क्\u200D", "D"},
      {"न्न्\u200D", "\xE9~"},
      {"क़्\u200D", "D+"},
      {"ङ्\u200D", "\xB3~"},
      {"क्\u200C", "d~"},
      {"क्\u200Cष", "d~\"k"},
      {"कुप्\u200Cर्याइ", "dqi~;kZb"},
      // The font cannot keep a ZWJ between two consonants; र, halant and ZWJ is ऱ.
      {"क्\u200Dष", "{k"},
      {"र्\u200Dय", "j+~;"},
      {"\u200D", ""},
      {"\uFEFFक", "d"},
      {"्\u25CC़", "~+"},
  });
}

TEST(UnicodeToKrutiTest, VowelsAndSigns) {
  ExpectWritings({
      {"अ", "v"},
      {"आ", "vk"},
      {"इ", "b"},
      {"ई", "\xC3"},
      {"उ", "m"},
      {"ऊ", "\xC5"},
      {"ऋ", "_"},
      {"ए", ","},
      {"ऐ", ",s"},
      {"ओ", "vks"},
      {"औ", "vkS"},
      {"को", "dks"},
      {"कौ", "dkS"},
      {"ऑ", "v\x82"},
      {"ऍ", ",W"},
      {"ॲ", "vW"},
      {"अं", "va"},
      {"आँ", "vk\xA1"},
      {"अः", "v%"},
      {"कॉ", "d\x82"},
      {"कॅ", "dW"},
      {"काँ", "dk\xA1"},
      {"कः", "d%"},
      {"ऑफ़िस",
       "v\x82"
       "fQ+l"},
      {"इि", "bf"},
  });
}

TEST(UnicodeToKrutiTest, DigitsPunctuationAndLineBreaks) {
  ExpectWritings({
      {"०१२३४५६७८९", "\xE5\x83\x84\x85\x86\x87\x88\x89\x8A\x8B"},
      {"2024", "2024"},
      {"। ॥", "A AA"},
      {"ऽ॰", "\xB7\xF1"},
      {".,-?;/+:=!", "-]&\\(@$%\xBE!"},
      {"(){}", "\xBC\xBD\xBF\xC0"},
      {"‘’“”", "^*\xDE\xDF"},
      {"'\"", "*\xDF"},
      {"–—÷", "&&\xBB"},
      {"क\r\nख\n\t", "d\r\n[k\n\t"},
      {"§\u00A0€", "\xA7\xA0\x80"},
  });
}

TEST(UnicodeToKrutiTest, CharactersWithoutAGlyphBecomeTheQuestionMarkAndAreCounted) {
  struct Case {
    std::string_view unicode;
    std::string_view glyphs;
    std::size_t no_glyph;
    std::size_t kept_ascii;
  };
  const Case cases[] = {
      {"ॐ", "\\", 1, 0},
      {"ऌ ऎ", "\\ \\", 2, 0},
      {"कॆ", "d\\", 1, 0},
      {"✓©", "\\\\", 2, 0},
      {"\xFF", "\\", 1, 0},
      {"\xE0\xA4", "\\\\", 2, 0},
      {"\xED\xA0\x80", "\\\\\\", 3, 0},
      {"PDF 3", "PDF 3", 0, 3},
      {"a#b", "a#b", 0, 3},
  };
  for (const Case& c : cases) {
    KrutiWriteCounts counts;
    EXPECT_EQ(Shown(UnicodeToKruti(c.unicode, &counts)), Shown(c.glyphs)) << c.unicode;
    EXPECT_EQ(counts.no_glyph, c.no_glyph) << c.unicode;
    EXPECT_EQ(counts.kept_ascii, c.kept_ascii) << c.unicode;
  }
  EXPECT_EQ(UnicodeToKruti("ॐ"), "\\");
}

}  // namespace
}  // namespace sarovik::testing
