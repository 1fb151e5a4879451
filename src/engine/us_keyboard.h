// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace sarovik {

// A character typed on a US keyboard and the Windows virtual-key code of the key that types
// it. A shifted character names the key it is on ("#" is the 3 key). The line feed stands for
// the Enter key, as the carriage return does.
struct UsKey {
  char character;
  std::uint8_t virtual_key;
};

// Every key other than the letters and digits, whose codes follow from the characters
// themselves (65 to 90 for a letter of either case, 48 to 57 for a digit).
inline constexpr std::array<UsKey, 38> kUsKeys{
    {{'\b', 8},  {'\t', 9},   {'\n', 13}, {'\r', 13}, {'\x1b', 27}, {' ', 32},  {')', 48},
     {'!', 49},  {'@', 50},   {'#', 51},  {'$', 52},  {'%', 53},    {'^', 54},  {'&', 55},
     {'*', 56},  {'(', 57},   {';', 186}, {':', 186}, {'=', 187},   {'+', 187}, {',', 188},
     {'<', 188}, {'-', 189},  {'_', 189}, {'.', 190}, {'>', 190},   {'/', 191}, {'?', 191},
     {'`', 192}, {'~', 192},  {'[', 219}, {'{', 219}, {'\\', 220},  {'|', 220}, {']', 221},
     {'}', 221}, {'\'', 222}, {'"', 222}}};

// The virtual-key code of the key that types byte; 0 for a byte no key of the keyboard types
// by itself (other control codes, and codes from 127 up, which arrive as from an input method).
constexpr int UsVirtualKey(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return byte - 'a' + 'A';
  if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) return byte;
  for (const UsKey& k : kUsKeys)
    if (static_cast<unsigned char>(k.character) == byte) return k.virtual_key;
  return 0;
}

// The character code the key press of byte reports: the Enter key gives 13 for a line feed too.
constexpr int UsCharCode(unsigned char byte) {
  return byte == '\n' ? '\r' : byte;
}

}  // namespace sarovik
