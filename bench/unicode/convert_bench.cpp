// SPDX-License-Identifier: GPL-3.0-or-later
// Both directions of the Kruti Dev conversion on 10 MB of real sentences (the test corpus of
// Hindi, Marathi, Sanskrit and Nepali, repeated), reported as bytes of input per second.

#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"

namespace {

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

std::string Corpus() {
  std::string text;
  for (const char* name : {"hindi.txt", "marathi.txt", "sanskrit.txt", "nepali.txt"}) {
    std::ifstream in(std::string(SAROVIK_SOURCE_DIR) + "/tests/unicode/corpus/" + name);
    for (std::string line; std::getline(in, line);) text += line + "\r\n";
  }
  return text;
}

std::string RepeatedTo(const std::string& unit, std::size_t size) {
  std::string text;
  text.reserve(size + unit.size());
  while (text.size() < size) text += unit;
  return text;
}

void BM_UnicodeToKruti(benchmark::State& state) {
  const std::string unicode = RepeatedTo(Corpus(), kTenMegabytes);
  for (auto _ : state) benchmark::DoNotOptimize(sarovik::UnicodeToKruti(unicode));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * unicode.size()));
}
BENCHMARK(BM_UnicodeToKruti)->Unit(benchmark::kMillisecond);

void BM_KrutiToUnicode(benchmark::State& state) {
  const std::string glyphs = RepeatedTo(sarovik::UnicodeToKruti(Corpus()), kTenMegabytes);
  for (auto _ : state) benchmark::DoNotOptimize(sarovik::KrutiToUnicode(glyphs));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * glyphs.size()));
}
BENCHMARK(BM_KrutiToUnicode)->Unit(benchmark::kMillisecond);

// One line at the end of a 10 MB text, as the live view converts it after a key.
void BM_KrutiToUnicodeOneLine(benchmark::State& state) {
  const std::string glyphs = RepeatedTo(sarovik::UnicodeToKruti(Corpus()), kTenMegabytes);
  const std::size_t start = glyphs.rfind('\n', glyphs.size() - 2) + 1;
  const std::string_view line = std::string_view(glyphs).substr(start);
  for (auto _ : state) benchmark::DoNotOptimize(sarovik::KrutiToUnicode(line));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_KrutiToUnicodeOneLine);

}  // namespace

BENCHMARK_MAIN();
