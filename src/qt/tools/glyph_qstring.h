// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

#include "text/cp1252.h"

namespace sarovik {

// Glyph codes as Qt text and back, each code its Windows-1252 character.
QString GlyphsToQString(std::string_view glyphs);
GlyphText QStringToGlyphs(QStringView text);

}  // namespace sarovik
