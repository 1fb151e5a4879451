// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conjunct_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/glyphs.h"

namespace sarovik::testing {
namespace {

using glyph::kHalant;
using glyph::kReph;

// Checks the glyph rewriting of check_mixed_chars and check_halant_ref_special, along with the
// kSubstitutions table. Window cases compare whole strings before and after a rewrite. The family
// test reads the table directly through Find and Replace and checks ranges of entries by their
// shape, so moving or inserting an entry means adjusting those ranges.
struct Window {
  const char* name;
  std::string in, out;
};

TEST(CheckMixedChars, RewritesWindows) {
  // Entries work one after another on the whole text, each passing once from left to right. So 90
  // 107 107 becomes 107 90 107 and stops there; scanning the result again would move the 90 to the
  // end.
  const Window cases[] = {
      {"empty", "", ""},
      {"nothing to do", G({100, 107, 32}), G({100, 107, 32})},
      {"half k", G({100, 126}), G({68})},
      {"half k before ra", G({68, 106}), G({216})},
      {"k halant ra in one window", G({100, 126, 106}), G({216})},
      {"ra halant k", G({106, 126, 100}), G({100, 90})},
      {"reph before aa", G({90, 107}), G({107, 90})},
      {"ksha", G({68, 34, 107}), G({123, 107})},
      {"half bha da", G({72, 110}), G({152})},
      {"doubled short i", G({100, 102, 102}), G({102, 100, 32})},
      {"late 107 of kha", G({91, 104, 107}), G({91, 107, 104})},
      {"reph halant ra keeps its order", G({90, 126, 106}), G({126, 90, 106})},
      {"five-glyph entry", G({111, 106, 126, 89, 77}), G({111, 89, 77, 90})},
      {"sha halant aa", G({39, 126, 107}), G({39})},
      {"every occurrence", G({100, 126, 100, 126, 32}), G({68, 68, 32})},
      {"replacement not rescanned by its entry", G({90, 107, 107}), G({107, 90, 107})},
      {"later entry sees earlier result", G({114, 126, 106}), G({61})},
      {"line break is two glyphs", G({100, 126, 13, 10}), G({68, 13, 10})},
      {"glyph 0 is left alone", G({0, 100, 126}), G({0, 68})},
  };
  for (const Window& c : cases) EXPECT_EQ(check_mixed_chars(c.in), c.out) << c.name;
}

// Entries are numbered from 1, hence the index number - 1; zeros are unused places and are
// dropped.
std::vector<int> Find(std::size_t number) {
  std::vector<int> v;
  for (std::uint8_t c : kSubstitutions[number - 1].find)
    if (c != 0) v.push_back(c);
  return v;
}

std::vector<int> Replace(std::size_t number) {
  std::vector<int> v;
  for (std::uint8_t c : kSubstitutions[number - 1].replace)
    if (c != 0) v.push_back(c);
  return v;
}

// The families of the table keep their shapes; a slip in one entry breaks its family's shape.
TEST(CheckMixedChars, TableFamiliesKeepTheirShape) {
  // Half forms: a sequence ending in the halant shrinks to one glyph, as 100 126 does to 68.
  for (std::size_t n = 1; n <= 26; ++n) {
    const auto f = Find(n);
    EXPECT_EQ(f.back(), kHalant) << n;
    EXPECT_EQ(Replace(n).size(), 1u) << n;
  }
  for (std::size_t n = 61; n <= 95; ++n) {
    auto f = Find(n);
    // Stops the test before the fixed positions and begin() + 2 below reach past a short entry.
    ASSERT_GE(f.size(), 3u) << n;
    EXPECT_EQ(f[0], 106) << n;
    EXPECT_EQ(f[1], kHalant) << n;
    std::vector<int> letter(f.begin() + 2, f.end());
    // The leading 106 and halant go, and a reph follows the letter instead: 106 126 100 becomes
    // 100 90.
    letter.push_back(kReph);
    EXPECT_EQ(Replace(n), letter) << n;
  }
  // The reph changes places with the one glyph after it, as 90 107 becomes 107 90.
  for (std::size_t n = 96; n <= 101; ++n) {
    const auto f = Find(n);
    ASSERT_EQ(f.size(), 2u) << n;
    EXPECT_EQ(f[0], kReph) << n;
    EXPECT_EQ(Replace(n), (std::vector<int>{f[1], kReph})) << n;
  }
  // The 107 comes before the 104, as when 91 104 107 becomes 91 107 104.
  for (std::size_t n = 124; n <= 131; ++n) {
    const auto f = Find(n);
    ASSERT_EQ(f.size(), 3u) << n;
    EXPECT_EQ(Replace(n), (std::vector<int>{f[0], 107, 104})) << n;
  }
}

TEST(CheckHalantRefSpecial, MovesTheFirstRephOnePlace) {
  // Only the first reph can move, and it stays put if a space or nothing follows. In 90 100 90 107
  // the first pair turns round, while the second 90 stays before its 107.
  const Window cases[] = {
      {"reph before k", G({126, 90, 100}), G({126, 100, 90})},
      {"reph before space", G({126, 90, 32}), G({126, 90, 32})},
      {"reph last", G({126, 90}), G({126, 90})},
      {"only the first of several", G({90, 100, 90, 107}), G({100, 90, 90, 107})},
      {"two rephs in a row", G({126, 90, 90}), G({126, 90, 90})},
      {"no reph", G({126, 100}), G({126, 100})},
      {"empty", "", ""},
  };
  for (const Window& c : cases) EXPECT_EQ(check_halant_ref_special(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace sarovik::testing
