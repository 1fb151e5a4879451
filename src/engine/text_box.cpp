// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text_box.h"

#include <utility>

namespace sarovik {

TextPieces TextBox::Pieces(std::string& scratch) const {
  // The returned pieces point into scratch, so the caller must keep it alive and unchanged while
  // using them.
  scratch = Text();
  return TextPieces(scratch);
}

std::size_t TextBox::Find(std::string_view pattern, std::size_t from) const {
  std::string scratch;
  return Pieces(scratch).Find(pattern, from);
}

std::size_t TextBox::ReplaceAll(std::string_view what, std::string_view with) {
  ReplaceResult result;
  {
    // Scoped so that a copy of the old text is freed before TakeText stores the new one.
    std::string scratch;
    result = ReplaceAllGlyphs(Pieces(scratch), what, with);
  }
  TakeText(std::move(result.text));
  return result.replaced;
}

}  // namespace sarovik
