// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <string>

#include "support/private_xvfb.h"

// These tests need real X11 key events: the program runs on its own Xvfb server, which it
// starts on a free display and stops at the end.
int main(int argc, char** argv) {
  pid_t xvfb = 0;
  const int display = sarovik::testing::StartXvfb(xvfb);
  if (display < 0) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  qputenv("DISPLAY", QByteArray::fromStdString(":" + std::to_string(display)));
  qputenv("QT_QPA_PLATFORM", "xcb");
  int result = 1;
  {
    // Settings and recovery files go to the test folders, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  sarovik::testing::StopProgram(xvfb);
  return result;
}
