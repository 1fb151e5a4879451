// SPDX-License-Identifier: GPL-3.0-or-later
// One key typed at the end of the document, through the real text box with the keyboard engine
// behind it and the repaint that follows, beside one character typed into a bare QPlainTextEdit
// holding the same text in the same font. Run offscreen: QT_QPA_PLATFORM=offscreen qt_typing_bench.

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
// A little more text than the window shows: what every larger document has on screen too.
constexpr std::size_t kScreenful = 4096;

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

// Types one key and lets the widget repaint what the key changed, as the event loop does, then
// (untimed) takes the character out again, so that every key meets the same text.
void TypeKeys(benchmark::State& state, QPlainTextEdit& w) {
  for (auto _ : state) {
    QTest::sendKeyEvent(QTest::Press, &w, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &w, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
    QApplication::processEvents();
    state.PauseTiming();
    QTextCursor c = w.textCursor();
    c.deletePreviousChar();
    w.setTextCursor(c);
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void RunTextBox(benchmark::State& state, const std::string& text) {
  sarovik::EngineFields fields;
  sarovik::QtTextBox box;
  sarovik::EngineKeys keys(fields, box, nullptr);
  box.SetKeyEvents(&keys);
  box.SetText(text);
  box.SetSelStart(box.Length());
  Show(box);
  TypeKeys(state, box);
  state.counters["chars"] = static_cast<double>(text.size());
}

void RunBare(benchmark::State& state, const std::string& text) {
  // The same font and scroll bar as the text box, so that only the key handling differs.
  QPlainTextEdit bare;
  QFont font = bare.font();
  font.setFamily(QStringLiteral("Kruti Dev 010"));
  font.setPointSizeF(15.75);
  bare.setFont(font);
  bare.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bare.setPlainText(sarovik::GlyphsToDocumentText(text));
  bare.moveCursor(QTextCursor::End);
  Show(bare);
  TypeKeys(state, bare);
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
    ->Arg(kScreenful)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInsertAtEnd)
    ->Arg(0)
    ->Arg(kScreenful)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextBoxKeyInOneParagraph)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInsertInOneParagraph)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
