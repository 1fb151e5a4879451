#include "engine/key_table.h"

#include <gtest/gtest.h>

namespace sarovik::testing {
namespace {

TEST(FetchKrutiCharacter, CodesOutsideThePrintableKeys) {
  struct Range {
    int from, to, glyph;  // glyph -1: the code itself
  };
  const Range ranges[] = {{0, 0, 32},     {1, 31, -1},     {32, 32, 32},
                          {127, 151, 32}, {152, 152, 183}, {153, 65535, 32}};
  for (const Range& r : ranges) {
    for (int code = r.from; code <= r.to; ++code) {
      EngineFields f;
      f.spl_case = 99;
      ASSERT_EQ(fetch_kruti_character(f, code), r.glyph < 0 ? code : r.glyph) << code;
      ASSERT_EQ(f.spl_case, 99) << code;
      ASSERT_TRUE(f.keyboard_generated_character) << code;
    }
  }
}

TEST(FetchKrutiCharacter, PrintableKeys) {
  struct Key {
    char key;
    int first, second;  // second 0: spl_case left alone
  };
  const Key keys[] = {{'k', 100, 0},   {'K', 91, 107}, {'E', 118, 107}, {'|', 118, 131},
                      {'W', 44, 115},  {'d', 126, 0},  {'#', 126, 107}, {'z', 187, 0},
                      {'"', 66, 0},    {'<', 34, 107}, {'&', 123, 107}, {'A', 118, 168},
                      {'Q', 118, 169}, {'f', 102, 0},  {'F', 98, 0},    {'$', 90, 0},
                      {'V', 32, 0},    {'X', 32, 0},   {'~', 32, 0},    {'5', 53, 0}};
  for (const Key& k : keys) {
    EngineFields f;
    f.spl_case = 1;
    EXPECT_EQ(fetch_kruti_character(f, k.key), k.first) << k.key;
    EXPECT_EQ(f.spl_case, k.second ? k.second : 1) << k.key;
    EXPECT_TRUE(f.keyboard_generated_character);
  }
}

}  // namespace
}  // namespace sarovik::testing
