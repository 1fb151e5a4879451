// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_table.h"

#include <gtest/gtest.h>

namespace sarovik::testing {
namespace {

// Checks the lookup that turns a key code into a glyph, calling fetch_kruti_character and reading
// both of its results: the returned glyph and the second glyph it may leave in spl_case. The tests
// that look at spl_case seed it with a marker first, so a field left alone can be told from one
// that was written. Codes 33 to 126 are checked once for the classic table and once for the
// default one; the codes around them go through literal ranges and a comparison of the two tables.
TEST(FetchKrutiCharacter, CodesOutsideThePrintableKeys) {
  struct Range {
    int from, to, glyph;  // glyph -1: the code itself
  };
  // The gap from 33 to 126 is left to the table tests below. Codes 1 to 31 come back as
  // themselves, so Backspace (8) and Enter (13) reach the box unchanged.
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

TEST(FetchKrutiCharacter, PrintableKeysOfTheClassicTable) {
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
    f.classic_keys = true;
    f.spl_case = 1;
    EXPECT_EQ(fetch_kruti_character(f, k.key), k.first) << k.key;
    // With second 0 the seeded 1 must survive: 'k' returns 100 and leaves 1, while 'K' returns 91
    // and overwrites it with 107.
    EXPECT_EQ(f.spl_case, k.second ? k.second : 1) << k.key;
    EXPECT_TRUE(f.keyboard_generated_character);
  }
}

// The default table: the keys whose character the font draws type it, the keys whose character
// it lacks type nothing, and every other key types what the classic table gives.
TEST(FetchKrutiCharacter, PrintableKeysOfTheDefaultTable) {
  struct Key {
    char key;
    int first, second;
  };
  const Key changed[] = {{'!', 44, 87}, {'#', 126, 106}, {'$', 106, 126}, {'?', 59, 43},
                         {'B', 71, 43}, {'J', 106, 43},  {'N', 71, 0},    {'V', 117, 43},
                         {'X', 161, 0}, {'Z', 0, 0},     {'\\', 130, 0},  {'`', 0, 0},
                         {'z', 0, 0},   {'|', 118, 130}, {'~', 0, 0}};
  for (int code = 33; code <= 126; ++code) {
    // The table starts at code 33, so '!' is entry 0 and '~' (126) is entry 93.
    const InscriptKey& classic = kClassicInscriptKeys[code - 33];
    int first = classic.first, second = classic.second;
    for (const Key& k : changed)
      if (k.key == code) first = k.first, second = k.second;
    EngineFields f;
    f.spl_case = 1;
    EXPECT_EQ(fetch_kruti_character(f, code), first) << static_cast<char>(code);
    EXPECT_EQ(f.spl_case, second ? second : 1) << static_cast<char>(code);
    EXPECT_TRUE(f.keyboard_generated_character);
  }
}

// Codes outside the printable keys are the same in both handlings.
TEST(FetchKrutiCharacter, OtherCodesAreTheSameInBothTables) {
  for (int code = 0; code < 512; ++code) {
    if (code >= 33 && code <= 126) continue;
    EngineFields classic, fresh;
    classic.classic_keys = true;
    EXPECT_EQ(fetch_kruti_character(classic, code), fetch_kruti_character(fresh, code)) << code;
  }
}

}  // namespace
}  // namespace sarovik::testing
