// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the sarovik-type binary on a 1 MB stream of keys, process start included.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// Writes the key stream to a temporary file once, then times a shell that feeds it to the binary,
// so shell start counts too.
void BM_SarovikType1MB(benchmark::State& state) {
  constexpr std::string_view kKeys = "kdjf mdkf jdKf lkFk Hkkjr ds fy, A\n";
  constexpr std::size_t kSize = 1 << 20;
  std::string keys;
  while (keys.size() < kSize) keys += kKeys;
  // Cuts the last repeat short: 35-byte lines leave 11 bytes over in 1048576.
  keys.resize(kSize);
  const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                      ("sarovik_type_bench_" + std::to_string(getpid()) + ".keys");
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the command reads it.
  std::ofstream(input, std::ios::binary) << keys;
  const std::string command =
      SAROVIK_BINARY_DIR "/bin/sarovik-type < " + input.string() + " > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      // Leaves by break, not return, so that the input file is still removed.
      state.SkipWithError("sarovik-type failed");
      break;
    }
  }
  std::filesystem::remove(input);
  state.SetItemsProcessed(state.iterations() * kSize);
  state.SetBytesProcessed(state.iterations() * kSize);
}

// Real time, because the work happens in a child process that this process's CPU time leaves out.
BENCHMARK(BM_SarovikType1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
