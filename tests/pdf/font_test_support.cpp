// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/font_test_support.h"

#include <gtest/gtest.h>

#include "pdf/pdf_test_support.h"

namespace sarovik::testing {

// Lets tests inspect fonts through a Python script, and find and overwrite fields in a font's raw
// bytes, which TrueType stores with the high byte first.
std::string FontCheck(const std::string& arguments) {
  const CommandResult result =
      RunCommand("/usr/bin/python3 " +
                 ShellQuote(SAROVIK_SOURCE_DIR "/tests/pdf/truetype_check.py") + " " + arguments);
  EXPECT_EQ(result.exit_status, 0) << arguments << "\n" << result.err;
  return result.out;
}

namespace {

// The cast keeps bytes above 7F from being sign-extended and spoiling the higher bits.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

// Searches the table directory: the count is at byte 4, and 16-byte records start at byte 12 with
// the tag first and the offset 8 bytes in. The second record's offset is thus at 36.
std::size_t TableOffset(std::string_view font, std::string_view tag) {
  const std::size_t count =
      static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = 12 + 16 * i;
    if (font.substr(record, 4) == tag) return U32(font, record + 8);
  }
  return 0;
}

// Overwrites two existing bytes, so at + 1 must lie inside the string; table checksums are not
// updated.
void PutU16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value >> 8);
  bytes[at + 1] = static_cast<char>(value & 0xFF);
}

}  // namespace sarovik::testing
