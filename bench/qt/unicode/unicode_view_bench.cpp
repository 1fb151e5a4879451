// SPDX-License-Identifier: GPL-3.0-or-later
// One key typed at the end of the document through the real text box and the keyboard engine,
// with the repaint that follows: with no Unicode view, with a view that follows the box, and
// with a hidden one; in an empty document, at the end of 10 MB, and in a single paragraph of
// 100,000 characters. The view's own cost per key
// is timed apart in BM_ViewWorkPerKey. Run offscreen: QT_QPA_PLATFORM=offscreen
// qt_unicode_view_bench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <memory>
#include <string>

#include "engine/engine_fields.h"
#include "qt/document_text.h"
#include "qt/qt_text_box.h"
#include "qt/unicode/unicode_view.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
// More lines than the widgets show, so that they draw as much as at the end of 10 MB.
constexpr std::size_t kScreenful = 4096;

// kFollowing: the view shows a run of keys together a moment after it, as it does; kShowing:
// it shows every key before the next, as when keys come slower than that.
enum class View { kNone, kFollowing, kShowing, kHidden };

// Lines of Kruti Dev glyphs with conjuncts, reph and ि, 65 characters and a line break each.
// With blank_end, one empty line follows, so that the line typed into has an empty line above
// it whatever the size: the widgets redraw a line's neighbour with it.
std::string Document(std::size_t bytes, bool blank_end = false) {
  const std::string line =
      "/keZ dk;Z f'k{kk f\xC1; L=h ifj d\xA9"
      "a] lkFk fy[ks tkrs gSa] tSls ;g ok\r\n";
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() + line.size() <= bytes) text += line;
  if (blank_end) text += "\r\n";
  return text;
}

// One paragraph of the same words, with no line break, chars long.
std::string Paragraph(std::size_t chars) {
  const std::string words =
      "/keZ dk;Z f'k{kk f\xC1; L=h ifj d\xA9"
      "a] lkFk fy[ks tkrs gSa] tSls ;g ok ";
  std::string text;
  while (text.size() < chars) text += words;
  text.resize(chars);
  return text;
}

// The document box with the keyboard engine behind it and, beside it, the view (or none).
struct Window {
  Window(std::size_t bytes, View mode, bool blank_end = false)
      : Window(Document(bytes, blank_end), mode) {}
  Window(const std::string& text, View mode) : layout(new QHBoxLayout(&window)) {
    box = new sarovik::QtTextBox(&window);
    keys = std::make_unique<sarovik::EngineKeys>(fields, *box, nullptr);
    box->SetKeyEvents(keys.get());
    layout->addWidget(box);
    if (mode != View::kNone) {
      view = new sarovik::UnicodeView(
          box, [](QStringView t) { return sarovik::DocumentTextToGlyphs(t); }, &window);
      layout->addWidget(view);
      if (mode == View::kHidden) view->setVisible(false);
      showing = mode == View::kShowing;
    }
    window.resize(1200, 640);
    window.show();
    box->SetText(text);
    box->SetSelStart(box->Length());
    QApplication::processEvents();
  }

  QWidget window;
  QHBoxLayout* layout;
  sarovik::EngineFields fields;
  sarovik::QtTextBox* box;
  sarovik::UnicodeView* view = nullptr;
  bool showing = false;
  std::unique_ptr<sarovik::EngineKeys> keys;
};

// Time spent painting one widget, taken from the application's delivery of its paint events.
struct PaintClock;
PaintClock* g_paint_clock = nullptr;

struct PaintClock {
  explicit PaintClock(QWidget* w) : widget(w) { g_paint_clock = this; }
  ~PaintClock() { g_paint_clock = nullptr; }
  QWidget* widget;
  qint64 ns = 0;
};

class TimingApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    if (g_paint_clock == nullptr || receiver != g_paint_clock->widget || e->type() != QEvent::Paint)
      return QApplication::notify(receiver, e);
    QElapsedTimer clock;
    clock.start();
    const bool done = QApplication::notify(receiver, e);
    g_paint_clock->ns += clock.nsecsElapsed();
    return done;
  }
};

void KeyAtEnd(benchmark::State& state, Window& w) {
  sarovik::QtTextBox* box = w.box;
  // Each key meets the same text: the character goes out again, untimed.
  for (auto _ : state) {
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
    QApplication::processEvents();
    if (w.showing) {
      w.view->CatchUp();
      QApplication::processEvents();
    }
    state.PauseTiming();
    QTextCursor c = box->textCursor();
    c.deletePreviousChar();
    box->setTextCursor(c);
    if (w.showing) w.view->CatchUp();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["chars"] = static_cast<double>(box->Length());
}

void KeyAtEnd(benchmark::State& state, std::size_t bytes, View mode) {
  Window w(bytes, mode);
  KeyAtEnd(state, w);
}

void BM_KeyNoView(benchmark::State& s) {
  KeyAtEnd(s, static_cast<std::size_t>(s.range(0)), View::kNone);
}
void BM_KeyFollowingView(benchmark::State& s) {
  KeyAtEnd(s, static_cast<std::size_t>(s.range(0)), View::kFollowing);
}
void BM_KeyHiddenView(benchmark::State& s) {
  KeyAtEnd(s, static_cast<std::size_t>(s.range(0)), View::kHidden);
}
void BM_KeyShowingView(benchmark::State& s) {
  KeyAtEnd(s, static_cast<std::size_t>(s.range(0)), View::kShowing);
}

// One key at the end and in the middle of a single paragraph of 100,000 characters, where
// Qt lays out the whole paragraph of the box on every key: the view, shown, may add at most
// a fifth to what the key costs with it hidden. The argument 1 types in the middle.
void KeyInLongParagraph(benchmark::State& state, View mode) {
  Window w(Paragraph(100000), mode);
  if (state.range(0) != 0) w.box->SetSelStart(50000);
  QApplication::processEvents();
  KeyAtEnd(state, w);
}
void BM_LongParagraphNoView(benchmark::State& s) {
  KeyInLongParagraph(s, View::kNone);
}
void BM_LongParagraphHiddenView(benchmark::State& s) {
  KeyInLongParagraph(s, View::kHidden);
}
void BM_LongParagraphFollowingView(benchmark::State& s) {
  KeyInLongParagraph(s, View::kFollowing);
}
void BM_LongParagraphShowingView(benchmark::State& s) {
  KeyInLongParagraph(s, View::kShowing);
}
BENCHMARK(BM_LongParagraphNoView)->Arg(0)->Arg(1)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongParagraphHiddenView)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongParagraphFollowingView)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongParagraphShowingView)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_KeyNoView)
    ->Arg(0)
    ->Arg(kScreenful)
    ->Arg(10 * kMegabyte)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyFollowingView)
    ->Arg(0)
    ->Arg(kScreenful)
    ->Arg(10 * kMegabyte)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyHiddenView)
    ->Arg(0)
    ->Arg(kScreenful)
    ->Arg(10 * kMegabyte)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyShowingView)
    ->Arg(0)
    ->Arg(kScreenful)
    ->Arg(10 * kMegabyte)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// The view's own work per key, timed apart from everything else: its slots, measured between a
// slot connected before them and one connected after them; showing the key, which the view
// does a moment after a run of keys and is done here after every key, as when keys come
// slower than that; and the painting of its viewport. The second argument 1 puts an empty
// line above the line typed into, so that every size draws the same.
void ViewWorkPerKey(benchmark::State& state, Window& w) {
  sarovik::QtTextBox* box = w.box;
  QElapsedTimer clock;
  qint64 work = 0;
  const auto start = [&] { clock.start(); };
  const auto stop = [&] { work += clock.nsecsElapsed(); };
  QObject::connect(box->document(), &QTextDocument::contentsChange, start);
  QObject::connect(box, &QPlainTextEdit::cursorPositionChanged, start);
  auto* view = new sarovik::UnicodeView(
      box, [](QStringView t) { return sarovik::DocumentTextToGlyphs(t); }, &w.window);
  w.layout->addWidget(view);
  QObject::connect(box->document(), &QTextDocument::contentsChange, stop);
  QObject::connect(box, &QPlainTextEdit::cursorPositionChanged, stop);
  PaintClock paint(view->viewport());
  QApplication::processEvents();

  qint64 all_work = 0, all_paint = 0;
  for (auto _ : state) {
    work = 0;
    paint.ns = 0;
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier);
    QApplication::processEvents();
    start();
    view->CatchUp();
    stop();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(work + paint.ns) / 1e9);
    all_work += work;
    all_paint += paint.ns;
    QTextCursor c = box->textCursor();
    c.deletePreviousChar();
    box->setTextCursor(c);
    view->CatchUp();
    QApplication::processEvents();
  }
  const double keys = static_cast<double>(state.iterations());
  state.counters["slots_us"] = static_cast<double>(all_work) / 1e3 / keys;
  state.counters["paint_us"] = static_cast<double>(all_paint) / 1e3 / keys;
}
void BM_ViewWorkPerKey(benchmark::State& state) {
  Window w(static_cast<std::size_t>(state.range(0)), View::kNone, state.range(1) != 0);
  ViewWorkPerKey(state, w);
}

// The same in the middle of a single paragraph of 100,000 characters.
void BM_ViewWorkPerKeyInLongParagraph(benchmark::State& state) {
  Window w(Paragraph(100000), View::kNone);
  w.box->SetSelStart(50000);
  ViewWorkPerKey(state, w);
}
BENCHMARK(BM_ViewWorkPerKeyInLongParagraph)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ViewWorkPerKey)
    ->Args({0, 0})
    ->Args({kScreenful, 0})
    ->Args({10 * kMegabyte, 0})
    ->Args({0, 1})
    ->Args({kScreenful, 1})
    ->Args({10 * kMegabyte, 1})
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Setting the whole text (Open, Clear All) without the view and with it, which converts the
// whole document once.
void BM_SetWholeText(benchmark::State& state) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  auto* box = new sarovik::QtTextBox(&window);
  layout->addWidget(box);
  if (state.range(1) != 0) {
    layout->addWidget(new sarovik::UnicodeView(
        box, [](QStringView t) { return sarovik::DocumentTextToGlyphs(t); }, &window));
  }
  window.resize(1200, 640);
  window.show();
  const std::string text = Document(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    box->SetText(text);
    QApplication::processEvents();
    state.PauseTiming();
    box->SetText({});
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SetWholeText)
    ->Args({10 * kMegabyte, 0})
    ->Args({10 * kMegabyte, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The widgets need an application object for the whole run.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TimingApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
