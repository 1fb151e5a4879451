// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace sarovik {

// No key: the value of a key code field that names none.
inline constexpr int kNoKey = -1;

// The main window's fields that the keyboard engine reads and writes. The window's whole
// state (app/app_state.h) extends this struct, so the engine sees only what it owns.
struct EngineFields {
  std::string keyboard = "Inscript";  // "Inscript" or "Normal"
  bool textboxused = false;
  bool Control_key_pressed = false;
  bool IsCharz = false;
  std::uint8_t spl_case = 0;  // pending second glyph; 0 means none is pending
  bool keyboard_generated_character = false;
  // The classic key handling: the classic key table, and the key-up steps run at every key-up
  // as it comes, so that overlapping keys can change the text. Otherwise every key types its
  // character where the font has one, and each key press's key-up steps run once, at its own
  // release or at the next key-down, whichever comes first.
  bool classic_keys = false;
  // The key whose key-up steps are still to run (default handling); kNoKey when none is.
  int key_up_due = kNoKey;
};

inline constexpr const char* kModeInscript = "Inscript";
inline constexpr const char* kModeNormal = "Normal";

}  // namespace sarovik
