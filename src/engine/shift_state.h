// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sarovik {

// Bits of the shift state that the key handlers receive.
inline constexpr int kShiftBit = 1;
inline constexpr int kCtrlBit = 2;
inline constexpr int kAltBit = 4;

}  // namespace sarovik
