// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/picker.h"

#include <algorithm>
#include <string>

namespace sarovik {

void cmbSpecial_Click(TextBox& box, std::uint8_t glyph) {
  const std::size_t p = box.SelStart();
  // Capped at p so the unsigned p - n cannot wrap: at caret 0 the glyph is simply inserted.
  const std::size_t n = std::min<std::size_t>(2, p);
  box.SetSelStart(p - n);
  box.SetSelLength(n);
  box.SetSelText(std::string(1, static_cast<char>(glyph)));
}

}  // namespace sarovik
