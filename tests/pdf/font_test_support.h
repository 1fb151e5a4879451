// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sarovik::testing {

// A TrueType font with Latin glyphs and composite glyphs for the accented letters (é is e and
// an acute accent), installed with the packages the tests need.
inline constexpr const char* kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

// Runs tests/pdf/truetype_check.py, fontTools' reading of a font, with the given arguments
// (already quoted for the shell) and returns what it prints.
std::string FontCheck(const std::string& arguments);

// Where the table with the tag lies in a font file's bytes; 0 when there is none.
std::size_t TableOffset(std::string_view font, std::string_view tag);
void PutU16(std::string& bytes, std::size_t at, std::uint16_t value);

}  // namespace sarovik::testing
