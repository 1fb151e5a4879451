// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/unicode_commands.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <string>

#include "app/main_window.h"
#include "engine/key_script.h"
#include "qt/documents/qt_document_files.h"
#include "qt/qt_text_box.h"
#include "qt/tools/qt_clipboard.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// Runs the four Unicode commands, copy, paste, export and import, on the real text box, clipboard
// and file code, while dialogs are scripted and the main window is reduced to a caption. A test
// queues file names and answers in the order the command will ask for them, runs the command, then
// checks the text, the document state, the files and the dialogs shown. Glyph text has CR LF line
// breaks, and the commands convert to and from that form. The caption starts as "before", so a
// command that leaves it alone can be told from one that sets it.
class CaptionWindow : public MainWindow {
 public:
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override { caption = c; }
  void EndProgram() override {}
  std::string caption = "before";
};

// Reads without translating line ends, so tests can tell CR LF from LF. The marker keeps a file
// that cannot be opened apart from an empty one.
std::string ReadFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

// A failed ASSERT returns from this helper alone, and needs it to return void; the calling test
// goes on. The file is closed when f goes out of scope, so the bytes are there for the next
// reader.
void WriteFile(const std::string& path, const std::string& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

class UnicodeCommandsTest : public ::testing::Test {
 protected:
  // Built anew for each command from the fixture's members, in which the tests then look for the
  // results.
  DocumentContext Doc() { return {state_, box_, dialogs_, window_, files_}; }
  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
  // The application's one clipboard, which keeps its content from test to test, so a test must set
  // or clear it before relying on it.
  QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

  QTemporaryDir dir_;
  AppState state_;
  QtTextBox box_;
  testing::ScriptedDialogs dialogs_;
  CaptionWindow window_;
  QtDocumentFiles files_;
  QtClipboard clipboard_;
};

TEST_F(UnicodeCommandsTest, CopyAsUnicodePutsTheSelectionsUnicodeOnTheClipboard) {
  struct Case {
    std::size_t start, length;
    const char* unicode;
  };
  constexpr Case kCases[] = {
      {0, 13, "कि\nधर्म\nकमल"},  // every line, each break a line feed
      {4, 4, "धर्म"},            // the reph of the selected cluster goes before it
      {10, 3, "कमल"},          {0, 4, "कि\n"},
      {0, 3, "कि\n"},  // a selection that ends between the two characters of a line break
  };
  // The lines start at 0, 4 and 10, and the whole text is 13 long. Length 3 from 0 takes the CR at
  // 2 but not the LF at 3, and still gives one whole line break.
  box_.SetText("fd\r\n/keZ\r\ndey");
  for (const Case& c : kCases) {
    box_.SetSelStart(c.start);
    box_.SetSelLength(c.length);
    mnuCopyUnicode_Click(box_, clipboard_);
    EXPECT_EQ(Clipboard().text(), Utf8(c.unicode)) << c.start << "+" << c.length;
  }
  EXPECT_EQ(box_.Text(), "fd\r\n/keZ\r\ndey");
}

TEST_F(UnicodeCommandsTest, CopyAsUnicodeWithNothingSelectedLeavesTheClipboardAlone) {
  Clipboard().setText(QStringLiteral("kept"));
  box_.SetText("fd");
  box_.SetSelStart(1);
  mnuCopyUnicode_Click(box_, clipboard_);
  EXPECT_EQ(Clipboard().text(), QStringLiteral("kept"));
}

TEST_F(UnicodeCommandsTest, PasteUnicodeGivesEveryLineBreakTheDocumentsForm) {
  struct Case {
    const char* clipboard;
    const char* glyphs;
  };
  // A CR LF pair is one break and a lone CR or LF is one too. The last case is CR LF, CR, CR LF:
  // three breaks, not five.
  constexpr Case kCases[] = {
      {"कि\nधर्म", "fd\r\n/keZ"}, {"कि\r\nधर्म", "fd\r\n/keZ"},    {"कि\rधर्म", "fd\r\n/keZ"},
      {"कि\n\n", "fd\r\n\r\n"},  {"\r\n\r\r\n", "\r\n\r\n\r\n"},
  };
  for (const Case& c : kCases) {
    // Paste inserts into what is there, so the box is emptied for each case.
    box_.SetText({});
    Clipboard().setText(Utf8(c.clipboard));
    mnuPasteUnicode_Click(state_, box_, clipboard_, dialogs_);
    EXPECT_EQ(box_.Text(), c.glyphs) << c.clipboard;
  }
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(UnicodeCommandsTest, PasteUnicodeReplacesTheSelectionAndMarksTheDocument) {
  box_.SetText("ab\r\ncd");
  box_.SetSelStart(1);
  // Takes "b", the line break and "c", indexes 1 to 4, and leaves "ad". The two glyphs go in at 1,
  // so the caret ends at 1 + 2 = 3.
  box_.SetSelLength(4);
  Clipboard().setText(Utf8("कि"));
  mnuPasteUnicode_Click(state_, box_, clipboard_, dialogs_);
  EXPECT_EQ(box_.Text(), "afdd");
  EXPECT_EQ(box_.SelStart(), 3u);
  EXPECT_EQ(box_.SelLength(), 0u);
  EXPECT_TRUE(state_.textboxused);
}

TEST_F(UnicodeCommandsTest, PastingNothingChangesNothingUnlessSomethingWasSelected) {
  Clipboard().clear();
  box_.SetText("ab");
  box_.SetSelStart(1);
  mnuPasteUnicode_Click(state_, box_, clipboard_, dialogs_);
  EXPECT_EQ(box_.Text(), "ab");
  EXPECT_FALSE(state_.textboxused);

  // Now "b" is selected. An empty paste still replaces the selection, which removes it and counts
  // as a change.
  box_.SetSelLength(1);
  mnuPasteUnicode_Click(state_, box_, clipboard_, dialogs_);
  EXPECT_EQ(box_.Text(), "a");
  EXPECT_TRUE(state_.textboxused);
  EXPECT_TRUE(dialogs_.shown.empty());
}

// A character without a glyph becomes the font's question mark, the glyph code of "\".
TEST_F(UnicodeCommandsTest, PasteUnicodeTellsHowManyCharactersHadNoGlyph) {
  struct Case {
    const char* clipboard;
    const char* glyphs;
    const char* notice;
  };
  // The emoji is a surrogate pair but counts as one character. Latin letters are kept as they are
  // and counted apart from the missing glyphs; when both kinds occur, one dialog holds both
  // sentences.
  constexpr Case kCases[] = {
      {"क中", "d\\", "1 character has no glyph in the Kruti Dev font; it was pasted as \"?\"."},
      {"中क\U0001F600", "\\d\\",
       "2 characters have no glyph in the Kruti Dev font; each was pasted as \"?\"."},
      {"कab", "dab",
       "2 Latin letters or signs have no glyph of their own in the Kruti Dev font; they were "
       "pasted as they stand and show as other glyphs."},
      {"x中", "x\\",
       "1 character has no glyph in the Kruti Dev font; it was pasted as \"?\".\n\n1 Latin "
       "letter or sign has no glyph of its own in the Kruti Dev font; it was pasted as it "
       "stands and shows as another glyph."},
  };
  for (const Case& c : kCases) {
    box_.SetText({});
    dialogs_.shown.clear();
    Clipboard().setText(Utf8(c.clipboard));
    mnuPasteUnicode_Click(state_, box_, clipboard_, dialogs_);
    EXPECT_EQ(box_.Text(), c.glyphs) << c.clipboard;
    ASSERT_EQ(dialogs_.shown.size(), 1u) << c.clipboard;
    EXPECT_EQ(dialogs_.shown[0].prompt, c.notice);
    EXPECT_EQ(dialogs_.shown[0].title, "Sarovik: Paste Unicode");
  }
}

TEST_F(UnicodeCommandsTest, ExportWritesTheDocumentsUnicodeAsUtf8) {
  box_.SetText("fd\r\n/keZ\r\n");
  // A name and a flag that differ from what an export would write, so the checks below show that
  // exporting does not turn the output file into the current document.
  state_.NameofFile = "doc.svk";
  state_.NewFile = false;
  dialogs_.files.push_back(Path("out.txt"));
  mnuExportUnicode_Click(Doc());
  // Compares all bytes: the line breaks stay CR LF and no byte order mark is written.
  EXPECT_EQ(ReadFile(Path("out.txt")), "कि\r\nधर्म\r\n");
  // File dialogs are recorded in shown along with messages, so this one entry is the save dialog
  // and no message came.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].kind, "save");
  EXPECT_EQ(dialogs_.shown[0].prompt, kUnicodeTextFilter);
  EXPECT_EQ(state_.NameofFile, "doc.svk");
  EXPECT_FALSE(state_.NewFile);
  EXPECT_FALSE(state_.textboxused);
  EXPECT_EQ(window_.caption, "before");
}

TEST_F(UnicodeCommandsTest, ExportGivesANameWithoutExtensionTheTextExtension) {
  // The dot in the folder's name must not pass for an extension: "a.folder/notes" still gets
  // ".txt".
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("a.folder")));
  struct Case {
    const char* chosen;
    const char* written;
  };
  // The three written names differ, so no question about replacing comes up and no answers are
  // queued.
  constexpr Case kCases[] = {
      {"notes", "notes.txt"},
      {"notes.utf8", "notes.utf8"},
      {"a.folder/notes", "a.folder/notes.txt"},
  };
  box_.SetText("fd");
  for (const Case& c : kCases) {
    dialogs_.files.push_back(Path(c.chosen));
    mnuExportUnicode_Click(Doc());
    EXPECT_EQ(ReadFile(Path(c.written)), "कि") << c.chosen;
  }
}

// The file dialog does not confirm replacing, so Export asks once under the final name, typed in
// full or with ".txt" appended.
TEST_F(UnicodeCommandsTest, ExportAsksBeforeReplacingAnExistingFile) {
  box_.SetText("fd");
  for (const char* chosen : {"notes", "notes.txt"}) {
    // Put back for each name, since the Yes of the round before replaced the content.
    WriteFile(Path("notes.txt"), "old");
    dialogs_.shown.clear();
    // No comes first because it must find the old content still there; Yes then replaces it.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      dialogs_.files.push_back(Path(chosen));
      dialogs_.answers.push_back(answer);
      mnuExportUnicode_Click(Doc());
      EXPECT_EQ(ReadFile(Path("notes.txt")), answer == MsgAnswer::Yes ? "कि" : "old") << chosen;
    }
    EXPECT_EQ(dialogs_.Messages(),
              (std::vector<std::string>(
                  2, Path("notes.txt") + " already exists.\nDo you want to replace it?")))
        << chosen;
  }
}

TEST_F(UnicodeCommandsTest, ExportCancelledOrFailingWritesNothingAndSaysWhy) {
  box_.SetText("fd");
  // The dialog can report a cancel as no value or as an empty name. Both must end the command
  // without a message.
  dialogs_.files.push_back(std::nullopt);
  dialogs_.files.push_back(std::string());
  mnuExportUnicode_Click(Doc());
  mnuExportUnicode_Click(Doc());
  EXPECT_TRUE(dialogs_.Messages().empty());

  const std::string path = Path("no-such-folder/out.txt");
  dialogs_.files.push_back(path);
  mnuExportUnicode_Click(Doc());
  ASSERT_EQ(dialogs_.Messages().size(), 1u);
  // Searching backwards from position 0 can match at the start alone, so this tests a prefix. What
  // follows the path is not compared.
  EXPECT_EQ(dialogs_.Messages()[0].rfind("The file could not be written.\n\n" + path + "\n", 0), 0u)
      << dialogs_.Messages()[0];
  EXPECT_EQ(dialogs_.shown.back().title, "Sarovik: Export as Unicode Text");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(UnicodeCommandsTest, ImportMakesTheFileANewUnsavedDocument) {
  // A byte order mark and bare LF breaks: the mark must vanish, and each break becomes CR LF in
  // the box.
  WriteFile(Path("in.txt"), "\xEF\xBB\xBFकि\nधर्म\n");
  state_.NameofFile = "old.svk";
  state_.NewFile = false;
  dialogs_.files.push_back(Path("in.txt"));
  mnuImportUnicode_Click(Doc());
  EXPECT_EQ(box_.Text(), "fd\r\n/keZ\r\n");
  EXPECT_EQ(box_.SelStart(), 0u);
  EXPECT_TRUE(state_.NewFile);
  EXPECT_TRUE(state_.textboxused);
  // The old name stays in the state; NewFile is what marks the document as having no file of its
  // own.
  EXPECT_EQ(state_.NameofFile, "old.svk");
  EXPECT_EQ(window_.caption, "Sarovik: Hindi Word Processor  (New Unsaved File)");
  // The box was empty, so no question about saving came before the open dialog.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].kind, "open");
  EXPECT_EQ(dialogs_.shown[0].prompt, kUnicodeTextFilter);
}

TEST_F(UnicodeCommandsTest, ImportOffersToSaveUnsavedChangesFirst) {
  WriteFile(Path("in.txt"), "कमल");
  const std::string question = "Do you want to save changes made to file?";

  // No: the changes go.
  box_.SetText("fd");
  dialogs_.answers.push_back(MsgAnswer::No);
  dialogs_.files.push_back(Path("in.txt"));
  mnuImportUnicode_Click(Doc());
  EXPECT_EQ(box_.Text(), "dey");
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{question});

  // Yes for a document with a file: it is saved there, then replaced.
  dialogs_.shown.clear();
  box_.SetText("fd");
  state_.NewFile = false;
  state_.NameofFile = Path("mine.svk");
  dialogs_.answers.push_back(MsgAnswer::Yes);
  dialogs_.files.push_back(Path("in.txt"));
  mnuImportUnicode_Click(Doc());
  // Saving ends the text with a line break, so "fd" is written as "fd" and CR LF.
  EXPECT_EQ(ReadFile(Path("mine.svk")), "fd\r\n");
  EXPECT_EQ(box_.Text(), "dey");

  // Yes for a new document, and the save dialog cancelled: nothing is imported.
  dialogs_.shown.clear();
  box_.SetText("fd");
  // NewFile is true again because the import above set it. Yes therefore needs a file name first,
  // and the empty answer queued below goes to the save dialog, not to the open dialog.
  dialogs_.answers.push_back(MsgAnswer::Yes);
  dialogs_.files.push_back(std::nullopt);
  mnuImportUnicode_Click(Doc());
  EXPECT_EQ(box_.Text(), "fd");
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].kind, "save");

  // Cancel: nothing is saved and no file is asked for.
  dialogs_.shown.clear();
  dialogs_.answers.push_back(MsgAnswer::Cancel);
  mnuImportUnicode_Click(Doc());
  EXPECT_EQ(box_.Text(), "fd");
  // The question is the single entry, so neither a save nor an open dialog followed it.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].buttons, MsgButtons::YesNoCancel);
}

TEST_F(UnicodeCommandsTest, ImportThatCannotReadOrIsCancelledLeavesTheDocument) {
  box_.SetText("fd");
  // The question about saving comes here even with this flag false, as the box holds text; hence
  // an answer is queued before each import.
  state_.textboxused = false;
  state_.NewFile = false;
  dialogs_.answers.push_back(MsgAnswer::No);
  dialogs_.files.push_back(std::nullopt);
  mnuImportUnicode_Click(Doc());
  dialogs_.answers.push_back(MsgAnswer::No);
  dialogs_.files.push_back(Path("missing.txt"));
  mnuImportUnicode_Click(Doc());
  EXPECT_EQ(box_.Text(), "fd");
  EXPECT_FALSE(state_.NewFile);
  EXPECT_EQ(window_.caption, "before");
  const std::vector<std::string> messages = dialogs_.Messages();
  // Two questions about saving, one for each import, then the error for the missing file. The
  // cancelled import adds no message.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2].rfind("The file could not be opened.\n\n" + Path("missing.txt") + "\n", 0),
            0u);
  EXPECT_EQ(dialogs_.shown.back().title, "Sarovik: Import Unicode Text");
}

TEST_F(UnicodeCommandsTest, ImportTellsAboutBytesAndCharactersWithoutGlyph) {
  // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, but the next byte starts a new
  // character. Each counts as one character without a glyph, which with the Chinese one makes
  // three.
  WriteFile(Path("in.txt"), "क\xFF\xC3中");
  dialogs_.files.push_back(Path("in.txt"));
  mnuImportUnicode_Click(Doc());
  EXPECT_EQ(box_.Text(), "d\\\\\\");
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].prompt,
            "3 characters have no glyph in the Kruti Dev font; each was imported as \"?\".");
  EXPECT_EQ(dialogs_.shown[1].title, "Sarovik: Import Unicode Text");

  WriteFile(Path("empty.txt"), "");
  dialogs_.answers.push_back(MsgAnswer::No);
  dialogs_.files.push_back(Path("empty.txt"));
  mnuImportUnicode_Click(Doc());
  EXPECT_EQ(box_.Text(), "");
  // Importing an empty file leaves nothing to save, so the flag is false, unlike after the other
  // imports.
  EXPECT_FALSE(state_.textboxused);
}

// A document typed in Inscript goes out as Unicode and comes back as the same glyphs, but for
// the engine's ¨ and © for ो and ौ, which come back as ks and kS, drawn alike.
TEST_F(UnicodeCommandsTest, TypedDocumentSurvivesExportAndImport) {
  EngineFields fields;
  TypeBytes(fields, box_, "kf &f jdc Ojdc\nhdjf/ mdldjr kejd/ Mf&e\n\nhjf kqx 12>", nullptr);
  const std::string typed = box_.Text();
  // Makes sure the typed newlines became CR LF, so the round trip covers line breaks.
  ASSERT_NE(typed.find("\r\n"), std::string::npos);

  dialogs_.files.push_back(Path("typed.txt"));
  mnuExportUnicode_Click(Doc());
  // Other text in the box, so the final comparison can succeed only with what came from the file.
  box_.SetText("other");
  state_.textboxused = false;
  dialogs_.answers.push_back(MsgAnswer::No);
  dialogs_.files.push_back(Path("typed.txt"));
  mnuImportUnicode_Click(Doc());
  std::string drawn_alike;
  for (const char g : typed)
    drawn_alike += g == '\xA8' ? "ks" : g == '\xA9' ? "kS" : std::string(1, g);
  // Fails if the sample has neither of the two codes, as the substitution would then be untested.
  ASSERT_NE(drawn_alike, typed);
  EXPECT_EQ(box_.Text(), drawn_alike);
}

// Real sentences come in as glyphs and go out again as the same Unicode.
TEST_F(UnicodeCommandsTest, CorpusSurvivesImportAndExport) {
  for (const char* language : {"hindi", "marathi", "nepali", "sanskrit"}) {
    const std::string corpus =
        std::string(SAROVIK_SOURCE_DIR) + "/tests/unicode/corpus/" + language + ".txt";
    std::string expected = ReadFile(corpus);
    // Stops at once if the corpus cannot be read, as the marker would otherwise be compared as if
    // it were text.
    ASSERT_NE(expected, "<missing>") << corpus;
    std::string crlf;
    // Expects the corpus to have bare LF breaks; a CR LF in it would become CR CR LF here and not
    // match the export.
    for (const char c : expected) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    state_.textboxused = false;
    // With the flag cleared and the box empty, the import does not ask about saving, so no answer
    // has to be queued.
    box_.SetText({});
    // The file from the previous language would make the export ask about replacing it.
    QFile::remove(QString::fromStdString(Path("out.txt")));
    // The names are used in order: the import takes the corpus and the export takes the output
    // file.
    dialogs_.files.push_back(corpus);
    dialogs_.files.push_back(Path("out.txt"));
    mnuImportUnicode_Click(Doc());
    mnuExportUnicode_Click(Doc());
    EXPECT_EQ(ReadFile(Path("out.txt")), crlf) << language;
  }
}

}  // namespace
}  // namespace sarovik
