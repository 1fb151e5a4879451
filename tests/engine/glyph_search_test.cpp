// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/glyph_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace sarovik {
namespace {

std::string RandomText(std::mt19937& random, std::size_t length, std::string_view alphabet) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text(length, '\0');
  for (char& c : text) c = alphabet[pick(random)];
  return text;
}

std::string NaiveReplace(const std::string& text, const std::string& what,
                         const std::string& with) {
  if (what.empty()) return text;
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, what.size(), what) == 0) {
      out += with;
      i += what.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Alphabets with few codes give many near misses; 0, 1, 0x7F, 0x80 and 0xFF are the bytes
// where a word-at-a-time comparison goes wrong if it lets a borrow or a sign leak.
constexpr std::string_view kAlphabets[] = {"ab", std::string_view("\x00\x01\x80\xff\x7f", 5),
                                           "kfdhs ", "abcdefghijklmnopqrstuvwxyz"};

TEST(GlyphSearch, AgreesWithAPlainSearchFromEveryStart) {
  std::mt19937 random(7);
  for (std::string_view alphabet : kAlphabets) {
    for (int round = 0; round < 60; ++round) {
      const std::string text = RandomText(random, 1 + round * 3, alphabet);
      for (std::size_t m = 1; m <= 12; ++m) {
        const std::size_t at = random() % text.size();
        const std::string pattern =
            random() % 2 ? text.substr(at, m) : RandomText(random, m, alphabet);
        for (std::size_t from = 0; from <= text.size() + 1; ++from) {
          ASSERT_EQ(FindGlyphs(text, pattern, from), text.find(pattern, from))
              << "pattern length " << pattern.size() << " from " << from;
        }
      }
    }
  }
}

TEST(GlyphSearch, EmptyPatternIsFoundAtTheStartUnlessPastTheEnd) {
  EXPECT_EQ(FindGlyphs("abc", "", 0), 0u);
  EXPECT_EQ(FindGlyphs("abc", "", 3), 3u);
  EXPECT_EQ(FindGlyphs("abc", "", 4), kNoMatch);
  EXPECT_EQ(FindGlyphs("", "a", 0), kNoMatch);
  EXPECT_EQ(FindGlyphs("ab", "abc", 0), kNoMatch);
}

TEST(GlyphSearch, MatchesFarBeyondSixteenBitPositions) {
  std::string text(100000, 'x');
  text.replace(70000, 2, "ab");
  EXPECT_EQ(FindGlyphs(text, "ab", 40000), 70000u);
}

// Long texts in which the first code of the pattern stands now rarely, now densely, so that the
// search changes between leaping to it and scanning stretch by stretch many times over.
TEST(GlyphSearch, AgreesWithAPlainSearchWhereTheFirstCodeThinsOutAndThickens) {
  std::mt19937 random(5);
  std::string text;
  for (int part = 0; part < 40; ++part) {
    const std::size_t length = 100 + random() % 9000;
    text += RandomText(random, length, part % 2 ? "kfdhs " : "xyzuvw");
  }
  const std::string patterns[] = {"kf", "dhs", "k", "s k", "xk", "kfdhsk", "wk"};
  for (const std::string& pattern : patterns) {
    for (std::size_t from = 0; from <= text.size(); from += 1 + random() % 300) {
      ASSERT_EQ(FindGlyphs(text, pattern, from), text.find(pattern, from))
          << pattern << " from " << from;
    }
    std::string tail = text + pattern;
    ASSERT_EQ(FindGlyphs(tail, pattern + pattern, 0), tail.find(pattern + pattern, 0)) << pattern;
  }
}

// Where the first code stands at every other place, the only match is found wherever it lies,
// also right at either side of where one stretch of the scan ends and the next begins.
TEST(GlyphSearch, FindsTheOnlyMatchAtEveryPlaceAmongDenseNearMisses) {
  std::string dense;
  while (dense.size() < 9000) dense += "kx";
  for (std::size_t at = 0; at + 2 <= dense.size(); ++at) {
    std::string text = dense;
    text.replace(at, 2, "ky");
    ASSERT_EQ(FindGlyphs(text, "ky", 0), at);
  }
}

// Split anywhere, two pieces search and copy as the whole text does.
TEST(TextPieces, EverySeamGivesTheSameMatchesAndCopies) {
  const std::string text = "abcab\r\nabc\r\n\r\nca";
  const std::string patterns[] = {"ab", "abc", "\r\n", "\n\r", "b\r\na", "ca", "a", "zz", ""};
  for (std::size_t seam = 0; seam <= text.size(); ++seam) {
    const TextPieces pieces(std::string_view(text).substr(0, seam),
                            std::string_view(text).substr(seam));
    ASSERT_EQ(pieces.size(), text.size());
    for (const std::string& pattern : patterns) {
      for (std::size_t from = 0; from <= text.size() + 1; ++from) {
        ASSERT_EQ(pieces.Find(pattern, from), text.find(pattern, from))
            << "seam " << seam << " pattern " << pattern << " from " << from;
      }
    }
    for (std::size_t from = 0; from <= text.size(); ++from) {
      for (std::size_t to = from; to <= text.size(); ++to) {
        std::string out = "<";
        pieces.AppendTo(out, from, to);
        ASSERT_EQ(out, "<" + text.substr(from, to - from)) << seam << " " << from << " " << to;
      }
    }
    EXPECT_EQ(ReplaceAllGlyphs(pieces, "ab", "XYZ").text, NaiveReplace(text, "ab", "XYZ"));
    EXPECT_EQ(ReplaceAllGlyphs(pieces, "\r\n", "").text, NaiveReplace(text, "\r\n", ""));
  }
}

TEST(ReplaceAll, AgreesWithAPlainLeftToRightReplacement) {
  std::mt19937 random(11);
  for (std::string_view alphabet : kAlphabets) {
    for (int round = 0; round < 200; ++round) {
      const std::string text = RandomText(random, random() % 200, alphabet);
      const std::string what = RandomText(random, random() % 4, alphabet);
      const std::string with = RandomText(random, random() % 4, alphabet);
      ASSERT_EQ(ReplaceAllGlyphs(text, what, with).text, NaiveReplace(text, what, with))
          << text << " / " << what << " / " << with;
    }
  }
}

TEST(ReplaceAll, OccurrencesDoNotOverlapAndInsertedTextIsNotScannedAgain) {
  const struct {
    std::string text, what, with, result;
    std::size_t replaced;
  } cases[] = {
      {"aa", "a", "aa", "aaaa", 2}, {"kkk", "kk", "x", "xk", 1},
      {"abc", "", "x", "abc", 0},   {"", "a", "b", "", 0},
      {"abab", "ab", "", "", 2},    {"xabyab", "ab", "xyz", "xxyzyxyz", 2},
  };
  for (const auto& c : cases) {
    ReplaceResult r = ReplaceAllGlyphs(c.text, c.what, c.with);
    EXPECT_EQ(r.text, c.result);
    EXPECT_EQ(r.replaced, c.replaced);
  }
}

}  // namespace
}  // namespace sarovik
