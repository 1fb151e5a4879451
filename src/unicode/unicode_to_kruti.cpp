#include "unicode/unicode_to_kruti.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "tools/cp1252.h"
#include "unicode/kruti_tables.h"
#include "unicode/small_text.h"
#include "unicode/utf8.h"

namespace sarovik {

namespace {

using namespace kruti;

constexpr char32_t kBlockStart = 0x0900;
constexpr char32_t kBlockEnd = 0x0980;
constexpr char32_t kFirstConsonant = U'क';
constexpr int kConsonantSlots = U'ह' - U'क' + 1;
constexpr int kRaSlot = U'र' - U'क';
constexpr char32_t kVirama = U'्';
constexpr char32_t kNuktaSign = U'़';
constexpr char32_t kZwnj = 0x200C;
constexpr char32_t kZwj = 0x200D;
constexpr char32_t kByteOrderMark = 0xFEFF;

enum class Kind : std::uint8_t {
  kNone,
  kConsonant,
  kSign,
  kSignI,
  kSignWithoutGlyph,
  kVirama,
  kNukta,
  kVowel,
  kSymbol,
};

struct Class {
  Kind kind = Kind::kNone;
  std::uint8_t index = 0;  // consonant slot, or the row of its table
  bool nukta = false;      // a letter with nukta of its own (क़, ऩ, ...)
};

// Letters that carry a nukta of their own, and the consonant beneath it.
constexpr char32_t kNuktaLetters[][2] = {
    {U'\u0929', U'न'}, {U'\u0931', U'र'}, {U'\u0934', U'ळ'}, {U'\u0958', U'क'},
    {U'\u0959', U'ख'}, {U'\u095A', U'ग'}, {U'\u095B', U'ज'}, {U'\u095C', U'ड'},
    {U'\u095D', U'ढ'}, {U'\u095E', U'फ'}, {U'\u095F', U'य'},
};

// Dependent vowel signs and marks that the font has no glyph for.
constexpr char32_t kSignsWithoutGlyph[] = {0x0900, 0x093A, 0x093B, 0x0944, 0x0946, 0x094A,
                                           0x094E, 0x094F, 0x0951, 0x0952, 0x0953, 0x0954,
                                           0x0955, 0x0956, 0x0957, 0x0962, 0x0963};

struct Tables {
  std::array<Class, kBlockEnd - kBlockStart> devanagari{};
  std::array<std::int8_t, kConsonantSlots> single{};
  std::array<std::array<std::int8_t, kConsonantSlots>, kConsonantSlots> pair{};
  std::array<std::string_view, 128> ascii{};
  std::array<bool, 128> ascii_kept{};
  std::array<bool, 256> passes{};  // the code has no meaning of its own in the font
};

std::string_view SymbolFor(char32_t cp) {
  for (const SymbolGlyphs& row : kSymbolGlyphs)
    if (row.character == cp) return row.glyphs;
  return {};
}

const Tables& BuildTables() {
  static const Tables tables = [] {
    Tables t;
    for (auto& row : t.pair) row.fill(-1);
    t.single.fill(-1);
    for (std::size_t i = 0; i < std::size(kConsonantForms); ++i) {
      const ConsonantForms& f = kConsonantForms[i];
      const int a = static_cast<int>(f.first - kFirstConsonant);
      if (f.second == 0) {
        t.single[a] = static_cast<std::int8_t>(i);
        t.devanagari[f.first - kBlockStart] = {Kind::kConsonant, static_cast<std::uint8_t>(a)};
      } else {
        t.pair[a][f.second - kFirstConsonant] = static_cast<std::int8_t>(i);
      }
    }
    for (const auto& [letter, base] : kNuktaLetters)
      t.devanagari[letter - kBlockStart] = {
          Kind::kConsonant, static_cast<std::uint8_t>(base - kFirstConsonant), true};
    for (std::size_t i = 0; i < std::size(kSignGlyphs); ++i)
      t.devanagari[kSignGlyphs[i].sign - kBlockStart] = {Kind::kSign, static_cast<std::uint8_t>(i)};
    for (const char32_t sign : kSignsWithoutGlyph)
      t.devanagari[sign - kBlockStart] = {Kind::kSignWithoutGlyph};
    t.devanagari[U'ि' - kBlockStart] = {Kind::kSignI};
    t.devanagari[kVirama - kBlockStart] = {Kind::kVirama};
    t.devanagari[kNuktaSign - kBlockStart] = {Kind::kNukta};
    for (std::size_t i = 0; i < std::size(kVowelGlyphs); ++i)
      t.devanagari[kVowelGlyphs[i].vowel - kBlockStart] = {Kind::kVowel,
                                                           static_cast<std::uint8_t>(i)};
    for (std::size_t i = 0; i < std::size(kSymbolGlyphs); ++i) {
      const char32_t cp = kSymbolGlyphs[i].character;
      if (cp >= kBlockStart && cp < kBlockEnd)
        t.devanagari[cp - kBlockStart] = {Kind::kSymbol, static_cast<std::uint8_t>(i)};
    }

    t.passes.fill(true);
    for (const GlyphReading& row : kGlyphReadings) t.passes[row.code] = false;
    // An ASCII character keeps its code unless a glyph stands for it; keeping it is only
    // faithful where the font draws that character there.
    static std::array<char, 128> own;
    for (int c = 0; c < 128; ++c) {
      own[c] = static_cast<char>(c);
      const std::string_view symbol = SymbolFor(static_cast<char32_t>(c));
      t.ascii[c] = symbol.empty() ? std::string_view(&own[c], 1) : symbol;
      bool drawn_as_itself = t.passes[c];
      for (const GlyphReading& row : kGlyphReadings)
        if (row.code == c && row.kind == Glyph::kText && row.text == t.ascii[c])
          drawn_as_itself = true;
      t.ascii_kept[c] = symbol.empty() && !drawn_as_itself;
    }
    return t;
  }();
  return tables;
}

// Signs recorded for one syllable: a row of kSignGlyphs, or one of these.
constexpr std::uint8_t kExtraSignI = 0xFE;
constexpr std::uint8_t kSignNoGlyph = 0xFF;

// Writes one character or syllable at a time, looking ahead in the UTF-8 as far as the
// syllable reaches.
class Writer {
 public:
  Writer(std::string_view in, std::string& out, KrutiWriteCounts& counts)
      : in_(in), out_(out), counts_(counts), t_(BuildTables()) {}

  void Run() {
    while (pos_ < in_.size()) {
      const auto byte = static_cast<unsigned char>(in_[pos_]);
      if (byte < 0x80) {
        out_ += t_.ascii[byte];
        if (t_.ascii_kept[byte]) ++counts_.kept_ascii;
        ++pos_;
        continue;
      }
      const utf8::Decoded d = utf8::Decode(in_, pos_);
      if (!d.valid) {
        NoGlyph();
        ++pos_;
        continue;
      }
      if (d.cp >= kBlockStart && d.cp < kBlockEnd) {
        Devanagari(t_.devanagari[d.cp - kBlockStart]);
        continue;
      }
      pos_ += d.length;
      Other(d.cp);
    }
  }

 private:
  static constexpr int kMaxConsonants = 8;
  static constexpr int kMaxSigns = 8;

  enum class Tail : std::uint8_t { kNone, kHalfForm, kHalant };

  struct Peeked {
    Class c;
    char32_t cp = 0;
    std::size_t length = 0;
  };

  Peeked Peek(std::size_t at) const {
    if (at >= in_.size()) return {};
    const utf8::Decoded d = utf8::Decode(in_, at);
    if (!d.valid) return {};
    Peeked p{{}, d.cp, d.length};
    if (d.cp >= kBlockStart && d.cp < kBlockEnd) p.c = t_.devanagari[d.cp - kBlockStart];
    return p;
  }

  void Devanagari(const Class& c) {
    switch (c.kind) {
      case Kind::kConsonant:
        Cluster();
        return;
      case Kind::kVowel:
        pos_ += 3;
        Syllable(kVowelGlyphs[c.index].glyphs, false, false, -1, 0);
        return;
      case Kind::kSymbol:
        out_ += kSymbolGlyphs[c.index].glyphs;
        break;
      case Kind::kSign:
        out_ += kSignGlyphs[c.index].glyphs;
        break;
      case Kind::kSignI:
        out_ += 'f';
        break;
      case Kind::kVirama:
        out_ += '~';
        break;
      case Kind::kNukta:
        out_ += '+';
        break;
      case Kind::kSignWithoutGlyph:
      case Kind::kNone:
        NoGlyph();
        break;
    }
    pos_ += 3;
  }

  void Other(char32_t cp) {
    if (cp == kZwj || cp == kZwnj || cp == kByteOrderMark) return;
    const std::string_view symbol = SymbolFor(cp);
    if (!symbol.empty()) {
      out_ += symbol;
      return;
    }
    const auto code = UnicodeToGlyph(cp);
    if (code && t_.passes[*code]) {
      out_ += static_cast<char>(*code);
      return;
    }
    NoGlyph();
  }

  void NoGlyph() {
    out_ += kNoGlyph;
    ++counts_.no_glyph;
  }

  // Consonants joined by halants, then their signs. A ZWJ after a final halant asks for the
  // half form, a ZWNJ for the visible halant.
  void Cluster() {
    std::uint8_t cons[kMaxConsonants];
    bool nukta[kMaxConsonants];
    int n = 0;
    Tail tail = Tail::kNone;
    for (;;) {
      const Peeked letter = Peek(pos_);
      cons[n] = letter.c.index;
      nukta[n] = letter.c.nukta;
      ++n;
      pos_ += letter.length;
      if (Peek(pos_).c.kind == Kind::kNukta) {
        nukta[n - 1] = true;
        pos_ += 3;
      }
      if (Peek(pos_).cp != kVirama) break;
      std::size_t after = pos_ + 3;
      if (Peek(after).c.kind == Kind::kNukta) {
        nukta[n - 1] = true;
        after += 3;
      }
      Peeked next = Peek(after);
      // The font has no way to keep a ZWJ between two consonants; र, halant and ZWJ is the
      // eyelash र, the same letter as ऱ and halant.
      if (next.cp == kZwj) {
        if (cons[n - 1] == kRaSlot) nukta[n - 1] = true;
        if (Peek(after + 3).c.kind == Kind::kConsonant) {
          after += 3;
          next = Peek(after);
        }
      }
      if (next.c.kind == Kind::kConsonant && n < kMaxConsonants) {
        pos_ = after;
        continue;
      }
      if (next.cp == kZwj) {
        tail = Tail::kHalfForm;
        pos_ = after + 3;
      } else if (next.cp == kZwnj) {
        tail = Tail::kHalant;
        pos_ = after + 3;
      } else {
        tail = Tail::kHalant;
        pos_ = after;
      }
      break;
    }

    // र and a halant before another consonant is the reph, drawn after the whole cluster.
    const bool reph = n >= 2 && cons[0] == kRaSlot && !nukta[0];
    SmallText<80> glyphs;
    bool reph_glyph = reph;
    std::size_t last_unit_at = 0;
    int last_single = -1;  // the last unit when it is a plain single consonant
    for (int i = reph ? 1 : 0; i < n;) {
      const int first = i;
      int row = -1;
      if (i + 1 < n && !nukta[i] && !nukta[i + 1]) row = t_.pair[cons[i]][cons[i + 1]];
      const bool two = row >= 0;
      if (!two) row = t_.single[cons[i]];
      const ConsonantForms& forms = kConsonantForms[row];
      i += two ? 2 : 1;
      const bool dotted = !two && nukta[first];
      bool rakar = false;
      if (!dotted && !forms.rakar.empty() && i < n && cons[i] == kRaSlot && !nukta[i]) {
        rakar = true;
        ++i;
      }
      if (reph && first == 1 && !forms.reph) {
        reph_glyph = false;
        glyphs.Append("j~");
      }
      const bool last = i == n;
      const std::string_view full = rakar ? forms.rakar : forms.full;
      const std::string_view half = rakar ? forms.rakar_half : forms.half;
      last_unit_at = glyphs.size();
      if ((!last || tail == Tail::kHalfForm) && !half.empty() && (!dotted || last)) {
        glyphs.Append(half);
        if (dotted) glyphs.Append("+");
      } else {
        glyphs.Append(full);
        if (dotted) glyphs.Append("+");
        if (!last || tail != Tail::kNone) glyphs.Append("~");
      }
      last_single = (!two && !rakar && !dotted) ? cons[first] : -1;
    }
    if (tail != Tail::kNone) {
      out_ += glyphs.view();
      return;
    }
    Syllable(glyphs.view(), true, reph_glyph, last_single, last_unit_at);
  }

  // Writes the base glyphs with the signs that follow in the text: ि before a consonant base
  // (Æ when it carries the reph), the reph after the signs it sits over, the marks last.
  void Syllable(std::string_view base, bool consonant, bool reph, int last_single,
                std::size_t last_unit_at) {
    std::uint8_t signs[kMaxSigns];
    int count = 0;
    bool sign_i = false;
    while (count < kMaxSigns) {
      const Peeked p = Peek(pos_);
      if (p.c.kind == Kind::kSign) {
        signs[count++] = p.c.index;
      } else if (p.c.kind == Kind::kSignI) {
        if (sign_i) signs[count++] = kExtraSignI;
        sign_i = true;
      } else if (p.c.kind == Kind::kSignWithoutGlyph) {
        signs[count++] = kSignNoGlyph;
      } else {
        break;
      }
      pos_ += 3;
    }

    int from = 0;
    SmallText<80> joined;
    if (!reph && last_single >= 0 && count > 0 && signs[0] < kExtraSignI) {
      const char32_t consonant = kFirstConsonant + last_single;
      for (const ConsonantSign& cs : kConsonantSigns) {
        if (cs.consonant == consonant && cs.sign == kSignGlyphs[signs[0]].sign) {
          joined.Append(base.substr(0, last_unit_at));
          joined.Append(cs.glyphs);
          base = joined.view();
          from = 1;
          break;
        }
      }
    }

    if (sign_i && consonant) {
      out_ += reph ? '\xC6' : 'f';  // Æ is ि with the reph
      reph = false;
    }
    out_ += base;
    if (sign_i && !consonant) out_ += 'f';
    for (int k = from; k < count; ++k) {
      if (signs[k] == kSignNoGlyph) {
        NoGlyph();
      } else if (signs[k] == kExtraSignI) {
        out_ += 'f';
      } else {
        const SignGlyphs& sign = kSignGlyphs[signs[k]];
        if (reph && !sign.reph_after) {
          out_ += 'Z';
          reph = false;
        }
        out_ += sign.glyphs;
      }
    }
    if (reph) out_ += 'Z';
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::string& out_;
  KrutiWriteCounts& counts_;
  const Tables& t_;
};

}  // namespace

std::string UnicodeToKruti(std::string_view utf8, KrutiWriteCounts* counts) {
  std::string out;
  out.reserve(utf8.size());
  KrutiWriteCounts local;
  Writer(utf8, out, counts ? *counts : local).Run();
  return out;
}

}  // namespace sarovik
