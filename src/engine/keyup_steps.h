// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_fields.h"
#include "engine/text_box.h"

namespace sarovik {

// Inserts the pending second glyph of the last translated key at the caret, at most once.
void insert_pending_glyph(EngineFields& f, TextBox& box);

// Rewrites the last five glyphs before the caret (fewer at the start of the text) through the
// substitution table, and moves the reph when the window held a halant directly before it.
void check_keyup(TextBox& box);

}  // namespace sarovik
