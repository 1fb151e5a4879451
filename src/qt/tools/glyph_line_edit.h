// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <string>

namespace sarovik {

// Accepts only text whose every character has a glyph code, so that what the user types or
// pastes into a glyph box is exactly the codes it shows.
class GlyphValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// A one-line box of glyph codes in the font "Kruti Dev 010" at 12 points, as the Find and
// Replace windows have them. It has no key handling of its own: what is typed is what it holds.
class GlyphLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit GlyphLineEdit(QWidget* parent = nullptr);

  std::string Glyphs() const;
  void SetGlyphs(const std::string& glyphs);
};

}  // namespace sarovik
