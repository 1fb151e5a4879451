// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sarovik {

// Window layouts are given in twips; the screen has 15 of them to a pixel.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace sarovik
