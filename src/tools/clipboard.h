// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "text/cp1252.h"

namespace sarovik {

// The system clipboard in its plain-text format, seen as glyph codes.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string_view glyphs) = 0;
  // The clipboard's plain text, empty when it holds none. A character with no glyph code
  // comes back as kUnmappedGlyph and is counted.
  virtual GlyphText GetText() = 0;
  // The same clipboard's plain text as Unicode, in UTF-8, for the commands that exchange
  // Unicode text with other programs.
  virtual void SetUnicodeText(std::string_view utf8) = 0;
  virtual std::string GetUnicodeText() = 0;
};

}  // namespace sarovik
