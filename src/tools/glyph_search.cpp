#include "tools/glyph_search.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace sarovik {

namespace {

constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Sets the high bit of every zero byte of v. A byte just above a zero byte may be flagged too,
// so every flagged position is confirmed by a full comparison.
constexpr std::uint64_t ZeroBytes(std::uint64_t v) {
  return (v - kLowBits) & ~v & kHighBits;
}

std::uint64_t Load(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

std::size_t FindGlyphs(std::string_view text, std::string_view pattern, std::size_t from) {
  const std::size_t n = text.size();
  const std::size_t m = pattern.size();
  if (from > n) return kNoMatch;
  if (m == 0) return from;
  if (m > n - from) return kNoMatch;

  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const auto* p = reinterpret_cast<const unsigned char*>(pattern.data());
  if (m == 1) {
    const void* hit = std::memchr(s + from, p[0], n - from);
    return hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - s) : kNoMatch;
  }

  // Eight candidate starts at a time: a start is worth a full comparison only where both the
  // first and the last code of the pattern stand in their places.
  const std::size_t end = n - m + 1;
  std::size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t first = kLowBits * p[0];
    const std::uint64_t last = kLowBits * p[m - 1];
    for (; i + 8 <= end; i += 8) {
      std::uint64_t hits = ZeroBytes(Load(s + i) ^ first) & ZeroBytes(Load(s + i + m - 1) ^ last);
      while (hits != 0) {
        const std::size_t start = i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
        if (std::memcmp(s + start, p, m) == 0) return start;
        hits &= hits - 1;
      }
    }
  }
  for (; i < end; ++i) {
    if (s[i] == p[0] && s[i + m - 1] == p[m - 1] && std::memcmp(s + i, p, m) == 0) return i;
  }
  return kNoMatch;
}

ReplaceResult ReplaceAllGlyphs(std::string_view text, std::string_view what,
                               std::string_view with) {
  ReplaceResult result;
  if (what.empty()) {
    result.text = text;
    return result;
  }
  result.text.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t hit = FindGlyphs(text, what, 0); hit != kNoMatch;
       hit = FindGlyphs(text, what, done)) {
    result.text.append(text.substr(done, hit - done));
    result.text.append(with);
    done = hit + what.size();
    ++result.replaced;
  }
  result.text.append(text.substr(done));
  return result;
}

}  // namespace sarovik
