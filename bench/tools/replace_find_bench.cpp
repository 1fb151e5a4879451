#include <benchmark/benchmark.h>

#include "app/app_state.h"
#include "engine/text_box_model.h"
#include "support/scripted_dialogs.h"
#include "tools/find_window_logic.h"
#include "tools/glyph_search.h"
#include "tools/replace_all.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

// Replace All of a two-glyph pattern, through the box as the command does it: read the text,
// replace in one pass, assign the result.
void BM_ReplaceAll(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMB;
  const std::string text = SampleText(size);
  AppState app;
  TextBoxModel box;
  for (auto _ : state) {
    state.PauseTiming();
    box.SetText(text);
    state.ResumeTiming();
    cmdreplaceall_Click(app, box, "ab", "xyz");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["replaced"] = static_cast<double>(ReplaceAllGlyphs(text, "ab", "xyz").replaced);
}

void BM_Sed(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMB;
  const std::string in = Folder().WriteFile("sed-" + std::to_string(size), SampleText(size));
  const std::string command = "sed 's/ab/xyz/g' '" + in + "' > '" + in + ".out'";
  for (auto _ : state) RunCommand(command);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// Find Next from the start of 100 MB to the only match, at the very end.
void BM_FindNextToTheEnd(benchmark::State& state) {
  const std::size_t size = 100 * kMB;
  std::string text = SampleText(size);
  text.replace(size - 7, 7, "\x01match\x02");
  TextBoxModel box(text);
  testing::ScriptedDialogs dialogs;
  FindWindowLogic find(box, dialogs);
  for (auto _ : state) {
    find.Form_Load();
    find.txtfind = "\x01match\x02";
    find.cmdfind_Click();
    if (box.SelStart() != size - 7) state.SkipWithError("match not found");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_FindGlyphsNoCopy(benchmark::State& state) {
  const std::size_t size = 100 * kMB;
  std::string text = SampleText(size);
  text.replace(size - 2, 2, "ZZ");
  for (auto _ : state) benchmark::DoNotOptimize(FindGlyphs(text, "\x01match\x02"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

BENCHMARK(BM_ReplaceAll)
    ->Name("ReplaceAll ab->xyz")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sed)
    ->Name("sed s/ab/xyz/g")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_FindNextToTheEnd)->Name("Find Next to the end/100MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindGlyphsNoCopy)
    ->Name("FindGlyphs(no copy, no match)/100MB")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sarovik::bench

BENCHMARK_MAIN();
