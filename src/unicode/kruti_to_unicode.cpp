#include "unicode/kruti_to_unicode.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "tools/cp1252.h"
#include "unicode/kruti_tables.h"
#include "unicode/small_text.h"
#include "unicode/utf8.h"

namespace sarovik {

namespace {

using kruti::Glyph;

struct Reading {
  Glyph kind = Glyph::kPass;
  std::string_view text;
};

// The meaning of every code; a code without a row stands for its Windows-1252 character.
const std::array<Reading, 256>& Readings() {
  static const auto table = [] {
    static std::array<std::string, 256> pass_text;
    std::array<Reading, 256> readings{};
    for (int code = 0; code < 256; ++code) {
      utf8::Append(pass_text[code], GlyphToUnicode(static_cast<unsigned char>(code)));
      readings[code].text = pass_text[code];
    }
    for (const kruti::GlyphReading& row : kruti::kGlyphReadings)
      readings[row.code] = {row.kind, row.text};
    return readings;
  }();
  return table;
}

// Every Devanagari letter is three bytes of UTF-8.
char32_t FirstLetter(std::string_view text) {
  return utf8::Decode(text, 0).cp;
}

char32_t Combine(char32_t letter, std::uint8_t glyph) {
  for (const kruti::Combination& c : kruti::kCombinations)
    if (c.letter == letter && c.glyph == glyph) return c.combined;
  return 0;
}

constexpr std::string_view kHalant = "्";
constexpr std::string_view kNukta = "़";
constexpr std::string_view kZwj = "\u200D";
constexpr std::string_view kReph = "र्";
constexpr std::string_view kSignI = "ि";
constexpr std::string_view kAnusvara = "ं";

// The last byte of न, र and ळ, and of the letters with nukta that NFC composes them into.
constexpr unsigned char kComposesWithNukta[][2] = {{0xA8, 0xA9}, {0xB0, 0xB1}, {0xB3, 0xB4}};

// Reads glyphs one at a time into the syllable they build, and writes a syllable out in
// Unicode order when the next glyph cannot belong to it.
class Reader {
 public:
  explicit Reader(std::string& out) : out_(out), readings_(Readings()) {}

  void Read(std::string_view glyphs) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const auto code = static_cast<std::uint8_t>(glyphs[i]);
      const Reading& r = readings_[code];
      if (r.kind == Glyph::kText && i + 1 < glyphs.size()) {
        const char32_t combined =
            Combine(FirstLetter(r.text), static_cast<std::uint8_t>(glyphs[i + 1]));
        if (combined != 0) {
          Flush();
          utf8::Append(out_, combined);
          ++i;
          continue;
        }
      }
      Take(code, r);
    }
    Flush();
  }

 private:
  enum class Body : std::uint8_t {
    kEmpty,
    kHalf,    // ends in a half form
    kHalant,  // ends in a consonant and the visible halant
    kFull,    // ends in a full consonant
    kVowel,   // an independent vowel
  };

  void Take(std::uint8_t code, const Reading& r) {
    switch (r.kind) {
      case Glyph::kPass:
      case Glyph::kText:
        Flush();
        out_ += r.text;
        break;
      case Glyph::kVowel:
        Flush();
        body_.Append(r.text);
        state_ = Body::kVowel;
        last_letter_ = FirstLetter(r.text);
        last_in_body_ = true;
        last_at_ = 0;
        break;
      case Glyph::kConsonant:
        AddConsonant(r.text, Body::kFull);
        break;
      case Glyph::kHalf:
        AddConsonant(r.text, Body::kHalf);
        break;
      case Glyph::kConsonantSign:
        AddConsonant(r.text.substr(0, 3), Body::kFull);
        AddSign(code, r.text.substr(3));
        break;
      case Glyph::kPreSign:
      case Glyph::kPreSignReph:
      case Glyph::kPreSignRephAnusvara:
      case Glyph::kPreSignAnusvara:
        Flush();
        pre_i_ = true;
        reph_ = r.kind == Glyph::kPreSignReph || r.kind == Glyph::kPreSignRephAnusvara;
        anusvara_after_ =
            r.kind == Glyph::kPreSignAnusvara || r.kind == Glyph::kPreSignRephAnusvara;
        break;
      case Glyph::kSign:
        AddSign(code, r.text);
        break;
      case Glyph::kMark:
      case Glyph::kVisarga:
        if ((state_ == Body::kFull || state_ == Body::kVowel) && signs_.Fits(r.text.size())) {
          signs_.Append(r.text);
          last_letter_ = 0;
        } else {
          Stray(r.kind == Glyph::kVisarga ? std::string_view(":") : r.text);
        }
        break;
      case Glyph::kStroke:
        if (state_ == Body::kHalf) {
          state_ = Body::kFull;
        } else if (state_ == Body::kFull || state_ == Body::kVowel) {
          AddSign(code, r.text);
        } else {
          Stray(r.text);
        }
        break;
      case Glyph::kReph:
        if (Combines(code)) break;
        if (state_ == Body::kEmpty) {
          Stray(r.text);
        } else {
          reph_ = true;
        }
        break;
      case Glyph::kNukta:
        if (state_ != Body::kEmpty && state_ != Body::kVowel && !nukta_) {
          AddNukta();
        } else {
          Stray(r.text);
        }
        break;
      case Glyph::kHalant:
        if ((state_ == Body::kFull || state_ == Body::kHalf) && signs_.empty()) {
          state_ = Body::kHalant;
        } else {
          Stray(r.text);
        }
        break;
      case Glyph::kBelow:
        if (state_ != Body::kEmpty && state_ != Body::kVowel && signs_.empty() &&
            body_.Fits(r.text.size())) {
          body_.Append(r.text);
          state_ = Body::kFull;
        } else {
          Stray(r.text);
        }
        break;
      case Glyph::kComposite:
        for (const char part : r.text) {
          const auto part_code = static_cast<std::uint8_t>(part);
          Take(part_code, readings_[part_code]);
        }
        break;
    }
  }

  // A consonant joins the syllable after a half form or a halant; after anything else it
  // starts a syllable of its own (keeping a ि or reph that stands waiting before it).
  void AddConsonant(std::string_view text, Body state) {
    const bool joins = state_ == Body::kHalf || state_ == Body::kHalant;
    if (joins && body_.Fits(kHalant.size() + text.size())) {
      body_.Append(kHalant);
    } else if (state_ != Body::kEmpty) {
      Flush();
    }
    body_.Append(text);
    base_end_ = body_.size();
    nukta_ = false;
    state_ = state;
    last_letter_ = 0;
  }

  void AddSign(std::uint8_t code, std::string_view text) {
    if (state_ != Body::kFull && state_ != Body::kVowel) {
      Stray(text);
      return;
    }
    if (Combines(code)) return;
    if (!signs_.Fits(text.size())) {
      Stray(text);
      return;
    }
    last_at_ = signs_.size();
    last_in_body_ = false;
    signs_.Append(text);
    last_letter_ = FirstLetter(text);
  }

  // The glyph makes one letter with the vowel or sign before it (अ and k are आ).
  bool Combines(std::uint8_t code) {
    if (last_letter_ == 0) return false;
    const char32_t combined = Combine(last_letter_, code);
    if (combined == 0) return false;
    if (last_in_body_) {
      body_.ReplaceLetter(last_at_, combined);
    } else {
      signs_.ReplaceLetter(last_at_, combined);
    }
    last_letter_ = combined;
    return true;
  }

  void AddNukta() {
    nukta_ = true;
    const auto last = static_cast<unsigned char>(body_[base_end_ - 1]);
    for (const auto& pair : kComposesWithNukta) {
      if (body_[base_end_ - 2] == '\xA4' && last == pair[0]) {
        body_[base_end_ - 1] = static_cast<char>(pair[1]);
        return;
      }
    }
    if (!body_.Fits(kNukta.size())) return;
    body_.Insert(base_end_, kNukta);
    base_end_ += kNukta.size();
  }

  // Something that belongs to no syllable: it stands where it is.
  void Stray(std::string_view text) {
    Flush();
    out_ += text;
  }

  // A ि with no complete consonant after it stays where it stands.
  void Flush() {
    const bool sign_first = pre_i_ && state_ != Body::kFull;
    if (sign_first) out_ += kSignI;
    if (reph_) out_ += kReph;
    out_ += body_.view();
    if (state_ == Body::kHalf) {
      out_ += kHalant;
      out_ += kZwj;
    } else if (state_ == Body::kHalant) {
      out_ += kHalant;
    }
    if (pre_i_ && !sign_first) out_ += kSignI;
    out_ += signs_.view();
    if (anusvara_after_) out_ += kAnusvara;
    body_.clear();
    signs_.clear();
    state_ = Body::kEmpty;
    pre_i_ = reph_ = anusvara_after_ = nukta_ = false;
    last_letter_ = 0;
  }

  std::string& out_;
  const std::array<Reading, 256>& readings_;

  SmallText<96> body_;   // consonants joined by halants, or a vowel
  SmallText<48> signs_;  // vowel signs and marks after the cluster, in reading order
  Body state_ = Body::kEmpty;
  bool pre_i_ = false;
  bool reph_ = false;
  bool anusvara_after_ = false;
  bool nukta_ = false;
  std::size_t base_end_ = 0;  // where a nukta goes: after the last consonant read
  // The vowel or sign that a following glyph may combine with, and where it stands.
  char32_t last_letter_ = 0;
  bool last_in_body_ = false;
  std::size_t last_at_ = 0;
};

}  // namespace

std::string KrutiToUnicode(std::string_view glyphs) {
  std::string out;
  out.reserve(glyphs.size() * 3);
  Reader(out).Read(glyphs);
  return out;
}

}  // namespace sarovik
