// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's start, from the process's start to the first paint of the main window's
// document box (the splash window's one-second ticks cut to one millisecond), beside the
// smallest Qt editor shown the same way; in alternating runs, with the resident memory of each
// at that moment. Offscreen always; on the X server of DISPLAY as well when one is given.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/side_by_side.h"

namespace sarovik::bench {
namespace {

struct FirstFrame {
  double seconds = 0;
  double peak_bytes = 0;
  double resident_bytes = 0;
};

// A fresh home for the runs, so that no settings or recovery file of the user's is read; it
// goes when the benchmark ends.
class FreshHome {
 public:
  FreshHome() : path_((std::filesystem::temp_directory_path() / "sarovik-start-XXXXXX").string()) {
    if (::mkdtemp(path_.data()) == nullptr) std::abort();
  }
  ~FreshHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const std::string& Home() {
  static const FreshHome home;
  return home.Path();
}

std::vector<std::string> Environment(const std::string& platform) {
  constexpr std::array<std::string_view, 4> kReplaced = {
      "QT_QPA_PLATFORM=", "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME="};
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry = *e;
    if (std::none_of(kReplaced.begin(), kReplaced.end(),
                     [&](std::string_view name) { return entry.starts_with(name); }))
      env.emplace_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=" + platform);
  env.push_back("HOME=" + Home());
  env.push_back("XDG_CONFIG_HOME=" + Home() + "/config");
  env.push_back("XDG_DATA_HOME=" + Home() + "/data");
  return env;
}

// Starts the probe and reads its report line; a probe that fails aborts the benchmark.
FirstFrame Run(const std::string& program, const std::string& platform) {
  int out[2];
  if (::pipe(out) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env = Environment(platform);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  FirstFrame frame;
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) std::abort();
  ::close(out[1]);
  FILE* report = ::fdopen(out[0], "r");
  long long peak = 0, resident = 0;
  const bool read = std::fscanf(report, "first_paint %lld %lld", &peak, &resident) == 2;
  frame.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fclose(report);
  int status = 0;
  ::waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s on %s gave no first paint\n", program.c_str(), platform.c_str());
    std::abort();
  }
  frame.peak_bytes = static_cast<double>(peak);
  frame.resident_bytes = static_cast<double>(resident);
  return frame;
}

std::string Probe(const char* name) {
  return std::string(SAROVIK_BINARY_DIR) + "/bin/" + name;
}

void BM_FirstWindow(benchmark::State& state, const std::string& platform) {
  if (platform != "offscreen" && std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY");
    return;
  }
  const std::string ours = Probe("program_start_probe");
  const std::string bare = Probe("bare_editor_probe");
  // The first pair fills the caches (fonts, the file system) for both.
  Run(ours, platform);
  Run(bare, platform);
  std::vector<double> peaks, bare_peaks, residents, bare_residents;
  {
    SideBySide side(state, "bare_editor");
    for (auto _ : state) {
      const FirstFrame a = Run(ours, platform);
      const FirstFrame b = Run(bare, platform);
      side.Record(a.seconds);
      side.RecordPeer(b.seconds);
      peaks.push_back(a.peak_bytes);
      bare_peaks.push_back(b.peak_bytes);
      residents.push_back(a.resident_bytes);
      bare_residents.push_back(b.resident_bytes);
    }
  }
  constexpr double kMiB = 1024.0 * 1024.0;
  const double peak = Median(peaks), bare_peak = Median(bare_peaks);
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["bare_peak_MiB"] = bare_peak / kMiB;
  state.counters["peak_ratio"] = peak / bare_peak;
  state.counters["rss_MiB"] = Median(residents) / kMiB;
  state.counters["bare_rss_MiB"] = Median(bare_residents) / kMiB;
}

BENCHMARK_CAPTURE(BM_FirstWindow, offscreen, std::string("offscreen"))
    ->Name("first window vs bare editor/offscreen")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);
BENCHMARK_CAPTURE(BM_FirstWindow, xcb, std::string("xcb"))
    ->Name("first window vs bare editor/xcb")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);

}  // namespace
}  // namespace sarovik::bench

BENCHMARK_MAIN();
