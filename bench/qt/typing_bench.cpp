// One key typed at the end of the document, through the real text box with the keyboard engine
// behind it and the repaint that follows, beside one character typed into a bare QPlainTextEdit
// holding the same text. Run offscreen: QT_QPA_PLATFORM=offscreen qt_typing_bench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <string>

#include "engine/engine_fields.h"
#include "qt/document_text.h"
#include "qt/qt_text_box.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Lines of Kruti Dev glyphs and spaces, 62 characters and a line break each.
std::string Document(std::size_t bytes) {
  const std::string line = "dej.k vkSj fganh ds 'kCn ,d lkFk fy[ks tkrs gSa] tSls ;g okD; \r\n";
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() + line.size() <= bytes) text += line;
  return text;
}

// One paragraph without a line break.
std::string Paragraph(std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  while (text.size() < bytes) text += "dej.k ";
  text.resize(bytes);
  return text;
}

void Show(QWidget& w) {
  w.resize(1000, 640);
  w.show();
  QApplication::processEvents();
}

void TypeKey(QWidget* w) {
  QTest::sendKeyEvent(QTest::Press, w, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, w, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
}

void RunTextBox(benchmark::State& state, const std::string& text) {
  sarovik::EngineFields fields;
  sarovik::QtTextBox box;
  sarovik::EngineKeys keys(fields, box, nullptr);
  box.SetKeyEvents(&keys);
  box.SetText(text);
  box.SetSelStart(box.Length());
  Show(box);
  for (auto _ : state) {
    TypeKey(&box);
    box.viewport()->repaint();
  }
  state.counters["chars"] = static_cast<double>(text.size());
}

void RunBare(benchmark::State& state, const std::string& text) {
  QPlainTextEdit bare;
  bare.setPlainText(sarovik::GlyphsToDocumentText(text));
  bare.moveCursor(QTextCursor::End);
  Show(bare);
  for (auto _ : state) {
    TypeKey(&bare);
    bare.viewport()->repaint();
  }
  state.counters["chars"] = static_cast<double>(text.size());
}

void BM_TextBoxKeyAtEnd(benchmark::State& state) {
  RunTextBox(state, Document(static_cast<std::size_t>(state.range(0))));
}
void BM_BareInsertAtEnd(benchmark::State& state) {
  RunBare(state, Document(static_cast<std::size_t>(state.range(0))));
}
void BM_TextBoxKeyInOneParagraph(benchmark::State& state) {
  RunTextBox(state, Paragraph(static_cast<std::size_t>(state.range(0))));
}
void BM_BareInsertInOneParagraph(benchmark::State& state) {
  RunBare(state, Paragraph(static_cast<std::size_t>(state.range(0))));
}

BENCHMARK(BM_TextBoxKeyAtEnd)
    ->Arg(0)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInsertAtEnd)
    ->Arg(0)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextBoxKeyInOneParagraph)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInsertInOneParagraph)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
