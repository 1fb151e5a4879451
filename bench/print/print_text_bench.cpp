// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/desktop.h"
#include "print/cprinter_word_wrap.h"
#include "print/printer_device.h"

namespace {

// Measures like a printer with a proportional font and draws nothing, so that only the
// layout is timed.
class MeasuringPrinter : public sarovik::PrinterDevice {
 public:
  // Widths run from 60 to 150 in steps of 15 by code modulo 7: code 107 leaves 2 and gets 90.
  MeasuringPrinter() {
    for (std::size_t c = 0; c < widths_.size(); ++c)
      widths_[c] = 60.0f + static_cast<float>(c % 7) * 15.0f;
  }
  float CursorX() const override { return x_; }
  void SetCursorX(float x) override { x_ = x; }
  float CursorY() const override { return y_; }
  void SetCursorY(float y) override { y_ = y; }
  float PageWidth() const override { return 11520; }
  float PageHeight() const override { return 15120; }
  float MeasureWidth(std::string_view s) override {
    float width = 0;
    // Without the cast, codes above 127 could turn negative where char is signed and index outside
    // the table.
    for (char c : s) width += widths_[static_cast<unsigned char>(c)];
    return width;
  }
  float MeasureHeight(std::string_view) override { return 276; }
  // Only moves the cursor right; nothing here wraps at the page width, so breaking lines is left
  // to the caller.
  void PrintString(std::string_view s) override { x_ += MeasureWidth(s); }
  // Steps by the same 276 that MeasureHeight returns, and never starts a page itself: that takes
  // EjectPage.
  void NewLine() override {
    x_ = 0;
    y_ += 276;
  }
  void EjectPage() override {
    ++page_;
    x_ = 0;
    y_ = 0;
  }
  void EndDocument() override {}
  int PageNumber() const override { return page_; }
  void SetFontName(const std::string&) override {}
  void SetFontSize(double) override {}

 private:
  std::array<float, 256> widths_{};
  float x_ = 0;
  float y_ = 0;
  int page_ = 1;
};

class QuietDesktop : public sarovik::Desktop {
 public:
  void SetAppPointer(int) override {}
  float ScreenWidthTwips() const override { return 15360; }
  float ScreenHeightTwips() const override { return 11520; }
};

// Words of 1 to 9 glyph codes between single spaces, now and then a tab, lines of about 70
// codes ended by CR LF, from a fixed seed.
std::string Document(std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on each run; the shift
    // drops the low bits, which repeat soonest in such a generator.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  std::size_t line = 0;
  while (text.size() < bytes) {
    const std::size_t word = 1 + next() % 9;
    // Codes 33 to 254, so a word never holds a space, tab or line break.
    for (std::size_t k = 0; k < word; ++k) text += static_cast<char>(33 + next() % 222);
    // Counts the separator too, so a full line has 70 to 79 codes before its CR LF.
    line += word + 1;
    if (line > 70) {
      text += "\r\n";
      line = 0;
    } else {
      text += next() % 16 == 0 ? '\t' : ' ';
    }
  }
  // The last word or separator may overshoot; the cut gives exactly the size asked for.
  text.resize(bytes);
  return text;
}

void BM_PrintText(benchmark::State& state) {
  const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
  const std::string text = Document(megabytes << 20);
  QuietDesktop desktop;
  for (auto _ : state) {
    // A new printer each time, so that every run starts at the top of page 1.
    MeasuringPrinter printer;
    sarovik::CPrinterWordWrap word_wrap(printer, desktop);
    word_wrap.PrintText(text);
    benchmark::DoNotOptimize(printer.PageNumber());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  // Inverted rate, seconds per megabyte: 10 MB in 50 ms shows as 5 ms, so the two sizes compare
  // directly.
  state.counters["time_per_MB"] =
      benchmark::Counter(static_cast<double>(megabytes) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrintText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
