// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/glyph_search.h"

namespace sarovik {

// The document box as every subsystem sees it. Text is a string of 8-bit glyph codes, one
// byte per character; a line break is the two characters 13, 10. Positions are 0-based.
// The in-memory model and the Qt widget both implement this and pass one contract suite.
class TextBox {
 public:
  virtual ~TextBox() = default;

  virtual std::string Text() const = 0;
  // Replaces everything; the caret goes to 0 with nothing selected.
  virtual void SetText(std::string_view text) = 0;
  // The same for a caller that is done with the string: a box that holds glyph codes takes the
  // string over instead of copying it.
  virtual void TakeText(std::string text) { SetText(text); }
  // Number of characters, without copying the text.
  virtual std::size_t Length() const = 0;

  virtual std::size_t SelStart() const = 0;
  // Caret at p (clamped to the end), selection cleared.
  virtual void SetSelStart(std::size_t p) = 0;
  virtual std::size_t SelLength() const = 0;
  // Selects n characters from SelStart, fewer if the text ends sooner.
  virtual void SetSelLength(std::size_t n) = 0;
  virtual std::string SelText() const = 0;
  // Replaces the selection (or inserts at the caret); the caret ends after s, nothing selected.
  virtual void SetSelText(std::string_view s) = 0;
  // The whole text as it lies in the box, valid until the box changes: a box that holds glyph
  // codes hands out its own memory, any other copies the text into scratch.
  virtual TextPieces Pieces(std::string& scratch) const;
  // Index of the first occurrence of pattern at from or later, comparing codes exactly; npos
  // when there is none or from lies past the end. An empty pattern is found at from.
  virtual std::size_t Find(std::string_view pattern, std::size_t from) const;
  // Every occurrence of what, scanning from the start, becomes with (occurrences do not
  // overlap, the inserted text is not scanned again, an empty what replaces nothing); then the
  // caret stands at 0 with nothing selected, as after assigning the text. Returns how many
  // occurrences were replaced.
  virtual std::size_t ReplaceAll(std::string_view what, std::string_view with);

  virtual std::string FontName() const = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual double FontSize() const = 0;  // points
  virtual void SetFontSize(double points) = 0;
  virtual bool FontBold() const = 0;
  virtual void SetFontBold(bool on) = 0;
  virtual bool FontItalic() const = 0;
  virtual void SetFontItalic(bool on) = 0;
  virtual bool FontUnderline() const = 0;
  virtual void SetFontUnderline(bool on) = 0;

  // 11 shows the hourglass, 0 the default pointer.
  virtual void SetMousePointer(int pointer) = 0;
  virtual int MousePointer() const = 0;

  // Placement in the window, in twips.
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void SetWidth(float twips) = 0;
  virtual void SetHeight(float twips) = 0;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
};

constexpr int kPointerDefault = 0;
constexpr int kPointerHourglass = 11;

}  // namespace sarovik
