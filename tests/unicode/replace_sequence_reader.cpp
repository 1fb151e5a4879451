// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode/replace_sequence_reader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "unicode/utf8.h"

namespace sarovik::testing {

namespace {

// Converts between glyph codes and Unicode with one table that serves both directions. Reading
// replaces glyph sequences first, then moves ि and the reph from where they are typed to where
// Unicode stores them. Writing makes the same moves in reverse before it looks anything up. Both
// directions work on UTF-32 text and share the cluster helpers, with private-use marks standing
// for the two moving signs, so the table, the marks and the helpers must change together.
struct Sequence {
  std::string_view glyphs;
  // UTF-8, and it may hold the private-use marks below, so an entry can stand for a sign that
  // still has to move.
  std::string_view unicode;
};

// Marks for ि and the reph while the sequences are replaced; moved into place afterwards.
constexpr char32_t kSignIMark = 0xE000;
constexpr char32_t kRephMark = 0xE001;

// Longest sequences win where two start at the same glyph, as the tools' ordered lists have it.
constexpr Sequence kSequences[] = {
    // vowels
    {"v", "अ"},
    {"vk", "आ"},
    {"vks", "ओ"},
    {"vkS", "औ"},
    {"v\x82", "ऑ"},
    {"b", "इ"},
    {"bZ", "ई"},
    {"\xC3", "ई"},
    {"m", "उ"},
    {"\xC5", "ऊ"},
    {"_", "ऋ"},
    {",", "ए"},
    {",s", "ऐ"},
    // consonants: full form, and the half form with and without the stroke
    {"d", "क"},
    {"Dk", "क"},
    {"D", "क्"},
    {"[k", "ख"},
    {"[", "ख्"},
    {"x", "ग"},
    {"Xk", "ग"},
    {"X", "ग्"},
    {"?k", "घ"},
    {"\xC4", "घ"},
    {"?", "घ्"},
    {"\xB3", "ङ"},
    {"p", "च"},
    {"Pk", "च"},
    {"P", "च्"},
    {"N", "छ"},
    {"t", "ज"},
    {"Tk", "ज"},
    {"T", "ज्"},
    {">", "झ"},
    {"\xF7", "झ्"},
    {"\xD6", "झ्"},
    {"\xA5", "ञ"},
    {"V", "ट"},
    {"B", "ठ"},
    {"M", "ड"},
    {"<", "ढ"},
    {".k", "ण"},
    {".", "ण्"},
    {"r", "त"},
    {"Rk", "त"},
    {"R", "त्"},
    {"Fk", "थ"},
    {"F", "थ्"},
    {"n", "द"},
    {"/k", "ध"},
    {"/", "ध्"},
    {"u", "न"},
    {"Uk", "न"},
    {"U", "न्"},
    {"i", "प"},
    {"Ik", "प"},
    {"I", "प्"},
    {"Q", "फ"},
    {"\xB6", "फ्"},
    {"c", "ब"},
    {"Ck", "ब"},
    {"C", "ब्"},
    {"Hk", "भ"},
    {"H", "भ्"},
    {"e", "म"},
    {"Ek", "म"},
    {"E", "म्"},
    {";", "य"},
    {"\xB8", "य्"},
    {"j", "र"},
    {"y", "ल"},
    {"Yk", "ल"},
    {"Y", "ल्"},
    {"G", "ळ"},
    {"o", "व"},
    {"Ok", "व"},
    {"O", "व्"},
    {"'k", "श"},
    {"'", "श्"},
    {"\"k", "ष"},
    {"\"", "ष्"},
    {"l", "स"},
    {"Lk", "स"},
    {"L", "स्"},
    {"g", "ह"},
    {"\xBA", "ह्"},
    // nukta letters
    {"d+", "क़"},
    {"[+k", "ख़"},
    {"[+", "ख़्"},
    {"x+", "ग़"},
    {"t+", "ज़"},
    {"T+", "ज़्"},
    {"M+", "ड़"},
    {"<+", "ढ़"},
    {"Q+", "फ़"},
    {"\xB6+", "फ़्"},
    {";+", "य़"},
    {"j+", "ऱ"},
    {"u+", "ऩ"},
    // conjuncts
    {"{k", "क्ष"},
    {"{", "क्ष्"},
    {"=", "त्र"},
    {"\xAB", "त्र्"},
    {"K", "ज्ञ"},
    {"J", "श्र"},
    {"\xD9k", "त्त"},
    {"\xD9", "त्त्"},
    {"\xE4", "क्त"},
    {"\xE9", "न्न"},
    {"\x99", "न्न्"},
    {"\xE0", "ह्न"},
    {"\xE1", "ह्य"},
    {"\xE2", "हृ"},
    {"\xE3", "ह्म"},
    {"\xBAz", "ह्र"},
    {"\xED", "द्द"},
    {"\xCC", "द्द"},
    {"|", "द्य"},
    {"}", "द्व"},
    {")", "द्ध"},
    {"\xE6", "द्र"},
    {"\xC1", "प्र"},
    {"\xE7", "प्र"},
    {"\xD8", "क्र"},
    {"\xDD", "फ्र"},
    {"xz", "ग्र"},
    {"N\xEE", "छ्य"},
    {"V\xEE", "ट्य"},
    {"B\xEE", "ठ्य"},
    {"M\xEE", "ड्य"},
    {"<\xEE", "ढ्य"},
    {"V\xAA", "ट्र"},
    {"M\xAA", "ड्र"},
    {"N\xAA", "छ्र"},
    {"\xCD", "ट्ट"},
    {"\xCE", "ट्ठ"},
    {"\xCF", "ड्ड"},
    {"\xD4", "ड्ढ"},
    {"\xF4", "क्क"},
    {"#", "रु"},
    {":", "रू"},
    {"\x96", "दृ"},
    {"\x97", "कृ"},
    {"\xD3", "्य"},
    {"z", "्र"},
    {"~j", "्र"},
    // signs and marks
    {"k", "ा"},
    {"h", "ी"},
    {"q", "ु"},
    {"w", "ू"},
    {"`", "ृ"},
    {"s", "े"},
    {"S", "ै"},
    {"ks", "ो"},
    {"kS", "ौ"},
    {"\x82", "ॉ"},
    {"W", "ॅ"},
    {"a", "ं"},
    {"\xA1", "ँ"},
    {"%", "ः"},
    {"~", "्"},
    {"+", "़"},
    {"f", "\uE000"},
    {"Z", "\uE001"},
    {"\xC6", "र्\uE000"},
    {"\xC8", "ीं"},
    {"\xB1", "\uE001ं"},
    // digits and punctuation
    {"\xE5", "०"},
    {"\x83", "१"},
    {"\x84", "२"},
    {"\x85", "३"},
    {"\x86", "४"},
    {"\x87", "५"},
    {"\x88", "६"},
    {"\x89", "७"},
    {"\x8A", "८"},
    {"\x8B", "९"},
    {"A", "।"},
    {"AA", "॥"},
    {"\xB7", "ऽ"},
    {"\xF1", "॰"},
    {"-", "."},
    {"]", ","},
    {"&", "-"},
    {"\\", "?"},
    {"(", ";"},
    {"@", "/"},
    {"\xBC", "("},
    {"\xBD", ")"},
    {"$", "+"},
    {"\xBE", "="},
    {"^", "‘"},
    {"*", "’"},
    {"\xDE", "“"},
    {"\xDF", "”"},
};

// One element per code point lets the callers erase, insert and walk clusters by index without
// splitting a UTF-8 sequence.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (std::size_t pos = 0; pos < s.size();) {
    const utf8::Decoded d = utf8::Decode(s, pos);
    out += d.cp;
    pos += d.length;
  }
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (const char32_t cp : s) utf8::Append(out, cp);
  return out;
}

// The second range holds the precomposed nukta letters, so a letter counts whether its nukta is
// built in or follows as a separate character.
bool IsConsonant(char32_t cp) {
  return (cp >= U'क' && cp <= U'ह') || (cp >= 0x0958 && cp <= 0x095F);
}

// The range stops just before the halant, U+094D, which joins consonants and must not be skipped
// as a sign.
bool IsSign(char32_t cp) {
  return (cp >= 0x093E && cp <= 0x094C) || cp == U'ं' || cp == U'ँ' || cp == U'ः' || cp == kSignIMark;
}

// The end of the cluster that starts at i: consonants joined by halants, each with its nukta.
std::size_t ClusterEnd(const std::u32string& s, std::size_t i) {
  while (i < s.size() && IsConsonant(s[i])) {
    ++i;
    if (i < s.size() && s[i] == U'़') ++i;
    // The halant is taken only when a consonant follows; a final halant stays outside the cluster.
    // If no consonant stands at i, the result is i itself.
    if (i + 1 < s.size() && s[i] == U'्' && IsConsonant(s[i + 1])) {
      ++i;
    } else {
      break;
    }
  }
  return i;
}

// The start of the cluster that ends at end.
std::size_t ClusterStart(const std::u32string& s, std::size_t end) {
  std::size_t i = end;
  for (;;) {
    if (i > 0 && s[i - 1] == U'़') --i;
    // With no consonant before end there is no cluster, and returning end makes the callers put
    // the moved sign right there.
    if (i == 0 || !IsConsonant(s[i - 1])) return end;
    --i;
    // The consonant before the halant may carry a separate nukta, hence the second test. Only the
    // halant is stepped over here; the next pass takes the nukta and the consonant.
    if ((i >= 2 && s[i - 1] == U'्' && IsConsonant(s[i - 2])) ||
        (i >= 3 && s[i - 1] == U'्' && s[i - 2] == U'़' && IsConsonant(s[i - 3]))) {
      --i;
      continue;
    }
    return i;
  }
}

}  // namespace

std::string ReplaceSequenceRead(std::string_view glyphs) {
  std::u32string text;
  for (std::size_t i = 0; i < glyphs.size();) {
    const Sequence* best = nullptr;
    for (const Sequence& seq : kSequences)
      if (glyphs.substr(i, seq.glyphs.size()) == seq.glyphs &&
          (best == nullptr || seq.glyphs.size() > best->glyphs.size()))
        best = &seq;
    if (best == nullptr) {
      // What the tools do not know stays as it is, a Latin-1 character.
      text += static_cast<unsigned char>(glyphs[i]);
      ++i;
      continue;
    }
    text += Decode(best->unicode);
    i += best->glyphs.size();
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kSignIMark) continue;
    // For fLr the text is mark, स, ्, त and end is 4. Erasing the mark shifts the cluster left by
    // one, so ि goes in at 3, giving स्ति. With no cluster, end is i + 1 and ि replaces the mark
    // in place.
    const std::size_t end = ClusterEnd(text, i + 1);
    text.erase(i, 1);
    text.insert(end - 1, 1, U'ि');
    i = end - 1;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kRephMark) continue;
    std::size_t end = i;
    while (end > 0 && IsSign(text[end - 1])) --end;
    // Signs between the cluster and the reph were skipped first, so dkZ, read as क, ा, mark, finds
    // क and becomes र्का.
    const std::size_t start = ClusterStart(text, end);
    text.erase(i, 1);
    text.insert(start, U"र्");
    // One mark became two characters, so this and the loop's own step land on the character after
    // the old mark.
    i += 1;
  }
  for (char32_t& cp : text)
    if (cp == kSignIMark) cp = U'ि';
  return Encode(text);
}

std::string ReplaceSequenceWrite(std::string_view unicode) {
  std::u32string text = Decode(unicode);
  // ि goes in front of its cluster, the reph behind the cluster and its signs.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'ि') {
      // The sign moves from i to start, which is never after i, so the characters beyond i keep
      // their places and the loop can go on.
      const std::size_t start = ClusterStart(text, i);
      text.erase(i, 1);
      text.insert(start, 1, kSignIMark);
    }
  }
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] != U'र' || text[i + 1] != U'्' || !IsConsonant(text[i + 2])) continue;
    if (i > 0 && text[i - 1] == U'्') continue;  // र inside a cluster, not its reph
    std::size_t end = ClusterEnd(text, i + 2);
    // The reph stops before ु, ू, ृ, ं and ँ but passes other signs such as ा and ी. So र्कु is
    // written dZq, and in र्कं the mark meets ं and both match the single entry \xB1.
    while (end < text.size() && IsSign(text[end]) && text[end] != kSignIMark && text[end] != U'ु' &&
           text[end] != U'ू' && text[end] != U'ृ' && text[end] != U'ं' && text[end] != U'ँ')
      ++end;
    // Inserting before erasing keeps i and end valid. In धर्म, i is 1 and end is 4; once र् is
    // gone the mark stands at 2, which is end - 2, and the table gives /keZ.
    text.insert(end, 1, kRephMark);
    text.erase(i, 2);
    i = end - 2;
  }
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const Sequence* best = nullptr;
    std::size_t best_length = 0;
    for (const Sequence& seq : kSequences) {
      const std::u32string u = Decode(seq.unicode);
      // The longest piece of Unicode wins, so रु becomes # rather than jq. Among equal lengths the
      // first entry stays, which makes table order matter: क is written d because that entry
      // precedes Dk.
      if (u.size() > best_length && text.compare(i, u.size(), u) == 0) {
        best = &seq;
        best_length = u.size();
      }
    }
    if (best == nullptr) {
      // ASCII without an entry, such as spaces and digits, is copied; other characters without
      // one, such as the joiners, are dropped.
      if (text[i] < 0x80) out += static_cast<char>(text[i]);
      ++i;
      continue;
    }
    out += best->glyphs;
    i += best_length;
  }
  return out;
}

}  // namespace sarovik::testing
