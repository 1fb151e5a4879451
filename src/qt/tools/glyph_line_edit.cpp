// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/glyph_line_edit.h"

#include <QFont>

#include "qt/tools/glyph_qstring.h"

namespace sarovik {

// Holds glyph text as Qt characters and converts at its edges; Invalid, rather than Intermediate,
// makes the line edit refuse the keystroke or paste outright.
QValidator::State GlyphValidator::validate(QString& input, int&) const {
  return QStringToGlyphs(input).unmapped == 0 ? Acceptable : Invalid;
}

GlyphLineEdit::GlyphLineEdit(QWidget* parent) : QLineEdit(parent) {
  setFont(QFont("Kruti Dev 010", 12));
  // The validator is a child of the box, which deletes it.
  setValidator(new GlyphValidator(this));
}

std::string GlyphLineEdit::Glyphs() const {
  return QStringToGlyphs(text()).glyphs;
}

void GlyphLineEdit::SetGlyphs(const std::string& glyphs) {
  setText(GlyphsToQString(glyphs));
}

}  // namespace sarovik
