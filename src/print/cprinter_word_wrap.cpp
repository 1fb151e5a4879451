// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cprinter_word_wrap.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "engine/text_box.h"

namespace sarovik {

// Each step of the layout is a float operation whose result is a float; wider evaluation would
// move lines and pages.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in float");

namespace {

// Tab stops are counted from here whatever the left margin is.
constexpr float kTabOrigin = 800;
constexpr int kColumnsPerTab = 10;
constexpr std::string_view kPageLabel = "ist ";

bool IsWordCode(char c) {
  return static_cast<unsigned char>(c) > 32;
}

}  // namespace

CPrinterWordWrap::CPrinterWordWrap(PrinterDevice& printer, Desktop& desktop)
    : printer_(printer), desktop_(desktop) {}

void CPrinterWordWrap::BeginPage(bool bNewPage) {
  if (bNewPage) printer_.EjectPage();

  const float header_height = printer_.MeasureHeight(HeaderText_);
  const float header_room = MarginTop_ - header_height;
  printer_.SetCursorY(header_room / 2);
  const float header_width = printer_.MeasureWidth(HeaderText_);
  const float header_space = printer_.PageWidth() - header_width;
  printer_.SetCursorX(header_space / 2);
  printer_.PrintString(HeaderText_);

  std::string label(kPageLabel);
  label += std::to_string(printer_.PageNumber());
  const float label_width = printer_.MeasureWidth(label);
  const float label_room = label_width + MarginRight_;
  printer_.SetCursorX(printer_.PageWidth() - label_room);
  const float half_bottom = MarginBottom_ / 2;
  printer_.SetCursorY(printer_.PageHeight() - half_bottom);
  printer_.PrintString(label);

  printer_.SetCursorX(MarginLeft_);
  printer_.SetCursorY(MarginTop_);
}

void CPrinterWordWrap::NewLineAndPageTest() {
  printer_.NewLine();
  const float last_top = printer_.PageHeight() - MarginBottom_;
  if (printer_.CursorY() > last_top) {
    BeginPage(true);
  } else {
    printer_.SetCursorX(MarginLeft_);
  }
}

// Moves to the first tab stop beyond the column nearest the cursor, a column being one width
// of "0" and a tab stop every ten columns from the tab origin. The remainder takes the sign of
// the column, so a cursor left of the origin goes to the next stop towards it. When "0" has no
// width every stop is the origin itself.
void CPrinterWordWrap::Tab() {
  const float zero_width = printer_.MeasureWidth("0");
  if (!(zero_width > 0)) {
    printer_.SetCursorX(kTabOrigin);
    return;
  }
  const float offset = printer_.CursorX() - kTabOrigin;
  const float columns = offset / zero_width;
  const float column = std::nearbyint(columns);
  const float remainder = std::fmod(column, static_cast<float>(kColumnsPerTab));
  const float ahead = column + static_cast<float>(kColumnsPerTab);
  const float stop = ahead - remainder;
  const float stop_offset = zero_width * stop;
  printer_.SetCursorX(stop_offset + kTabOrigin);
}

void CPrinterWordWrap::PrintText(std::string_view sText) {
  desktop_.SetAppPointer(kPointerHourglass);
  try {
    BeginPage(false);
    const std::size_t length = sText.size();
    std::size_t i = 0;
    while (i < length) {
      const std::size_t word_start = i;
      while (i < length && IsWordCode(sText[i])) ++i;
      const std::string_view word = sText.substr(word_start, i - word_start);

      const float word_width = printer_.MeasureWidth(word);
      const float word_end = printer_.CursorX() + word_width;
      const float line_end = printer_.PageWidth() - MarginRight_;
      if (word_end > line_end) NewLineAndPageTest();
      printer_.PrintString(word);

      for (; i < length && !IsWordCode(sText[i]); ++i) {
        switch (sText[i]) {
          case ' ':
            printer_.PrintString(" ");
            break;
          case '\n':
            NewLineAndPageTest();
            break;
          case '\t':
            Tab();
            break;
          default:
            break;
        }
      }
    }
    printer_.EndDocument();
  } catch (...) {
    desktop_.SetAppPointer(kPointerDefault);
    throw;
  }
  desktop_.SetAppPointer(kPointerDefault);
}

}  // namespace sarovik
