// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/clipboard.h"

class QClipboard;

namespace sarovik {

// The system clipboard's plain text over QClipboard. Each glyph code travels as its
// Windows-1252 character, so text copied here shows the same glyphs when pasted into another
// program set in the same font; a pasted character with no code arrives as kUnmappedGlyph.
// Unicode text travels as it is.
class QtClipboard : public Clipboard {
 public:
  // The application's clipboard by default.
  explicit QtClipboard(QClipboard* clipboard = nullptr);

  void SetText(std::string_view glyphs) override;
  GlyphText GetText() override;
  void SetUnicodeText(std::string_view utf8) override;
  std::string GetUnicodeText() override;

 private:
  QClipboard* clipboard_;
};

}  // namespace sarovik
