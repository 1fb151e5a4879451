#include "engine/text_box.h"

namespace sarovik {

std::size_t TextBox::Find(std::string_view pattern, std::size_t from) const {
  return Text().find(pattern, from);
}

}  // namespace sarovik
