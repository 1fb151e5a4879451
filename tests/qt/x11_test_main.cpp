// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <string>

extern char** environ;

// These tests need real X11 key events: the program runs on its own Xvfb server, which it
// starts on a free display and stops at the end.
int main(int argc, char** argv) {
  int display = 91;
  while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
         QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
    ++display;
  const std::string name = ":" + std::to_string(display);
  const char* args[] = {"/usr/bin/Xvfb", name.c_str(), "-screen", "0",
                        "1024x768x24",   "-nolisten",  "tcp",     nullptr};
  pid_t xvfb = 0;
  if (posix_spawn(&xvfb, args[0], nullptr, nullptr, const_cast<char**>(args), environ) != 0) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); ++i)
    QThread::msleep(50);
  qputenv("DISPLAY", QByteArray::fromStdString(name));
  qputenv("QT_QPA_PLATFORM", "xcb");
  int result = 1;
  {
    // Settings and recovery files go to the test folders, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  return result;
}
