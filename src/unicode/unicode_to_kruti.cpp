// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode/unicode_to_kruti.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "text/cp1252.h"
#include "unicode/kruti_tables.h"
#include "unicode/padded_piece.h"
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
// The dotted circle on which Unicode shows a mark with no letter; it has no glyph of its own.
constexpr char32_t kDottedCircle = 0x25CC;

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

// A glyph string, padded so that it can be copied 16 bytes wide.
using Piece = PaddedPiece<16>;

Piece MakePiece(std::string_view s) {
  return MakePaddedPiece<16>(s);
}

struct Forms {
  Piece full, half, rakar, rakar_half;
  bool reph = true;
};

constexpr std::size_t kForms = std::size(kConsonantForms);
constexpr std::size_t kSigns = std::size(kSignGlyphs);

struct Tables {
  std::array<Class, kBlockEnd - kBlockStart> devanagari{};
  std::array<std::int8_t, kConsonantSlots> single{};
  std::array<std::array<std::int8_t, kConsonantSlots>, kConsonantSlots> pair{};
  std::array<Forms, kForms> forms{};
  std::array<Piece, kSigns> signs{};
  // The glyph of a consonant drawn together with a sign (kConsonantSigns), by consonant slot
  // and sign row; a length of 0 where there is none.
  std::array<std::array<Piece, kSigns>, kConsonantSlots> joined{};
  std::array<Piece, std::size(kVowelGlyphs)> vowels{};
  std::array<Piece, std::size(kSymbolGlyphs)> symbols{};
  std::array<Piece, 128> ascii{};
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
    for (std::size_t i = 0; i < kForms; ++i) {
      const ConsonantForms& f = kConsonantForms[i];
      t.forms[i] = {MakePiece(f.full), MakePiece(f.half), MakePiece(f.rakar),
                    MakePiece(f.rakar_half), f.reph};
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
    for (std::size_t i = 0; i < kSigns; ++i) {
      t.devanagari[kSignGlyphs[i].sign - kBlockStart] = {Kind::kSign, static_cast<std::uint8_t>(i)};
      t.signs[i] = MakePiece(kSignGlyphs[i].glyphs);
      for (const ConsonantSign& cs : kConsonantSigns)
        if (cs.sign == kSignGlyphs[i].sign)
          t.joined[cs.consonant - kFirstConsonant][i] = MakePiece(cs.glyphs);
    }
    for (const char32_t sign : kSignsWithoutGlyph)
      t.devanagari[sign - kBlockStart] = {Kind::kSignWithoutGlyph};
    t.devanagari[U'ि' - kBlockStart] = {Kind::kSignI};
    t.devanagari[kVirama - kBlockStart] = {Kind::kVirama};
    t.devanagari[kNuktaSign - kBlockStart] = {Kind::kNukta};
    for (std::size_t i = 0; i < std::size(kVowelGlyphs); ++i) {
      t.devanagari[kVowelGlyphs[i].vowel - kBlockStart] = {Kind::kVowel,
                                                           static_cast<std::uint8_t>(i)};
      t.vowels[i] = MakePiece(kVowelGlyphs[i].glyphs);
    }
    for (std::size_t i = 0; i < std::size(kSymbolGlyphs); ++i) {
      const char32_t cp = kSymbolGlyphs[i].character;
      t.symbols[i] = MakePiece(kSymbolGlyphs[i].glyphs);
      if (cp >= kBlockStart && cp < kBlockEnd)
        t.devanagari[cp - kBlockStart] = {Kind::kSymbol, static_cast<std::uint8_t>(i)};
    }

    t.passes.fill(true);
    for (const GlyphReading& row : kGlyphReadings) t.passes[row.code] = false;
    // An ASCII character keeps its code unless a glyph stands for it; keeping it is only
    // faithful where the font draws that character there.
    for (int c = 0; c < 128; ++c) {
      const char own = static_cast<char>(c);
      const std::string_view symbol = SymbolFor(static_cast<char32_t>(c));
      t.ascii[c] = MakePiece(symbol.empty() ? std::string_view(&own, 1) : symbol);
      bool drawn_as_itself = t.passes[c];
      for (const GlyphReading& row : kGlyphReadings)
        if (row.code == c && row.kind == Glyph::kText && row.text == std::string_view(&own, 1))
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

const Piece kHalantGlyph = MakePiece("~");
const Piece kNuktaGlyph = MakePiece("+");
const Piece kRephGlyph = MakePiece("Z");
const Piece kSignIGlyph = MakePiece("f");
const Piece kSignIRephGlyph = MakePiece("\xC6");  // Æ is ि with the reph
const Piece kRaHalant = MakePiece("j~");
const Piece kNoGlyphPiece = MakePiece(std::string_view(&kNoGlyph, 1));

// Writes one character or syllable at a time into a block of output, looking ahead in the
// UTF-8 as far as the syllable reaches.
class Writer {
 public:
  Writer(std::string_view in, std::string& out, KrutiWriteCounts& counts)
      : in_(in),
        out_(out),
        counts_(counts),
        t_(BuildTables()),
        block_(new char[kBlock + kSlack]),
        p_(block_.get()) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Run() {
    char* const full = block_.get() + kBlock;
    while (pos_ < in_.size()) {
      if (p_ >= full) Drain();
      const auto byte = static_cast<unsigned char>(in_[pos_]);
      if (byte < 0x80) {
        Put(t_.ascii[byte]);
        counts_.kept_ascii += t_.ascii_kept[byte];
        ++pos_;
        continue;
      }
      const Peeked c = Peek(pos_);
      if (c.length == 0) {
        NoGlyph();
        ++pos_;
      } else if (c.cp >= kBlockStart && c.cp < kBlockEnd) {
        Devanagari(c.c);
      } else {
        pos_ += c.length;
        Other(c.cp);
      }
    }
    Drain();
  }

 private:
  static constexpr int kMaxConsonants = 8;
  static constexpr int kMaxSigns = 8;
  static constexpr std::size_t kBlock = 16384;
  // Room past the block for the most one step writes: a cluster of eight consonants of up
  // to four glyphs each, eight signs, and the copies 16 bytes wide.
  static constexpr std::size_t kSlack = 256;

  enum class Tail : std::uint8_t { kNone, kHalfForm, kHalant };

  struct Peeked {
    Class c;
    char32_t cp = 0;
    std::size_t length = 0;  // 0 at the end, and for a byte that is not UTF-8
  };

  // Devanagari (U+0900 to U+097F, three bytes from E0 A4 80 to E0 A5 BF) is decoded here
  // directly; anything else goes through the general decoder.
  Peeked Peek(std::size_t at) const {
    const std::size_t n = in_.size();
    if (at + 3 <= n) {
      const auto b0 = static_cast<unsigned char>(in_[at]);
      const auto b1 = static_cast<unsigned char>(in_[at + 1]);
      const auto b2 = static_cast<unsigned char>(in_[at + 2]);
      if (b0 == 0xE0 && (b1 & 0xFE) == 0xA4 && (b2 & 0xC0) == 0x80) {
        const char32_t cp = kBlockStart | ((b1 & 1u) << 6) | (b2 & 0x3Fu);
        return {t_.devanagari[cp - kBlockStart], cp, 3};
      }
    }
    if (at >= n) return {};
    const utf8::Decoded d = utf8::Decode(in_, at);
    if (!d.valid) return {};
    return {{}, d.cp, d.length};
  }

  void Devanagari(const Class& c) {
    switch (c.kind) {
      case Kind::kConsonant:
        Cluster();
        return;
      case Kind::kVowel: {
        pos_ += 3;
        Signs signs;
        ReadSigns(signs);
        Put(t_.vowels[c.index]);
        if (signs.sign_i) Put(kSignIGlyph);
        WriteSigns(signs, 0, false);
        return;
      }
      case Kind::kSymbol:
        Put(t_.symbols[c.index]);
        break;
      case Kind::kSign:
        Put(t_.signs[c.index]);
        break;
      case Kind::kSignI:
        Put(kSignIGlyph);
        break;
      case Kind::kVirama:
        Put(kHalantGlyph);
        break;
      case Kind::kNukta:
        Put(kNuktaGlyph);
        break;
      case Kind::kSignWithoutGlyph:
      case Kind::kNone:
        NoGlyph();
        break;
    }
    pos_ += 3;
  }

  void Other(char32_t cp) {
    if (cp == kZwj || cp == kZwnj || cp == kByteOrderMark || cp == kDottedCircle) return;
    const std::string_view symbol = SymbolFor(cp);
    if (!symbol.empty()) {
      Put(MakePiece(symbol));
      return;
    }
    const auto code = UnicodeToGlyph(cp);
    if (code && t_.passes[*code]) {
      *p_++ = static_cast<char>(*code);
      return;
    }
    NoGlyph();
  }

  void NoGlyph() {
    Put(kNoGlyphPiece);
    ++counts_.no_glyph;
  }

  struct Signs {
    std::uint8_t rows[kMaxSigns];
    int count = 0;
    bool sign_i = false;
  };

  // The vowel signs and marks after a cluster or vowel.
  void ReadSigns(Signs& signs) {
    while (signs.count < kMaxSigns) {
      const Peeked p = Peek(pos_);
      if (p.c.kind == Kind::kSign) {
        signs.rows[signs.count++] = p.c.index;
      } else if (p.c.kind == Kind::kSignI) {
        if (signs.sign_i) signs.rows[signs.count++] = kExtraSignI;
        signs.sign_i = true;
      } else if (p.c.kind == Kind::kSignWithoutGlyph) {
        signs.rows[signs.count++] = kSignNoGlyph;
      } else {
        break;
      }
      pos_ += 3;
    }
  }

  // The signs from `from` on, with the reph after those it sits over.
  void WriteSigns(const Signs& signs, int from, bool reph) {
    for (int k = from; k < signs.count; ++k) {
      const std::uint8_t row = signs.rows[k];
      if (row == kSignNoGlyph) {
        NoGlyph();
      } else if (row == kExtraSignI) {
        Put(kSignIGlyph);
      } else {
        if (reph && !kSignGlyphs[row].reph_after) {
          Put(kRephGlyph);
          reph = false;
        }
        Put(t_.signs[row]);
      }
    }
    if (reph) Put(kRephGlyph);
  }

  // Consonants joined by halants, then their signs: ि before them all, the reph after the
  // signs it sits over. The glyph Æ, ि with the reph, serves a cluster of one glyph; over a
  // wider cluster it would draw the reph above the first half form, so there the reph follows
  // the last consonant. A ZWJ after a final halant asks for the half form, a ZWNJ for the
  // visible halant.
  void Cluster() {
    const bool continuing = continues_chain_;
    bool continues = false;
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
      Peeked next = Peek(pos_);
      // One nukta belongs to the consonant; a second one stands on its own.
      if (next.c.kind == Kind::kNukta && !nukta[n - 1]) {
        nukta[n - 1] = true;
        pos_ += 3;
        next = Peek(pos_);
      }
      if (next.cp != kVirama) break;
      std::size_t after = pos_ + 3;
      next = Peek(after);
      if (next.c.kind == Kind::kNukta && !nukta[n - 1]) {
        nukta[n - 1] = true;
        after += 3;
        next = Peek(after);
      }
      // The font has no way to keep a ZWJ between two consonants; र, halant and ZWJ is the
      // eyelash र, the same letter as ऱ and halant.
      if (next.cp == kZwj) {
        if (cons[n - 1] == kRaSlot) nukta[n - 1] = true;
        if (Peek(after + 3).c.kind == Kind::kConsonant) {
          after += 3;
          next = Peek(after);
        }
      }
      if (next.c.kind == Kind::kConsonant) {
        pos_ = after;
        if (n < kMaxConsonants) continue;
        // A longer chain goes on in a cluster of its own, joined by a visible halant, as
        // reading joins it again.
        tail = Tail::kHalant;
        continues = true;
      } else if (next.cp == kZwj) {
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
    continues_chain_ = continues;
    Signs signs;
    if (tail == Tail::kNone) ReadSigns(signs);

    // र and a halant before another consonant is the reph, drawn after the whole cluster.
    const bool reph = !continuing && n >= 2 && cons[0] == kRaSlot && !nukta[0];
    const int first_unit = reph ? 1 : 0;
    bool reph_glyph = reph;
    if (reph && !t_.forms[UnitRow(cons, nukta, n, first_unit)].reph) reph_glyph = false;
    struct Unit {
      int first, row;
      bool two, dotted, rakar;
    };
    Unit units[kMaxConsonants];
    int unit_count = 0;
    for (int i = first_unit; i < n; ++unit_count) {
      Unit& u = units[unit_count];
      u.first = i;
      u.row = UnitRow(cons, nukta, n, i);
      u.two = kConsonantForms[u.row].second != 0;
      i += u.two ? 2 : 1;
      u.dotted = !u.two && nukta[u.first];
      u.rakar = !u.dotted && t_.forms[u.row].rakar.length != 0 && i < n && cons[i] == kRaSlot &&
                !nukta[i];
      if (u.rakar) ++i;
    }
    const bool reph_with_sign_i = reph_glyph && signs.sign_i && unit_count == 1;
    if (signs.sign_i) Put(reph_with_sign_i ? kSignIRephGlyph : kSignIGlyph);
    if (reph && !reph_glyph) Put(kRaHalant);
    int from = 0;
    for (int k = 0; k < unit_count; ++k) {
      const int first = units[k].first;
      const bool two = units[k].two, dotted = units[k].dotted, rakar = units[k].rakar;
      const Forms& forms = t_.forms[units[k].row];
      const bool last = k + 1 == unit_count;
      const Piece& full = rakar ? forms.rakar : forms.full;
      const Piece& half = rakar ? forms.rakar_half : forms.half;
      if (last && tail == Tail::kNone && !reph_glyph && !two && !rakar && !dotted &&
          signs.count > 0 && signs.rows[0] < kExtraSignI &&
          t_.joined[cons[first]][signs.rows[0]].length != 0) {
        Put(t_.joined[cons[first]][signs.rows[0]]);
        from = 1;
      } else if ((!last || tail == Tail::kHalfForm) && half.length != 0) {
        Put(half);
        if (dotted) Put(kNuktaGlyph);
      } else {
        Put(full);
        if (dotted) Put(kNuktaGlyph);
        if (!last || tail != Tail::kNone) Put(kHalantGlyph);
      }
    }
    WriteSigns(signs, from, reph_glyph && !reph_with_sign_i);
  }

  // The row of kConsonantForms for the unit that starts at consonant i: a conjunct of two
  // the font draws as one, or the single consonant.
  int UnitRow(const std::uint8_t* cons, const bool* nukta, int n, int i) const {
    if (i + 1 < n && !nukta[i] && !nukta[i + 1] && t_.pair[cons[i]][cons[i + 1]] >= 0)
      return t_.pair[cons[i]][cons[i + 1]];
    return t_.single[cons[i]];
  }

  void Put(const Piece& piece) {
    std::memcpy(p_, piece.bytes, 16);
    p_ += piece.length;
  }

  void Drain() {
    out_.append(block_.get(), static_cast<std::size_t>(p_ - block_.get()));
    p_ = block_.get();
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::string& out_;
  KrutiWriteCounts& counts_;
  const Tables& t_;
  std::unique_ptr<char[]> block_;
  char* p_;
  // The last cluster ended at the most consonants a cluster holds, and its chain goes on.
  bool continues_chain_ = false;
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
