// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/keyup_steps.h"

#include <algorithm>

#include "engine/conjunct_table.h"

namespace sarovik {

void insert_pending_glyph(EngineFields& f, TextBox& box) {
  if (!f.keyboard_generated_character) return;
  f.keyboard_generated_character = false;
  if (f.spl_case == 0) return;
  // Setting the caret where it already stands clears any selection, so the glyph is inserted and
  // replaces no selected text.
  box.SetSelStart(box.SelStart());
  box.SetSelText(std::string(1, static_cast<char>(f.spl_case)));
  f.spl_case = 0;
}

void check_keyup(TextBox& box) {
  const std::size_t p = box.SelStart();
  // With the caret at 3, n is 3, so the unsigned p - n stops at 0.
  const std::size_t n = std::min<std::size_t>(5, p);
  box.SetSelStart(p - n);
  box.SetSelLength(n);
  std::string w = box.SelText();
  // Tested on the glyphs as typed, before the substitutions can rewrite the pair.
  const bool halant_before_reph =
      w.find(std::string{static_cast<char>(glyph::kHalant), static_cast<char>(glyph::kReph)}) !=
      std::string::npos;
  w = check_mixed_chars(w);
  if (halant_before_reph) w = check_halant_ref_special(w);
  box.SetSelText(w);
}

}  // namespace sarovik
