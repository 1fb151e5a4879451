// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// What the glyphs of the font "Kruti Dev 010" stand for in Unicode Devanagari, and which
// glyphs stand for a Unicode letter when text is written in the font. Glyph strings are
// written with their codes; a comment shows them as Windows-1252 characters.
//
// Reading follows what the font draws. Writing follows the glyphs and the order that the
// keyboard engine itself produces for the same letters, so that text converted from Unicode
// and text typed in the document look, search and replace alike; where the engine types a
// glyph that the font draws as something else, writing follows the font. Where the font has
// two spellings that draw alike, writing takes the one that the widely used replace-sequence
// converters read, so that a file written here opens right elsewhere.
namespace sarovik::kruti {

// What a glyph does when Kruti Dev text is read.
enum class Glyph : std::uint8_t {
  kPass,           // no Devanagari meaning: stands for its Windows-1252 character
  kText,           // fixed text of its own (digits, punctuation, danda, avagraha)
  kVowel,          // independent vowel
  kConsonant,      // full consonant or conjunct; text is its consonants joined by halants
  kConsonantSign,  // consonant drawn together with its vowel sign; text is both
  kHalf,           // half form; text is its consonant(s); the stroke k completes it
  kPreSign,        // the sign ि, drawn before the whole cluster it belongs to
  kPreSignReph,    // ि with the reph of the cluster it stands before
  kPreSignRephAnusvara,
  kPreSignAnusvara,
  kSign,       // vowel sign drawn after the cluster
  kMark,       // anusvara, candrabindu
  kVisarga,    // visarga after a letter, the colon elsewhere
  kStroke,     // the vertical stroke: completes a half form, elsewhere the sign ा
  kReph,       // र् of the cluster before it, drawn after that cluster and its vowel sign
  kNukta,      // the dot below, after its consonant
  kHalant,     // the visible halant
  kBelow,      // ्र or ्य drawn below the consonant before it
  kComposite,  // one glyph drawn as the glyphs of text (codes)
};

struct GlyphReading {
  std::uint8_t code;
  Glyph kind;
  std::string_view text;  // UTF-8; the glyph codes for kComposite
};

// Every code with a meaning in the font; a code not listed is kPass. Disputed rows carry the
// reason for the reading chosen.
inline constexpr GlyphReading kGlyphReadings[] = {
    {'!', Glyph::kText, "!"},
    {'"', Glyph::kHalf, "ष"},
    {'#', Glyph::kConsonantSign, "रु"},
    {'$', Glyph::kText, "+"},
    {'%', Glyph::kVisarga, "ः"},
    {'&', Glyph::kText, "-"},
    {'\'', Glyph::kHalf, "श"},
    {'(', Glyph::kText, ";"},
    {')', Glyph::kConsonant, "द्ध"},
    {'*', Glyph::kText, "’"},
    {'+', Glyph::kNukta, "़"},
    {',', Glyph::kVowel, "ए"},
    {'-', Glyph::kText, "."},
    {'.', Glyph::kHalf, "ण"},
    {'/', Glyph::kHalf, "ध"},
    {':', Glyph::kConsonantSign, "रू"},
    {';', Glyph::kConsonant, "य"},
    {'<', Glyph::kConsonant, "ढ"},
    {'=', Glyph::kConsonant, "त्र"},
    {'>', Glyph::kConsonant, "झ"},
    {'?', Glyph::kHalf, "घ"},
    {'@', Glyph::kText, "/"},
    {'A', Glyph::kText, "।"},
    {'B', Glyph::kConsonant, "ठ"},
    {'C', Glyph::kHalf, "ब"},
    {'D', Glyph::kHalf, "क"},
    {'E', Glyph::kHalf, "म"},
    {'F', Glyph::kHalf, "थ"},
    {'G', Glyph::kConsonant, "ळ"},
    {'H', Glyph::kHalf, "भ"},
    {'I', Glyph::kHalf, "प"},
    {'J', Glyph::kConsonant, "श्र"},
    {'K', Glyph::kConsonant, "ज्ञ"},
    {'L', Glyph::kHalf, "स"},
    {'M', Glyph::kConsonant, "ड"},
    {'N', Glyph::kConsonant, "छ"},
    {'O', Glyph::kHalf, "व"},
    {'P', Glyph::kHalf, "च"},
    {'Q', Glyph::kConsonant, "फ"},
    {'R', Glyph::kHalf, "त"},
    {'S', Glyph::kSign, "ै"},
    {'T', Glyph::kHalf, "ज"},
    {'U', Glyph::kHalf, "न"},
    {'V', Glyph::kConsonant, "ट"},
    {'W', Glyph::kSign, "ॅ"},
    {'X', Glyph::kHalf, "ग"},
    {'Y', Glyph::kHalf, "ल"},
    {'Z', Glyph::kReph, "र्"},
    {'[', Glyph::kHalf, "ख"},
    {'\\', Glyph::kText, "?"},
    {']', Glyph::kText, ","},
    {'^', Glyph::kText, "‘"},
    {'_', Glyph::kVowel, "ऋ"},
    {'`', Glyph::kSign, "ृ"},
    {'a', Glyph::kMark, "ं"},
    {'b', Glyph::kVowel, "इ"},
    {'c', Glyph::kConsonant, "ब"},
    {'d', Glyph::kConsonant, "क"},
    {'e', Glyph::kConsonant, "म"},
    {'f', Glyph::kPreSign, "ि"},
    {'g', Glyph::kConsonant, "ह"},
    {'h', Glyph::kSign, "ी"},
    {'i', Glyph::kConsonant, "प"},
    {'j', Glyph::kConsonant, "र"},
    {'k', Glyph::kStroke, "ा"},
    {'l', Glyph::kConsonant, "स"},
    {'m', Glyph::kVowel, "उ"},
    {'n', Glyph::kConsonant, "द"},
    {'o', Glyph::kConsonant, "व"},
    {'p', Glyph::kConsonant, "च"},
    {'q', Glyph::kSign, "ु"},
    {'r', Glyph::kConsonant, "त"},
    {'s', Glyph::kSign, "े"},
    {'t', Glyph::kConsonant, "ज"},
    {'u', Glyph::kConsonant, "न"},
    {'v', Glyph::kVowel, "अ"},
    {'w', Glyph::kSign, "ू"},
    {'x', Glyph::kConsonant, "ग"},
    {'y', Glyph::kConsonant, "ल"},
    {'z', Glyph::kBelow, "्र"},
    {'{', Glyph::kHalf, "क्ष"},
    {'|', Glyph::kConsonant, "द्य"},
    {'}', Glyph::kConsonant, "द्व"},
    {'~', Glyph::kHalant, "्"},
    {0x82, Glyph::kSign, "ॉ"},  // ‚
    // ƒ to ‹: the digits one to nine. The engine's keys for ॉ and ऑ type ƒ, which the font
    // draws as १; reading follows the font.
    {0x83, Glyph::kText, "१"},
    {0x84, Glyph::kText, "२"},
    {0x85, Glyph::kText, "३"},
    {0x86, Glyph::kText, "४"},
    {0x87, Glyph::kText, "५"},
    {0x88, Glyph::kText, "६"},
    {0x89, Glyph::kText, "७"},
    {0x8A, Glyph::kText, "८"},
    {0x8B, Glyph::kText, "९"},
    // Œ: the font draws the digit zero here, exactly like å (the abbreviation sign is ñ).
    {0x8C, Glyph::kText, "०"},
    {0x90, Glyph::kConsonant, "भ"},  // a rarely used form of भ
    // ‘ ’ and “ ”: the font draws the half forms of ष and श with them, which is not the
    // pairing a word processor's substitution of ' and " suggests; the drawing decides.
    {0x91, Glyph::kHalf, "ष"},
    {0x92, Glyph::kHalf, "ष"},
    {0x93, Glyph::kHalf, "श"},
    {0x94, Glyph::kHalf, "श"},
    {0x95, Glyph::kText, "ऽ"},           // •
    {0x96, Glyph::kConsonantSign, "दृ"},  // –
    {0x97, Glyph::kConsonantSign, "कृ"},  // —
    // ˜: the engine's table makes it of half भ and द (भ्द), but the font draws द्भ.
    {0x98, Glyph::kConsonant, "द्भ"},
    {0x99, Glyph::kHalf, "न्न"},                // ™
    {0x9F, Glyph::kHalf, "त्त"},                // Ÿ
    {0xA1, Glyph::kMark, "ँ"},                  // ¡
    {0xA2, Glyph::kSign, "े"},                  // ¢: a form of े
    {0xA3, Glyph::kConsonant, "ख्र"},           // £
    {0xA5, Glyph::kConsonant, "ञ"},            // ¥
    {0xA8, Glyph::kSign, "ो"},                 // ¨
    {0xA9, Glyph::kSign, "ौ"},                 // ©
    {0xAA, Glyph::kBelow, "्र"},                // ª
    {0xAB, Glyph::kHalf, "त्र"},                // «
    {0xAE, Glyph::kSign, "ो"},                 // ®: a form of ो
    {0xB1, Glyph::kComposite, "Za"},           // ±: र् and ं
    {0xB3, Glyph::kConsonant, "ङ"},            // ³
    {0xB4, Glyph::kConsonant, "ञ"},            // ´: a form of ञ
    {0xB6, Glyph::kHalf, "फ"},                 // ¶
    {0xB7, Glyph::kText, "ऽ"},                 // ·
    {0xB8, Glyph::kHalf, "य"},                 // ¸
    {0xBA, Glyph::kHalf, "ह"},                 // º
    {0xBB, Glyph::kText, "÷"},                 // »
    {0xBC, Glyph::kText, "("},                 // ¼
    {0xBD, Glyph::kText, ")"},                 // ½
    {0xBE, Glyph::kText, "="},                 // ¾
    {0xBF, Glyph::kText, "{"},                 // ¿
    {0xC0, Glyph::kText, "}"},                 // À
    {0xC1, Glyph::kConsonant, "प्र"},           // Á
    {0xC3, Glyph::kVowel, "ई"},                // Ã
    {0xC4, Glyph::kConsonant, "घ"},            // Ä
    {0xC5, Glyph::kVowel, "ऊ"},                // Å
    {0xC6, Glyph::kPreSignReph, "ि"},          // Æ: र् and ि
    {0xC7, Glyph::kPreSignAnusvara, "ि"},      // Ç: िं
    {0xC8, Glyph::kComposite, "ha"},           // È: ीं
    {0xC9, Glyph::kPreSignRephAnusvara, "ि"},  // É: र् and िं
    {0xCA, Glyph::kComposite, "hZ"},           // Ê: ी and र्
    {0xCB, Glyph::kHalf, "ध"},                 // Ë
    {0xCC, Glyph::kConsonant, "द्द"},           // Ì
    {0xCD, Glyph::kConsonant, "ट्ट"},           // Í
    {0xCE, Glyph::kConsonant, "ट्ठ"},           // Î
    {0xCF, Glyph::kConsonant, "ड्ड"},           // Ï
    {0xD1, Glyph::kConsonantSign, "कृ"},        // Ñ
    {0xD2, Glyph::kConsonant, "भ"},            // Ò
    {0xD3, Glyph::kBelow, "्य"},                // Ó
    {0xD4, Glyph::kConsonant, "ड्ढ"},           // Ô
    {0xD6, Glyph::kHalf, "झ"},                 // Ö
    {0xD8, Glyph::kConsonant, "क्र"},           // Ø
    {0xD9, Glyph::kHalf, "त्त"},                // Ù
    {0xDC, Glyph::kHalf, "श"},                 // Ü
    {0xDD, Glyph::kConsonant, "फ्र"},           // Ý
    {0xDE, Glyph::kText, "“"},                 // Þ
    {0xDF, Glyph::kText, "”"},                 // ß
    {0xE0, Glyph::kConsonant, "ह्न"},           // à
    {0xE1, Glyph::kConsonant, "ह्य"},           // á
    {0xE2, Glyph::kConsonantSign, "हृ"},        // â
    {0xE3, Glyph::kConsonant, "ह्म"},           // ã
    {0xE4, Glyph::kConsonant, "क्त"},           // ä
    {0xE5, Glyph::kText, "०"},                 // å
    {0xE6, Glyph::kConsonant, "द्र"},           // æ
    {0xE7, Glyph::kConsonant, "प्र"},           // ç
    {0xE8, Glyph::kHalf, "ध"},                 // è
    {0xE9, Glyph::kConsonant, "न्न"},           // é
    {0xEA, Glyph::kConsonant, "ट्ट"},           // ê
    {0xEB, Glyph::kConsonant, "ट्ठ"},           // ë
    {0xEC, Glyph::kConsonant, "ड्ड"},           // ì
    {0xED, Glyph::kConsonant, "द्द"},           // í
    {0xEE, Glyph::kBelow, "्य"},                // î
    {0xEF, Glyph::kConsonant, "ड्ढ"},           // ï
    {0xF0, Glyph::kConsonant, "ड्ड"},           // ð
    {0xF1, Glyph::kText, "॰"},                 // ñ
    {0xF3, Glyph::kConsonant, "स्त्र"},          // ó
    {0xF4, Glyph::kConsonant, "क्क"},           // ô
    {0xF7, Glyph::kHalf, "झ"},                 // ÷
    // ù: no description lists it; the engine's table makes it of द, halant and म.
    {0xF9, Glyph::kConsonant, "द्म"},
};

// A letter followed by a glyph that reads as one letter with it: the vowel अ with the stroke
// is आ, the sign ा with the sign े is ो, and so on.
struct Combination {
  char32_t letter;
  std::uint8_t glyph;
  char32_t combined;
};

inline constexpr Combination kCombinations[] = {
    {U'अ', 'k', U'आ'},  {U'आ', 's', U'ओ'},  {U'आ', 'S', U'औ'},  {U'आ', 'W', U'ऑ'},
    {U'अ', 0xA8, U'ओ'}, {U'अ', 0xA9, U'औ'}, {U'अ', 0x82, U'ऑ'}, {U'अ', 'W', U'ॲ'},
    {U'ए', 's', U'ऐ'},  {U'ए', 'W', U'ऍ'},  {U'इ', 'Z', U'ई'},  {U'ा', 's', U'ो'},
    {U'ा', 'S', U'ौ'},  {U'ा', 'W', U'ॉ'},  {U'।', 'A', U'॥'},  {U'अ', 0xAE, U'ओ'},
    {U'आ', 0xA2, U'ओ'}, {U'ए', 0xA2, U'ऐ'}, {U'ा', 0xA2, U'ो'},
};

// Writing: the glyphs of one consonant, or of a conjunct of two that the font draws as one.
struct ConsonantForms {
  char32_t first;
  char32_t second;         // 0 for a single consonant
  std::string_view full;   // the letter itself
  std::string_view half;   // before another consonant; empty: full form and a visible halant
  std::string_view rakar;  // with ्र below; empty: the half form (or halant) and a full र
  std::string_view rakar_half;  // that conjunct before another consonant; empty: with halant
  bool reph = true;             // the reph glyph goes after it; false: र and a halant before it
};

// Single consonants first; the conjuncts after them are tried on every pair of consonants.
inline constexpr ConsonantForms kConsonantForms[] = {
    {U'क', 0, "d", "D", "\xD8", ""},   // Ø
    {U'ख', 0, "[k", "[", "\xA3", ""},  // £
    {U'ग', 0, "x", "X", "xz", ""},
    {U'घ', 0, "?k", "?", "?kz", ""},
    {U'ङ', 0, "\xB3", "", "", "", false},  // ³: the engine has no reph rule for it
    {U'च', 0, "p", "P", "pz", ""},
    {U'छ', 0, "N", "", "N\xAA", ""},  // Nª
    {U'ज', 0, "t", "T", "tz", ""},
    {U'झ', 0, ">", "\xD6", ">z", ""},      // Ö
    {U'ञ', 0, "\xA5", "", "", "", false},  // ¥
    {U'ट', 0, "V", "", "V\xAA", ""},
    {U'ठ', 0, "B", "", "B\xAA", ""},
    {U'ड', 0, "M", "", "M\xAA", ""},
    {U'ढ', 0, "<", "", "<\xAA", ""},
    {U'ण', 0, ".k", ".", ".kz", ""},
    {U'त', 0, "r", "R", "=", "\xAB"},  // «
    {U'थ', 0, "Fk", "F", "Fkz", ""},
    {U'द', 0, "n", "", "\xE6", ""},  // æ
    {U'ध', 0, "/k", "/", "/kz", ""},
    {U'न', 0, "u", "U", "uz", ""},
    {U'प', 0, "i", "I", "\xC1", ""},     // Á
    {U'फ', 0, "Q", "\xB6", "\xDD", ""},  // ¶ Ý
    {U'ब', 0, "c", "C", "cz", ""},
    {U'भ', 0, "Hk", "H", "Hkz", ""},
    {U'म', 0, "e", "E", "ez", ""},
    {U'य', 0, ";", "\xB8", ";z", ""},  // ¸
    {U'र', 0, "j", "", "", ""},
    {U'ल', 0, "y", "Y", "yz", ""},
    // ळ: no key of the engine types it; the font has G.
    {U'ळ', 0, "G", "", "", ""},
    {U'व', 0, "o", "O", "oz", ""},
    {U'श', 0, "'k", "'", "J", ""},
    {U'ष', 0, "\"k", "\"", "\"kz", ""},
    {U'स', 0, "l", "L", "lz", ""},
    // ह्र: the engine writes half ह and a full र; the font's own form is ºz.
    {U'ह', 0, "g", "\xBA", "\xBAz", ""},  // º
    {U'क', U'क', "\xF4", "", "", ""},     // ô
    {U'क', U'त', "\xE4", "", "", ""},     // ä
    {U'क', U'ष', "{k", "{", "{kz", ""},
    // ज्ञ: the engine's own key for it types K; typed as ज, halant, ञ it stays T¥.
    {U'ज', U'ञ', "K", "", "Kz", ""},
    {U'ट', U'ट', "\xCD", "", "", ""},  // Í
    {U'ट', U'ठ', "\xCE", "", "", ""},  // Î
    {U'ड', U'ड', "\xCF", "", "", ""},  // Ï
    {U'ड', U'ढ', "\xD4", "", "", ""},  // Ô
    // य after ट ठ ड ढ छ, which have no half form, is the subscript î, not a visible halant.
    {U'ट', U'य', "V\xEE", "", "", ""},
    {U'ठ', U'य', "B\xEE", "", "", ""},
    {U'ड', U'य', "M\xEE", "", "", ""},
    {U'ढ', U'य', "<\xEE", "", "", ""},
    {U'छ', U'य', "N\xEE", "", "", ""},
    // त्त: Ù draws like Ÿ and is the spelling other readers know; before another consonant
    // it is the half form, with no visible halant. न्न keeps its full form and a halant there.
    {U'त', U'त', "\xD9k", "\xD9", "", ""},  // Ùk
    {U'द', U'द', "\xCC", "", "", ""},       // Ì
    {U'द', U'ध', ")", "", "", ""},
    {U'द', U'म', "\xF9", "", "", ""},  // ù
    {U'द', U'य', "|", "", "", ""},
    {U'द', U'व', "}", "", "", ""},
    // द्भ: the font's ˜, which the engine makes of भ्द instead.
    {U'द', U'भ', "\x98", "", "", ""},
    {U'न', U'न', "\xE9", "", "", ""},  // é
    {U'ह', U'न', "\xE0", "", "", ""},  // à
    {U'ह', U'म', "\xE3", "", "", ""},  // ã
    {U'ह', U'य', "\xE1", "", "", ""},  // á
};

// Writing: a consonant drawn together with its vowel sign, when nothing else joins them.
struct ConsonantSign {
  char32_t consonant;
  char32_t sign;
  std::string_view glyphs;
};

// दृ and कृ have glyphs of their own (– —) that the engine never types; it writes n` and d`.
inline constexpr ConsonantSign kConsonantSigns[] = {
    {U'र', U'ु', "#"}, {U'र', U'ू', ":"}, {U'ह', U'ृ', "\xE2"},  // â
};

// Writing: the signs after a consonant. reph_after: the reph glyph follows this sign (the
// engine moves it past these, and the font draws the reph at the top right of the sign).
struct SignGlyphs {
  char32_t sign;
  std::string_view glyphs;
  bool reph_after;
};

inline constexpr SignGlyphs kSignGlyphs[] = {
    {U'ा', "k", true},
    {U'ी', "h", true},
    {U'ु', "q", false},
    {U'ू', "w", false},
    {U'ृ', "`", false},
    {U'े', "s", true},
    {U'ै', "S", true},
    // ो and ौ: the engine's keys type ¨ and ©, which draw like ks and kS; other readers know
    // only ks and kS.
    {U'ो', "ks", true},
    {U'ौ', "kS", true},
    {U'ॅ', "W", false},
    // ॉ: the engine's key types ƒ, which the font draws as the digit १; writing uses ‚.
    {U'ॉ', "\x82", true},
    {U'ं', "a", false},
    {U'ँ', "\xA1", false},  // ¡
    {U'ः', "%", false},
};

// Writing: independent vowels.
struct VowelGlyphs {
  char32_t vowel;
  std::string_view glyphs;
};

inline constexpr VowelGlyphs kVowelGlyphs[] = {
    {U'अ', "v"},
    {U'आ', "vk"},
    {U'इ', "b"},
    {U'ई', "\xC3"},  // Ã, as the engine types it (the font also has bZ)
    {U'उ', "m"},
    {U'ऊ', "\xC5"},  // Å
    {U'ऋ', "_"},
    {U'ए', ","},
    {U'ऐ', ",s"},
    {U'ओ', "vks"},  // the engine types v¨, which draws alike
    {U'औ', "vkS"},
    // ऑ and ऍ: the engine types vƒ (अ१) and , (ए); writing follows the font.
    {U'ऑ', "v\x82"},
    {U'ऍ', ",W"},
    {U'ॲ', "vW"},
};

// Writing: digits, punctuation and other characters with a glyph of their own. ASCII
// characters not listed here keep their own code.
struct SymbolGlyphs {
  char32_t character;
  std::string_view glyphs;
};

inline constexpr SymbolGlyphs kSymbolGlyphs[] = {
    {U'०', "\xE5"},
    {U'१', "\x83"},
    {U'२', "\x84"},
    {U'३', "\x85"},
    {U'४', "\x86"},
    {U'५', "\x87"},
    {U'६', "\x88"},
    {U'७', "\x89"},
    {U'८', "\x8A"},
    {U'९', "\x8B"},
    {U'।', "A"},
    {U'॥', "AA"},
    {U'ऽ', "\xB7"},  // ·
    {U'॰', "\xF1"},  // ñ
    {U'.', "-"},
    {U',', "]"},
    {U'-', "&"},
    {U'?', "\\"},
    {U';', "("},
    {U'/', "@"},
    {U'(', "\xBC"},
    {U')', "\xBD"},
    {U'+', "$"},
    {U':', "%"},
    {U'=', "\xBE"},
    {U'{', "\xBF"},
    {U'}', "\xC0"},
    {U'‘', "^"},
    {U'’', "*"},
    {U'“', "\xDE"},
    {U'”', "\xDF"},
    // The straight quotes have no glyph (their codes are half forms); the closing ones stand in.
    {U'\'', "*"},
    {U'"', "\xDF"},
    {U'÷', "\xBB"},
    // The font has one dash, the hyphen.
    {U'–', "&"},
    {U'—', "&"},
};

// What a character without a glyph becomes: the font's question mark.
inline constexpr char kNoGlyph = '\\';

}  // namespace sarovik::kruti
