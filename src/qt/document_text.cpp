// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/document_text.h"

#include "text/cp1252.h"

namespace sarovik {

namespace {

constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;

}  // namespace

// One glyph gives exactly one QChar, so a position in the document and in the glyph string is the
// same number. The buffer can start uninitialized because the loop writes every one of its
// characters.
QString GlyphsToDocumentText(std::string_view glyphs) {
  QString out(static_cast<qsizetype>(glyphs.size()), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char g : glyphs) {
    const auto code = static_cast<unsigned char>(g);
    if (code == kLineFeed)
      *dst++ = QChar::ParagraphSeparator;
    else if (code == kCarriageReturn)
      *dst++ = QChar(kCarriageReturnMark);
    else
      *dst++ = QChar(GlyphToUnicode(code));
  }
  return out;
}

std::string DocumentTextToGlyphs(QStringView text) {
  std::string out(static_cast<std::size_t>(text.size()), '\0');
  std::size_t i = 0;
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == QChar::ParagraphSeparator) {
      out[i++] = static_cast<char>(kLineFeed);
    } else if (u == kCarriageReturnMark) {
      out[i++] = static_cast<char>(kCarriageReturn);
    } else if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      // In these ranges Windows-1252 and Unicode agree, so U+00E9 becomes 0xE9 directly.
      // Characters outside them, such as the euro sign U+20AC with code 0x80, need the table.
      out[i++] = static_cast<char>(u);
    } else {
      const auto code = UnicodeToGlyph(u);
      out[i++] = code ? static_cast<char>(*code) : kUnmappedGlyph;
    }
  }
  return out;
}

}  // namespace sarovik
