#include "engine/glyph_search.h"

#include <algorithm>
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

std::size_t TextPieces::Find(std::string_view pattern, std::size_t from) const {
  const std::size_t n = size();
  const std::size_t seam = first_.size();
  const std::size_t m = pattern.size();
  if (from > n) return kNoMatch;
  if (m == 0) return from;
  if (from < seam) {
    if (const std::size_t hit = FindGlyphs(first_, pattern, from); hit != kNoMatch) return hit;
    // A match across the seam lies within the last m - 1 characters before it and the first
    // m - 1 after it; only those are copied.
    if (m > 1 && !second_.empty()) {
      const std::size_t start = std::max(from, seam >= m - 1 ? seam - (m - 1) : 0);
      std::string across(first_.substr(start));
      across.append(second_.substr(0, m - 1));
      if (const std::size_t hit = FindGlyphs(across, pattern); hit != kNoMatch) return start + hit;
    }
  }
  const std::size_t hit = FindGlyphs(second_, pattern, std::max(from, seam) - seam);
  return hit == kNoMatch ? kNoMatch : seam + hit;
}

void TextPieces::AppendTo(std::string& out, std::size_t from, std::size_t to) const {
  const std::size_t seam = first_.size();
  if (from < seam) out.append(first_.substr(from, std::min(to, seam) - from));
  if (to > seam) {
    const std::size_t start = std::max(from, seam) - seam;
    out.append(second_.substr(start, to - seam - start));
  }
}

ReplaceResult ReplaceAllGlyphs(const TextPieces& text, std::string_view what,
                               std::string_view with) {
  ReplaceResult result;
  std::size_t size = text.size();
  // A growing text has its matches counted first, so that the result needs one allocation.
  if (!what.empty() && with.size() > what.size()) {
    std::size_t matches = 0;
    for (std::size_t hit = text.Find(what, 0); hit != kNoMatch;
         hit = text.Find(what, hit + what.size())) {
      ++matches;
    }
    size += matches * (with.size() - what.size());
  }
  result.text.reserve(size);
  std::size_t done = 0;
  if (!what.empty()) {
    for (std::size_t hit = text.Find(what, 0); hit != kNoMatch; hit = text.Find(what, done)) {
      text.AppendTo(result.text, done, hit);
      result.text.append(with);
      done = hit + what.size();
      ++result.replaced;
    }
  }
  text.AppendTo(result.text, done, text.size());
  return result;
}

}  // namespace sarovik
