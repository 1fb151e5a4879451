// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>
#include <string>

#include "support/private_xvfb.h"

// The open service needs a platform that opens addresses, which the offscreen one does not:
// these tests run on the X11 platform, on an Xvfb server of their own.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  pid_t xvfb = -1;
  const int display = sarovik::testing::StartXvfb(xvfb);
  if (display < 0) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  qputenv("DISPLAY", (":" + std::to_string(display)).c_str());
  qputenv("QT_QPA_PLATFORM", "xcb");
  int result;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  sarovik::testing::StopProgram(xvfb);
  return result;
}
