// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cprinter_word_wrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "print/recording_printer.h"
#include "support/recording_desktop.h"

namespace sarovik {
namespace {

using testing::PrintJournal;
using testing::RecordingDesktop;
using testing::RecordingPrinter;
using Drawn = PrintJournal::Drawn;

// With the recording printer's metrics and the default top and bottom margins the header
// stands at y 400 and the label at y 4700; everything else drawn is the text.
std::vector<Drawn> Body(const PrintJournal& journal) {
  std::vector<Drawn> body;
  // Lines are told apart by y alone, so a test that moves the top or bottom margin has to compare
  // journal.drawn itself, as MarginsMoveTheLayout does.
  for (const Drawn& d : journal.drawn)
    if (d.y != 400 && d.y != 4700 && !d.text.empty()) body.push_back(d);
  return body;
}

// The counterpart of Body: headers and labels in the order drawn, empty strings included. It
// depends on the same two heights and so on the default top and bottom margins.
std::vector<Drawn> Furniture(const PrintJournal& journal) {
  std::vector<Drawn> furniture;
  for (const Drawn& d : journal.drawn)
    if (d.y == 400 || d.y == 4700) furniture.push_back(d);
  return furniture;
}

// Counts exact matches only; each comparison adds 0 or 1.
int Count(const std::vector<std::string>& events, const std::string& what) {
  int n = 0;
  for (const auto& e : events) n += e == what;
  return n;
}

// The order of the members matters: printer and word_wrap are built from references to those above
// them, and destruction runs backwards, so the printer's destructor can still write to journal.
struct Job {
  PrintJournal journal;
  RecordingDesktop desktop;
  RecordingPrinter printer{journal};
  CPrinterWordWrap word_wrap{printer, desktop};
};

// Gives an empty string when n is 0 or less.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(CPrinterWordWrap, StartsWithTheDefaultLayout) {
  Job job;
  EXPECT_EQ(job.word_wrap.HeaderText(), "CPrinterWordWrap Class");
  EXPECT_EQ(job.word_wrap.MarginLeft(), 800);
  EXPECT_EQ(job.word_wrap.MarginTop(), 1000);
  EXPECT_EQ(job.word_wrap.MarginRight(), 720);
  EXPECT_EQ(job.word_wrap.MarginBottom(), 600);
}

// body lists what must be drawn as page, x, y and string. Words are drawn whole and each space by
// itself, so a run of four spaces gives four entries.
struct LayoutCase {
  const char* name;
  std::string text;
  std::vector<Drawn> body;
};

TEST(CPrinterWordWrap, LaysOutWordsSpacesAndLineBreaks) {
  const std::string line = Repeat("x", 32);  // exactly 800 to 4000
  // A word wraps when its end lies beyond 4000. 31 x's run from 800 to 3900, four spaces follow at
  // 3900, 3950, 4000 and 4050, and y starts the next line, 200 lower. 33 x's would end at 4100, so
  // they move to y 1200 although nothing stands before them, and are drawn there in one piece.
  const LayoutCase cases[] = {
      {"a word ending exactly at the margin stays; the spaces stay behind it",
       line + " y",
       {{1, 800, 1000, line}, {1, 4000, 1000, " "}, {1, 800, 1200, "y"}}},
      {"a word wider than the line wraps even on an empty first line, unbroken",
       line + "x",
       {{1, 800, 1200, line + "x"}}},
      {"a run of spaces runs past the margin; the next word wraps",
       Repeat("x", 31) + "    y",
       {{1, 800, 1000, Repeat("x", 31)},
        {1, 3900, 1000, " "},
        {1, 3950, 1000, " "},
        {1, 4000, 1000, " "},
        {1, 4050, 1000, " "},
        {1, 800, 1200, "y"}}},
      {"spaces after a line feed indent the new line",
       "a\n  b",
       {{1, 800, 1000, "a"}, {1, 800, 1200, " "}, {1, 850, 1200, " "}, {1, 900, 1200, "b"}}},
      {"CR LF is one line break and a lone CR joins its neighbours",
       "ab\r\ncd\ref",
       {{1, 800, 1000, "ab"}, {1, 800, 1200, "cd"}, {1, 1000, 1200, "ef"}}},
      {"two line feeds leave one empty line", "a\n\nb", {{1, 800, 1000, "a"}, {1, 800, 1400, "b"}}},
      {"other control codes are skipped without a gap",
       std::string("a\x01\x0b\x1f") + "b",
       {{1, 800, 1000, "a"}, {1, 900, 1000, "b"}}},
      {"codes above 127 belong to words",
       "\xc6\x9f \xff",
       {{1, 800, 1000, "\xc6\x9f"}, {1, 1000, 1000, " "}, {1, 1050, 1000, "\xff"}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Job for each case, because the printer keeps its cursor and page from one PrintText to
    // the next.
    Job job;
    job.word_wrap.PrintText(c.text);
    EXPECT_EQ(Body(job.journal), c.body);
    // A single "end" and no "eject": each case fits on one page.
    EXPECT_EQ(job.journal.events, std::vector<std::string>{"end"});
  }
}

TEST(CPrinterWordWrap, WrapTestSumsInSinglePrecision) {
  // 8000 + (200 + 2^-16) rounds to 8200 in float, which is not beyond the line's end at 8200;
  // in double the word would wrap.
  Job job;
  // With the right margin of 720 the line ends at 8920 - 720 = 8200.
  job.printer.page_width = 8920;
  // Floats just above 200 lie 2^-16 apart, so the width is held exactly; near 8200 they lie 2^-10
  // apart, so the sum loses the small part.
  job.printer.widths['W'] = 200.0f + std::ldexp(1.0f, -16);
  job.word_wrap.SetMarginLeft(8000);
  job.word_wrap.PrintText("W");
  EXPECT_EQ(Body(job.journal), (std::vector<Drawn>{{1, 8000, 1000, "W"}}));
}

struct TabCase {
  const char* name;
  float from;  // where the tab starts, set through the left margin
  float zero_width;
  float to;
};

TEST(CPrinterWordWrap, TabGoesToTheNextStopBeyondTheNearestColumn) {
  // With z the width of "0", the nearest column is (x - 800) / z rounded, and the tab goes to
  // column - column % 10 + 10. From 1750 that is 9.5, rounded to 10, so stop 20 at 2800. From -500
  // it is -13 with remainder -3, so stop 0 at 800.
  const TabCase cases[] = {
      {"at the tab origin", 800, 100, 1800},
      {"at 800 + 5z", 1300, 100, 1800},
      {"at 800 + 9.5z, rounded up to column 10", 1750, 100, 2800},
      {"at 800 + 9.6z", 1760, 100, 2800},
      {"at 800 + 10.4z", 1840, 100, 2800},
      {"at 800 + 4.4z", 1240, 100, 1800},
      {"the stop width follows the width of 0", 800, 120, 2000},
      {"the origin stays at 800 when the margin moves left", 500, 100, 1800},
      {"left of the origin the remainder keeps the column's sign", -500, 100, 800},
      {"a 0 without width puts every stop at the origin", 3000, 0, 800},
  };
  for (const TabCase& c : cases) {
    SCOPED_TRACE(c.name);
    Job job;
    job.printer.widths['0'] = c.zero_width;
    job.word_wrap.SetMarginLeft(c.from);
    job.word_wrap.PrintText("\ty");
    // The tab itself draws nothing and only moves the cursor, so y is the single entry.
    EXPECT_EQ(Body(job.journal), (std::vector<Drawn>{{1, c.to, 1000, "y"}}));
  }
}

TEST(CPrinterWordWrap, TabAfterTextCountsFromTheCursor) {
  Job job;
  // xxxxx ends at 1300, column 5, so y goes to 1800. It ends at 1900, column 11; the first of the
  // two tabs leads to 2800 and the second, starting on a stop, goes a full ten columns on to 3800.
  job.word_wrap.PrintText("xxxxx\ty\t\tz");
  EXPECT_EQ(
      Body(job.journal),
      (std::vector<Drawn>{{1, 800, 1000, "xxxxx"}, {1, 1800, 1000, "y"}, {1, 3800, 1000, "z"}}));
}

TEST(CPrinterWordWrap, LastLineOfAPageMayStartAtTheBottomMargin) {
  // Lines start at 1000, 1200, ..., 4400: eighteen to a page.
  Job job;
  job.word_wrap.PrintText(Repeat("a\n", 18) + "b");
  const std::vector<Drawn> body = Body(job.journal);
  // Fatal, because the next lines index the list up to 18.
  ASSERT_EQ(body.size(), 19u);
  EXPECT_EQ(body[17], (Drawn{1, 800, 4400, "a"}));
  EXPECT_EQ(body[18], (Drawn{2, 800, 1000, "b"}));
  EXPECT_EQ(job.journal.events, (std::vector<std::string>{"eject", "end"}));
}

TEST(CPrinterWordWrap, WrappedWordAtTheBottomGoesToTheNextPage) {
  Job job;
  // Seventeen line feeds bring the text to y 4400, the last line of the page. The x's fill it up
  // to 4000, so y has to wrap to 4600, which is below the margin.
  job.word_wrap.PrintText(Repeat("a\n", 17) + Repeat("x", 32) + " y");
  const std::vector<Drawn> body = Body(job.journal);
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(body.back(), (Drawn{2, 800, 1000, "y"}));
}

TEST(CPrinterWordWrap, TextEndingInALineFeedBelowTheMarginEndsWithABarePage) {
  Job job;
  // The eighteenth line feed moves the cursor to 4600. That starts page 2, header and label
  // included, though no text is left for it.
  job.word_wrap.PrintText(Repeat("a\n", 18));
  EXPECT_EQ(Body(job.journal).back(), (Drawn{1, 800, 4400, "a"}));
  EXPECT_EQ(Furniture(job.journal).back(), (Drawn{2, 3550, 4700, "ist 2"}));
  EXPECT_EQ(job.journal.events, (std::vector<std::string>{"eject", "end"}));
}

TEST(CPrinterWordWrap, EveryPageCarriesHeaderAndItsOwnLabel) {
  // Twelve pages of line feeds only; "ist 10" is one code wider than "ist 9".
  Job job;
  job.word_wrap.SetHeaderText("Head");
  job.word_wrap.PrintText(Repeat("\n", 18 * 12 - 1));
  std::vector<Drawn> expected;
  for (int page = 1; page <= 12; ++page) {
    const std::string label = "ist " + std::to_string(page);
    // The label has one space of 50 and other codes of 100: "ist 9" is 450 wide and starts at
    // 3550, "ist 10" is 550 wide and starts at 3450.
    const float label_width = 50 + 100 * static_cast<float>(label.size() - 1);
    // The header is centred on the page width, not between the margins.
    expected.push_back({page, (4720 - 400) / 2.0f, 400, "Head"});
    expected.push_back({page, 4720 - (label_width + 720), 4700, label});
  }
  EXPECT_EQ(Furniture(job.journal), expected);
  EXPECT_EQ(Count(job.journal.events, "eject"), 11);
  EXPECT_EQ(job.journal.events.back(), "end");
}

TEST(CPrinterWordWrap, EmptyTextGivesOnePageWithHeaderAndLabel) {
  Job job;
  job.word_wrap.PrintText("");
  // "CPrinterWordWrap Class" is 21 codes and a space: 2150 wide.
  EXPECT_EQ(Furniture(job.journal), (std::vector<Drawn>{{1, 1285, 400, "CPrinterWordWrap Class"},
                                                        {1, 3550, 4700, "ist 1"}}));
  // Body leaves out empty strings, so this holds whether or not the empty text itself is sent to
  // the printer.
  EXPECT_TRUE(Body(job.journal).empty());
  EXPECT_EQ(job.journal.events, std::vector<std::string>{"end"});
}

TEST(CPrinterWordWrap, MarginsMoveTheLayout) {
  Job job;
  job.word_wrap.SetMarginLeft(1000);
  job.word_wrap.SetMarginRight(1720);
  job.word_wrap.SetMarginTop(2000);
  job.word_wrap.SetMarginBottom(1000);
  job.word_wrap.SetHeaderText("H");
  job.word_wrap.PrintText(Repeat("x", 20) + " y");
  // The line ends at 4720 - 1720 = 3000, just where the 20 x's end. The header's y is (2000 - 200)
  // / 2 = 900, and the label stands in the middle of the bottom margin, 5000 - 1000 / 2 = 4500.
  EXPECT_EQ(job.journal.drawn, (std::vector<Drawn>{{1, 2310, 900, "H"},
                                                   {1, 2550, 4500, "ist 1"},
                                                   {1, 1000, 2000, Repeat("x", 20)},
                                                   {1, 3000, 2000, " "},
                                                   {1, 1000, 2200, "y"}}));
}

TEST(CPrinterWordWrap, ShowsTheHourglassWhilePrinting) {
  Job job;
  job.word_wrap.PrintText("a");
  EXPECT_EQ(job.desktop.pointers, (std::vector<int>{kPointerHourglass, kPointerDefault}));
}

TEST(CPrinterWordWrap, PrinterFailureEndsTheJobAndRestoresThePointer) {
  Job job;
  // Thirty lines need a second page, so the first eject throws. It does so before "eject" is
  // noted, which leaves events empty, with the eighteen lines of page 1 already drawn.
  job.printer.fail_at_eject = 1;
  EXPECT_THROW(job.word_wrap.PrintText(Repeat("a\n", 30)), PrinterError);
  EXPECT_TRUE(job.journal.events.empty());
  EXPECT_EQ(Body(job.journal).size(), 18u);
  EXPECT_EQ(job.desktop.pointers, (std::vector<int>{kPointerHourglass, kPointerDefault}));
}

TEST(CPrinterWordWrap, PrintsTextsLongerThanASixteenBitCounter) {
  Job job;
  // 10000 times 7 codes and 3 more make 70003, above the 65535 that sixteen bits can count.
  const std::string text = Repeat("ab cd\r\n", 10000) + "end";
  job.word_wrap.PrintText(text);
  const std::vector<Drawn> body = Body(job.journal);
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(body.back().text, "end");
  // "end" stands on line 10000, counted from 0, eighteen lines to a page.
  EXPECT_EQ(body.back().page, 10000 / 18 + 1);
  EXPECT_EQ(job.journal.events.back(), "end");
}

TEST(CPrinterWordWrap, PrintsAnyNumberOfJobs) {
  Job job;
  job.word_wrap.PrintText("one");
  job.word_wrap.PrintText("two");
  EXPECT_EQ(Count(job.journal.events, "end"), 2);
  // Only the text is compared: the recording printer does not reset its page or cursor at
  // EndDocument, so the second job's position depends on the first.
  EXPECT_EQ(Body(job.journal).back().text, "two");
}

}  // namespace
}  // namespace sarovik
