// SPDX-License-Identifier: GPL-3.0-or-later
// Replace All in the real text box, the way the Replace window runs it, on documents of 10 and
// 100 MB: few matches go through the document's own cursor edits, many through one assignment
// of the replaced text; the benchmark says which way ran. Beside it, a bare QPlainTextEdit
// given the replaced text with setPlainText, the least a plain editor pays to show the result.
// Run offscreen: QT_QPA_PLATFORM=offscreen qt_replace_bench.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <fstream>
#include <string>

#include "engine/glyph_search.h"
#include "qt/document_text.h"
#include "qt/qt_text_box.h"
#include "app/app_state.h"
#include "support/side_by_side.h"
#include "tools/replace_all.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

struct Replacement {
  const char* what;
  const char* with;
};

// A pair of glyphs that stands every few thousand characters, and one glyph that stands every
// few dozen.
constexpr Replacement kReplacements[] = {{"ab", "xyz"}, {"k", "kk"}};

// The resident size of this process, from /proc/self/statm.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

void BM_ReplaceAll(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMB;
  const Replacement& r = kReplacements[state.range(1)];
  const std::string text = SampleText(size);
  const ReplaceResult want = ReplaceAllGlyphs(text, r.what, r.with);
  const QString replaced = GlyphsToDocumentText(want.text);
  double kept = 0;
  QtTextBox::ReplacePath path = QtTextBox::ReplacePath::kNone;
  {
    SideBySide side(state, "bare_setPlainText");
    for (auto _ : state) {
      QtTextBox box;
      box.SetText(text);
      AppState app;
      const double before = ResidentBytes();
      side.Ours([&] { cmdreplaceall_Click(app, box, r.what, r.with); });
      kept = ResidentBytes() - before;
      path = box.LastReplacePath();
      if (box.Length() != want.text.size()) state.SkipWithError("wrong result");
      QPlainTextEdit bare;
      side.Peer([&] { bare.setPlainText(replaced); });
    }
  }
  state.counters["matches"] = static_cast<double>(want.replaced);
  state.counters["cursor_edits"] = path == QtTextBox::ReplacePath::kCursorEdits ? 1 : 0;
  state.counters["kept_MB"] = kept / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

BENCHMARK(BM_ReplaceAll)
    ->ArgNames({"MB", "many"})
    ->ArgsProduct({{10, 100}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sarovik::bench
