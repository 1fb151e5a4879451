// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_fields.h"
#include "engine/key_pipeline.h"
#include "engine/text_box.h"

namespace sarovik {

// One event of a key script: what the document box receives from the keyboard, or one of
// the two mode commands.
struct KeyEvent {
  enum class Kind { Down, Press, Up, ModeInscript, ModeNormal };
  Kind kind;
  int code = 0;   // virtual-key code (Down, Up) or character code (Press)
  int shift = 0;  // shift state (Down, Up)
};

// Runs one event the way the box does: a key press goes through the key-press handler, and the
// box then inserts the code the handler returned.
void ApplyKeyEvent(EngineFields& f, TextBox& box, const KeyEvent& e, PickerWindow* picker);

// Types byte as one key of a US keyboard, pressed and released: key-down with its virtual-key
// code and shift state 0, key-press with its character code, key-up.
void TypeByte(EngineFields& f, TextBox& box, unsigned char byte, PickerWindow* picker);
void TypeBytes(EngineFields& f, TextBox& box, std::string_view bytes, PickerWindow* picker);

// A script of events, one a line: "down VK SHIFT", "press CODE", "up VK SHIFT" (decimal),
// "mode inscript", "mode normal". Words are separated by spaces or tabs; blank lines are
// skipped, and a line may end in a carriage return. Key codes are 0 to 255, shift states 0 to
// 7, character codes 0 to 65535.
struct KeyScript {
  std::vector<KeyEvent> events;
  std::size_t bad_line = 0;  // 1-based number of the first malformed line; 0 when none
  std::string error;         // what is wrong, and the line quoted (at most 80 bytes, escaped)
};
KeyScript ParseKeyScript(std::string_view script);

}  // namespace sarovik
