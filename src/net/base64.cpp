// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/base64.h"

namespace sarovik {

namespace {

// Turns bytes into base64 text, three bytes at a time into four characters, and then cuts that
// flat text into lines when a line length is given.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64Encode(std::string_view bytes, std::size_t line_length) {
  std::string flat;
  flat.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    unsigned group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // n input bytes fill n + 1 characters, the rest is padding: the lone byte 0x41 makes the group
    // 0x410000 and gives "QQ==".
    for (std::size_t k = 0; k < 4; ++k)
      flat += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
  }
  if (line_length == 0) return flat;

  std::string lines;
  lines.reserve(flat.size() + flat.size() / line_length * 2 + 2);
  for (std::size_t i = 0; i < flat.size(); i += line_length) {
    lines.append(flat, i, line_length);
    lines += "\r\n";
  }
  return lines;
}

}  // namespace sarovik
