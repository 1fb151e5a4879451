// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/convert_command.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text_box_model.h"
#include "pdf/convert_to_pdf.h"
#include "pdf/font_test_support.h"
#include "pdf/pdf_test_support.h"
#include "shell/documents/fake_main_window.h"
#include "shell/documents/std_document_files.h"
#include "support/scripted_dialogs.h"
#include "unicode/kruti_to_unicode.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// Runs the two PDF commands on real files in the test's folder, with scripted answers in place of
// a user. SavedThenEdited puts one text on disk and another in the editor, the command runs on
// doc_, and the test then compares the boxes shown, the document file and the text read back from
// the PDF. The fixture's members live through a whole test, so the loops clear the dialogs and
// remove old output before a case that depends on it.
constexpr const char* kConverted = "File converted to PDF format with same name";

class ConvertCommandTest : public PdfTest {
 protected:
  // A document whose file holds on_disk, with text in the editor.
  void SavedThenEdited(const std::string& on_disk, const std::string& text) {
    WriteBytes(Document(), on_disk);
    state_.NewFile = false;
    state_.NameofFile = Document().string();
    // Set even when text matches the file, so the unchanged cases prove that the decision rests on
    // comparing the contents and not on this flag alone.
    state_.textboxused = true;
    box_.SetText(text);
  }
  fs::path Document() const { return dir_ / "note.svk"; }
  std::vector<std::vector<std::string>> PdfText() {
    return PagesOfText(ExpectReadablePdf(dir_ / "note.pdf"));
  }

  AppState state_;
  TextBoxModel box_;
  ScriptedDialogs dialogs_;
  FakeMainWindow window_;
  StdDocumentFiles files_;
  // Stays after the members it is built from, because members are initialized in declaration
  // order. Tests change state_ and box_ afterwards and the commands see those changes through it.
  DocumentContext doc_{state_, box_, dialogs_, window_, files_};
};

// The file as Save wrote it, or as Open read it without its final line break: nothing to ask.
TEST_F(ConvertCommandTest, UnchangedDocumentConvertsWithoutAQuestion) {
  for (const char* on_disk : {"old\r\n", "old"}) {
    SCOPED_TRACE(on_disk);
    dialogs_.shown.clear();
    SavedThenEdited(on_disk, "old");
    EXPECT_FALSE(HasUnsavedChanges(doc_));
    ConvertCommand(doc_);
    EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{kConverted});
    EXPECT_EQ(PdfText(), PagesOfSource({"old"}, 60));
  }
}

TEST_F(ConvertCommandTest, UnsavedChangesAskFirst) {
  const struct {
    const char* name;
    MsgAnswer answer;
    // Empty for Cancel, where the question is the only box.
    std::vector<std::string> messages;  // after the question
    const char* file;                   // the document file afterwards
    std::vector<std::string> pdf;       // lines of the PDF; empty: no PDF written
  } cases[] = {
      {"Yes saves and converts", MsgAnswer::Yes, {kConverted}, "new\r\n", {"new"}},
      {"No converts the saved file and says so",
       MsgAnswer::No,
       {std::string(kConverted) + "\n\n" + kConvertedAsSavedNote},
       "old\r\n",
       {"old"}},
      {"Cancel stops", MsgAnswer::Cancel, {}, "old\r\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the PDF from the Yes and No cases would still be there when Cancel checks that
    // none was written.
    fs::remove(dir_ / "note.pdf");
    dialogs_.shown.clear();
    SavedThenEdited("old\r\n", "new");
    EXPECT_TRUE(HasUnsavedChanges(doc_));
    dialogs_.answers.push_back(c.answer);
    ConvertCommand(doc_);
    // Has to be an ASSERT: with no box shown, shown[0] and messages.begin() + 1 below would reach
    // past the end.
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown[0].prompt, "Save changes before converting?");
    EXPECT_EQ(dialogs_.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(dialogs_.shown[0].title, "Sarovik1.0");
    const std::vector<std::string> messages = dialogs_.Messages();
    const std::vector<std::string> after(messages.begin() + 1, messages.end());
    EXPECT_EQ(after, c.messages);
    // Yes stores the editor's new with a final line break, giving new\r\n. No and Cancel leave
    // old\r\n untouched.
    EXPECT_EQ(ReadBytes(Document()), c.file);
    if (c.pdf.empty())
      EXPECT_FALSE(fs::exists(dir_ / "note.pdf"));
    else
      EXPECT_EQ(PdfText(), PagesOfSource(c.pdf, 60));
    // Whatever the answer, the editor keeps the typed text, even when the PDF was made from the
    // older file.
    EXPECT_EQ(box_.Text(), "new");
  }
}

// SavedThenEdited is not called, so the document has no file yet. The command then shows one
// message and stops, without the question about unsaved changes, and leaves the folder empty.
TEST_F(ConvertCommandTest, NewDocumentStillAsksToBeSavedOnly) {
  box_.SetText("typed");
  state_.textboxused = true;
  ConvertCommand(doc_);
  EXPECT_EQ(dialogs_.Messages(),
            std::vector<std::string>{"Please save your file before conversion"});
  EXPECT_TRUE(fs::is_empty(dir_));
}

// The export asks about unsaved changes as Convert does, and never replaces a file unasked.
TEST_F(ConvertCommandTest, ExportAsksBeforeItUsesTheSavedFileOrReplacesOne) {
  constexpr const char* kExported = "File converted to PDF format with embedded font";
  // Built at run time because the folder's path is part of the prompt.
  const std::string replace_question =
      (dir_ / "chosen.pdf").string() + " already exists.\nDo you want to replace it?";
  const struct {
    const char* name;
    bool edited;  // unsaved changes in the box
    bool exists;  // chosen.pdf is there before
    // Given in the order the boxes ask: first about unsaved changes, then about replacing the
    // file. No case here needs both.
    std::vector<MsgAnswer> answers;
    std::vector<std::string> prompts;  // every box shown, the file dialog as its filter
    const char* pdf_line;              // the PDF's line; nullptr: chosen.pdf as it was
  } cases[] = {
      {"unchanged, new file", false, false, {}, {kPdfFilter, kExported}, "old"},
      {"unsaved, Yes saves first",
       true,
       false,
       {MsgAnswer::Yes},
       {kSaveBeforeConvertQuestion, kPdfFilter, kExported},
       "new"},
      {"unsaved, No exports the saved file and says so",
       true,
       false,
       {MsgAnswer::No},
       {kSaveBeforeConvertQuestion, kPdfFilter,
        std::string(kExported) + "\n\n" + kConvertedAsSavedNote},
       "old"},
      {"unsaved, Cancel stops",
       true,
       false,
       {MsgAnswer::Cancel},
       {kSaveBeforeConvertQuestion},
       nullptr},
      {"existing file, No keeps it",
       false,
       true,
       {MsgAnswer::No},
       {kPdfFilter, replace_question},
       nullptr},
      {"existing file, Yes replaces it",
       false,
       true,
       {MsgAnswer::Yes},
       {kPdfFilter, replace_question, kExported},
       "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_.shown.clear();
    fs::remove(dir_ / "chosen.pdf");
    // These bytes are no PDF, so the check for mine below notices if the file was overwritten.
    if (c.exists) WriteBytes(dir_ / "chosen.pdf", "mine");
    SavedThenEdited("old\r\n", c.edited ? "new" : "old");
    dialogs_.answers.assign(c.answers.begin(), c.answers.end());
    dialogs_.files = {(dir_ / "chosen.pdf").string()};
    ExportPdfCommand(doc_, kLatinFont);
    std::vector<std::string> prompts;
    for (const auto& shown : dialogs_.shown) prompts.push_back(shown.prompt);
    // Comparing the whole list fixes the order too. For unsaved with No it is the question, the
    // file dialog, then the success message with the note that the saved file was used.
    EXPECT_EQ(prompts, c.prompts);
    for (const auto& shown : dialogs_.shown) {
      if (shown.prompt == replace_question) {
        EXPECT_EQ(shown.title, "Sarovik: Export PDF");
      }
    }
    // A null pdf_line has two meanings: a file that was there must keep its bytes, and one that
    // was not must not have appeared.
    if (c.pdf_line == nullptr && c.exists) {
      EXPECT_EQ(ReadBytes(dir_ / "chosen.pdf"), "mine");
    } else if (c.pdf_line == nullptr) {
      EXPECT_FALSE(fs::exists(dir_ / "chosen.pdf"));
    } else {
      // The exported PDF holds Unicode text, so the expected line is converted first. The Convert
      // tests above compare with the source text as it is.
      EXPECT_EQ(PagesOfText(ExpectReadablePdf(dir_ / "chosen.pdf")),
                PagesOfSource({KrutiToUnicode(c.pdf_line)}, 60));
    }
    // An answer left over would mean that an expected question was never asked.
    EXPECT_TRUE(dialogs_.answers.empty());
  }
}

}  // namespace
}  // namespace sarovik::testing
