// SPDX-License-Identifier: GPL-3.0-or-later
// Real Hindi, Marathi and Nepali words typed with their Inscript keys, one key at a time and
// with every key held into the next, and read back from the glyphs with the program's own
// Kruti Dev reading: each word comes back as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_script.h"
#include "engine/rollover.h"
#include "engine/short_i.h"
#include "engine/text_box_model.h"
#include "unicode/devanagari_nfc.h"
#include "unicode/inscript_layout.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/utf8.h"

namespace sarovik::testing {
namespace {

std::vector<std::string> Words() {
  std::ifstream in(SAROVIK_SOURCE_DIR "/tests/engine/data/inscript_words.txt");
  std::vector<std::string> words;
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && seen.insert(line).second) words.push_back(line);
  return words;
}

// The letters with a nukta that Unicode also writes as one character (क़ to फ़), as their letter
// and the nukta, which is how the nukta key types them.
struct NuktaLetter {
  char32_t letter, base;
};
constexpr NuktaLetter kNuktaLetters[] = {
    {U'\u0958', U'क'}, {U'\u0959', U'ख'}, {U'\u095A', U'ग'}, {U'\u095B', U'ज'},
    {U'\u095C', U'ड'}, {U'\u095D', U'ढ'}, {U'\u095E', U'फ'},
};

// The Inscript key of one character of the layout, if one key types it alone.
std::optional<char> KeyOf(char32_t c) {
  std::string s;
  utf8::Append(s, c);
  for (const InscriptKey& k : kInscriptLayout)
    if (k.character == s) return k.key;
  return std::nullopt;
}

// The keys an Inscript typist types for a word, letter by letter; empty if a character has
// no key.
std::string KeysOf(std::string_view word) {
  std::string keys;
  for (std::size_t i = 0; i < word.size();) {
    const utf8::Decoded d = utf8::Decode(word, i);
    if (!d.valid) return {};
    i += d.length;
    char32_t c = d.cp;
    for (const NuktaLetter& n : kNuktaLetters)
      if (n.letter == c) {
        keys += *KeyOf(n.base);
        c = U'\u093C';
      }
    const std::optional<char> key = KeyOf(c);
    if (!key) return {};
    keys += *key;
  }
  return keys;
}

// Words that read back otherwise, and why.
struct KnownDifference {
  std::string_view word, reason;
};
constexpr KnownDifference kKnownDifferences[] = {
    {"छन्", "final halant"},
    {"गर्छन्", "final halant"},
    {"भन्छन्", "final halant"},
};

std::string Typed(std::string_view keys) {
  EngineFields fields;
  TextBoxModel box;
  TypeBytes(fields, box, keys, nullptr);
  return box.Text();
}

std::string TypedRolledOver(std::string_view keys) {
  EngineFields fields;
  TextBoxModel box;
  for (const KeyEvent& e : EachReleasedAfterTheNext(keys)) ApplyKeyEvent(fields, box, e, nullptr);
  return box.Text();
}

bool Known(std::string_view word) {
  for (const KnownDifference& k : kKnownDifferences)
    if (k.word == word) return true;
  return false;
}

TEST(InscriptCorpus, EveryWordTypedReadsBackAsItself) {
  const std::vector<std::string> words = Words();
  ASSERT_GE(words.size(), 300u + std::size(kKnownDifferences));
  for (const std::string& word : words) {
    if (Known(word)) continue;
    const std::string keys = KeysOf(word);
    ASSERT_FALSE(keys.empty()) << word << " has a character without an Inscript key";
    const std::string glyphs = Typed(keys);
    EXPECT_EQ(NormalizeDevanagari(KrutiToUnicode(glyphs)), NormalizeDevanagari(word))
        << word << " typed as " << keys;
    EXPECT_EQ(TypedRolledOver(keys), glyphs) << word << " typed as " << keys;
  }
}

// A halant typed last makes the half form of its consonant at once, and nothing after the word
// (a space rewrites nothing) turns it back into the letter with the visible halant: the word
// ends in a half letter, which reading gives with a joiner after the halant.
TEST(InscriptCorpus, AFinalHalantEndsTheWordInAHalfForm) {
  for (const KnownDifference& k : kKnownDifferences) {
    ASSERT_EQ(k.reason, "final halant");
    const std::string glyphs = Typed(KeysOf(k.word));
    ASSERT_FALSE(glyphs.empty()) << k.word;
    EXPECT_TRUE(IsHalfForm(static_cast<std::uint8_t>(glyphs.back()))) << k.word;
  }
}

}  // namespace
}  // namespace sarovik::testing
