// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <string>

#include "support/private_xvfb.h"

using sarovik::testing::SpawnProgram;
using sarovik::testing::StopProgram;

// These tests need what a user has: an X server and a window manager (openbox) that draws
// close boxes, gives the focus and turns a click on a close box into a close request. The
// program starts its own Xvfb on a free display and openbox on it, and stops both at the end.
int main(int argc, char** argv) {
  pid_t xvfb = 0;
  const int display = sarovik::testing::StartXvfb(xvfb);
  if (display < 0) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  const std::string name = ":" + std::to_string(display);
  setenv("DISPLAY", name.c_str(), 1);
  const char* openbox_args[] = {"/usr/bin/openbox", "--sm-disable", nullptr};
  const pid_t openbox = SpawnProgram(openbox_args);
  // openbox needs a moment to take over the screen before windows are mapped.
  QThread::msleep(1000);
  qputenv("QT_QPA_PLATFORM", "xcb");
  int result = 1;
  {
    // Settings and recovery files go to the test folders, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sarovik"));
    QApplication::setApplicationName(QStringLiteral("Sarovik"));
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  StopProgram(openbox);
  StopProgram(xvfb);
  return result;
}
