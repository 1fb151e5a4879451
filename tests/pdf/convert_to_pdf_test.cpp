// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/convert_to_pdf.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/font_test_support.h"
#include "pdf/pdf_test_support.h"
#include "pdf/xref_check.h"
#include "support/scripted_dialogs.h"
#include "unicode/kruti_to_unicode.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// Runs the Convert command and the export with an embedded font against scripted dialogs, then
// checks the messages shown and the files left in the test folder. A test usually gets its state
// from Saved, runs the command, and reads dialogs_ for the prompts and the folder for the PDF.
// Failures are provoked with real files: deleted documents, folders standing where a file should
// be, and device or proc paths. Where a test makes several attempts, each has its own
// ScriptedDialogs, so that prompts do not add up.
constexpr const char* kConverted = "File converted to PDF format with same name";

class ConvertToPdfTest : public PdfTest {
 protected:
  // Writes the document and returns the state of one already saved under that name. NewFile must
  // be false, or the commands stop at the request to save first.
  AppState Saved(const fs::path& document, const std::string& bytes) {
    WriteBytes(document, bytes);
    AppState state;
    state.NewFile = false;
    state.NameofFile = document.string();
    return state;
  }
  ScriptedDialogs dialogs_;
};

TEST(PdfTargetPath, PutsPdfInPlaceOfTheExtensionInTheSameFolder) {
  // Only the last extension of the last path component is replaced: archive.tar.gz keeps .tar, and
  // the dot in the folder v1.2 does not count. A name such as .svk is all stem, as std::filesystem
  // sees it, so .pdf is added to it.
  const std::pair<const char*, const char*> cases[] = {
      {"/docs/note.svk", "/docs/note.pdf"}, {"/docs/note.txt", "/docs/note.pdf"},
      {"/docs/note.htm", "/docs/note.pdf"}, {"/docs/note.html", "/docs/note.pdf"},
      {"/docs/note", "/docs/note.pdf"},     {"/docs/v1.2/note", "/docs/v1.2/note.pdf"},
      {"/docs/a.b", "/docs/a.pdf"},         {"/docs/archive.tar.gz", "/docs/archive.tar.pdf"},
      {"/docs/.svk", "/docs/.svk.pdf"},     {"note.svk", "note.pdf"},
  };
  for (auto [document, pdf] : cases) EXPECT_EQ(PdfTargetPath(document), pdf) << document;
}

TEST_F(ConvertToPdfTest, NewDocumentAsksToBeSavedAndTouchesNothing) {
  AppState state;
  // The name is set but NewFile is left at its default, which the command must take as a document
  // not yet saved.
  state.NameofFile = (dir_ / "note.svk").string();
  ConvertToPDF(state, dialogs_);
  EXPECT_EQ(dialogs_.Messages(),
            std::vector<std::string>{"Please save your file before conversion"});
  EXPECT_EQ(dialogs_.shown[0].title, "Sarovik1.0");
  EXPECT_EQ(dialogs_.shown[0].icon, MsgIcon::None);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(ConvertToPdfTest, SavedDocumentBecomesAPdfBesideIt) {
  const AppState state = Saved(dir_ / "note.svk", "one\r\ntwo\r\nthree\r\n");
  ConvertToPDF(state, dialogs_);
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{kConverted});
  EXPECT_EQ(dialogs_.shown[0].title, "Sarovik1.0");
  EXPECT_EQ(dialogs_.shown[0].icon, MsgIcon::None);

  const std::string text = ExpectReadablePdf(dir_ / "note.pdf");
  EXPECT_EQ(PagesOfText(text), PagesOfSource({"one", "two", "three"}, 60));
  const std::string pdf = ReadBytes(dir_ / "note.pdf");
  // A space cannot stand in a PDF name and is written as #20.
  EXPECT_NE(pdf.find("\r\n/BaseFont /Kruti#20Dev#20020\r\n"), std::string::npos);
  EXPECT_NE(pdf.find("\r\n/F1 12 Tf\r\n"), std::string::npos);
  // The five letters and 75 spaces show that a line is padded to 80 characters.
  EXPECT_NE(pdf.find("\r\nT* (three" + std::string(75, ' ') + ") Tj\r\n"), std::string::npos);
}

TEST_F(ConvertToPdfTest, TextDocumentAndSixtyLines) {
  std::string sixty;
  // Sixty lines fill a page exactly, the boundary at which a second, empty page begins.
  for (int i = 0; i < 60; ++i) sixty += "line\r\n";
  const AppState state = Saved(dir_ / "letter.txt", sixty);
  ConvertToPDF(state, dialogs_);
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{kConverted});
  ExpectReadablePdf(dir_ / "letter.pdf");
  const CrossReferences xref = ReadCrossReferences(ReadBytes(dir_ / "letter.pdf"));
  // The table has an entry for object 0, six objects shared by the document and three for each
  // page. 13 entries therefore mean 1 + 6 + 3 * 2, two pages.
  EXPECT_EQ(xref.offsets.size(), 13u);
}

TEST_F(ConvertToPdfTest, ExistingPdfIsReplacedWithoutAsking) {
  WriteBytes(dir_ / "note.pdf", "an older PDF");
  ConvertToPDF(Saved(dir_ / "note.svk", "new text\r\n"), dialogs_);
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{kConverted});
  EXPECT_EQ(PagesOfText(ExpectReadablePdf(dir_ / "note.pdf")), PagesOfSource({"new text"}, 60));
}

TEST_F(ConvertToPdfTest, DeletedDocumentShowsOnlyTheMissingFileMessage) {
  AppState state = Saved(dir_ / "note.svk", "one\r\n");
  // The state still describes a saved document, so the command gets past the NewFile check and
  // meets the missing file.
  fs::remove(dir_ / "note.svk");
  ConvertToPDF(state, dialogs_);
  EXPECT_EQ(dialogs_.Messages(),
            std::vector<std::string>{state.NameofFile + " File does not exist"});
  EXPECT_EQ(dialogs_.shown[0].icon, MsgIcon::Information);
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A folder or a device is no document file either; an older PDF stays as it was.
TEST_F(ConvertToPdfTest, SourceThatIsNoFileShowsTheMissingFileMessage) {
  // The folder bears a document's extension, so only a check of the file's kind can turn it away.
  // Its PDF path already holds a file, which shows whether anything was written.
  fs::create_directory(dir_ / "folder.svk");
  const std::string older = "an older PDF";
  WriteBytes(dir_ / "folder.pdf", older);
  for (const std::string& path : {(dir_ / "folder.svk").string(), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    ScriptedDialogs dialogs;
    AppState state;
    state.NewFile = false;
    state.NameofFile = path;
    ConvertToPDF(state, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, path + " File does not exist");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.shown[0].title, "Sarovik1.0");
  }
  EXPECT_EQ(ReadBytes(dir_ / "folder.pdf"), older);
}

TEST_F(ConvertToPdfTest, FailedConversionNamesTheFileAndTheReason) {
  // A folder at the PDF's path cannot be replaced by a file, so the conversion reads its source
  // and then fails on the target with EISDIR.
  fs::create_directory(dir_ / "note.pdf");
  const AppState unwritable = Saved(dir_ / "note.svk", "one\r\n");
  ConvertToPDF(unwritable, dialogs_);
  ASSERT_EQ(dialogs_.Messages().size(), 1u);
  EXPECT_EQ(dialogs_.Messages()[0],
            "File not converted to PDF format: " + (dir_ / "note.pdf").string() + ": " +
                std::strerror(EISDIR));
  EXPECT_EQ(dialogs_.shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(dialogs_.shown[0].title, "Sarovik1.0");
  // The folder in the way must survive untouched, with no partial file left inside.
  EXPECT_TRUE(fs::is_empty(dir_ / "note.pdf"));

  ScriptedDialogs dialogs;
  AppState unreadable;
  unreadable.NewFile = false;
  // On Linux this file can be opened, but reading at offset 0 fails with EIO because nothing is
  // mapped there. The failure is thus one of reading, and the message names the source instead of
  // the PDF.
  unreadable.NameofFile = "/proc/self/mem";
  ConvertToPDF(unreadable, dialogs);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"File not converted to PDF format: /proc/self/mem: " +
                                     std::string(std::strerror(EIO))});
}

TEST_F(ConvertToPdfTest, ExportAsksForTheFileAndEmbedsTheFont) {
  const AppState state = Saved(dir_ / "note.svk", "one\r\ntwo\r\n");
  // Queues the answer that the save dialog will give. The name differs from note.pdf so that the
  // check at the end can tell the chosen path from the Convert command's default.
  dialogs_.files.push_back((dir_ / "chosen.pdf").string());
  ExportPdfWithEmbeddedFont(state, dialogs_, kLatinFont);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].kind, "save");
  EXPECT_EQ(dialogs_.shown[0].prompt, "PDF Files|*.pdf|All Files|*.*");
  EXPECT_EQ(dialogs_.shown[1].prompt, "File converted to PDF format with embedded font");
  EXPECT_EQ(dialogs_.shown[1].title, "Sarovik1.0");
  EXPECT_EQ(dialogs_.shown[1].icon, MsgIcon::None);
  const std::string text = ExpectReadablePdf(dir_ / "chosen.pdf");
  // With the embedded font the PDF's text is Unicode, so the source lines are converted before the
  // comparison; the plain Convert test compares them as they are.
  EXPECT_EQ(PagesOfText(text), PagesOfSource({KrutiToUnicode("one"), KrutiToUnicode("two")}, 60));
  EXPECT_NE(ReadBytes(dir_ / "chosen.pdf").find("/FontFile2 "), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "note.pdf"));
}

// Nothing is asked or written for a new document or a cancelled dialog; a missing document or
// font gets the Convert command's messages.
TEST_F(ConvertToPdfTest, ExportThatCannotBeDoneSaysWhy) {
  // In chosen, nullopt stands for a cancelled dialog and an empty string for one confirmed without
  // a name; both must end without a message.
  struct Case {
    const char* name;
    bool saved;
    bool document_there;
    std::optional<std::string> chosen;
    std::string font;
    std::vector<std::string> messages;
  };
  const std::string document = (dir_ / "note.svk").string();
  const std::string target = (dir_ / "out.pdf").string();
  const std::string gone_font = (dir_ / "gone.ttf").string();
  const Case cases[] = {
      {"new document", false, true, {}, kLatinFont, {"Please save your file before conversion"}},
      {"cancelled", true, true, std::nullopt, kLatinFont, {}},
      {"no name typed", true, true, std::string(), kLatinFont, {}},
      {"document deleted", true, false, target, kLatinFont, {document + " File does not exist"}},
      {"font missing",
       true,
       true,
       target,
       gone_font,
       {"File not converted to PDF format: " + gone_font + ": " + std::strerror(ENOENT)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew in each round, because the deleted-document case removes it.
    AppState state = Saved(dir_ / "note.svk", "one\r\n");
    state.NewFile = !c.saved;
    if (!c.document_there) fs::remove(document);
    ScriptedDialogs dialogs;
    // A new document is turned away before any file dialog, so no answer is queued for it.
    if (c.saved) dialogs.files.push_back(c.chosen);
    ExportPdfWithEmbeddedFont(state, dialogs, c.font);
    std::vector<std::string> messages;
    // The record also holds the save dialog, which is left out here and counted below.
    for (const auto& shown : dialogs.shown)
      if (shown.kind == "message") messages.push_back(shown.prompt);
    EXPECT_EQ(messages, c.messages);
    // Each saved document adds one save dialog to its messages: the cancelled case shows 0 + 1,
    // the new document 1 + 0. This catches a dialog opened too often or not at all.
    EXPECT_EQ(dialogs.shown.size(), c.messages.size() + (c.saved ? 1 : 0));
    EXPECT_FALSE(fs::exists(target));
  }
}

TEST_F(ConvertToPdfTest, DefaultFontLiesBesideTheProgramsFolderAsInAnInstallation) {
  // The font is looked up from the parent of the program's folder, and the path is formed even
  // though no such file exists here.
  EXPECT_EQ(DefaultEmbeddedFontFile(dir_ / "bin"),
            (dir_ / "share/fonts/truetype/sarovik/SarovikKruti-Regular.ttf").string());
  // The build tree has the same layout as an installation, so one rule finds the font in both.
  EXPECT_EQ(DefaultEmbeddedFontFile(fs::path(SAROVIK_BINARY_DIR) / "bin"), SAROVIK_FONT_REGULAR);
}

}  // namespace
}  // namespace sarovik::testing
