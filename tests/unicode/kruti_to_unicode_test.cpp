// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode/kruti_to_unicode.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "text/cp1252.h"
#include "unicode/glyph_display.h"
#include "unicode/utf8.h"

namespace sarovik::testing {
namespace {

struct ReadCase {
  std::string_view glyphs;
  std::string_view unicode;
};

void ExpectReadings(std::initializer_list<ReadCase> cases) {
  for (const ReadCase& c : cases)
    EXPECT_EQ(KrutiToUnicode(c.glyphs), c.unicode) << "glyphs " << Shown(c.glyphs);
}

TEST(KrutiToUnicodeTest, SignIGoesAfterTheWholeClusterItStandsBefore) {
  ExpectReadings({
      {"fd", "कि"},
      {"f[k", "खि"},
      {"fLr", "स्ति"},
      {"fUR;", "न्त्यि"},
      {"f=", "त्रि"},
      {"f\xD8", "क्रि"},
      {"fxz", "ग्रि"},
      {"fn~x", "द्गि"},
      {"fd+", "क़ि"},
      {"fda", "किं"},
      {"fLFkj", "स्थिर"},
      {"fgUnh", "हिन्दी"},
      {"fd fd", "कि कि"},
      {"fV\xAA", "ट्रि"},
  });
}

TEST(KrutiToUnicodeTest, RephGoesBeforeTheWholeClusterItFollows) {
  ExpectReadings({
      {"dZ", "र्क"},
      {"dkZ", "र्का"},
      {"dhZ", "र्की"},
      {"d\xA8Z", "र्को"},
      {"dZq", "र्कु"},
      {"dkZa", "र्कां"},
      {"lkeF;Z", "सामर्थ्य"},
      {"LrZ", "र्स्त"},
      {"{kZ", "र्क्ष"},
      {"=Z", "र्त्र"},
      {"/keZ", "धर्म"},
      {"vkn'kZ", "आदर्श"},
      {"iwoZ", "पूर्व"},
      {"oYMZ", "वर्ल्ड"},
      // The engine leaves the reph inside a conjunct whose last consonant has the stroke;
      // it still belongs to the whole cluster.
      {"n~/Zk", "र्द्ध"},
      {"D\"Zk", "र्क्ष"},
      {"dZ+", "र्क़"},
  });
}

TEST(KrutiToUnicodeTest, CompositeGlyphsSplitIntoTheirParts) {
  ExpectReadings({
      {"\xC6"
       "d",
       "र्कि"},
      {"\xC6[k", "र्खि"},
      {"\xC6LFk", "र्स्थि"},
      {"\xC9"
       "d",
       "र्किं"},
      {"\xC7"
       "d",
       "किं"},
      {"d\xC8", "कीं"},
      {"d\xCA", "र्की"},
      {"d\xB1", "र्कं"},
      {"b\xB1", "ईं"},
  });
}

TEST(KrutiToUnicodeTest, HalfFormsJoinTheNextConsonantOrTakeTheStroke) {
  ExpectReadings({
      {"Dk", "क"},
      {"[k", "ख"},
      {"[kk", "खा"},
      {"[ks", "खे"},
      {"Dd", "क्क"},
      {"\x9Fk", "त्त"},
      {"{k", "क्ष"},
      {"?kz", "घ्र"},
      {"Lr", "स्त"},
      {"LrZ", "र्स्त"},
      {"\xB8;", "य्य"},
      {"n~x", "द्ग"},
      // A half form with no consonant after it shows as a half form: halant and ZWJ.
      {"L", "स्\u200D"},
      {"L ", "स्\u200D "},
      {"\x99", "न्न्\u200D"},
      // With the visible halant it is the consonant and a halant.
      {"L~", "स्"},
      {"d~", "क्"},
      {"okd~ p", "वाक् च"},
  });
}

TEST(KrutiToUnicodeTest, NuktaBelongsToTheConsonantBeforeIt) {
  ExpectReadings({
      {"d+", "क़"},
      {"[+k", "ख़"},
      {"[k+", "ख़"},
      {"M+", "ड़"},
      {"u+", "\u0929"},
      {"j+", "\u0931"},
      {"G+", "\u0934"},
      {"T+;", "ज़्य"},
      {"t+~;", "ज़्य"},
      {"fQ+Ye", "फ़िल्म"},
      {"dk+", "क़ा"},
  });
}

TEST(KrutiToUnicodeTest, VowelsAndSignsCombineWithTheGlyphsAfterThem) {
  ExpectReadings({
      {"v", "अ"},     {"vk", "आ"},   {"vks", "ओ"},    {"v\xA8", "ओ"}, {"vkS", "औ"},
      {"v\xA9", "औ"}, {"vkW", "ऑ"},  {"v\x82", "ऑ"},  {"vW", "ॲ"},    {"b", "इ"},
      {"bZ", "ई"},    {"\xC3", "ई"}, {"m", "उ"},      {"\xC5", "ऊ"},  {"_", "ऋ"},
      {",", "ए"},     {",s", "ऐ"},   {",W", "ऍ"},     {"va", "अं"},    {"vk\xA1", "आँ"},
      {"dks", "को"},  {"dkS", "कौ"}, {"d\xA8", "को"}, {"dkW", "कॉ"},  {"d\x82", "कॉ"},
      {"dW", "कॅ"},    {"d`", "कृ"},   {"dw", "कू"},
  });
}

TEST(KrutiToUnicodeTest, ConjunctGlyphs) {
  ExpectReadings({
      {"\xF4", "क्क"},
      {"\xE4", "क्त"},
      {"\xD8", "क्र"},
      {"\xC1", "प्र"},
      {"\xE7", "प्र"},
      {"\xDD", "फ्र"},
      {"\xA3", "ख्र"},
      {"\xE0", "ह्न"},
      {"\xE1", "ह्य"},
      {"\xE3", "ह्म"},
      {"\xE2", "हृ"},
      {"\xCD", "ट्ट"},
      {"\xCE", "ट्ठ"},
      {"\xCF", "ड्ड"},
      {"\xD4", "ड्ढ"},
      {"\xEA", "ट्ट"},
      {"\xEB", "ट्ठ"},
      {"\xEC", "ड्ड"},
      {"\xEF", "ड्ढ"},
      {"\xCC", "द्द"},
      {"\xED", "द्द"},
      {"\xE6", "द्र"},
      {"|", "द्य"},
      {")", "द्ध"},
      {"}", "द्व"},
      {"\xF9", "द्म"},
      {"\xE9", "न्न"},
      {"K", "ज्ञ"},
      {"J", "श्र"},
      {"=", "त्र"},
      {"xz", "ग्र"},
      {"V\xAA", "ट्र"},
      {"N\xEE", "छ्य"},
      {"d\xD3", "क्य"},
      {"#", "रु"},
      {":", "रू"},
      {"\x96", "दृ"},
      {"\x97", "कृ"},
      {"\xD1", "कृ"},
      {"\xAB;", "त्र्य"},
      {"\xC4", "घ"},
      {"\xD2", "भ"},
      // The engine makes ˜ of half भ and द; the font draws द्भ.
      {"\x98", "द्भ"},
  });
}

TEST(KrutiToUnicodeTest, DigitsAndPunctuation) {
  ExpectReadings({
      {"\xE5\x83\x84\x85\x86\x87\x88\x89\x8A\x8B", "०१२३४५६७८९"},
      {"0123456789", "0123456789"},
      {"A", "।"},
      {"AA", "॥"},
      {"AAA", "॥।"},
      {"AA\x83"
       "AA",
       "॥१॥"},
      {"\xB7", "ऽ"},
      // Œ draws the digit zero, like å; the abbreviation sign is ñ.
      {"\x8C", "०"},
      {"\xF1", "॰"},
      {"-]&\\(@$!", ".,-?;/+!"},
      {"\xBC\xBD\xBE\xBF\xC0", "()={}"},
      {"^*\xDE\xDF", "‘’“”"},
      {"\xBB", "÷"},
  });
}

TEST(KrutiToUnicodeTest, PercentIsTheVisargaAfterALetterAndTheColonElsewhere) {
  ExpectReadings({
      {"d%", "कः"},
      {"jke% ", "रामः "},
      {"v%", "अः"},
      {"10%30", "10:30"},
      {"% ", ": "},
      {"A%", "।:"},
  });
}

TEST(KrutiToUnicodeTest, CodesWithoutADevanagariMeaningPassAsTheirWindows1252Characters) {
  ExpectReadings({
      {"\xA7", "§"},
      {"\x80", "€"},
      {"\x81", "\u0081"},
      {"\xB0\xA7", "°§"},
      {"d\r\nd", "क\r\nक"},
      {"\tfd\t", "\tकि\t"},
      {"\r\n\r\n", "\r\n\r\n"},
      {std::string_view("d\0d", 3), std::string_view("क\0क", 7)},
  });
}

// The curly quotes a word processor puts in draw the half forms: ‘ ’ of ष, “ ” of श.
TEST(KrutiToUnicodeTest, WordProcessorQuotesAreTheHalfFormsTheFontDraws) {
  ExpectReadings({
      {"\x91k", "ष"},
      {"\x92k", "ष"},
      {"\x93k", "श"},
      {"\x94k", "श"},
      {"\x91V", "ष्ट"},
      {"\x93o", "श्व"},
  });
}

// Rarely used glyphs that the font draws as letters.
TEST(KrutiToUnicodeTest, RareGlyphsReadAsTheLettersTheyDraw) {
  ExpectReadings({
      {"\x90k", "भा"},
      {"d\xA2", "के"},
      {"d\xAE", "को"},
      {"v\xAE", "ओ"},
      {"dk\xA2", "को"},
      {"\xB4", "ञ"},
      {"\xF0", "ड्ड"},
      {"\xF3h", "स्त्री"},
  });
}

// A visible halant after a consonant that has a half form ends the cluster: the consonant
// after it, and a reph or ि that comes with that consonant, belong to a cluster of their own
// (a ZWNJ keeps them apart in Unicode). After a consonant without a half form, after a nukta
// and under a ि or reph that reaches over it, it joins the cluster as before.
TEST(KrutiToUnicodeTest, AVisibleHalantAfterAHalfFormConsonantEndsTheCluster) {
  ExpectReadings({
      {"dqi~;kZb", "कुप्\u200Cर्याइ"},
      {"d~\"k", "क्\u200Cष"},
      {"i~f;", "प्\u200Cयि"},
      {"d~ p", "क् च"},
      {"d~", "क्"},
      {"=~;", "त्र्\u200Cय"},
      {"n~xZ", "र्द्ग"},
      {"V~dZ", "र्ट्क"},
      {"t+~;", "ज़्य"},
      {"fi~;", "प्यि"},
      {"Hk~\"Zk", "र्भ्ष"},
      // A reph or nukta after the halant belongs to the cluster before it.
      {"d~Zx", "र्क्ग"},
      {"d~+x", "क़्ग"},
  });
}

TEST(KrutiToUnicodeTest, GlyphsThatBelongToNoClusterStandWhereTheyAre) {
  ExpectReadings({
      {"f", "ि"},
      {"Z", "र्"},
      {" k", " ा"},
      {"~", "्"},
      {"z", "्र"},
      {"+", "़"},
      {"fD ", "िक्\u200D "},
      {"f\r\nd", "ि\r\nक"},
      {"Zd", "र्क"},
      {"\xC6", "िर्"},
      {"a", "ं"},
      {"%", ":"},
      // A nukta with no consonant: one letter with र, or on a dotted circle after a halant,
      // so that the text stays in canonical order.
      {"z+", "्\u0931"},
      {"Z+", "र्\u25CC़"},
      {"dk~+", "का्\u25CC़"},
  });
}

bool IsLatinLetter(char32_t cp) {
  return (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z') || cp == U'ª' || cp == U'µ' ||
         cp == U'º' || (cp >= U'À' && cp <= U'ÿ' && cp != U'×' && cp != U'÷') || cp == U'ƒ' ||
         cp == U'Š' || cp == U'Œ' || cp == U'Ž' || cp == U'š' || cp == U'œ' || cp == U'ž' ||
         cp == U'Ÿ';
}

// Every code reads to something, and a Latin letter only where the font draws no Devanagari
// letter (the codes below, which it leaves empty or fills with Latin-1 symbols).
TEST(KrutiToUnicodeTest, EveryCodeReadsToSomethingAndNoDevanagariGlyphToALatinLetter) {
  constexpr unsigned char kNoDevanagari[] = {0x8E, 0x9A, 0x9C, 0x9E, 0xC2, 0xD0, 0xD5,
                                             0xDA, 0xDB, 0xF2, 0xF5, 0xF6, 0xF8, 0xFA,
                                             0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0xB5};
  for (int code = 0; code < 256; ++code) {
    const std::string glyph(1, static_cast<char>(code));
    const std::string read = KrutiToUnicode(glyph);
    ASSERT_FALSE(read.empty()) << code;
    ASSERT_TRUE(utf8::IsValid(read)) << code;
    bool latin = false;
    for (std::size_t pos = 0; pos < read.size(); pos += utf8::Decode(read, pos).length)
      latin = latin || IsLatinLetter(utf8::Decode(read, pos).cp);
    const bool allowed = std::find(std::begin(kNoDevanagari), std::end(kNoDevanagari), code) !=
                         std::end(kNoDevanagari);
    EXPECT_EQ(latin, allowed) << "code " << code << " reads " << read;
    if (allowed) {
      std::string own;
      utf8::Append(own, GlyphToUnicode(static_cast<unsigned char>(code)));
      EXPECT_EQ(read, own) << code;
    }
  }
}

}  // namespace
}  // namespace sarovik::testing
