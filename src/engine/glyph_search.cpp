// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/glyph_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace sarovik {

namespace {

// Candidate starts the lane scan looks at in one step.
constexpr std::size_t kLanes = 32;
// Starts the lane scan covers before memchr gets another chance to skip ahead.
constexpr std::size_t kLaneStretch = 4096;

// The first start in [i, end) where the pattern matches. A start is worth a full comparison
// only where both the first and the last code of the pattern stand in their places; the flags
// of kLanes starts are computed side by side in plain loops that the compiler turns into vector
// instructions.
std::size_t LaneScan(const unsigned char* s, const unsigned char* p, std::size_t m, std::size_t i,
                     std::size_t end) {
  const unsigned char first = p[0];
  const unsigned char last = p[m - 1];
  for (; end - i >= kLanes; i += kLanes) {
    unsigned char flags[kLanes];
    for (std::size_t k = 0; k < kLanes; ++k)
      flags[k] = static_cast<unsigned char>((s[i + k] == first) & (s[i + k + m - 1] == last));
    // Eight flags at a time are tested as one word; only a word with a flag is looked into.
    std::uint64_t words[kLanes / 8];
    std::memcpy(words, flags, sizeof words);
    for (std::size_t w = 0; w < kLanes / 8; ++w) {
      if (words[w] == 0) continue;
      for (std::size_t k = w * 8; k < w * 8 + 8; ++k) {
        if (flags[k] && std::memcmp(s + i + k, p, m) == 0) return i + k;
      }
    }
  }
  for (; i < end; ++i) {
    if (s[i] == first && s[i + m - 1] == last && std::memcmp(s + i, p, m) == 0) return i;
  }
  return kNoMatch;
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
  const std::size_t end = n - m + 1;
  // memchr leaps to the next place of the first code; where such places stand close together,
  // the lane scan takes over for a stretch, since it does not slow down with their number.
  std::size_t i = from;
  while (i < end) {
    const void* hit = std::memchr(s + i, p[0], end - i);
    if (!hit) return kNoMatch;
    const auto at = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - s);
    if (std::memcmp(s + at, p, m) == 0) return at;
    if (at - i >= kLanes) {
      i = at + 1;
      continue;
    }
    const std::size_t stop = std::min(end, at + 1 + kLaneStretch);
    if (const std::size_t found = LaneScan(s, p, m, at + 1, stop); found != kNoMatch) return found;
    i = stop;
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
