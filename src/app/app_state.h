// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/engine_fields.h"

namespace sarovik {

// The main window's fields, with the values they have after the window has loaded.
struct AppState : EngineFields {
  std::string FontUsed = "Kruti Dev 010";
  bool NewFile = true;
  std::string NameofFile;
  std::string memory_box;
};

}  // namespace sarovik
