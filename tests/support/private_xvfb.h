// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace sarovik::testing {

// Starts a program with its arguments (argv[0] a full path); 0 when it could not be started.
inline pid_t SpawnProgram(const char* const* argv) {
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
    return 0;
  return pid;
}

inline void StopProgram(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// Starts Xvfb with one 1024x768 screen on a display number it chooses itself and returns that
// number, or -1. Test programs run side by side, so a number picked by looking at the lock files
// could be taken by two of them at once; Xvfb's own choice (-displayfd) cannot.
inline int StartXvfb(pid_t& pid) {
  pid = 0;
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
  if (spawned != 0) pid = 0;
  return number.empty() ? -1 : std::stoi(number);
}

}  // namespace sarovik::testing
