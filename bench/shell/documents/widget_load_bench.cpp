// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>

#include "qt/qt_text_box.h"
#include "qt/tools/glyph_qstring.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

constexpr std::size_t kSize = 10 * kMB;

const std::string& Text() {
  static const std::string text = SampleText(kSize);
  return text;
}

// A document of 10 MB assigned to the editor's text box, as Open does it.
void BM_QtTextBoxSetText(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    QtTextBox box;
    box.SetText(text);
    benchmark::DoNotOptimize(box.document()->characterCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

// The same text handed to a bare QPlainTextEdit, already converted.
void BM_BareSetPlainText(benchmark::State& state) {
  const QString text = GlyphsToQString(Text());
  for (auto _ : state) {
    QPlainTextEdit edit;
    edit.setPlainText(text);
    benchmark::DoNotOptimize(edit.document()->characterCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

BENCHMARK(BM_QtTextBoxSetText)
    ->Name("QtTextBox::SetText/10MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BareSetPlainText)
    ->Name("QPlainTextEdit::setPlainText/10MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace sarovik::bench
