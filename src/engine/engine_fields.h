#pragma once

#include <cstdint>
#include <string>

namespace sarovik {

// The main window's fields that the keyboard engine reads and writes. The window's whole
// state (app/app_state.h) extends this struct, so the engine sees only what it owns.
struct EngineFields {
  std::string keyboard = "Inscript";  // "Inscript" or "Normal"
  bool textboxused = false;
  bool Control_key_pressed = false;
  bool IsCharz = false;
  std::uint8_t spl_case = 0;  // pending second glyph; 0 means none is pending
  bool keyboard_generated_character = false;
};

inline constexpr const char* kModeInscript = "Inscript";
inline constexpr const char* kModeNormal = "Normal";

}  // namespace sarovik
