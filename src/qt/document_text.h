// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace sarovik {

// How glyph codes stand in the document of the Qt text box: every code is one character of the
// document. The line feed 10 is the paragraph break; the carriage return 13, which the document
// would turn into a paragraph break of its own, is held as an invisible character it keeps;
// every other code is its Windows-1252 character.
inline constexpr char16_t kCarriageReturnMark = u'\u200B';

QString GlyphsToDocumentText(std::string_view glyphs);
// The inverse; a character that no code stands for (it cannot come from the box's own edits)
// becomes "?".
std::string DocumentTextToGlyphs(QStringView text);

}  // namespace sarovik
