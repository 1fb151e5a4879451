// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/temporary_cleanup.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace sarovik {

namespace {

// A fixed table of plain pointers: the signal handler may only read memory and call
// async-signal-safe functions. A program writes few files at a time.
std::array<std::atomic<const char*>, 16> registered{};

extern "C" void RemoveAndRaise(int signal_number) {
  for (auto& slot : registered)
    if (const char* path = slot.load()) ::unlink(path);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void RegisterTemporary(const char* path) {
  for (auto& slot : registered) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, path)) return;
  }
}

void WithdrawTemporary(const char* path) {
  for (auto& slot : registered) {
    const char* expected = path;
    if (slot.compare_exchange_strong(expected, nullptr)) return;
  }
}

void RemoveTemporariesOnSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveAndRaise;
  sigemptyset(&action.sa_mask);
  // A signal the program was started to ignore (nohup, a background job) stays ignored.
  for (int signal_number : {SIGINT, SIGTERM}) {
    struct sigaction old {};
    if (sigaction(signal_number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace sarovik
