#include <benchmark/benchmark.h>

#include "engine/text_box_model.h"
#include "stats/counters.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

constexpr std::size_t kSize = 100 * kMB;

const std::string& Text() {
  static const std::string text = SampleText(kSize);
  return text;
}

const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

const std::string& TextFile() {
  static const std::string path = Folder().WriteFile("text-100MB.txt", Text());
  return path;
}

TextBoxModel& Box() {
  static TextBoxModel box(Text());
  return box;
}

// The counters as the commands run them: each reads the whole text from the box.
template <std::string (*Counter)(TextBox&)>
void BM_Counter(benchmark::State& state) {
  TextBoxModel& box = Box();
  for (auto _ : state) benchmark::DoNotOptimize(Counter(box));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

std::string Lines(TextBox& box) {
  return CountLines(box);
}
std::string Sentences(TextBox& box) {
  return CountSentences(box);
}

void BM_WordsInWithoutCopy(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) benchmark::DoNotOptimize(WordsIn(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

void BM_wc_w(benchmark::State& state) {
  const std::string command = "wc -w '" + TextFile() + "' > /dev/null";
  for (auto _ : state) RunCommand(command);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

BENCHMARK(BM_Counter<CountWords>)->Name("CountWords/100MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Counter<CountCharacters>)
    ->Name("CountCharacters/100MB")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Counter<Lines>)->Name("CountLines/100MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Counter<Sentences>)->Name("CountSentences/100MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordsInWithoutCopy)->Name("WordsIn(no copy)/100MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_wc_w)
    ->Name("wc -w/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
}  // namespace sarovik::bench

BENCHMARK_MAIN();
