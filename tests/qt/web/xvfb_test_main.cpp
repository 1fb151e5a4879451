// SPDX-License-Identifier: GPL-3.0-or-later
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>
#include <string>

extern char** environ;

namespace {

// Starts Xvfb on a display number it chooses itself and returns that number, or -1.
int StartXvfb(pid_t& pid) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  const char* argv[] = {"/usr/bin/Xvfb", "-displayfd", "3",   "-screen", "0",
                        "1024x768x24",   "-nolisten",  "tcp", nullptr};
  const int spawned =
      posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (spawned == 0 && poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(fds[0]);
  return number.empty() ? -1 : std::stoi(number);
}

}  // namespace

// The open service needs a platform that opens addresses, which the offscreen one does not:
// these tests run on the X11 platform, on an Xvfb server of their own.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  pid_t xvfb = -1;
  const int display = StartXvfb(xvfb);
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
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  return result;
}
