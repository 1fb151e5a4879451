// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "app/app_state.h"
#include "engine/glyph_search.h"
#include "engine/text_box_model.h"
#include "support/scripted_dialogs.h"
#include "support/side_by_side.h"
#include "tools/find_window_logic.h"
#include "tools/replace_all.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

std::string PassProgram() {
  return std::string(SAROVIK_BINARY_DIR) + "/bin/document_pass";
}

// Replace All of a two-glyph pattern, through the box as the command does it, beside
// sed 's/ab/xyz/g' on the same text as a file (whole process, in alternating runs).
void BM_ReplaceAll(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMB;
  const std::string text = SampleText(size);
  const std::string in = Folder().WriteFile("sed-" + std::to_string(size), text);
  AppState app;
  TextBoxModel box;
  SideBySide side(state, "sed");
  for (auto _ : state) {
    box.SetText(text);
    side.Ours([&] { cmdreplaceall_Click(app, box, "ab", "xyz"); });
    side.RecordPeer(RunProcess({"sed", "s/ab/xyz/g", in}, in + ".out"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["replaced"] = static_cast<double>(ReplaceAllGlyphs(text, "ab", "xyz").replaced);
}

// Open, Replace All and Save as one whole process, beside sed from file to file.
void BM_ReplaceAllProcess(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMB;
  const std::string in = Folder().WriteFile("sed-" + std::to_string(size), SampleText(size));
  SideBySide side(state, "sed");
  for (auto _ : state) {
    side.Record(RunProcess({PassProgram(), "replace", in, "ab", "xyz", in + ".svk"}, "/dev/null"));
    side.RecordPeer(RunProcess({"sed", "s/ab/xyz/g", in}, in + ".out"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// Markers for the only match, at the very end: one whose first code the text never holds
// (memchr leaps to it), one that starts with the commonest glyph (every few characters a near
// miss).
constexpr const char* kMarkers[] = {"\x01match\x02", "dkf@#"};

struct MarkedText {
  std::string text;
  std::string path;
};

const MarkedText& Marked(std::size_t marker) {
  static MarkedText texts[std::size(kMarkers)];
  MarkedText& t = texts[marker];
  if (t.text.empty()) {
    const std::string what = kMarkers[marker];
    t.text = SampleText(100 * kMB);
    t.text.replace(t.text.size() - what.size(), what.size(), what);
    t.path = Folder().WriteFile("marked-" + std::to_string(marker) + ".svk", t.text);
  }
  return t;
}

// Find Next from the start of 100 MB to the only match, at the very end, beside grep -c for the
// same text on the file (whole process, in alternating runs).
void BM_FindNextToTheEnd(benchmark::State& state) {
  const std::size_t marker = static_cast<std::size_t>(state.range(0));
  const MarkedText& t = Marked(marker);
  TextBoxModel box(t.text);
  testing::ScriptedDialogs dialogs;
  FindWindowLogic find(box, dialogs);
  SideBySide side(state, "grep_cF");
  for (auto _ : state) {
    side.Ours([&] {
      find.Form_Load();
      find.txtfind = kMarkers[marker];
      find.cmdfind_Click();
    });
    if (box.SelStart() != t.text.size() - find.txtfind.size()) state.SkipWithError("no match");
    side.RecordPeer(RunProcess({"grep", "-cF", kMarkers[marker], t.path}, "/dev/null"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.text.size()));
}

// The same as whole processes: Open and one Find beside grep -c.
void BM_FindProcess(benchmark::State& state) {
  const std::size_t marker = static_cast<std::size_t>(state.range(0));
  const MarkedText& t = Marked(marker);
  SideBySide side(state, "grep_cF");
  for (auto _ : state) {
    side.Record(RunProcess({PassProgram(), "find", t.path, kMarkers[marker]}, "/dev/null"));
    side.RecordPeer(RunProcess({"grep", "-cF", kMarkers[marker], t.path}, "/dev/null"));
  }
}

void BM_FindGlyphsNoCopy(benchmark::State& state) {
  const std::size_t size = 100 * kMB;
  std::string text = SampleText(size);
  text.replace(size - 2, 2, "ZZ");
  for (auto _ : state) benchmark::DoNotOptimize(FindGlyphs(text, "\x01match\x02"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

BENCHMARK(BM_ReplaceAll)
    ->Name("ReplaceAll ab->xyz vs sed")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_ReplaceAllProcess)
    ->Name("Open+ReplaceAll+Save process vs sed")
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_FindNextToTheEnd)
    ->Name("Find Next to the end vs grep -cF/100MB")
    ->ArgName("common_first")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK(BM_FindProcess)
    ->Name("Open+Find process vs grep -cF/100MB")
    ->ArgName("common_first")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK(BM_FindGlyphsNoCopy)
    ->Name("FindGlyphs(no copy, no match)/100MB")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sarovik::bench

BENCHMARK_MAIN();
