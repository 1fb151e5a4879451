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
};

}  // namespace sarovik
