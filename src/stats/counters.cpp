// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/counters.h"

#include <algorithm>
#include <optional>

namespace sarovik {

namespace {

constexpr unsigned char kSpace = 32;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kDanda = 65;

// Bytes compared side by side in one step, and the steps a byte-wide count per lane can take
// before it would overflow.
constexpr std::size_t kLanes = 32;
constexpr std::size_t kStepsPerRound = 255;

// How often code occurs in text. The comparisons of kLanes bytes are plain loops over a row of
// byte counters, which the compiler turns into vector instructions; the row is emptied into
// the total before a counter can overflow.
std::size_t CountCode(std::string_view text, unsigned char code) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t count = 0;
  std::size_t i = 0;
  while (n - i >= kLanes) {
    unsigned char lanes[kLanes] = {};
    const std::size_t steps = std::min(kStepsPerRound, (n - i) / kLanes);
    for (std::size_t step = 0; step < steps; ++step, i += kLanes) {
      for (std::size_t k = 0; k < kLanes; ++k)
        lanes[k] = static_cast<unsigned char>(lanes[k] + (s[i + k] == code));
    }
    for (const unsigned char lane : lanes) count += lane;
  }
  for (; i < n; ++i) count += s[i] == code;
  return count;
}

std::size_t CountCode(const TextPieces& text, unsigned char code) {
  return CountCode(text.first(), code) + CountCode(text.second(), code);
}

// The last code of the text that is not a space, or nothing.
std::optional<unsigned char> LastNonSpace(const TextPieces& text) {
  for (std::string_view piece : {text.second(), text.first()}) {
    const std::size_t last = piece.find_last_not_of(static_cast<char>(kSpace));
    if (last != std::string_view::npos) return static_cast<unsigned char>(piece[last]);
  }
  return std::nullopt;
}

bool EndsWithSpace(const TextPieces& text) {
  const std::string_view last = text.second().empty() ? text.first() : text.second();
  return !last.empty() && static_cast<unsigned char>(last.back()) == kSpace;
}

std::size_t LinesIn(const TextPieces& text) {
  return 1 + CountCode(text, kCarriageReturn);
}

// Every space counts, also in a run of spaces; the last word needs no space behind it; every
// line after the first, that is every carriage return, adds a word as a space would.
std::size_t WordsIn(const TextPieces& text, std::size_t lines) {
  return CountCode(text, kSpace) + (EndsWithSpace(text) ? 0 : 1) + lines - 1;
}

// A final danda, trailing spaces aside, ends the last sentence rather than starting another.
std::size_t SentencesIn(const TextPieces& text) {
  const std::size_t sentences = 1 + CountCode(text, kDanda) + CountCode(text, kLineFeed);
  return LastNonSpace(text) == kDanda ? sentences - 1 : sentences;
}

// Sets the hourglass on the box for as long as it lives.
class Hourglass {
 public:
  explicit Hourglass(TextBox& box) : box_(box) { box_.SetMousePointer(kPointerHourglass); }
  ~Hourglass() { box_.SetMousePointer(kPointerDefault); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  TextBox& box_;
};

}  // namespace

std::size_t LinesIn(std::string_view text) {
  return LinesIn(TextPieces(text));
}

std::size_t WordsIn(std::string_view text) {
  return WordsIn(TextPieces(text), LinesIn(text));
}

std::size_t SentencesIn(std::string_view text) {
  return SentencesIn(TextPieces(text));
}

// The counters read the text where the box holds it. CountWords takes its lines from the
// counter of CountLines, over the same reading of the text.
std::string CountWords(TextBox& txtMain) {
  Hourglass wait(txtMain);
  std::string scratch;
  const TextPieces text = txtMain.Pieces(scratch);
  return std::to_string(WordsIn(text, LinesIn(text)));
}

std::string CountCharacters(TextBox& txtMain) {
  Hourglass wait(txtMain);
  return std::to_string(txtMain.Length());
}

std::string CountLines(const TextBox& txtMain) {
  std::string scratch;
  return std::to_string(LinesIn(txtMain.Pieces(scratch)));
}

std::string CountSentences(const TextBox& txtMain) {
  std::string scratch;
  return std::to_string(SentencesIn(txtMain.Pieces(scratch)));
}

}  // namespace sarovik
