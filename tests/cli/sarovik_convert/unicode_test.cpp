// SPDX-License-Identifier: GPL-3.0-or-later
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

// A folder of old documents in one call: every source is written into DIR under its default
// name; a failure is one line on standard error, the others are still written, and the exit
// status tells that one failed.
TEST_F(ConvertUnicodeTest, SeveralSourcesGoIntoTheFolderAndAFailureStopsNoOther) {
  fs::create_directories(dir_ / "old");
  fs::create_directories(dir_ / "other");
  fs::create_directories(dir_ / "out");
  WriteBytes(dir_ / "old" / "a.svk", "Hkkjr");
  WriteBytes(dir_ / "old" / "b.svk", "ued");
  WriteBytes(dir_ / "other" / "a.svk", "ued");
  const std::string missing = (dir_ / "old" / "missing.svk").string();

  const CommandResult some = Convert("unicode " + Quoted(dir_ / "old" / "a.svk") + " " +
                                     ShellQuote(missing) + " " + Quoted(dir_ / "old" / "b.svk") +
                                     " " + Quoted(dir_ / "other" / "a.svk") + " -o " +
                                     Quoted(dir_ / "out"));
  EXPECT_EQ(some.exit_status, 1);
  const std::string clash = (dir_ / "out" / "a-unicode.txt").string();
  EXPECT_EQ(some.err, "sarovik-convert: " + missing + ": No such file or directory\n" +
                          "sarovik-convert: " + clash +
                          ": is the target of an earlier SOURCE too\n");
  EXPECT_EQ(ReadBytes(dir_ / "out" / "a-unicode.txt"), KrutiToUnicode("Hkkjr"));
  EXPECT_EQ(ReadBytes(dir_ / "out" / "b-unicode.txt"), KrutiToUnicode("ued"));
  EXPECT_FALSE(fs::exists(dir_ / "old" / "a-unicode.txt"));

  // kruti names the file each warning is about, and the .svk default ending holds in DIR too.
  WriteBytes(dir_ / "old" / "u.txt", "ॐ नमः");
  WriteBytes(dir_ / "old" / "v.svk", "भारत");
  const CommandResult kruti = Convert("kruti -o " + Quoted(dir_ / "out") + " " +
                                      Quoted(dir_ / "old" / "u.txt") + " " +
                                      Quoted(dir_ / "old" / "v.svk"));
  EXPECT_EQ(kruti.exit_status, 0);
  EXPECT_EQ(kruti.err, "sarovik-convert: " + (dir_ / "old" / "u.txt").string() +
                           ": 1 character with no glyph in Kruti Dev 010 became \"?\"\n");
  EXPECT_EQ(ReadBytes(dir_ / "out" / "u.svk"), "\\ ue%");
  EXPECT_EQ(ReadBytes(dir_ / "out" / "v-kruti.svk"), "Hkkjr");

  const CommandResult no_folder =
      Convert("unicode " + Quoted(dir_ / "old" / "b.svk") + " -o " + Quoted(dir_ / "none"));
  EXPECT_EQ(no_folder.exit_status, 1);
  EXPECT_EQ(no_folder.err, "sarovik-convert: " + (dir_ / "none").string() + ": is not a folder\n");

  for (const char* wrong :
       {"unicode a b c", "unicode a -o", "unicode -o x", "unicode a -o x -o y", "kruti a b c"}) {
    SCOPED_TRACE(wrong);
    const CommandResult r = Convert(wrong);
    EXPECT_EQ(r.exit_status, 2);
    EXPECT_NE(r.err.find("SOURCE... -o DIR"), std::string::npos) << r.err;
  }
}

// On a terminal, more than twenty files show which one is being converted; the line is cleared
// at the end, and nothing of it goes to a file or pipe.
TEST_F(ConvertUnicodeTest, ManyFilesShowTheirProgressOnATerminalOnly) {
  std::string sources;
  for (int i = 0; i < 21; ++i) {
    const fs::path p = dir_ / ("d" + std::to_string(i) + ".svk");
    WriteBytes(p, "ued");
    sources += " " + Quoted(p);
  }
  fs::create_directories(dir_ / "out");
  const std::string command = ShellQuote(SAROVIK_BINARY_DIR "/bin/sarovik-convert") +
                              " unicode" + sources + " -o " + Quoted(dir_ / "out");
  EXPECT_EQ(Convert("unicode" + sources + " -o " + Quoted(dir_ / "out")).err, "");
  const CommandResult terminal = RunCommand("script -qec " + ShellQuote(command) + " /dev/null");
  EXPECT_EQ(terminal.exit_status, 0);
  EXPECT_NE(terminal.out.find("sarovik-convert: 21 of 21: "), std::string::npos) << terminal.out;
  EXPECT_EQ(ReadBytes(dir_ / "out" / "d20-unicode.txt"), KrutiToUnicode("ued"));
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

// Texts of many megabytes are converted in slices of whole lines side by side, more slices than
// are held at a time, and written in order as they are done: the file written is the whole
// text converted at once, lone line feeds become CR LF wherever the slices meet, and the
// characters without a glyph are counted over all slices.
TEST_F(ConvertUnicodeTest, LargeFilesConvertAsAWhole) {
  const std::string lines[] = {"भारत एक विशाल देश है।\n", "सामर्थ्य और धैर्य ॐ\r\n", "\n",
                               "कृपया अपना नाम लिखिए\n"};
  std::string text;
  std::size_t no_glyph = 0;
  for (std::size_t i = 0; text.size() < (24u << 20); ++i) {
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
