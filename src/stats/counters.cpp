#include "stats/counters.h"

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
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFULL;

// 1 in every byte of v that is zero, 0 in the others, exactly: no borrow runs from one byte
// into the next.
constexpr std::uint64_t ZeroByteFlags(std::uint64_t v) {
  const std::uint64_t nonzero = ((v & kLow7Bits) + kLow7Bits) | v;
  return (~nonzero & kHighBits) >> 7;
}

// The sum of the eight bytes of v.
constexpr std::size_t SumOfBytes(std::uint64_t v) {
  const std::uint64_t pairs = (v & kEvenBytes) + ((v >> 8) & kEvenBytes);
  return static_cast<std::size_t>((pairs * 0x0001000100010001ULL) >> 48);
}

// How often the codes a and b (a code the text never has may stand for either) occur in text.
// Eight bytes at a time, counting per byte lane in a word that is emptied before a lane can
// overflow.
std::size_t CountCodes(std::string_view text, unsigned char a, unsigned char b) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const std::uint64_t wide_a = kLowBits * a;
  const std::uint64_t wide_b = kLowBits * b;
  const bool both = a != b;
  std::size_t count = 0;
  std::size_t i = 0;
  while (i + 8 <= n) {
    std::uint64_t lanes = 0;
    for (int block = 0; block < 255 && i + 8 <= n; ++block, i += 8) {
      std::uint64_t v;
      std::memcpy(&v, s + i, sizeof v);
      lanes += ZeroByteFlags(v ^ wide_a);
      if (both) lanes += ZeroByteFlags(v ^ wide_b);
    }
    count += SumOfBytes(lanes);
  }
  for (; i < n; ++i) count += s[i] == a || s[i] == b;
  return count;
}

std::size_t CountCode(std::string_view text, unsigned char code) {
  return CountCodes(text, code, code);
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
// carriage return, which adds a line, separates two words as a space would. Spaces and
// carriage returns are counted in one pass.
std::size_t WordsIn(std::string_view text) {
  std::size_t words = CountCodes(text, kSpace, kCarriageReturn);
  if (text.empty() || static_cast<unsigned char>(text.back()) != kSpace) ++words;
  return words;
}

// A final danda, trailing spaces aside, ends the last sentence rather than starting another.
std::size_t SentencesIn(std::string_view text) {
  std::size_t sentences = 1 + CountCodes(text, kDanda, kLineFeed);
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
