// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/glyph_qstring.h"

namespace sarovik {

// Passes text between Qt strings and the UTF-16 glyph conversions, with explicit lengths both
// ways, so neither direction relies on a terminating null.
QString GlyphsToQString(std::string_view glyphs) {
  const std::u16string text = GlyphsToUtf16(glyphs);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

GlyphText QStringToGlyphs(QStringView text) {
  return Utf16ToGlyphs(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

}  // namespace sarovik
