// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_fields.h"
#include "engine/text_box.h"

namespace sarovik {

// Opens the special-characters picker (Normal mode, "z" typed twice).
class PickerWindow {
 public:
  virtual ~PickerWindow() = default;
  virtual void Show() = 0;
};

// The three key handlers of the document box. Key codes are Windows virtual-key codes; in
// shift the bit of value 2 means Ctrl is held. Unless f.classic_keys is set, a key-down runs
// the key-up steps still due for the key pressed before it.
void txtMain_KeyDown(EngineFields& f, TextBox& box, int key_code, int shift);
// Returns the character code the box is to insert in place of char_code. picker may be null.
int txtMain_KeyPress(EngineFields& f, int char_code, PickerWindow* picker);
void txtMain_KeyUp(EngineFields& f, TextBox& box, int key_code, int shift);

// What the box does with the code a key press left: 8 deletes the selection, or one character,
// or the pair 13, 10 when it stands before the caret; 13 inserts 13, 10; other codes replace the
// selection with themselves.
void InsertTypedCode(TextBox& box, int code);

void mnuInscript_Click(EngineFields& f);
void mnuNormal_Click(EngineFields& f);

}  // namespace sarovik
