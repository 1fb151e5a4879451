// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace sarovik::bench {

// Seconds that f takes.
template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Runs a program (no shell between) with its output sent to output_path and its messages to
// messages_path; a failing program aborts the benchmark, since its figures would mean nothing.
// Returns the seconds it took.
inline double RunProcess(const std::vector<std::string>& argv, const std::string& output_path,
                         const std::string& messages_path = "/dev/null") {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, messages_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  int status = 0;
  const double seconds = Seconds([&] {
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "command failed: %s\n", argv[0].c_str());
      std::abort();
    }
  });
  posix_spawn_file_actions_destroy(&actions);
  return seconds;
}

// Our operation and the peer's, timed in alternating runs, one pair per iteration of a benchmark
// with manual time; at the end the peer's median and the ratio of the medians stand beside ours.
class SideBySide {
 public:
  SideBySide(benchmark::State& state, std::string peer) : state_(state), peer_(std::move(peer)) {}
  ~SideBySide() {
    const double ours = Median(ours_);
    const double peer = Median(peers_);
    state_.counters[peer_ + "_ms"] = peer * 1e3;
    state_.counters["ratio"] = peer > 0 ? ours / peer : 0;
  }
  SideBySide(const SideBySide&) = delete;
  SideBySide& operator=(const SideBySide&) = delete;

  template <class F>
  void Ours(F&& f) {
    Record(Seconds(f));
  }
  void Record(double seconds) {
    ours_.push_back(seconds);
    state_.SetIterationTime(seconds);
  }
  template <class F>
  void Peer(F&& f) {
    RecordPeer(Seconds(f));
  }
  void RecordPeer(double seconds) { peers_.push_back(seconds); }

 private:
  benchmark::State& state_;
  std::string peer_;
  std::vector<double> ours_, peers_;
};

}  // namespace sarovik::bench
