#include "engine/text_box.h"

namespace sarovik {

TextPieces TextBox::Pieces(std::string& scratch) const {
  scratch = Text();
  return TextPieces(scratch);
}

std::size_t TextBox::Find(std::string_view pattern, std::size_t from) const {
  std::string scratch;
  return Pieces(scratch).Find(pattern, from);
}

}  // namespace sarovik
