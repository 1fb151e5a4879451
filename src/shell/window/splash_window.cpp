// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/splash_window.h"

namespace sarovik {

// Counting from 0, five calls return false and the sixth returns true.
bool Timer1_Timer(std::int16_t& TimerTicks) {
  if (TimerTicks != 5) {
    ++TimerTicks;
    return false;
  }
  return true;
}

}  // namespace sarovik
