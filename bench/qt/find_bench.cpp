// SPDX-License-Identifier: GPL-3.0-or-later
// Find Next in the real text box, the way the Find window runs it (search from the caret, select
// the match), beside QPlainTextEdit::find on a bare editor holding the same document. Run
// offscreen: QT_QPA_PLATFORM=offscreen qt_find_bench.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <map>
#include <memory>
#include <string>

#include "qt/document_text.h"
#include "qt/qt_text_box.h"
#include "support/scripted_dialogs.h"
#include "support/side_by_side.h"
#include "tools/find_window_logic.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

// Codes the sample text never holds, so that each marker is the only match.
constexpr std::string_view kNearMarker = "@#!";
constexpr std::string_view kFarMarker = "@#$";
// A pair of glyphs that stands every few thousand characters of the sample text.
constexpr std::string_view kCommon = "dk";
// How far behind the caret the near match stands.
constexpr std::size_t kNear = 200;

struct Editors {
  std::string text;
  QtTextBox box;
  QPlainTextEdit bare;
};

// The sample text with one marker kNear characters behind the middle and one just before the end.
Editors& At(std::size_t megabytes) {
  static std::map<std::size_t, std::unique_ptr<Editors>> editors;
  std::unique_ptr<Editors>& e = editors[megabytes];
  if (!e) {
    e = std::make_unique<Editors>();
    const std::size_t size = megabytes * kMB;
    e->text = SampleText(size);
    e->text.replace(size / 2 + kNear, kNearMarker.size(), kNearMarker);
    e->text.replace(size - 10, kFarMarker.size(), kFarMarker);
    e->box.SetText(e->text);
    QTextCursor(e->bare.document()).insertText(GlyphsToDocumentText(e->text));
  }
  return *e;
}

bool BareFindFrom(QPlainTextEdit& bare, int from, const QString& what) {
  QTextCursor c = bare.textCursor();
  c.setPosition(from);
  bare.setTextCursor(c);
  return bare.find(what, QTextDocument::FindCaseSensitively);
}

// One Find Next from the caret to a marker: near (the caret in the middle) or far (the caret at
// the start, the match at the end).
void BM_FindNext(benchmark::State& state) {
  const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
  const bool near = state.range(1) != 0;
  Editors& e = At(megabytes);
  const std::size_t from = near ? e.text.size() / 2 : 0;
  const std::size_t want = near ? from + kNear : e.text.size() - 10;
  const std::string_view marker = near ? kNearMarker : kFarMarker;
  const QString what = GlyphsToDocumentText(marker);
  testing::ScriptedDialogs dialogs;
  FindWindowLogic find(e.box, dialogs);
  find.txtfind = marker;
  SideBySide side(state, "QPlainTextEdit_find");
  for (auto _ : state) {
    side.Ours([&] {
      find.position = from + 1;
      find.cmdfind_Click();
    });
    if (e.box.SelStart() != want) state.SkipWithError("the box found no match");
    side.Peer([&] {
      if (!BareFindFrom(e.bare, static_cast<int>(from), what)) state.SkipWithError("no match");
    });
  }
}

// The search alone, from the start to the far marker, beside a bare walk over the document's
// blocks that reads each block's text: what any search of QTextDocument pays at the least.
void BM_FindAlone(benchmark::State& state) {
  Editors& e = At(static_cast<std::size_t>(state.range(0)));
  SideBySide side(state, "block_walk");
  for (auto _ : state) {
    side.Ours([&] {
      if (e.box.Find(kFarMarker, 0) != e.text.size() - 10) state.SkipWithError("no match");
    });
    side.Peer([&] {
      qsizetype chars = 0;
      for (QTextBlock b = e.bare.document()->begin(); b.isValid(); b = b.next())
        chars += b.text().size();
      benchmark::DoNotOptimize(chars);
    });
  }
}

// Find Next pressed from the start until no match is left, selecting every occurrence of a
// common pair of glyphs on the way.
void BM_WalkAllMatches(benchmark::State& state) {
  Editors& e = At(static_cast<std::size_t>(state.range(0)));
  const QString what = GlyphsToDocumentText(kCommon);
  testing::ScriptedDialogs dialogs;
  FindWindowLogic find(e.box, dialogs);
  SideBySide side(state, "QPlainTextEdit_find");
  std::size_t ours = 0, peers = 0;
  for (auto _ : state) {
    ours = peers = 0;
    dialogs.shown.clear();
    side.Ours([&] {
      find.txtfind = kCommon;
      find.position = 1;
      for (find.cmdfind_Click(); dialogs.shown.empty(); find.cmdfind_Click()) ++ours;
    });
    side.Peer([&] {
      if (BareFindFrom(e.bare, 0, what))
        for (++peers; e.bare.find(what, QTextDocument::FindCaseSensitively);) ++peers;
    });
  }
  state.counters["matches"] = static_cast<double>(ours);
  if (ours != peers) state.SkipWithError("the box and the bare editor disagree");
}

BENCHMARK(BM_FindNext)
    ->ArgNames({"MB", "near"})
    ->ArgsProduct({{1, 10, 100}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAlone)
    ->ArgNames({"MB"})
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkAllMatches)
    ->ArgNames({"MB"})
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sarovik::bench
