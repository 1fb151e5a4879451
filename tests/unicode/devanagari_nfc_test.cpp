// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode/devanagari_nfc.h"

#include <string_view>

#include <gtest/gtest.h>

namespace sarovik::testing {
namespace {

TEST(DevanagariNfcTest, ComposesAndOrdersAsNfcDoes) {
  struct Case {
    std::string_view text;
    std::string_view nfc;
  };
  const Case cases[] = {
      // Letters with nukta that NFC keeps apart, and those it composes.
      {"\u0958\u095B\u095F", "क\u093Cज\u093Cय\u093C"},
      {"न\u093C र\u093C ळ\u093C", "\u0929 \u0931 \u0934"},
      {"\u0929\u0931\u0934", "\u0929\u0931\u0934"},
      // The nukta (class 7) goes before the halant (9); stress marks sort by class.
      {"र\u094D\u093C", "\u0931\u094D"},
      {"क\u094D\u093C", "क\u093C\u094D"},
      {"क\u0951\u093C", "क\u093C\u0951"},
      {"क\u0951\u0952", "क\u0952\u0951"},
      {"क\u0952\u0951", "क\u0952\u0951"},
      // Everything else is left alone.
      {"कि ि", "कि ि"},
      {"abc é", "abc é"},
      {"\xFF\xE0\xA4", "\xFF\xE0\xA4"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeDevanagari(c.text), c.nfc) << c.text;
}

TEST(DevanagariNfcTest, IsIdempotent) {
  const std::string_view text = "\u0958\u094D\u093C र\u094D\u093C क्\u093Cि ख़ॉ";
  const std::string once = NormalizeDevanagari(text);
  EXPECT_EQ(NormalizeDevanagari(once), once);
}

}  // namespace
}  // namespace sarovik::testing
