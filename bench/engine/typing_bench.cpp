// SPDX-License-Identifier: GPL-3.0-or-later
// One key (down, press, up) through the engine on the in-memory box, at the end of texts of
// growing size and in the middle of the largest, with the default and the classic key
// handling. Every 256 keys the glyphs typed are removed again outside the timing, so the text
// keeps its size.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/key_script.h"
#include "engine/text_box_model.h"

namespace {

constexpr std::size_t kBatch = 256;

// A document of n glyphs of typed-looking text: words and line breaks.
std::string Document(std::size_t n) {
  constexpr std::string_view kLine = "fd~ d~Z dk [k ,d fdZ fdrkc gS A\r\n";
  std::string s;
  s.reserve(n + kLine.size());
  while (s.size() < n) s += kLine;
  s.resize(n);
  return s;
}

void TypeKeys(benchmark::State& state, std::string_view keys) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const bool middle = state.range(1) != 0;
  const bool classic = state.range(2) != 0;
  sarovik::TextBoxModel box(Document(size));
  const std::size_t caret = middle ? size / 2 : size;
  box.SetSelStart(caret);
  sarovik::EngineFields f;
  f.classic_keys = classic;
  std::size_t typed = 0, next = 0;
  for (auto _ : state) {
    sarovik::TypeByte(f, box, static_cast<unsigned char>(keys[next]), nullptr);
    next = next + 1 == keys.size() ? 0 : next + 1;
    if (++typed == kBatch) {
      state.PauseTiming();
      const std::size_t end = box.SelStart();
      box.SetSelStart(caret);
      box.SetSelLength(end - caret);
      box.SetSelText({});
      typed = 0;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_KeyK(benchmark::State& state) {
  TypeKeys(state, "k");
}
void BM_KeysOfWords(benchmark::State& state) {
  TypeKeys(state, "kdjf mdkf jdKf lkFk ");
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int classic : {0, 1})
    b->Args({0, 0, classic})
        ->Args({1 << 20, 0, classic})
        ->Args({10 << 20, 0, classic})
        ->Args({10 << 20, 1, classic});
  b->ArgNames({"size", "middle", "classic"});
}

BENCHMARK(BM_KeyK)->Apply(Sizes);
BENCHMARK(BM_KeysOfWords)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
