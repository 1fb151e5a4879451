// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Starts a program with posix_spawn and ties its life to an object. The constructor builds
// null-terminated argument and environment arrays and throws when the start fails. Stop, which the
// destructor also calls, sets pid_ to -1 once it has waited for the child, so a second call does
// nothing.
extern char** environ;

namespace sarovik::testing {

// A program started by a test and stopped (SIGTERM, then SIGKILL) when the object goes.
class ChildProcess {
 public:
  // extra_env entries ("NAME=value") come before the inherited environment, so they win.
  ChildProcess(const std::vector<std::string>& argv,
               const std::vector<std::string>& extra_env = {}) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env;
    for (const auto& e : extra_env) env.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(nullptr);
    // args[0] is taken as a path, without a search through PATH, so argv must hold at least the
    // program.
    if (posix_spawn(&pid_, args[0], nullptr, nullptr, args.data(), env.data()) != 0)
      throw std::runtime_error("cannot start " + argv[0]);
  }
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // 50 polls 100 ms apart give the child about 5 seconds before SIGKILL.
    for (int i = 0; i < 50; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

}  // namespace sarovik::testing
