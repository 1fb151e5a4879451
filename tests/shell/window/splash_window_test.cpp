// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/window/splash_window.h"

namespace sarovik {
namespace {

// Checks the splash countdown: five calls each add one to ticks and return false; the sixth
// returns true, leaving ticks at 5.
TEST(SplashTimer, MainWindowOpensAtTheSixthTick) {
  std::int16_t ticks = 0;
  for (int tick = 1; tick <= 5; ++tick) {
    EXPECT_FALSE(Timer1_Timer(ticks)) << "tick " << tick;
    EXPECT_EQ(ticks, tick);
  }
  EXPECT_TRUE(Timer1_Timer(ticks));
  EXPECT_EQ(ticks, 5);
}

}  // namespace
}  // namespace sarovik
