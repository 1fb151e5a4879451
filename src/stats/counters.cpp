#include "stats/counters.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace sarovik {

namespace {

constexpr unsigned char kSpace = 32;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kDanda = 65;

constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kLow7Bits = 0x7F7F7F7F7F7F7F7FULL;

// Number of zero bytes in v, exactly (no borrow runs from one byte into the next).
constexpr int ZeroByteCount(std::uint64_t v) {
  const std::uint64_t nonzero = ((v & kLow7Bits) + kLow7Bits) | v;
  return std::popcount(~(nonzero | kLow7Bits));
}

// How often either of two codes occurs in text, eight bytes at a time.
std::size_t CountEither(std::string_view text, unsigned char a, unsigned char b) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const std::uint64_t wide_a = kLowBits * a;
  const std::uint64_t wide_b = kLowBits * b;
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t v;
    std::memcpy(&v, s + i, sizeof v);
    count += static_cast<std::size_t>(ZeroByteCount(v ^ wide_a) + ZeroByteCount(v ^ wide_b));
  }
  for (; i < n; ++i) count += (s[i] == a) + (s[i] == b);
  return count;
}

std::size_t CountCode(std::string_view text, unsigned char code) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const std::uint64_t wide = kLowBits * code;
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t v;
    std::memcpy(&v, s + i, sizeof v);
    count += static_cast<std::size_t>(ZeroByteCount(v ^ wide));
  }
  for (; i < n; ++i) count += s[i] == code;
  return count;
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
  return 1 + CountCode(text, kCarriageReturn);
}

// Every space counts, also in a run of spaces; the last word needs no space behind it; every
// carriage return separates two words as a space would.
std::size_t WordsIn(std::string_view text) {
  std::size_t words = CountCode(text, kSpace);
  if (text.empty() || static_cast<unsigned char>(text.back()) != kSpace) ++words;
  return words + LinesIn(text) - 1;
}

// A final danda, trailing spaces aside, ends the last sentence rather than starting another.
std::size_t SentencesIn(std::string_view text) {
  std::size_t sentences = 1 + CountEither(text, kDanda, kLineFeed);
  const std::size_t last = text.find_last_not_of(static_cast<char>(kSpace));
  if (last != std::string_view::npos && static_cast<unsigned char>(text[last]) == kDanda) {
    --sentences;
  }
  return sentences;
}

std::string CountWords(TextBox& txtMain) {
  Hourglass wait(txtMain);
  return std::to_string(WordsIn(txtMain.Text()));
}

std::string CountCharacters(TextBox& txtMain) {
  Hourglass wait(txtMain);
  return std::to_string(txtMain.Length());
}

std::string CountLines(const TextBox& txtMain) {
  return std::to_string(LinesIn(txtMain.Text()));
}

std::string CountSentences(const TextBox& txtMain) {
  return std::to_string(SentencesIn(txtMain.Text()));
}

}  // namespace sarovik
