// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/text_box_model.h"
#include "print/recording_printer.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using ::testing::Contains;
using ::testing::Not;
using testing::PrintJournal;
using testing::RecordingDesktop;
using testing::RecordingPrinter;
using testing::ScriptedDialogs;

// Opens a recording printer, or fails the way it is told to.
class RecordingOpener : public PrinterOpener {
 public:
  // NoPrinter and OutOfMemory throw from OpenPrinter itself; JamOnFirstLine hands out a printer
  // that fails later, when the job is under way.
  enum class Failure { None, NoPrinter, OutOfMemory, JamOnFirstLine };
  // The printers handed out keep a reference to this journal, so the opener has to outlive them.
  PrintJournal journal;
  Failure failure = Failure::None;
  int opened = 0;

  std::unique_ptr<PrinterDevice> OpenPrinter() override {
    // Counted before any throw, so an attempt that fails counts as well.
    ++opened;
    if (failure == Failure::NoPrinter) throw PrinterError("No printer is available.");
    if (failure == Failure::OutOfMemory) throw std::bad_alloc();
    auto printer = std::make_unique<RecordingPrinter>(journal);
    // The command's opening space, header and label come first.
    if (failure == Failure::JamOnFirstLine) printer->fail_at_print = 4;
    return printer;
  }
};

// Everything the print command works on, in its starting state; a test sets up the box and the
// scripted answers and then calls Run.
struct Command {
  TextBoxModel box;
  ScriptedDialogs dialogs;
  RecordingOpener printers;
  RecordingDesktop desktop;
  void Run() { mnuPrint_Click(box, dialogs, printers, desktop); }
};

// Keeps the order of the strings and drops page and position.
std::vector<std::string> Texts(const PrintJournal& journal) {
  std::vector<std::string> texts;
  for (const auto& d : journal.drawn) texts.push_back(d.text);
  return texts;
}

TEST(PrintCommand, EmptyDocumentShowsNoDialogAndPrintsNothing) {
  Command c;
  c.Run();
  EXPECT_TRUE(c.dialogs.shown.empty());
  EXPECT_EQ(c.printers.opened, 0);
}

TEST(PrintCommand, CancelInThePrintDialogEndsQuietly) {
  Command c;
  c.box.SetText("abc");
  // The scripted answer of the print dialog: false stands for Cancel.
  c.dialogs.prints = {false};
  c.Run();
  ASSERT_EQ(c.dialogs.shown.size(), 1u);
  EXPECT_EQ(c.dialogs.shown[0].kind, "print");
  EXPECT_EQ(c.printers.opened, 0);
  // The pointer is left untouched because the command ends before any printing starts.
  EXPECT_TRUE(c.desktop.pointers.empty());
}

TEST(PrintCommand, PrintsTheWholeTextInTheBoxFontWithABlankHeader) {
  Command c;
  c.box.SetText("ab cd\r\nef");
  c.box.SetFontName("Arial");
  c.box.SetFontSize(40);
  c.box.SetFontBold(true);
  c.dialogs.prints = {true};
  c.Run();
  // The opening space comes before the font is set; then header, label and the text.
  EXPECT_EQ(Texts(c.printers.journal),
            (std::vector<std::string>{" ", " ", "ist 1", "ab", " ", "cd", "ef"}));
  // Bold leaves no event, since the recording printer notes only font name and size.
  // std::to_string writes a double with six decimals, hence 40.000000.
  EXPECT_EQ(c.printers.journal.events,
            (std::vector<std::string>{"font name Arial", "font size 40.000000", "end"}));
  // drawn[0] is the opening space, so the blank header is drawn[1]; it stands at 400, in the
  // middle of the top margin less one line.
  EXPECT_EQ(c.printers.journal.drawn[1].y, (1000 - 200) / 2);
  EXPECT_EQ(c.dialogs.Messages(), std::vector<std::string>{});
  EXPECT_EQ(c.desktop.Pointer(), kPointerDefault);
}

TEST(PrintCommand, PrintsOnlyTheSelectionAndLeavesTheBoxAlone) {
  Command c;
  c.box.SetText("one two three");
  // Positions count from 0: "one " takes 0 to 3, so three codes from 4 are "two".
  c.box.SetSelStart(4);
  c.box.SetSelLength(3);
  c.dialogs.prints = {true};
  c.Run();
  EXPECT_EQ(Texts(c.printers.journal), (std::vector<std::string>{" ", " ", "ist 1", "two"}));
  EXPECT_EQ(c.box.Text(), "one two three");
  EXPECT_EQ(c.box.SelStart(), 4u);
  EXPECT_EQ(c.box.SelLength(), 3u);
}

struct FailureCase {
  const char* name;
  RecordingOpener::Failure failure;
  std::string message;
  // Empty when the printer could not be opened: the hourglass appears only once printing begins.
  std::vector<int> pointers;
};

TEST(PrintCommand, FailedJobIsAbandonedAndReported) {
  const FailureCase cases[] = {
      {"no printer",
       RecordingOpener::Failure::NoPrinter,
       "The document was not printed.\nNo printer is available.",
       {}},
      {"out of memory", RecordingOpener::Failure::OutOfMemory, "The document was not printed.", {}},
      {"printer fails in the middle of the job",
       RecordingOpener::Failure::JamOnFirstLine,
       "The document was not printed.\nThe printer jammed.",
       {kPointerHourglass, kPointerDefault}},
  };
  for (const FailureCase& fc : cases) {
    SCOPED_TRACE(fc.name);
    Command c;
    c.box.SetText("abc def");
    c.dialogs.prints = {true};
    c.printers.failure = fc.failure;
    // The failure must end inside the command as a message; an exception leaving Run would fail
    // the test.
    c.Run();
    // The print dialog comes first and the message second. This is fatal because shown[1] is read
    // next.
    ASSERT_EQ(c.dialogs.shown.size(), 2u);
    EXPECT_EQ(c.dialogs.shown[1].kind, "message");
    EXPECT_EQ(c.dialogs.shown[1].prompt, fc.message);
    EXPECT_EQ(c.dialogs.shown[1].title, "Sarovik: Print");
    EXPECT_EQ(c.dialogs.shown[1].buttons, MsgButtons::OK);
    EXPECT_EQ(c.dialogs.shown[1].icon, MsgIcon::None);
    EXPECT_EQ(c.desktop.pointers, fc.pointers);
    EXPECT_THAT(c.printers.journal.events, Not(Contains("end")));
    // The flag is set by the destructor of a printer whose document was not ended, so this also
    // needs the printer to be gone when Run returns. In the other two cases no printer was made.
    EXPECT_EQ(c.printers.journal.abandoned, fc.failure == RecordingOpener::Failure::JamOnFirstLine);
  }
}

}  // namespace
}  // namespace sarovik
