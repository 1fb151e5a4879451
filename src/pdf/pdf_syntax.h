// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sarovik {

// A PDF name: "/" is not included; white space, codes outside 33..126, the number sign and
// the delimiters are written as the number sign and two hexadecimal digits.
void AppendNameToken(std::string& out, std::string_view name);

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// Four hexadecimal digits of a 16-bit number, as a hexadecimal string holds it.
inline void AppendHex16(std::string& out, std::uint32_t unit) {
  const char digits[4] = {kHexDigits[(unit >> 12) & 15], kHexDigits[(unit >> 8) & 15],
                          kHexDigits[(unit >> 4) & 15], kHexDigits[unit & 15]};
  out.append(digits, 4);
}

// A PDF text string in UTF-16 (big-endian, after its byte order mark) as a hexadecimal string,
// from UTF-8; an ill-formed sequence stands for U+FFFD.
void AppendUtf16HexString(std::string& out, std::string_view utf8);

}  // namespace sarovik
