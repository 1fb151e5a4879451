// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace sarovik {

// The splash window: its size and picture (twips) and its one timer.
inline constexpr int kSplashClientWidth = 5370;
inline constexpr int kSplashClientHeight = 4305;
inline constexpr int kSplashImageWidth = 5400;
inline constexpr int kSplashImageHeight = 4230;
inline constexpr int kSplashTimerInterval = 1000;  // milliseconds

// Timer1_Timer of the splash window, run at every tick: counts the ticks and tells, at the
// sixth, that the main window is to be shown and the splash window closed.
bool Timer1_Timer(std::int16_t& TimerTicks);

}  // namespace sarovik
