// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "text/cp1252.h"
#include "unicode/utf8.h"

namespace sarovik::testing {

// Glyph codes as their Windows-1252 characters, so that a failing comparison prints "fLr"
// rather than raw bytes. The mapping is one to one, so comparing these compares the codes.
inline std::string Shown(std::string_view glyphs) {
  std::string shown;
  for (const char code : glyphs)
    utf8::Append(shown, GlyphToUnicode(static_cast<unsigned char>(code)));
  return shown;
}

}  // namespace sarovik::testing
