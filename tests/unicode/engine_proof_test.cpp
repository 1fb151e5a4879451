// SPDX-License-Identifier: GPL-3.0-or-later
// Proof of the conversion against the keyboard engine: random Inscript key sequences, each key
// pressed and released, are typed through the engine's key handlers into a document box. For
// every class of sequence the engine handles, the Unicode read from what it typed equals the
// Unicode that the Inscript layout gives for the same keys, and writing that Unicode gives the
// very glyphs the engine typed. The classes where the engine's glyphs and the font disagree,
// or where a key types another character than the layout's, are asserted as they are, so that
// a change on either side is noticed.

#include <functional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/engine_fields.h"
#include "engine/key_script.h"
#include "engine/text_box_model.h"
#include "unicode/devanagari_nfc.h"
#include "unicode/glyph_display.h"
#include "unicode/inscript_layout.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"

namespace sarovik::testing {
namespace {

// Inscript keys, grouped by what the engine does with them.
constexpr std::string_view kConsonants = "kKiIU;:pP}'\"[{ClLoOvhHyYc/jnbM<mu";
constexpr std::string_view kSigns = "ertg=swaq@";  // ा ी ु ू ृ े ै ो ौ ॅ
constexpr std::string_view kMarks = "x_";          // ं ः
constexpr std::string_view kVowels = "DEFRGT+SWAQ";
constexpr std::string_view kConjunctKeys = "%&^*";  // ज्ञ क्ष त्र श्र
// Consonants drawn as a half form and the stroke (ख घ ण थ ध भ श ष).
constexpr std::string_view kStroked = "KICLOYM<";
// Consonants without a half form, joined by the visible halant (ङ छ ञ ट ठ ड ढ द).
constexpr std::string_view kNoHalf = "U:}'\"[{o";
// Consonants with a one-glyph full form and a half form, joining no other of them into a
// conjunct glyph (ग च ज प ब ल व स).
constexpr std::string_view kPlain = "i;phynbm";

std::string Typed(std::string_view keys, bool classic = false) {
  EngineFields fields;
  fields.classic_keys = classic;
  TextBoxModel box;
  TypeBytes(fields, box, keys, nullptr);
  return box.Text();
}

std::string InscriptUnicode(std::string_view keys) {
  return NormalizeDevanagari(InscriptText(keys));
}

std::string ReadBack(std::string_view glyphs) {
  return NormalizeDevanagari(KrutiToUnicode(glyphs));
}

// The engine's glyphs spelt as the writer spells them: the engine types ¨ and © for the signs
// ो and ौ and Ÿ for the half त of त्त, which the font draws exactly like ks, kS and Ù, the
// spellings other readers know.
std::string SpeltAsWritten(std::string_view glyphs) {
  std::string out;
  for (const char g : glyphs) {
    if (g == '\x9F')
      out += '\xD9';
    else if (g == '\xA8')
      out += "ks";
    else if (g == '\xA9')
      out += "kS";
    else
      out += g;
  }
  return out;
}

class Keys {
 public:
  explicit Keys(unsigned seed) : rng_(seed) {}
  char Pick(std::string_view set) {
    return set[std::uniform_int_distribution<std::size_t>(0, set.size() - 1)(rng_)];
  }
  bool Chance() { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

 private:
  std::mt19937 rng_;
};

bool Excluded(std::string_view pairs, char first, char second) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (pairs[i] == first && pairs[i + 1] == second) return true;
  return false;
}

// Pairs with a difference of their own (below): भ्द, द्भ, ज्ञ typed letter by letter, and य
// after छ ट ठ ड ढ.
constexpr std::string_view kOwnPairs = "YooYp}:/'/\"/[/{/";

// र and a halant inside a cluster, after a consonant that has no subscript र of its own:
// the engine makes it the reph of the next consonant (below).
bool RaInside(std::string_view conjunct) {
  return conjunct[2] == 'j' &&
         (conjunct[0] == 'u' || kNoHalf.find(conjunct[0]) != std::string_view::npos);
}

char Consonant(Keys& k) {
  char c;
  do c = k.Pick(kConsonants);
  while (c == 'j');
  return c;
}

// ह्र is the one subscript र where the engine and the font differ (below).
char ConsonantBeforeSubscriptR(Keys& k) {
  char c;
  do c = Consonant(k);
  while (c == 'u');
  return c;
}

std::string Conjunct(Keys& k) {
  for (;;) {
    const char a = Consonant(k), b = k.Pick(kConsonants);
    if (!Excluded(kOwnPairs, a, b)) return {a, 'd', b};
  }
}

// A conjunct of two that ि can be typed after.
std::string ConjunctForSignI(Keys& k) {
  for (;;) {
    const std::string keys = Conjunct(k);
    const char a = keys[0], b = keys[2];
    const bool stroked = kStroked.find(b) != std::string_view::npos;
    if (a == 'I' || a == 'u') continue;
    if (stroked && (a == 'H' || kNoHalf.find(a) != std::string_view::npos)) continue;
    return keys;
  }
}

std::string Sign(Keys& k) {
  return k.Chance() ? std::string(1, k.Pick(kSigns)) : std::string();
}

using Generator = std::function<std::string(Keys&)>;

struct KeyClass {
  const char* name;
  Generator generate;
};

std::string Syllable(Keys& k) {
  switch (k.Between(0, 6)) {
    case 0:
      return Consonant(k) + Sign(k);
    case 1:
      return Conjunct(k) + Sign(k);
    case 2:
      return "jd" + std::string(1, Consonant(k)) + Sign(k);
    case 3:
      return std::string(1, Consonant(k)) + "f";
    case 4:
      return std::string(1, ConsonantBeforeSubscriptR(k)) + "dj" + Sign(k);
    case 5:
      return std::string(1, Consonant(k)) + "]" + Sign(k);
    default:
      return std::string(1, k.Pick(kVowels));
  }
}

const KeyClass kAgreeingClasses[] = {
    {"consonant, vowel sign, nasal",
     [](Keys& k) {
       std::string keys(1, k.Pick(kConsonants));
       keys += Sign(k);
       if (k.Chance()) keys += k.Pick(kMarks);
       return keys;
     }},
    {"consonant and ि",
     [](Keys& k) {
       return std::string{k.Pick(kConsonants), 'f'} + Sign(k);
     }},
    {"conjunct of two", [](Keys& k) { return Conjunct(k) + Sign(k); }},
    {"conjunct of two and ि", [](Keys& k) { return ConjunctForSignI(k) + "f"; }},
    {"conjunct of three",
     [](Keys& k) {
       for (;;) {
         const std::string first = Conjunct(k);
         const char c = k.Pick(kConsonants);
         if (Excluded(kOwnPairs, first[2], c) || RaInside(first)) continue;
         return first + "d" + c + Sign(k);
       }
     }},
    {"reph", [](Keys& k) { return "jd" + std::string(1, k.Pick(kConsonants)) + Sign(k); }},
    {"reph and ि", [](Keys& k) { return "jd" + std::string(1, k.Pick(kConsonants)) + "f"; }},
    {"reph, vowel sign and nasal",
     [](Keys& k) {
       return "jd" + std::string(1, k.Pick(kConsonants)) + k.Pick(kSigns) + k.Pick(kMarks);
     }},
    {"subscript र",
     [](Keys& k) {
       const char c = ConsonantBeforeSubscriptR(k);
       return std::string{c, 'd', 'j'} + (c != 'u' && k.Chance() ? "f" : Sign(k));
     }},
    {"nukta",
     [](Keys& k) {
       const char c = Consonant(k);
       return std::string{c, ']'} + (c != 'I' && k.Chance() ? "f" : Sign(k));
     }},
    {"independent vowel",
     [](Keys& k) { return std::string(1, k.Pick(kVowels)) + (k.Chance() ? "x" : ""); }},
    {"conjunct key",
     [](Keys& k) { return std::string(1, k.Pick(kConjunctKeys)) + (k.Chance() ? "f" : Sign(k)); }},
    {"words",
     [](Keys& k) {
       std::string keys;
       for (int word = k.Between(1, 3); word > 0; --word) {
         for (int n = k.Between(1, 4); n > 0; --n) keys += Syllable(k);
         keys += word > 1 ? " " : "";
       }
       return keys;
     }},
};

TEST(EngineProofTest, EngineAndLayoutAgreeForEveryClassTheEngineHandles) {
  unsigned seed = 1;
  for (const KeyClass& c : kAgreeingClasses) {
    SCOPED_TRACE(c.name);
    Keys keys(seed++);
    for (int sample = 0; sample < 300; ++sample) {
      const std::string typed_keys = c.generate(keys);
      const std::string glyphs = Typed(typed_keys);
      const std::string unicode = InscriptUnicode(typed_keys);
      ASSERT_EQ(ReadBack(glyphs), unicode) << "keys " << typed_keys << " typed " << Shown(glyphs);
      ASSERT_EQ(Shown(UnicodeToKruti(unicode)), Shown(SpeltAsWritten(glyphs)))
          << "keys " << typed_keys;
    }
  }
}

TEST(EngineFontDifferencesTest, SignsOAndAuAreTypedWithGlyphsThatDrawLikeTheWrittenOnes) {
  const struct {
    std::string_view keys, engine, written;
  } cases[] = {
      {"ka", "d\xA8", "dks"},
      {"kq", "d\xA9", "dkS"},
      {"A", "v\xA8", "vks"},
      {"Q", "v\xA9", "vkS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(Typed(c.keys)), Shown(c.engine)) << c.keys;
    EXPECT_EQ(Shown(UnicodeToKruti(InscriptUnicode(c.keys))), Shown(c.written)) << c.keys;
    EXPECT_EQ(ReadBack(c.engine), ReadBack(c.written)) << c.keys;
  }
}

// ि after conjuncts whose glyphs before the last consonant reach beyond the engine's steps:
// the font draws the ि after the first half form, and reading says so with a ZWJ there.
TEST(EngineFontDifferencesTest, SignIStaysInsideConjunctsTheEngineCannotReach) {
  Keys keys(40);
  const auto expect_after_half = [](const std::string& typed_keys, std::string_view half,
                                    std::string_view rest) {
    const std::string expected =
        NormalizeDevanagari(InscriptText(half) + "्\u200D" + InscriptText(rest) + "ि");
    EXPECT_EQ(ReadBack(Typed(typed_keys)), expected) << typed_keys;
    EXPECT_NE(expected, InscriptUnicode(typed_keys));
  };
  for (int sample = 0; sample < 200; ++sample) {
    // Two half forms before the consonant.
    const char a = keys.Pick(kPlain), b = keys.Pick(kPlain), c = keys.Pick(kPlain);
    expect_after_half({a, 'd', b, 'd', c, 'f'}, {&a, 1}, std::string{b, 'd', c});
    // Half घ and half ह are outside the engine's set of half forms.
    const char ghha = keys.Chance() ? 'I' : 'u', next = keys.Pick(kPlain);
    expect_after_half({ghha, 'd', next, 'f'}, {&ghha, 1}, {&next, 1});
    // Half फ before a consonant drawn with the stroke.
    const char stroked = keys.Pick(kStroked);
    expect_after_half({'H', 'd', stroked, 'f'}, "H", {&stroked, 1});
  }
  // घ with nukta: the ि stops after the half form, before the stroke and the nukta.
  EXPECT_EQ(ReadBack(Typed("I]f")), NormalizeDevanagari("घ्\u200Dिा़"));
}

// After a visible halant, ि stops before a consonant drawn with the stroke. Reading gives
// the same letters (the halant breaks the cluster), but the font puts ि after the halant
// where the writer puts it before the whole cluster.
TEST(EngineFontDifferencesTest, SignIAfterAVisibleHalantStopsBeforeAStrokedConsonant) {
  for (const char a : kNoHalf) {
    for (const char b : kStroked) {
      if (a == 'o' && (b == 'O' || b == 'Y')) continue;  // द्ध and द्भ have glyphs
      const std::string typed_keys{a, 'd', b, 'f'};
      const std::string glyphs = Typed(typed_keys);
      EXPECT_EQ(ReadBack(glyphs), InscriptUnicode(typed_keys)) << typed_keys;
      std::string written = UnicodeToKruti(InscriptUnicode(typed_keys));
      ASSERT_EQ(written.substr(0, 1), "f");
      written.erase(0, 1);
      written.insert(written.find('~') + 1, "f");
      EXPECT_EQ(Shown(glyphs), Shown(written)) << typed_keys;
    }
  }
}

// The reph over a conjunct reads right, but the engine writes it with other glyphs than the
// font's own: full forms and a halant instead of ligatures and the subscript र, and the
// reph before the final stroke.
TEST(EngineFontDifferencesTest, RephOverAConjunctReadsRightWithOtherGlyphs) {
  Keys keys(41);
  int differing = 0;
  for (int sample = 0; sample < 300; ++sample) {
    const std::string typed_keys = "jd" + Conjunct(keys);
    const std::string glyphs = Typed(typed_keys);
    const std::string unicode = InscriptUnicode(typed_keys);
    EXPECT_EQ(ReadBack(glyphs), unicode) << typed_keys;
    if (UnicodeToKruti(unicode) != glyphs) ++differing;
  }
  EXPECT_GT(differing, 50);
  const struct {
    std::string_view keys, engine, font;
  } examples[] = {
      {"jdodO", "n~/Zk", ")Z"},       // र्द्ध
      {"jdkd<", "D\"Zk", "{kZ"},      // र्क्ष
      {"jdudv", "\xBAuZ", "\xE0Z"},   // र्ह्न
      {"jdhdj", "IjZ", "\xC1Z"},      // र्प्र
      {"jdldj", "RjZ", "=Z"},         // र्त्र
      {"jdYd<", "Hk~\"Zk", "H\"kZ"},  // र्भ्ष
  };
  for (const auto& e : examples) {
    EXPECT_EQ(Shown(Typed(e.keys)), Shown(e.engine)) << e.keys;
    EXPECT_EQ(Shown(UnicodeToKruti(InscriptUnicode(e.keys))), Shown(e.font)) << e.keys;
    EXPECT_EQ(ReadBack(e.engine), ReadBack(e.font)) << e.keys;
  }
}

// र and a halant after half ह or after a visible halant: the engine makes it the reph of the
// consonant after it. Reading takes a reph for the whole cluster's, as it is in र्द्ध and the
// like, so these read with the reph in front (a Unicode font draws both spellings alike).
TEST(EngineFontDifferencesTest, RaInsideAClusterReadsAsTheClustersReph) {
  EXPECT_EQ(Shown(Typed("Udjd;")), Shown("\xB3~pZ"));
  EXPECT_EQ(ReadBack(Typed("Udjd;")), "र्ङ्च");
  EXPECT_EQ(InscriptUnicode("Udjd;"), "ङ्र्च");
  EXPECT_EQ(Shown(Typed("udjdi")), Shown("\xBAxZ"));
  EXPECT_EQ(ReadBack(Typed("udjdi")), "र्ह्ग");
}

// A halant typed last leaves the half form, which the font shows as a half form: reading adds
// the ZWJ that says so. Consonants without a half form keep the visible halant.
TEST(EngineFontDifferencesTest, AFinalHalantShowsTheHalfForm) {
  for (const char c : kConsonants) {
    const std::string typed_keys{c, 'd'};
    const std::string inscript = InscriptUnicode(typed_keys);
    const bool has_half = kNoHalf.find(c) == std::string_view::npos && c != 'j';
    EXPECT_EQ(ReadBack(Typed(typed_keys)), has_half ? inscript + "\u200D" : inscript) << typed_keys;
  }
}

TEST(EngineFontDifferencesTest, ConjunctGlyphsTheEngineChoosesOtherwise) {
  // भ्द: the engine's ˜ is द्भ in the font.
  EXPECT_EQ(Shown(Typed("Ydo")), Shown("\x98"));
  EXPECT_EQ(ReadBack(Typed("Ydo")), "द्भ");
  EXPECT_EQ(Shown(UnicodeToKruti("भ्द")), Shown("Hn"));
  // द्भ and ज्ञ typed letter by letter read right, without the font's conjunct glyph.
  EXPECT_EQ(Shown(Typed("odY")), Shown("n~Hk"));
  EXPECT_EQ(ReadBack(Typed("odY")), "द्भ");
  EXPECT_EQ(Shown(UnicodeToKruti("द्भ")), Shown("\x98"));
  EXPECT_EQ(Shown(Typed("pd}")), Shown("T\xA5"));
  EXPECT_EQ(ReadBack(Typed("pd}")), "ज्ञ");
  EXPECT_EQ(Shown(Typed("%")), Shown(UnicodeToKruti("ज्ञ")));
  // ह्र and य after छ ट ठ ड ढ: the engine types a full र or a visible halant where the font
  // has the forms ºz and î, which the writer takes.
  const struct {
    std::string_view keys, engine, font;
  } forms[] = {
      {"udj", "\xBAj", "\xBAz"}, {":d/", "N~;", "N\xEE"}, {"'d/", "V~;", "V\xEE"},
      {"\"d/", "B~;", "B\xEE"},  {"[d/", "M~;", "M\xEE"}, {"{d/", "<~;", "<\xEE"},
  };
  for (const auto& f : forms) {
    EXPECT_EQ(Shown(Typed(f.keys)), Shown(f.engine)) << f.keys;
    EXPECT_EQ(Shown(UnicodeToKruti(InscriptUnicode(f.keys))), Shown(f.font)) << f.keys;
    EXPECT_EQ(ReadBack(f.engine), InscriptUnicode(f.keys)) << f.keys;
    EXPECT_EQ(ReadBack(f.font), InscriptUnicode(f.keys)) << f.keys;
  }
}

// Keys whose glyph in the classic key table is not the character the layout puts on them.
TEST(EngineLayoutDifferencesTest, KeysThatTypeAnotherCharacter) {
  const struct {
    std::string_view keys, reads;
  } cases[] = {
      {"k!", "कए"},   // ऍ
      {"kB", "कव"},   // ऴ
      {"kJ", "कर"},   // ऱ
      {"kN", "कड"},   // ळ
      {"kV", "क "},   // ऩ
      {"kX", "क "},   // ँ
      {"kZ", "क+"},   // ऎ
      {"k?", "क?"},   // य़
      {"k\\", "क१"},  // ॉ: ƒ is the digit one in the font
      {"k`", "क!"},   // ॊ
      {"kz", "क÷"},   // ॆ
      {"k~", "क "},   // ऒ
      {"|", "अ१"},    // ऑ
      // ्र types the halant and the stroke, which completes the half form again.
      {"k#", "क"},
      {"K#", "ख"},
      // A halant and then ा: the stroke completes the half form.
      {"kde", "क"},
      // र् types the reph glyph in place, and the font puts it on the cluster before.
      {"k$k", "र्कक"},
      {"kf$", "र्कि"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadBack(Typed(c.keys, true)), NormalizeDevanagari(c.reads)) << c.keys;
    EXPECT_NE(InscriptUnicode(c.keys), NormalizeDevanagari(c.reads)) << c.keys;
  }
}

// The same keys in the default key table: each types the layout's character, or nothing
// where the font has no glyph for it.
TEST(EngineLayoutDifferencesTest, DefaultKeysTypeTheLayoutsCharacter) {
  const struct {
    std::string_view keys, reads;
  } cases[] = {
      {"k!", "कऍ"}, {"kB", "कऴ"}, {"kJ", "कऱ"},  {"kN", "कळ"}, {"kV", "कऩ"},   {"kX", "कँ"},
      {"kZ", "क"},  {"k?", "कय़"}, {"k\\", "कॉ"}, {"k`", "क"},  {"kz", "क"},    {"k~", "क"},
      {"|", "ऑ"},   {"k#", "क्र"}, {"K#", "ख्र"},  {"$k", "र्क"}, {"k$k", "कर्क"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadBack(Typed(c.keys)), NormalizeDevanagari(c.reads)) << c.keys;
}

}  // namespace
}  // namespace sarovik::testing
