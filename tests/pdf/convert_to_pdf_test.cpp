#include "pdf/convert_to_pdf.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/pdf_test_support.h"
#include "pdf/xref_check.h"
#include "support/scripted_dialogs.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConverted = "File converted to PDF format with same name";

class ConvertToPdfTest : public PdfTest {
 protected:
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
  EXPECT_NE(pdf.find("\r\n/BaseFont /Kruti#20Dev#20020\r\n"), std::string::npos);
  EXPECT_NE(pdf.find("\r\n/F1 12 Tf\r\n"), std::string::npos);
  EXPECT_NE(pdf.find("\r\nT* (three" + std::string(75, ' ') + ") Tj\r\n"), std::string::npos);
}

TEST_F(ConvertToPdfTest, TextDocumentAndSixtyLines) {
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "line\r\n";
  const AppState state = Saved(dir_ / "letter.txt", sixty);
  ConvertToPDF(state, dialogs_);
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{kConverted});
  ExpectReadablePdf(dir_ / "letter.pdf");
  const CrossReferences xref = ReadCrossReferences(ReadBytes(dir_ / "letter.pdf"));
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
  fs::remove(dir_ / "note.svk");
  ConvertToPDF(state, dialogs_);
  EXPECT_EQ(dialogs_.Messages(),
            std::vector<std::string>{state.NameofFile + " File does not exist"});
  EXPECT_EQ(dialogs_.shown[0].icon, MsgIcon::Information);
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A folder or a device is no document file either; an older PDF stays as it was.
TEST_F(ConvertToPdfTest, SourceThatIsNoFileShowsTheMissingFileMessage) {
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
  fs::create_directory(dir_ / "note.pdf");
  const AppState unwritable = Saved(dir_ / "note.svk", "one\r\n");
  ConvertToPDF(unwritable, dialogs_);
  ASSERT_EQ(dialogs_.Messages().size(), 1u);
  EXPECT_EQ(dialogs_.Messages()[0],
            "File not converted to PDF format: " + (dir_ / "note.pdf").string() + ": " +
                std::strerror(EISDIR));
  EXPECT_EQ(dialogs_.shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(dialogs_.shown[0].title, "Sarovik1.0");
  EXPECT_TRUE(fs::is_empty(dir_ / "note.pdf"));

  ScriptedDialogs dialogs;
  AppState unreadable;
  unreadable.NewFile = false;
  unreadable.NameofFile = "/proc/self/mem";
  ConvertToPDF(unreadable, dialogs);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"File not converted to PDF format: /proc/self/mem: " +
                                     std::string(std::strerror(EIO))});
}

}  // namespace
}  // namespace sarovik::testing
