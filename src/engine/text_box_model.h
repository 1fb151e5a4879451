// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text_box.h"

namespace sarovik {

// The document box held in memory. The characters sit in a gap buffer whose gap follows the
// last edit, so an edit near the caret moves only the characters between the old and the new
// edit position, whatever the length of the text. A string handed over with TakeText becomes
// the buffer itself, its spare capacity the gap.
class TextBoxModel : public TextBox {
 public:
  TextBoxModel() { SetText({}); }
  explicit TextBoxModel(std::string_view text) { SetText(text); }

  std::string Text() const override;
  void SetText(std::string_view text) override;
  void TakeText(std::string text) override;
  std::size_t Length() const override { return buf_.size() - GapSize(); }

  std::size_t SelStart() const override { return sel_start_; }
  void SetSelStart(std::size_t p) override;
  std::size_t SelLength() const override { return sel_length_; }
  void SetSelLength(std::size_t n) override;
  std::string SelText() const override;
  void SetSelText(std::string_view s) override;
  TextPieces Pieces(std::string& scratch) const override;

  std::string FontName() const override { return font_name_; }
  void SetFontName(const std::string& name) override { font_name_ = name; }
  double FontSize() const override { return font_size_; }
  void SetFontSize(double points) override { font_size_ = points; }
  bool FontBold() const override { return bold_; }
  void SetFontBold(bool on) override { bold_ = on; }
  bool FontItalic() const override { return italic_; }
  void SetFontItalic(bool on) override { italic_ = on; }
  bool FontUnderline() const override { return underline_; }
  void SetFontUnderline(bool on) override { underline_ = on; }

  void SetMousePointer(int pointer) override { pointer_ = pointer; }
  int MousePointer() const override { return pointer_; }

  void SetLeft(float twips) override { left_ = twips; }
  void SetTop(float twips) override { top_ = twips; }
  void SetWidth(float twips) override { width_ = twips; }
  void SetHeight(float twips) override { height_ = twips; }
  float Left() const override { return left_; }
  float Top() const override { return top_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }

 private:
  std::size_t GapSize() const { return gap_end_ - gap_begin_; }
  // Copies the characters [from, from + n) of the text, skipping the gap.
  std::string Slice(std::size_t from, std::size_t n) const;
  void MoveGapTo(std::size_t p);
  void ReserveGap(std::size_t n);

  // The text before the gap, the gap, the text after it; the gap's bytes mean nothing.
  std::string buf_;
  std::size_t gap_begin_ = 0;
  std::size_t gap_end_ = 0;
  std::size_t sel_start_ = 0;
  std::size_t sel_length_ = 0;

  std::string font_name_ = "Kruti Dev 010";
  double font_size_ = 15.75;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  int pointer_ = kPointerDefault;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace sarovik
