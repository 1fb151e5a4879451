// SPDX-License-Identifier: GPL-3.0-or-later
// sarovik-convert on 100 MB, whole process, side by side with iconv on the same bytes: Kruti Dev
// to Unicode beside `iconv -f cp1252 -t utf-8`, Unicode to Kruti Dev beside `iconv -f utf-8 -t
// utf-16le`. Each iteration runs both, one after the other; the time is ours, iconv's median
// and the ratio of the medians are printed beside it.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/unicode_corpus.h"
#include "tools/sample_text.h"
#include "unicode/unicode_to_kruti.h"

namespace sarovik::bench {
namespace {

constexpr std::size_t kSize = 100 * kMB;

const std::string& GlyphFile() {
  static const std::string path =
      Folder().WriteFile("glyphs.svk", RepeatedTo(UnicodeToKruti(Corpus()), kSize));
  return path;
}

const std::string& UnicodeFile() {
  static const std::string path = Folder().WriteFile("unicode.txt", RepeatedTo(Corpus(), kSize));
  return path;
}

double Seconds(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  RunCommand(command);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void SideBySide(benchmark::State& state, const std::string& ours, const std::string& iconv,
                std::size_t bytes) {
  std::vector<double> our_times, iconv_times;
  for (auto _ : state) {
    our_times.push_back(Seconds(ours));
    iconv_times.push_back(Seconds(iconv));
    state.SetIterationTime(our_times.back());
  }
  const double our_median = Median(our_times), iconv_median = Median(iconv_times);
  state.counters["ours_ms"] = our_median * 1e3;
  state.counters["iconv_ms"] = iconv_median * 1e3;
  state.counters["ratio"] = our_median / iconv_median;
  state.counters["ours_MB/s"] = static_cast<double>(bytes) / 1e6 / our_median;
  state.counters["iconv_MB/s"] = static_cast<double>(bytes) / 1e6 / iconv_median;
}

const std::string kConvert = "'" SAROVIK_BINARY_DIR "/bin/sarovik-convert'";

void BM_KrutiToUnicode(benchmark::State& state) {
  const std::string& source = GlyphFile();
  SideBySide(state, kConvert + " unicode '" + source + "' '" + Folder().File("ours.txt") + "'",
             "iconv -f cp1252 -t utf-8 '" + source + "' > '" + Folder().File("iconv.txt") + "'",
             kSize);
}

void BM_UnicodeToKruti(benchmark::State& state) {
  const std::string& source = UnicodeFile();
  SideBySide(state, kConvert + " kruti '" + source + "' '" + Folder().File("ours.svk") + "'",
             "iconv -f utf-8 -t utf-16le '" + source + "' > '" + Folder().File("iconv.u16") + "'",
             kSize);
}

BENCHMARK(BM_KrutiToUnicode)
    ->Name("sarovik-convert unicode vs iconv cp1252 to utf-8/100MB")
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnicodeToKruti)
    ->Name("sarovik-convert kruti vs iconv utf-8 to utf-16le/100MB")
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sarovik::bench

BENCHMARK_MAIN();
