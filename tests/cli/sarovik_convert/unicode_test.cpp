#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "pdf/pdf_test_support.h"
#include "unicode/devanagari_nfc.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

CommandResult Convert(const std::string& arguments) {
  return RunCommand(ShellQuote(SAROVIK_BINARY_DIR "/bin/sarovik-convert") + " " + arguments);
}

std::string Quoted(const fs::path& path) {
  return ShellQuote(path.string());
}

// A fresh folder for each test.
class ConvertUnicodeTest : public PdfTest {};

TEST_F(ConvertUnicodeTest, UnicodeWritesUtf8BesideTheSourceOrToTheTargetGiven) {
  const std::string glyphs = UnicodeToKruti("भारत एक विशाल देश है।\r\nसामर्थ्य और धैर्य\r\n");
  WriteBytes(dir_ / "my note.svk", glyphs);
  const CommandResult beside = Convert("unicode " + Quoted(dir_ / "my note.svk"));
  EXPECT_EQ(beside.exit_status, 0);
  EXPECT_EQ(beside.out + beside.err, "");
  EXPECT_EQ(ReadBytes(dir_ / "my note-unicode.txt"), "भारत एक विशाल देश है।\r\nसामर्थ्य और धैर्य\r\n");

  // A Kruti Dev text file keeps its name; the Unicode goes beside it.
  WriteBytes(dir_ / "old.txt", glyphs);
  EXPECT_EQ(Convert("unicode " + Quoted(dir_ / "old.txt")).exit_status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "old.txt"), glyphs);
  EXPECT_EQ(ReadBytes(dir_ / "old-unicode.txt"), KrutiToUnicode(glyphs));

  EXPECT_EQ(Convert("unicode " + Quoted(dir_ / "old.txt") + " " + Quoted(dir_ / "out")).exit_status,
            0);
  EXPECT_EQ(ReadBytes(dir_ / "out"), KrutiToUnicode(glyphs));
}

TEST_F(ConvertUnicodeTest, KrutiWritesADocumentWithCrLfAndCountsWhatHasNoGlyph) {
  WriteBytes(dir_ / "hindi.txt", "\xEF\xBB\xBFॐ नमः PDF\nकि\r\n");
  const CommandResult result = Convert("kruti " + Quoted(dir_ / "hindi.txt"));
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "sarovik-convert: 1 character with no glyph in Kruti Dev 010 became \"?\"\n"
            "sarovik-convert: 3 characters of Latin kept their codes, which Kruti Dev 010 shows "
            "as Devanagari\n");
  EXPECT_EQ(ReadBytes(dir_ / "hindi.svk"), "\\ ue% PDF\r\nfd\r\n");

  // A source that is itself a .svk file is not replaced.
  WriteBytes(dir_ / "doc.svk", "कि");
  EXPECT_EQ(Convert("kruti " + Quoted(dir_ / "doc.svk")).exit_status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "doc.svk"), "कि");
  EXPECT_EQ(ReadBytes(dir_ / "doc-kruti.svk"), "fd");
}

TEST_F(ConvertUnicodeTest, BothWaysGiveTheTextBack) {
  const std::string text = "श्रीमद्भगवद्गीता उपनिषदां सारः अस्ति ।\r\nमराठी भाषा ही समृद्ध आहे.\r\n";
  WriteBytes(dir_ / "a.txt", text);
  ASSERT_EQ(Convert("kruti " + Quoted(dir_ / "a.txt") + " " + Quoted(dir_ / "a.svk")).exit_status,
            0);
  ASSERT_EQ(Convert("unicode " + Quoted(dir_ / "a.svk") + " " + Quoted(dir_ / "b.txt")).exit_status,
            0);
  EXPECT_EQ(ReadBytes(dir_ / "b.txt"), NormalizeDevanagari(text));
}

// Texts of several megabytes are converted in slices of whole lines side by side: the file
// written is the whole text converted at once, lone line feeds become CR LF wherever the slices
// meet, and the characters without a glyph are counted over all slices.
TEST_F(ConvertUnicodeTest, LargeFilesConvertAsAWhole) {
  const std::string lines[] = {"भारत एक विशाल देश है।\n", "सामर्थ्य और धैर्य ॐ\r\n", "\n",
                               "कृपया अपना नाम लिखिए\n"};
  std::string text;
  std::size_t no_glyph = 0;
  for (std::size_t i = 0; text.size() < (6u << 20); ++i) {
    text += lines[i % 4];
    no_glyph += i % 4 == 1;
  }
  WriteBytes(dir_ / "big.txt", text);
  const CommandResult kruti = Convert("kruti " + Quoted(dir_ / "big.txt"));
  ASSERT_EQ(kruti.exit_status, 0);
  EXPECT_EQ(kruti.err, "sarovik-convert: " + std::to_string(no_glyph) +
                           " characters with no glyph in Kruti Dev 010 became \"?\"\n");
  std::string expected;
  for (const char c : UnicodeToKruti(text)) {
    if (c == '\n' && (expected.empty() || expected.back() != '\r')) expected += '\r';
    expected += c;
  }
  const std::string glyphs = ReadBytes(dir_ / "big.svk");
  EXPECT_TRUE(glyphs == expected) << glyphs.size() << " bytes for " << expected.size();

  ASSERT_EQ(Convert("unicode " + Quoted(dir_ / "big.svk")).exit_status, 0);
  EXPECT_TRUE(ReadBytes(dir_ / "big-unicode.txt") == KrutiToUnicode(glyphs));
}

TEST_F(ConvertUnicodeTest, FailuresExitNonZeroAndLeaveNothingBehind) {
  const std::string missing = (dir_ / "gone.svk").string();
  const CommandResult gone = Convert("unicode " + ShellQuote(missing));
  EXPECT_EQ(gone.exit_status, 1);
  EXPECT_EQ(gone.err, "sarovik-convert: " + missing + ": No such file or directory\n");

  WriteBytes(dir_ / "note.txt", "क");
  const std::string target = (dir_ / "no folder" / "note.svk").string();
  const CommandResult unwritable =
      Convert("kruti " + Quoted(dir_ / "note.txt") + " " + ShellQuote(target));
  EXPECT_EQ(unwritable.exit_status, 1);
  EXPECT_EQ(unwritable.err, "sarovik-convert: " + target + ": No such file or directory\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  for (const char* arguments : {"unicode", "kruti", "unicode a b c", "kruti a b c"}) {
    SCOPED_TRACE(arguments);
    const CommandResult result = Convert(arguments);
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_NE(result.err.find("usage: sarovik-convert"), std::string::npos) << result.err;
  }
  const CommandResult help = Convert("--help");
  EXPECT_NE(help.out.find("unicode SOURCE [TARGET]"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("kruti SOURCE [TARGET]"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace sarovik::testing
