// SPDX-License-Identifier: GPL-3.0-or-later
// Both directions of the Kruti Dev conversion on 10 MB of real sentences (the test corpus of
// Hindi, Marathi, Sanskrit and Nepali, repeated), reported as bytes of input per second.

#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "support/unicode_corpus.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"

namespace {

using sarovik::bench::Corpus;
using sarovik::bench::RepeatedTo;

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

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
