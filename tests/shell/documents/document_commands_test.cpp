// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/document_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/text_box_model.h"
#include "shell/documents/fake_main_window.h"
#include "shell/documents/golden_bytes.h"
#include "shell/documents/std_document_files.h"
#include "shell/documents/temp_folder.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::EveryCode;
using testing::ReadBytes;
using testing::SameBytes;
using testing::WriteBytes;

// Drives the document menu commands through a text box model, queued dialog answers, a recording
// window and real files in a temporary folder. A test first queues what the user will choose in
// dialogs.files and dialogs.answers, then calls a command with doc, and last checks the box, the
// state fields, the caption, the dialogs shown and the bytes on disk. The commands share state:
// NewFile and NameofFile steer where Save writes, while textboxused and the text itself steer
// whether a command asks before discarding. Queue answers before the call, because the dialogs are
// answered during it.
constexpr const char* kStartCaption = "Sarovik: Inscript Based Basic Devnagari Word Processor";
constexpr const char* kNewCaption = "Sarovik: Hindi Word Processor  (New Unsaved File)";
constexpr const char* kClosedCaption = "Sarovik: Hindi Word Processor";
constexpr const char* kSaveChanges = "Do you want to save changes made to file?";

// The real files, except that a write can be made to fail as a full disk would.
class FlakyFiles : public StdDocumentFiles {
 public:
  // Stays in force until a test sets it back, so a loop must assign it in every round.
  bool fail_writes = false;
  // Counts attempts, failed ones included, so zero shows that a command stopped before it reached
  // the disk.
  int writes = 0;
  FileWriteResult WriteParts(const std::string& path,
                             std::span<const std::string_view> parts) override {
    ++writes;
    // Returns before the real write, so the file on disk keeps its bytes. The text comes back as
    // the last line of the error message the user sees.
    if (fail_writes) return {false, "No space left on device"};
    return StdDocumentFiles::WriteParts(path, parts);
  }
};

// Googletest builds a new fixture for every test, so folder, state, queues and caption start fresh
// each time; cases looped inside one test share them.
class DocumentCommands : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  AppState state;
  TextBoxModel box;
  testing::ScriptedDialogs dialogs;
  testing::FakeMainWindow window;
  FlakyFiles files;
  // Must stay below the five objects it is built from, since members are initialized in order of
  // declaration. Commands act on these same objects, so a test can change state or box directly
  // between two calls.
  DocumentContext doc{state, box, dialogs, window, files};

  // A document that was typed into and saved under path.
  void TypedAndSaved(const std::string& text, const std::string& path) {
    box.SetText(text);
    // Set by hand because putting text into the box does not count as typing.
    state.textboxused = true;
    // Path has to end in .svk, or Save As writes to a longer name, and must not exist yet, or Save
    // As asks a question that has no queued answer.
    dialogs.files.push_back(path);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(mnuSaveAs_Click(doc));
  }
  // Needs at least one dialog in shown, as back() on an empty container is undefined.
  const testing::ScriptedDialogs::Shown& LastShown() const { return dialogs.shown.back(); }
};

TEST_F(DocumentCommands, SaveAsWritesTextAndOneLineBreakAndOpenThenSaveWritesTheSameBytes) {
  const std::string path = folder.File("abc.svk");
  box.SetText("abc");
  dialogs.files.push_back(path);
  EXPECT_TRUE(mnuSaveAs_Click(doc));
  EXPECT_TRUE(SameBytes("abc\r\n", ReadBytes(path)));

  // Several rounds show that line breaks do not pile up: Open turns "abc\r\n" into "abc" and Save
  // turns it back into the same five bytes.
  for (int round = 0; round < 3; ++round) {
    // The box holds text, so Open first asks about saving; No lets it go on to the file dialog.
    dialogs.answers.push_back(MsgAnswer::No);
    dialogs.files.push_back(path);
    mnuOpen_Click(doc);
    EXPECT_EQ(box.Text(), "abc");
    EXPECT_TRUE(mnuSave_Click(doc));
    EXPECT_TRUE(SameBytes("abc\r\n", ReadBytes(path)));
  }
}

// Only one final carriage return and line feed is the line break Save adds; every other byte,
// a lone CR or LF at the end included, is the user's.
TEST_F(DocumentCommands, OpenDropsOneFinalLineBreakAndKeepsEveryOtherByte) {
  // For "abc\r\n\r\n" Open gives "abc\r\n" and Save writes the original bytes again. A file
  // without a final break grows by two bytes instead: "abc\r" is saved as "abc\r\r\n".
  const struct {
    const char* name;
    std::string file;
    std::string text;
  } cases[] = {
      {"one break", "abc\r\n", "abc"}, {"two breaks", "abc\r\n\r\n", "abc\r\n"},
      {"only a break", "\r\n", ""},    {"empty", "", ""},
      {"lone CR", "abc\r", "abc\r"},   {"lone LF", "abc\n", "abc\n"},
      {"LF CR", "abc\n\r", "abc\n\r"}, {"break inside", "a\r\nb", "a\r\nb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File("case.txt");
    WriteBytes(path, c.file);
    // An empty box and a cleared flag keep Open from asking about the previous case, for which no
    // answer is queued.
    box.SetText({});
    state.textboxused = false;
    dialogs.files.push_back(path);
    mnuOpen_Click(doc);
    EXPECT_TRUE(SameBytes(c.text, box.Text()));
    EXPECT_TRUE(mnuSave_Click(doc));
    EXPECT_TRUE(SameBytes(c.text + "\r\n", ReadBytes(path)));
  }
}

// An empty box is still written, so the file has two bytes rather than none.
TEST_F(DocumentCommands, EmptyDocumentSavesAsTheTwoBytesOfALineBreak) {
  const std::string path = folder.File("empty.svk");
  dialogs.files.push_back(path);
  EXPECT_TRUE(mnuSaveAs_Click(doc));
  EXPECT_TRUE(SameBytes("\r\n", ReadBytes(path)));
}

TEST_F(DocumentCommands, EveryCodeIncludingZeroSurvivesOpenAndSave) {
  const std::string path = folder.File("codes.bin");
  WriteBytes(path, EveryCode());
  dialogs.files.push_back(path);
  mnuOpen_Click(doc);
  // Compares whole strings by length and content, so a zero byte must not end the text early.
  EXPECT_TRUE(SameBytes(EveryCode(), box.Text()));
  EXPECT_TRUE(mnuSave_Click(doc));
  EXPECT_TRUE(SameBytes(EveryCode() + "\r\n", ReadBytes(path)));
}

TEST_F(DocumentCommands, DialogsShowTheFilterListsExactly) {
  // An empty optional plays the user cancelling; the dialog is still recorded, with its filter
  // list as the prompt.
  dialogs.files.push_back(std::nullopt);
  mnuOpen_Click(doc);
  EXPECT_EQ(LastShown().kind, "open");
  // Differs from the save list in two ways: it offers HTML files and ends with a bar.
  EXPECT_EQ(LastShown().prompt,
            "Sarovik Files|*.svk*|Text Files|*.txt*|HTML Files|*.htm*|All Files|*.*|");
  dialogs.files.push_back(std::nullopt);
  mnuSaveAs_Click(doc);
  EXPECT_EQ(LastShown().kind, "save");
  EXPECT_EQ(LastShown().prompt, "Sarovik Files|*.svk*|Text Files|*.txt*|All Files|*.*");
}

TEST_F(DocumentCommands, SaveAsAppendsTheOwnExtensionUnlessThePathEndsInItExactly) {
  // The comparison is case-sensitive and includes the dot, so "NOTES.SVK" and plain "svk" both get
  // the extension added. Another extension is kept and followed by the new one, as in
  // "notes.txt.svk".
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"notes", "notes.svk"},
      {"notes.txt", "notes.txt.svk"},
      {"NOTES.SVK", "NOTES.SVK.svk"},
      {"report.svk", "report.svk"},
      {"svk", "svk.svk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    const std::string written = folder.File(c.written);
    dialogs.files.push_back(folder.File(c.chosen));
    EXPECT_TRUE(mnuSaveAs_Click(doc));
    EXPECT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(state.NameofFile, written);
    // Save As has its own caption wording, with the path in parentheses; Open sets a different
    // one.
    EXPECT_EQ(window.caption, "Sarovik: Hindi Text Editor (" + written + ")");
    EXPECT_FALSE(state.NewFile);
  }
  // The name as chosen must not appear as a second file beside "notes.svk".
  EXPECT_FALSE(std::filesystem::exists(folder.File("notes")));
}

TEST_F(DocumentCommands, SaveAsLeavesTextboxusedAlone) {
  for (bool used : {false, true}) {
    state.textboxused = used;
    // Two names keep the second round from meeting the first round's file and its replace
    // question.
    dialogs.files.push_back(folder.File(used ? "used.svk" : "unused.svk"));
    EXPECT_TRUE(mnuSaveAs_Click(doc));
    EXPECT_EQ(state.textboxused, used);
  }
}

TEST_F(DocumentCommands, CancelledOrEmptySaveAsWritesNothingAndChangesNothing) {
  box.SetText("text");
  state.textboxused = true;
  // An empty name counts as a cancel; it must not be extended to a file called ".svk".
  for (std::optional<std::string> answer :
       {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    dialogs.files.push_back(answer);
    EXPECT_FALSE(mnuSaveAs_Click(doc));
  }
  // Checked after both rounds, so it covers the cancelled and the empty answer together.
  EXPECT_EQ(files.writes, 0);
  EXPECT_TRUE(state.NewFile);
  EXPECT_EQ(state.NameofFile, "");
  EXPECT_EQ(window.caption, kStartCaption);
}

// The file dialog does not confirm replacing, so Save As asks once, whether the user typed the
// final name or the extension was appended to it.
TEST_F(DocumentCommands, SaveAsAsksBeforeReplacingAnExistingFile) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"letter", "letter.svk"},
      {"chosen.svk", "chosen.svk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    const std::string written = folder.File(c.written);
    WriteBytes(written, "old");
    // Assigned in place, so doc keeps working on the same object. Without the reset the second
    // case would start with NewFile already false from the first.
    state = AppState{};
    window.caption = kStartCaption;
    box.SetText("new");

    dialogs.shown.clear();
    dialogs.files.push_back(folder.File(c.chosen));
    // After No, Save As gives up and returns false; it does not show the file dialog again.
    dialogs.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(mnuSaveAs_Click(doc));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    // The question names the path that will be written, so choosing "letter" asks about
    // "letter.svk".
    EXPECT_EQ(LastShown().prompt, written + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(LastShown().title, "Sarovik: Save As");
    EXPECT_EQ(LastShown().buttons, MsgButtons::YesNo);
    // The old bytes lack a line break, so even a rewrite of the same text would show.
    EXPECT_EQ(ReadBytes(written), "old");
    EXPECT_TRUE(state.NewFile);
    EXPECT_EQ(state.NameofFile, "");
    EXPECT_EQ(window.caption, kStartCaption);

    dialogs.shown.clear();
    dialogs.files.push_back(folder.File(c.chosen));
    dialogs.answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(mnuSaveAs_Click(doc));
    // One question per Save As, also when the extension was appended.
    EXPECT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(ReadBytes(written), "new\r\n");
    EXPECT_FALSE(state.NewFile);
  }
}

TEST_F(DocumentCommands, SaveAsOfANewNameAsksNothing) {
  box.SetText("new");
  dialogs.files.push_back(folder.File("fresh.svk"));
  EXPECT_TRUE(mnuSaveAs_Click(doc));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(ReadBytes(folder.File("fresh.svk")), "new\r\n");
}

TEST_F(DocumentCommands, FailedSaveAsTellsWhyAndChangesNoFieldAndNoCaption) {
  box.SetText("text");
  state.textboxused = true;
  files.fail_writes = true;
  dialogs.files.push_back(folder.File("full.svk"));
  EXPECT_FALSE(mnuSaveAs_Click(doc));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // The message is a fixed sentence, a blank line, the full path and then the reason given by the
  // file layer.
  EXPECT_EQ(LastShown().prompt, "The file could not be saved.\n\n" + folder.File("full.svk") +
                                    "\nNo space left on device");
  EXPECT_EQ(LastShown().title, "Sarovik: Save");
  // State and caption may change only after the write has succeeded; otherwise a later Save would
  // aim at a file that was not written.
  EXPECT_TRUE(state.NewFile);
  EXPECT_EQ(state.NameofFile, "");
  EXPECT_TRUE(state.textboxused);
  EXPECT_EQ(window.caption, kStartCaption);
}

TEST_F(DocumentCommands, SaveOntoAFolderFailsWithTheReasonAndLeavesTheFolder) {
  const std::string path = folder.File("taken.svk");
  std::filesystem::create_directory(path);
  dialogs.files.push_back(path);
  // A folder counts as an existing path, so the replace question comes first and the failure shows
  // only after Yes.
  dialogs.answers.push_back(MsgAnswer::Yes);
  EXPECT_FALSE(mnuSaveAs_Click(doc));
  EXPECT_EQ(LastShown().prompt, "The file could not be saved.\n\n" + path + "\nIs a directory");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_TRUE(state.NewFile);
}

TEST_F(DocumentCommands, SaveWritesBackToTheOpenedFileUnchangedPathAndKeepsCaptionAndFlags) {
  const std::string page = folder.File("page.htm");
  WriteBytes(page, "<p>x</p>");
  dialogs.files.push_back(page);
  mnuOpen_Click(doc);
  EXPECT_EQ(window.caption, "Sarovik: Hindi Word Processor  " + page);
  EXPECT_EQ(state.NameofFile, page);
  EXPECT_FALSE(state.NewFile);
  EXPECT_FALSE(state.textboxused);

  // With the caret at the end and nothing selected, replacing the selection appends: "<p>x</p>"
  // becomes "<p>x</p>y".
  box.SetSelStart(box.Length());
  box.SetSelText("y");
  state.textboxused = true;
  EXPECT_TRUE(mnuSave_Click(doc));
  EXPECT_TRUE(SameBytes("<p>x</p>y\r\n", ReadBytes(page)));
  // Save leaves the caption Open set; it does not switch to the wording of Save As.
  EXPECT_EQ(window.caption, "Sarovik: Hindi Word Processor  " + page);
  EXPECT_TRUE(state.textboxused);
  // The extension rule belongs to Save As. Save writes to the opened path even when it ends in
  // .htm.
  EXPECT_FALSE(std::filesystem::exists(page + ".svk"));
}

TEST_F(DocumentCommands, SaveFallsBackToSaveAsWithoutAFileOfItsOwn) {
  dialogs.files.push_back(std::nullopt);
  EXPECT_FALSE(mnuSave_Click(doc));
  EXPECT_EQ(LastShown().kind, "save");

  // The second way into Save As: NewFile says there is a file, but no name is stored. The first
  // call above got there because NewFile was true.
  state.NewFile = false;
  state.NameofFile.clear();
  dialogs.files.push_back(folder.File("x.svk"));
  EXPECT_TRUE(mnuSave_Click(doc));
  EXPECT_EQ(LastShown().kind, "save");
}

TEST_F(DocumentCommands, FailedSaveKeepsTheOldFileAndTellsWhy) {
  const std::string path = folder.File("kept.svk");
  TypedAndSaved("first", path);
  const std::string caption = window.caption;
  box.SetText("second");
  files.fail_writes = true;
  EXPECT_FALSE(mnuSave_Click(doc));
  // The simulated failure does not reach the disk, so this checks that the command itself does no
  // harm to the old file.
  EXPECT_EQ(ReadBytes(path), "first\r\n");
  EXPECT_EQ(LastShown().title, "Sarovik: Save");
  EXPECT_EQ(window.caption, caption);
  EXPECT_EQ(state.NameofFile, path);
}

TEST_F(DocumentCommands, NewOnAnEmptyUntypedDocumentAsksNothing) {
  mnuNew_Click(doc);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(window.caption, kNewCaption);
  EXPECT_TRUE(state.NewFile);
  EXPECT_FALSE(state.textboxused);
}

TEST_F(DocumentCommands, NewRightAfterSaveStillAsksBecauseTheTextIsNotEmpty) {
  const std::string path = folder.File("saved.svk");
  TypedAndSaved("abc", path);
  // With the flag cleared, the text left in the box is the one remaining reason to ask.
  state.textboxused = false;
  dialogs.answers.push_back(MsgAnswer::No);
  mnuNew_Click(doc);
  EXPECT_EQ(dialogs.Messages().back(), kSaveChanges);
  EXPECT_EQ(LastShown().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(LastShown().title, "Sarovik1.0");
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(window.caption, kNewCaption);
  EXPECT_TRUE(state.NewFile);
  EXPECT_FALSE(state.textboxused);
  // New keeps the old path but sets NewFile, and it is NewFile that stops the next Save from
  // overwriting that file.
  EXPECT_EQ(state.NameofFile, path);
  EXPECT_EQ(ReadBytes(path), "abc\r\n");
}

TEST_F(DocumentCommands, NewYesSavesFirstThroughSaveOrSaveAs) {
  const std::string path = folder.File("doc.svk");
  TypedAndSaved("one", path);
  box.SetText("two");
  // The document has a file, so Yes saves straight to it and no file name needs to be queued.
  dialogs.answers.push_back(MsgAnswer::Yes);
  mnuNew_Click(doc);
  EXPECT_EQ(ReadBytes(path), "two\r\n");
  EXPECT_EQ(box.Text(), "");

  const std::string fresh = folder.File("fresh.svk");
  box.SetText("three");
  dialogs.answers.push_back(MsgAnswer::Yes);
  // The first New set NewFile, so this Yes goes through Save As and takes the queued name,
  // although NameofFile still holds the first path.
  dialogs.files.push_back(fresh);
  mnuNew_Click(doc);
  EXPECT_EQ(ReadBytes(fresh), "three\r\n");
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(window.caption, kNewCaption);
}

// Yes means "keep my work": when no file gets written, New, Open, Close and Exit stop and the
// document stays as it was.
TEST_F(DocumentCommands, YesWithoutAWrittenFileStopsEveryCommandThatWouldDiscardTheText) {
  struct Step {
    const char* name;
    // Commands take the context by const reference yet can change the document, because the
    // context refers to the fixture's objects.
    void (*command)(const DocumentContext&);
    MsgButtons buttons;
  };
  const Step steps[] = {
      {"New", mnuNew_Click, MsgButtons::YesNoCancel},
      {"Open", mnuOpen_Click, MsgButtons::YesNoCancel},
      {"Close", mnuClose_Click, MsgButtons::YesNoCancel},
      {"Exit", mnuExit_Click, MsgButtons::YesNoCancel},
  };
  for (const Step& step : steps) {
    // Two ways for Yes to end without a file: the Save As dialog is cancelled, or a name is chosen
    // and the write fails.
    for (bool write_fails : {false, true}) {
      SCOPED_TRACE(std::string(step.name) + (write_fails ? ", write fails" : ", dialog cancelled"));
      box.SetText("precious");
      state.textboxused = true;
      files.fail_writes = write_fails;
      dialogs.shown.clear();
      dialogs.answers.push_back(MsgAnswer::Yes);
      dialogs.files.push_back(write_fails ? std::optional<std::string>(folder.File("w.svk"))
                                          : std::nullopt);
      step.command(doc);
      EXPECT_EQ(box.Text(), "precious");
      EXPECT_TRUE(state.textboxused);
      EXPECT_TRUE(state.NewFile);
      EXPECT_EQ(window.caption, kStartCaption);
      EXPECT_FALSE(window.ended);
      EXPECT_EQ(dialogs.shown.front().buttons, step.buttons);
      // The last dialog shows where the command stopped: at the error message or at the cancelled
      // save dialog. For Open it also proves that its own file dialog did not follow.
      EXPECT_EQ(dialogs.shown.back().kind, write_fails ? "message" : "save");
      // Save As must have taken the one queued name; a leftover would be used by the next round.
      EXPECT_TRUE(dialogs.files.empty());
    }
  }
}

// Cancel (also the box's close box and Escape) stops New and Open before anything happens.
TEST_F(DocumentCommands, CancelOnTheSaveChangesQuestionStopsNewAndOpen) {
  const struct {
    const char* name;
    void (*command)(const DocumentContext&);
  } commands[] = {{"New", mnuNew_Click}, {"Open", mnuOpen_Click}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    box.SetText("precious");
    state.textboxused = true;
    dialogs.shown.clear();
    dialogs.answers.push_back(MsgAnswer::Cancel);
    c.command(doc);
    // The question is the sole dialog, so Open did not go on to ask for a file.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().prompt, kSaveChanges);
    EXPECT_EQ(box.Text(), "precious");
    EXPECT_TRUE(state.textboxused);
    EXPECT_TRUE(state.NewFile);
    EXPECT_EQ(window.caption, kStartCaption);
    EXPECT_EQ(files.writes, 0);
  }
}

TEST_F(DocumentCommands, OpenCancelledLeavesTextCaptionAndFieldsAsTheyWere) {
  box.SetText("keep");
  // A stored path with NewFile still true shows that cancelling leaves both fields alone, not just
  // the default values.
  state.NameofFile = "/somewhere/else.svk";
  dialogs.answers.push_back(MsgAnswer::No);
  dialogs.files.push_back(std::nullopt);
  mnuOpen_Click(doc);
  EXPECT_EQ(box.Text(), "keep");
  EXPECT_EQ(window.caption, kStartCaption);
  EXPECT_EQ(state.NameofFile, "/somewhere/else.svk");
  EXPECT_TRUE(state.NewFile);
  // The test does not set this flag; Open leaves it true after finding text in the box, even
  // though no file was chosen.
  EXPECT_TRUE(state.textboxused);
}

TEST_F(DocumentCommands, OpenThatCannotReadTellsWhyAndLeavesTheDocument) {
  box.SetText("keep");
  const std::string missing = folder.File("missing.svk");
  // The save question comes before the file dialog, and reading starts only after both, so a
  // failed read still finds the old text in the box.
  dialogs.answers.push_back(MsgAnswer::No);
  dialogs.files.push_back(missing);
  mnuOpen_Click(doc);
  EXPECT_EQ(LastShown().prompt,
            "The file could not be opened.\n\n" + missing + "\nNo such file or directory");
  EXPECT_EQ(LastShown().title, "Sarovik: Open");
  EXPECT_EQ(box.Text(), "keep");
  EXPECT_EQ(window.caption, kStartCaption);
  EXPECT_TRUE(state.NewFile);
  EXPECT_TRUE(state.textboxused);

  dialogs.answers.push_back(MsgAnswer::No);
  // A folder is an existing path that cannot be read as a document, so it must end in the same
  // error dialog as a missing file. The kept text makes Open ask again, hence the second No.
  dialogs.files.push_back(folder.path().string());
  mnuOpen_Click(doc);
  EXPECT_EQ(LastShown().title, "Sarovik: Open");
  EXPECT_EQ(box.Text(), "keep");
}

TEST_F(DocumentCommands, OpenKeepsModeFontStyleAndMemory) {
  const std::string path = folder.File("in.txt");
  WriteBytes(path, "x");
  // These values belong to the editor, not to the file, so loading new text must not reset them.
  state.keyboard = "Normal";
  state.FontUsed = "Arial";
  state.memory_box = "mem";
  box.SetFontBold(true);
  dialogs.files.push_back(path);
  mnuOpen_Click(doc);
  EXPECT_EQ(box.Text(), "x");
  EXPECT_EQ(state.keyboard, "Normal");
  EXPECT_EQ(state.FontUsed, "Arial");
  EXPECT_EQ(state.memory_box, "mem");
  EXPECT_TRUE(box.FontBold());
}

TEST_F(DocumentCommands, CloseOnAnUntouchedEmptyDocumentDoesNothing) {
  const std::string path = folder.File("e.svk");
  dialogs.files.push_back(path);
  ASSERT_TRUE(mnuSaveAs_Click(doc));
  const std::string caption = window.caption;
  // Drops the record of the save dialog, so that the check after Close sees only what Close shows.
  dialogs.shown.clear();
  mnuClose_Click(doc);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(window.caption, caption);
  // Close returns early here: had it run its reset, NewFile would be true and the caption the
  // closed one.
  EXPECT_FALSE(state.NewFile);
}

TEST_F(DocumentCommands, CloseAnswers) {
  const std::string path = folder.File("c.svk");
  const struct {
    MsgAnswer answer;
    bool cleared;
    const char* written;
  } cases[] = {
      {MsgAnswer::Cancel, false, "old\r\n"},
      {MsgAnswer::No, true, "old\r\n"},
      {MsgAnswer::Yes, true, "new\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    box.SetText("old");
    state.textboxused = false;
    // Without this, the second case would meet the first one's file, and the replace question
    // would need an answer of its own.
    std::filesystem::remove(path);
    dialogs.files.push_back(path);
    ASSERT_TRUE(mnuSaveAs_Click(doc));
    const std::string caption = window.caption;
    // Makes the box differ from the file, so the bytes on disk tell whether Close saved: "old"
    // after Cancel and No, "new" after Yes.
    box.SetText("new");
    dialogs.answers.push_back(c.answer);
    mnuClose_Click(doc);
    EXPECT_EQ(dialogs.Messages().back(),
              "Do you want to save changes made since you last opened the file?");
    EXPECT_EQ(LastShown().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ReadBytes(path), c.written);
    EXPECT_EQ(box.Text(), c.cleared ? "" : "new");
    EXPECT_EQ(window.caption, c.cleared ? std::string(kClosedCaption) : caption);
    EXPECT_EQ(state.NewFile, c.cleared);
    // The flag was false before Close, so true after Cancel was set by Close on finding text;
    // clearing the document resets it.
    EXPECT_EQ(state.textboxused, !c.cleared);
    EXPECT_EQ(state.NameofFile, path);
  }
}

TEST_F(DocumentCommands, ExitWithoutChangesEndsAtOnce) {
  // Text alone does not make Exit ask; it goes by textboxused. New, Open and Close also look at
  // the text.
  box.SetText("pasted, not typed");
  mnuExit_Click(doc);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(window.ended);
}

TEST_F(DocumentCommands, ExitAnswers) {
  const std::string path = folder.File("x.svk");
  TypedAndSaved("typed", path);

  dialogs.answers.push_back(MsgAnswer::Cancel);
  mnuExit_Click(doc);
  EXPECT_EQ(dialogs.Messages().back(), "Do you want to save the file?");
  EXPECT_EQ(LastShown().buttons, MsgButtons::YesNoCancel);
  EXPECT_FALSE(window.ended);

  // Yes runs Save As even though the document has a file.
  const std::string other = folder.File("other.svk");
  // The new name is taken from the queue and written, which shows that Exit did not use the plain
  // Save path.
  dialogs.answers.push_back(MsgAnswer::Yes);
  dialogs.files.push_back(other);
  mnuExit_Click(doc);
  EXPECT_EQ(ReadBytes(other), "typed\r\n");
  EXPECT_TRUE(window.ended);

  // The fake window merely records the end, so the fixture lives on and the flag must be reset
  // before the next Exit.
  window.ended = false;
  // Exit asks again after the successful save, because Save As leaves textboxused set.
  dialogs.answers.push_back(MsgAnswer::No);
  box.SetText("unsaved");
  mnuExit_Click(doc);
  EXPECT_TRUE(window.ended);
  EXPECT_EQ(ReadBytes(other), "typed\r\n");
}

}  // namespace
}  // namespace sarovik
