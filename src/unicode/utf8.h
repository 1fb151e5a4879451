// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sarovik::utf8 {

// Writes cp as UTF-8 at out, which has room for four bytes; returns how many it wrote.
inline std::size_t Encode(char32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

inline void Append(std::string& out, char32_t cp) {
  char bytes[4];
  out.append(bytes, Encode(cp, bytes));
}

// One character decoded at a position. An ill-formed sequence (stray continuation byte,
// overlong form, surrogate, beyond U+10FFFF, cut short) gives valid = false and length 1,
// so that decoding goes on at the next byte.
struct Decoded {
  char32_t cp;
  std::uint8_t length;
  bool valid;
};

inline Decoded Decode(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) return {b0, 1, true};
  const std::size_t left = s.size() - pos;
  const auto continuation = [&](std::size_t i) { return (byte(pos + i) & 0xC0) == 0x80; };
  if (b0 >= 0xC2 && b0 <= 0xDF && left >= 2 && continuation(1)) {
    return {static_cast<char32_t>(((b0 & 0x1F) << 6) | (byte(pos + 1) & 0x3F)), 2, true};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF && left >= 3 && continuation(1) && continuation(2)) {
    const char32_t cp =
        ((b0 & 0x0F) << 12) | ((byte(pos + 1) & 0x3F) << 6) | (byte(pos + 2) & 0x3F);
    if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) return {cp, 3, true};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4 && left >= 4 && continuation(1) && continuation(2) &&
      continuation(3)) {
    const char32_t cp = ((b0 & 0x07) << 18) | ((byte(pos + 1) & 0x3F) << 12) |
                        ((byte(pos + 2) & 0x3F) << 6) | (byte(pos + 3) & 0x3F);
    if (cp >= 0x10000 && cp <= 0x10FFFF) return {cp, 4, true};
  }
  return {0xFFFD, 1, false};
}

inline bool IsValid(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const Decoded d = Decode(s, pos);
    if (!d.valid) return false;
    pos += d.length;
  }
  return true;
}

}  // namespace sarovik::utf8
