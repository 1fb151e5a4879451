// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode/kruti_to_unicode.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "text/cp1252.h"
#include "unicode/kruti_tables.h"
#include "unicode/padded_piece.h"
#include "unicode/utf8.h"

namespace sarovik {

namespace {

using kruti::Glyph;

// A piece of UTF-8 of at most 15 bytes, padded so that it, or its tail from any of its first
// eight bytes, can be copied 16 bytes wide.
using Piece = PaddedPiece<24>;

Piece MakePiece(std::string_view s) {
  return MakePaddedPiece<24>(s);
}

// How a glyph takes part in a plain run of text (see Reader::ReadRun).
enum RunClass : std::uint8_t {
  kRunStop,  // only the general rules read it
  kRunConsonant,
  kRunHalf,
  kRunStroke,
  kRunSign,
  kRunMark,
  kRunText,  // no Devanagari: ends the syllable
  kRunVowel,
  kRunSignI,
  kRunClasses,
};

struct Reading {
  Glyph kind = Glyph::kPass;
  bool combines = false;   // may make one letter with the vowel or sign before it
  bool lookahead = false;  // may make one letter with the glyph after it
  // A full consonant of one glyph that has a half form: the writer puts a visible halant
  // after it only where the cluster ends there (a ZWNJ in Unicode).
  bool halant_ends_cluster = false;
  RunClass run = kRunStop;
  char32_t letter = 0;  // the first character of text
  char32_t sign = 0;    // the vowel sign in text, for a consonant drawn with its sign
  Piece text;
};

// The meaning of every code; a code without a row stands for its Windows-1252 character.
const std::array<Reading, 256>& Readings() {
  static const auto table = [] {
    std::array<Reading, 256> readings{};
    for (int code = 0; code < 256; ++code) {
      std::string text;
      utf8::Append(text, GlyphToUnicode(static_cast<unsigned char>(code)));
      readings[code].text = MakePiece(text);
    }
    for (const kruti::GlyphReading& row : kruti::kGlyphReadings) {
      readings[row.code].kind = row.kind;
      readings[row.code].text = MakePiece(row.text);
    }
    for (Reading& r : readings) {
      r.letter = utf8::Decode({r.text.bytes, r.text.length}, 0).cp;
      r.sign = r.kind == Glyph::kConsonantSign ? utf8::Decode({r.text.bytes, r.text.length}, 3).cp
                                               : r.letter;
    }
    for (Reading& r : readings) {
      if (r.kind != Glyph::kConsonant) continue;
      const std::string_view text(r.text.bytes, r.text.length);
      for (const kruti::ConsonantForms& f : kruti::kConsonantForms) {
        if (f.second != 0) continue;
        std::string letter;
        utf8::Append(letter, f.first);
        if ((text == letter && !f.half.empty()) || (text == letter + "्र" && !f.rakar_half.empty()))
          r.halant_ends_cluster = true;
      }
    }
    for (const kruti::Combination& c : kruti::kCombinations) {
      readings[c.glyph].combines = true;
      for (Reading& r : readings)
        if (r.kind == Glyph::kText && r.letter == c.letter) r.lookahead = true;
    }
    for (Reading& r : readings) {
      switch (r.kind) {
        case Glyph::kPass:
        case Glyph::kText:
          r.run = kRunText;
          break;
        case Glyph::kVowel:
          r.run = kRunVowel;
          break;
        case Glyph::kPreSign:
          r.run = kRunSignI;
          break;
        case Glyph::kConsonant:
          r.run = kRunConsonant;
          break;
        case Glyph::kHalf:
          r.run = kRunHalf;
          break;
        case Glyph::kStroke:
          r.run = kRunStroke;
          break;
        case Glyph::kSign:
          r.run = kRunSign;
          break;
        case Glyph::kMark:
          r.run = kRunMark;
          break;
        default:
          r.run = kRunStop;
          break;
      }
    }
    return readings;
  }();
  return table;
}

char32_t Combine(char32_t letter, std::uint8_t glyph) {
  for (const kruti::Combination& c : kruti::kCombinations)
    if (c.letter == letter && c.glyph == glyph) return c.combined;
  return 0;
}

const Piece kHalant = MakePiece("्");
const Piece kHalantZwj = MakePiece("्\u200D");
const Piece kHalantZwnj = MakePiece("्\u200C");
const Piece kSignI = MakePiece("ि");
const Piece kAnusvara = MakePiece("ं");
const Piece kColon = MakePiece(":");
// What a plain run writes before a glyph: nothing, the halant of a half form that joins the
// next consonant, the halant and ZWJ of one that ends the syllable, the waiting ि.
const Piece kRunPrefixes[] = {MakePiece(""), MakePiece("्"), MakePiece("्\u200D"), MakePiece("ि")};
constexpr std::string_view kReph = "र्";
constexpr std::string_view kNukta = "़";
const Piece kDottedNukta = MakePiece("\u25CC़");

// The last byte of न, र and ळ, and of the letters with nukta that NFC composes them into.
constexpr unsigned char kComposesWithNukta[][2] = {{0xA8, 0xA9}, {0xB0, 0xB1}, {0xB3, 0xB4}};

enum class Body : std::uint8_t {
  kEmpty,
  kHalf,    // ends in a half form
  kHalant,  // ends in a consonant and the visible halant
  kFull,    // ends in a full consonant
  kVowel,   // an independent vowel
};

// The run table: for a plain state (the syllable's body, and whether a ि waits to be written
// after its cluster) and a glyph's run class, what the glyph does, packed into bits.
constexpr unsigned kStepSlow = 1;          // only the general rules know
constexpr unsigned kStepWritesBit = 1;     // the glyph's own text is written
constexpr unsigned kStepOpensBit = 2;      // a syllable starts with the glyph
constexpr unsigned kStepEndsBit = 3;       // the syllable ends, and nothing starts
constexpr unsigned kStepConsonantBit = 4;  // the glyph adds a consonant: a nukta goes after it
constexpr unsigned kStepRemembersBit = 5;  // a following glyph may combine with its letter
constexpr unsigned kStepSignBit = 6;       // a sign or mark after the cluster
constexpr unsigned kStepPrefix = 7;        // two bits: which of kRunPrefixes goes first
constexpr unsigned kStepNext = 9;          // three bits: the plain state after the glyph

// Plain states: a body in the low two bits, a waiting ि in the third.
constexpr Body kRunBodies[] = {Body::kEmpty, Body::kHalf, Body::kFull, Body::kVowel};

unsigned RunState(Body body, bool waiting) {
  const unsigned index = body == Body::kHalf    ? 1
                         : body == Body::kFull  ? 2
                         : body == Body::kVowel ? 3
                                                : 0;
  return index | (waiting ? 4u : 0u);
}

unsigned RunStep(unsigned state, RunClass glyph) {
  const Body body = kRunBodies[state & 3u];
  const bool waiting = (state & 4u) != 0;
  const bool half = body == Body::kHalf;
  const bool has_base = body == Body::kFull || body == Body::kVowel;
  const auto bit = [](unsigned b) { return 1u << b; };
  const auto next = [](Body b, bool w) { return RunState(b, w) << kStepNext; };
  // What ends the syllable before: the halant and ZWJ of a half form, or the waiting ि.
  const unsigned ending = (half ? 2u : waiting ? 3u : 0u) << kStepPrefix;
  const unsigned writes_i = (waiting ? 3u : 0u) << kStepPrefix;
  switch (glyph) {
    case kRunText:
      if (waiting && half) return kStepSlow;  // the ि stays in front of the cluster
      return ending | bit(kStepWritesBit) | bit(kStepEndsBit) | next(Body::kEmpty, false);
    case kRunConsonant:
    case kRunHalf: {
      const Body becomes = glyph == kRunHalf ? Body::kHalf : Body::kFull;
      const unsigned common = bit(kStepWritesBit) | bit(kStepConsonantBit);
      if (half) return common | (1u << kStepPrefix) | next(becomes, waiting);
      if (body == Body::kEmpty && waiting)
        return common | bit(kStepOpensBit) | next(becomes, true);  // fills the ि's syllable
      return common | writes_i | bit(kStepOpensBit) | next(becomes, false);
    }
    case kRunVowel:
      if (waiting && half) return kStepSlow;
      return ending | bit(kStepWritesBit) | bit(kStepOpensBit) | bit(kStepRemembersBit) |
             next(Body::kVowel, false);
    case kRunSignI:
      if (waiting && half) return kStepSlow;
      return ending | bit(kStepOpensBit) | next(Body::kEmpty, true);
    case kRunStroke:
      if (half) return next(Body::kFull, waiting);  // completes the half form
      [[fallthrough]];
    case kRunSign:
    case kRunMark:
      if (!has_base) return kStepSlow;
      return writes_i | bit(kStepWritesBit) | bit(kStepSignBit) |
             (glyph == kRunMark ? 0u : bit(kStepRemembersBit)) | next(body, false);
    default:
      return kStepSlow;
  }
}

// A step unpacked for the run loop: the masks it applies, all bits set or none.
struct RunMove {
  std::uintptr_t opens, ends, consonant, sign;
  std::uint32_t remembers, writes;
  std::uint32_t bits;  // the packed step
  std::uint32_t next;
  const Piece* prefix;
};

using RunTable = std::array<std::array<RunMove, kRunClasses>, 8>;

const RunTable& RunSteps() {
  static const auto steps = [] {
    RunTable table{};
    const auto mask = [](unsigned step, unsigned bit) {
      return -static_cast<std::uintptr_t>((step >> bit) & 1u);
    };
    for (unsigned state = 0; state < 8; ++state) {
      for (unsigned glyph = 0; glyph < kRunClasses; ++glyph) {
        const unsigned step = RunStep(state, static_cast<RunClass>(glyph));
        table[state][glyph] = {mask(step, kStepOpensBit),
                               mask(step, kStepEndsBit),
                               mask(step, kStepConsonantBit),
                               mask(step, kStepSignBit),
                               static_cast<std::uint32_t>(mask(step, kStepRemembersBit)),
                               static_cast<std::uint32_t>(mask(step, kStepWritesBit)),
                               step,
                               (step >> kStepNext) & 7u,
                               &kRunPrefixes[(step >> kStepPrefix) & 3u]};
      }
    }
    return table;
  }();
  return steps;
}

// Reads glyphs one at a time and writes their Unicode straight into a block of output. The
// syllable being read stays in the block until it is complete: what comes before it in
// Unicode (the reph, a ि with nothing to stand after) is put in front of it then, and a ि
// goes in after the cluster when the first sign or mark comes, or at the end.
class Reader {
 public:
  explicit Reader(std::string& out)
      : out_(out), readings_(Readings()), block_(new char[kBlock + kSlack]), p_(block_.get()) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  void Read(std::string_view glyphs) {
    const std::size_t n = glyphs.size();
    for (std::size_t i = 0; i < n;) {
      if ((pending_ & ~kPreI) == 0 && state_ != Body::kHalant) i = ReadRun(glyphs, i);
      if (i == n) break;
      if (p_ >= block_.get() + kBlock) {
        Drain();
        continue;
      }
      const auto code = static_cast<std::uint8_t>(glyphs[i]);
      const Reading& r = readings_[code];
      if (r.lookahead) {
        if (i + 1 == n || !ReadCombined(r, static_cast<std::uint8_t>(glyphs[i + 1]))) {
          Stray(r.text);
        } else {
          ++i;
        }
      } else if (r.kind == Glyph::kHalant) {
        Halant(r, i > 0 && readings_[static_cast<std::uint8_t>(glyphs[i - 1])].halant_ends_cluster);
      } else if (r.kind == Glyph::kComposite) {
        for (std::size_t part = 0; part < r.text.length; ++part) {
          const auto part_code = static_cast<std::uint8_t>(r.text.bytes[part]);
          Take(part_code, readings_[part_code]);
        }
      } else {
        Take(code, r);
      }
      ++i;
    }
    Flush();
    out_.append(block_.get(), static_cast<std::size_t>(p_ - block_.get()));
  }

 private:
  static constexpr std::size_t kBlock = 16384;
  // A syllable longer than this is ended, so that it always fits in the block's slack.
  static constexpr std::size_t kMaxSyllable = 160;
  static constexpr std::size_t kSlack = 512;
  // The output that draining the block keeps, so that a stray nukta can see what it follows.
  static constexpr std::size_t kKeptBehind = 16;
  // The most a glyph of a plain run writes: a prefix and its text, each copied 16 wide.
  static constexpr std::size_t kMostPerGlyph = 32;
  // A plain run reads a syllable up to this long; the general rules take it on from there.
  static constexpr std::ptrdiff_t kPlainSyllable = 96;
  static constexpr std::uint8_t kPreI = 1, kPreReph = 2, kAnusvaraAfter = 4;

  void Take(std::uint8_t code, const Reading& r) {
    switch (r.kind) {
      case Glyph::kPass:
      case Glyph::kText:
        Stray(r.text);
        break;
      case Glyph::kConsonant:
        AddConsonant(r.text.bytes, r.text.length);
        state_ = Body::kFull;
        break;
      case Glyph::kStroke:
        if (state_ == Body::kHalf) {
          state_ = Body::kFull;
        } else {
          AddSign(code, r.text.bytes, r.text.length, r.letter);
        }
        break;
      case Glyph::kSign:
        AddSign(code, r.text.bytes, r.text.length, r.letter);
        break;
      case Glyph::kHalf:
        AddConsonant(r.text.bytes, r.text.length);
        state_ = Body::kHalf;
        break;
      default:
        TakeRare(code, r);
        break;
    }
  }

  void TakeRare(std::uint8_t code, const Reading& r) {
    switch (r.kind) {
      case Glyph::kVowel:
        Flush();
        syllable_ = p_;
        last_at_ = 0;
        Put(r.text);
        state_ = Body::kVowel;
        last_letter_ = r.letter;
        break;
      case Glyph::kConsonantSign:
        AddConsonant(r.text.bytes, 3);
        state_ = Body::kFull;
        AddSign(code, r.text.bytes + 3, r.text.length - 3u, r.sign);
        break;
      case Glyph::kPreSign:
      case Glyph::kPreSignReph:
      case Glyph::kPreSignRephAnusvara:
      case Glyph::kPreSignAnusvara:
        EndClusterAtHalant();
        Flush();
        syllable_ = p_;
        pending_ = kPreI;
        if (r.kind == Glyph::kPreSignReph || r.kind == Glyph::kPreSignRephAnusvara)
          pending_ |= kPreReph;
        if (r.kind == Glyph::kPreSignAnusvara || r.kind == Glyph::kPreSignRephAnusvara)
          pending_ |= kAnusvaraAfter;
        break;
      case Glyph::kMark:
      case Glyph::kVisarga:
        if (state_ >= Body::kFull && Fits(r.text.length)) {
          BeginSigns();
          Put(r.text);
          last_letter_ = 0;
        } else {
          Stray(r.kind == Glyph::kVisarga ? kColon : r.text);
        }
        break;
      case Glyph::kReph:
        if (Combines(code)) break;
        if (state_ == Body::kEmpty) {
          Stray(r.text);
        } else {
          pending_ |= kPreReph;
        }
        break;
      case Glyph::kNukta:
        if (state_ != Body::kEmpty && state_ != Body::kVowel && !nukta_ && Fits(kNukta.size())) {
          AddNukta();
        } else {
          StrayNukta();
        }
        break;
      case Glyph::kHalant:
        Halant(r, false);
        break;
      case Glyph::kBelow:
        if (state_ != Body::kEmpty && state_ != Body::kVowel && !signs_ && Fits(r.text.length)) {
          Put(r.text);
          state_ = Body::kFull;
        } else {
          Stray(r.text);
        }
        break;
      default:
        break;
    }
  }

  // A visible halant after a consonant that has a half form ends the cluster there, unless a
  // ि or reph already reaches over it: what follows is a cluster of its own. Elsewhere (after
  // a consonant without a half form, or one with nukta) it joins the cluster, as the engine
  // and this program's writer put it there.
  void Halant(const Reading& r, bool ends_cluster) {
    if ((state_ == Body::kFull || state_ == Body::kHalf) && !signs_) {
      state_ = Body::kHalant;
      ends_cluster_ = ends_cluster && !nukta_ && pending_ == 0;
    } else {
      Stray(r.text);
    }
  }

  // Before the consonant or ि of the next cluster, a halant that ends its cluster is written
  // with a ZWNJ, which keeps the two clusters apart in Unicode. A reph or nukta read after the
  // halant belongs to the cluster before it, which then goes on.
  void EndClusterAtHalant() {
    if (state_ != Body::kHalant || !ends_cluster_ || pending_ != 0 || nukta_) return;
    Put(kHalantZwnj);
    Close();
  }

  // Reads glyphs from i on for as long as they make plain syllables: consonants and half
  // forms, vowels, the stroke and the signs after them, ि, and text between, with no reph,
  // nukta or halant; returns where it stopped. What each glyph does there is a step of the
  // run table; the state is held in local variables, out of reach of the writes into the
  // block, and updated with masks rather than branches, since which case applies changes
  // with every glyph.
  std::size_t ReadRun(std::string_view glyphs, std::size_t i) {
    const std::array<Reading, 256>& readings = readings_;
    const RunTable& steps = RunSteps();
    char* const full_block = block_.get() + kBlock + kSlack / 2;
    char* p = p_;
    unsigned state = RunState(state_, (pending_ & kPreI) && !signs_);
    char* syllable = syllable_ != nullptr ? syllable_ : p;
    // Where the last consonant ends (a nukta would go there), where the last sign starts
    // (nullptr, or before the syllable, when it has none), and what the steps touched.
    char* consonant_end = syllable + base_end_;
    char* sign_at = signs_ ? syllable + last_at_ : nullptr;
    char32_t last_letter = last_letter_;
    unsigned touched = 0;
    const auto select = [](std::uintptr_t m, char* on, char* off) {
      return reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(on) & m) |
                                     (reinterpret_cast<std::uintptr_t>(off) & ~m));
    };
    // A glyph writes at most a prefix and its text, so the block has room for this many.
    const std::size_t room = static_cast<std::size_t>(full_block - p) / kMostPerGlyph;
    const std::size_t end = std::min(glyphs.size(), i + room);
    for (; i < end; ++i) {
      const auto code = static_cast<std::uint8_t>(glyphs[i]);
      const Reading& r = readings[code];
      if (last_letter != 0 && r.combines) {
        const char32_t combined = Combine(last_letter, code);
        if (combined != 0) {
          // The combined letter is Devanagari, as long as the one it replaces.
          utf8::Encode(combined, sign_at != nullptr && sign_at >= syllable ? sign_at : syllable);
          last_letter = combined;
          continue;
        }
      }
      if (r.lookahead && i + 1 < glyphs.size() &&
          readings[static_cast<std::uint8_t>(glyphs[i + 1])].combines &&
          Combine(r.letter, static_cast<std::uint8_t>(glyphs[i + 1])) != 0)
        break;
      const RunMove& move = steps[state][r.run];
      if ((move.bits & kStepSlow) | (p - syllable > kPlainSyllable)) break;
      std::memcpy(p, move.prefix->bytes, 16);
      p += move.prefix->length;
      char* const start = p;
      std::memcpy(p, r.text.bytes, 16);
      p += r.text.length & move.writes;
      syllable = select(move.opens, start, select(move.ends, p, syllable));
      consonant_end = select(move.consonant, p, consonant_end);
      sign_at = select(move.sign, start, sign_at);
      last_letter = r.letter & move.remembers;
      touched |= move.bits;
      state = move.next;
    }
    p_ = p;
    const Body body = kRunBodies[state & 3u];
    const bool waiting = (state & 4u) != 0;
    const bool open = body != Body::kEmpty || waiting;
    syllable_ = open ? syllable : nullptr;
    state_ = body;
    pending_ = waiting ? kPreI : 0;
    signs_ = open && sign_at != nullptr && sign_at >= syllable;
    const unsigned resets =
        (1u << kStepConsonantBit) | (1u << kStepOpensBit) | (1u << kStepEndsBit);
    nukta_ = nukta_ && (touched & resets) == 0;
    base_end_ = static_cast<std::size_t>(consonant_end - syllable);
    last_at_ = signs_ ? static_cast<std::size_t>(sign_at - syllable) : 0;
    last_letter_ = last_letter;
    return i;
  }

  // A danda and another danda are one double danda.
  bool ReadCombined(const Reading& r, std::uint8_t next) {
    if (!readings_[next].combines) return false;
    const char32_t combined = Combine(r.letter, next);
    if (combined == 0) return false;
    std::string letter;
    utf8::Append(letter, combined);
    Stray(MakePiece(letter));
    return true;
  }

  // A consonant joins the syllable after a half form or a halant; after anything else it
  // starts a syllable of its own (keeping a ि or reph that stands waiting before it). Its
  // text has 16 bytes readable. The caller sets the state it leaves.
  void AddConsonant(const char* text, std::size_t length) {
    EndClusterAtHalant();
    const bool after_half = state_ == Body::kHalf || state_ == Body::kHalant;
    const bool joins = after_half && Fits(kHalant.length + length);
    if (after_half && !joins) {
      SplitChain();
    } else if (!joins) {
      if (state_ != Body::kEmpty) Flush();
      if (syllable_ == nullptr) syllable_ = p_;
    }
    std::memcpy(p_, kHalant.bytes, 4);
    p_ += joins ? kHalant.length : 0;
    PutWide(text, length);
    base_end_ = static_cast<std::size_t>(p_ - syllable_);
    nukta_ = false;
    last_letter_ = 0;
  }

  // A chain of consonants too long for one syllable goes on in the next: this part ends in
  // a plain halant and takes the reph in front, and a waiting ि or anusvara waits on for the
  // end of the chain.
  void SplitChain() {
    Put(kHalant);
    if (pending_ & kPreReph) InsertAt(syllable_, kReph);
    const std::uint8_t waiting = pending_ & (kPreI | kAnusvaraAfter);
    Close();
    syllable_ = p_;
    pending_ = waiting;
  }

  // A vowel sign, after the cluster or vowel; anywhere else it stands on its own.
  void AddSign(std::uint8_t code, const char* text, std::size_t length, char32_t letter) {
    if (state_ < Body::kFull || !Fits(length)) {
      Stray(MakePiece({text, length}));
      return;
    }
    if (last_letter_ != 0 && Combines(code)) return;
    BeginSigns();
    last_at_ = static_cast<std::size_t>(p_ - syllable_);
    PutWide(text, length);
    last_letter_ = letter;
  }

  // The ि waiting before the cluster comes after it, before the signs.
  void BeginSigns() {
    if ((pending_ & kPreI) && !signs_) Put(kSignI);
    signs_ = true;
  }

  // The glyph makes one letter with the vowel or sign before it (अ and k are आ).
  bool Combines(std::uint8_t code) {
    if (last_letter_ == 0 || !readings_[code].combines) return false;
    const char32_t combined = Combine(last_letter_, code);
    if (combined == 0) return false;
    utf8::Encode(combined, syllable_ + last_at_);
    last_letter_ = combined;
    return true;
  }

  void AddNukta() {
    nukta_ = true;
    char* at = syllable_ + base_end_;
    const auto last = static_cast<unsigned char>(at[-1]);
    for (const auto& pair : kComposesWithNukta) {
      if (at[-2] == '\xA4' && last == pair[0]) {
        at[-1] = static_cast<char>(pair[1]);
        return;
      }
    }
    InsertAt(at, kNukta);
    if (last_at_ >= base_end_) last_at_ += kNukta.size();
    base_end_ += kNukta.size();
  }

  // A nukta with no consonant of its own: after न, र or ळ it makes one letter with it, as
  // canonical composition has it; after a halant it stands on a dotted circle, the way
  // Unicode shows a mark with no letter, which keeps it out of the halant's canonical order.
  void StrayNukta() {
    Flush();
    char* const block = block_.get();
    if (p_ - block >= 3 && std::memcmp(p_ - 3, kHalant.bytes, 3) == 0) {
      Put(kDottedNukta);
      return;
    }
    if (p_ - block >= 3 && p_[-3] == '\xE0' && p_[-2] == '\xA4') {
      for (const auto& pair : kComposesWithNukta) {
        if (static_cast<unsigned char>(p_[-1]) == pair[0]) {
          p_[-1] = static_cast<char>(pair[1]);
          return;
        }
      }
    }
    Put(MakePiece(kNukta));
  }

  // Something that belongs to no syllable: it stands where it is.
  void Stray(const Piece& text) {
    Flush();
    Put(text);
  }

  void Flush() {
    if (syllable_ == nullptr) return;
    if (pending_ != 0 || state_ < Body::kFull) Finish();
    Close();
  }

  // Writes what the end of an unusual syllable adds: the halant of a half form, the waiting
  // ि and anusvara, the reph in front.
  void Finish() {
    if (state_ == Body::kHalf) {
      Put(kHalantZwj);
    } else if (state_ == Body::kHalant) {
      Put(kHalant);
    }
    // A ि with no complete consonant after it stays where it stands.
    const bool pre_i = (pending_ & kPreI) && !signs_;
    if (pre_i && state_ == Body::kFull) Put(kSignI);
    if (pending_ & kAnusvaraAfter) Put(kAnusvara);
    if (pending_ & kPreReph) InsertAt(syllable_, kReph);
    if (pre_i && state_ != Body::kFull) InsertAt(syllable_, {kSignI.bytes, kSignI.length});
  }

  void Close() {
    syllable_ = nullptr;
    state_ = Body::kEmpty;
    pending_ = 0;
    nukta_ = signs_ = ends_cluster_ = false;
    last_letter_ = 0;
  }

  bool Fits(std::size_t more) const {
    return static_cast<std::size_t>(p_ - syllable_) + more <= kMaxSyllable;
  }
  void Put(const Piece& piece) { PutWide(piece.bytes, piece.length); }
  // Copies length bytes from text, which has 16 bytes readable.
  void PutWide(const char* text, std::size_t length) {
    std::memcpy(p_, text, 16);
    p_ += length;
  }
  void InsertAt(char* at, std::string_view s) {
    std::memmove(at + s.size(), at, static_cast<std::size_t>(p_ - at));
    std::memcpy(at, s.data(), s.size());
    p_ += s.size();
  }

  // Passes the block on, keeping the syllable still being read and the last few characters,
  // which a stray nukta may reach back into.
  void Drain() {
    char* const block = block_.get();
    char* keep = std::max(block, p_ - static_cast<std::ptrdiff_t>(kKeptBehind));
    if (syllable_ != nullptr) keep = std::min(keep, syllable_);
    out_.append(block, static_cast<std::size_t>(keep - block));
    const std::size_t kept = static_cast<std::size_t>(p_ - keep);
    std::memmove(block, keep, kept);
    p_ = block + kept;
    if (syllable_ != nullptr) syllable_ -= keep - block;
  }

  std::string& out_;
  const std::array<Reading, 256>& readings_;
  std::unique_ptr<char[]> block_;
  char* p_;  // where the next byte of output goes

  // The syllable being read: where it starts (null when none is open), and offsets from there.
  char* syllable_ = nullptr;
  Body state_ = Body::kEmpty;
  std::uint8_t pending_ = 0;  // kPreI, kPreReph, kAnusvaraAfter
  bool nukta_ = false;
  bool signs_ = false;         // a sign or mark has come after the cluster
  bool ends_cluster_ = false;  // the visible halant read last ends the cluster
  std::size_t base_end_ = 0;   // where a nukta goes: after the last consonant read
  char32_t last_letter_ = 0;   // the vowel or sign that a following glyph may combine with
  std::size_t last_at_ = 0;    // and where it stands
};

}  // namespace

std::string KrutiToUnicode(std::string_view glyphs) {
  std::string out;
  out.reserve(glyphs.size() * 3);
  Reader(out).Read(glyphs);
  return out;
}

}  // namespace sarovik
