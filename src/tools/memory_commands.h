// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app_state.h"
#include "engine/text_box.h"

namespace sarovik {

// The "&Memory" menu: memory_box gathers whole documents, joined by line breaks.
void mnuAddMemory_Click(AppState& state, const TextBox& txtMain);
void mnuAppendMemory_Click(AppState& state, const TextBox& txtMain);
// Adds the memory behind the document; marks the document as changed when its text changes.
void mnuPasteFromMemory_Click(AppState& state, TextBox& txtMain);
void mnuEmptyMemory_Click(AppState& state);

}  // namespace sarovik
