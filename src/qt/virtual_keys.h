// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engine/shift_state.h"

class QKeyEvent;

namespace sarovik {

// The Windows virtual-key code of the key an event is about; 0 for a key that has none. The
// code names the physical key, not the character: "#" is the 3 key (51), "|" and "\" are both
// 220, so a release that arrives after Shift went up gives the code of its press. On X11 and
// Wayland the typing keys are read from the event's scan code, which does not change with the
// shift state; every other key, and every event without a scan code, from the Qt key.
int VirtualKeyCode(const QKeyEvent& event);

// The shift state of an event: Shift 1, Ctrl 2, Alt 4. A modifier key counts as held in its
// own press and as up in its own release.
int ShiftState(const QKeyEvent& event);

// The character code a key press reports to the key-press handler: 8 for Backspace, 9 for Tab,
// 13 for Enter, or the glyph code of the typed character; nothing for a key that types no
// character, or one with no glyph code.
std::optional<int> CharacterCode(const QKeyEvent& event);

}  // namespace sarovik
