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

namespace {

pid_t Spawn(const char* const* args) {
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, const_cast<char**>(args), environ) != 0)
    return 0;
  return pid;
}

void Stop(pid_t pid) {
  if (pid == 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

// These tests need what a user has: an X server and a window manager (openbox) that draws
// close boxes, gives the focus and turns a click on a close box into a close request. The
// program starts its own Xvfb on a free display and openbox on it, and stops both at the end.
int main(int argc, char** argv) {
  int display = 91;
  while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
         QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
    ++display;
  const std::string name = ":" + std::to_string(display);
  const char* xvfb_args[] = {"/usr/bin/Xvfb", name.c_str(), "-screen", "0",
                             "1024x768x24",   "-nolisten",  "tcp",     nullptr};
  const pid_t xvfb = Spawn(xvfb_args);
  if (xvfb == 0) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); ++i)
    QThread::msleep(50);
  setenv("DISPLAY", name.c_str(), 1);
  const char* openbox_args[] = {"/usr/bin/openbox", "--sm-disable", nullptr};
  const pid_t openbox = Spawn(openbox_args);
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
  Stop(openbox);
  Stop(xvfb);
  return result;
}
