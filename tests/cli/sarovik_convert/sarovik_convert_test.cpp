// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "pdf/convert_to_pdf.h"
#include "pdf/font_test_support.h"
#include "pdf/pdf_test_support.h"
#include "pdf/pdf_writer.h"
#include "pdf/string_sink.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// The arguments join the shell command line as they are, so one string can carry several of them
// and the caller must pass each path through ShellQuote. An empty string runs the program with no
// arguments.
CommandResult Convert(const std::string& arguments) {
  return RunCommand(ShellQuote(SAROVIK_BINARY_DIR "/bin/sarovik-convert") + " " + arguments);
}

class SarovikConvertTest : public PdfTest {
 protected:
  // What the Convert command's writer makes of the file.
  std::string InProcess(const fs::path& source) {
    // The sink is declared before the writer that refers to it, so it is destroyed after it.
    StringSink sink;
    PdfWriter writer(sink);
    ConfigureForConvert(writer, source.string(), "unused.pdf");
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function
    // and this one returns the bytes.
    EXPECT_TRUE(writer.CreatePDFFile());
    return sink.bytes;
  }
};

TEST_F(SarovikConvertTest, PdfWritesBesideTheSourceOrToTheTargetGiven) {
  const fs::path source = dir_ / "my note.svk";
  // Parentheses delimit literal strings in PDF, so this line shows whether they survive being
  // written and read back. The space in the file name does the same for the path.
  WriteBytes(source, "first (line)\r\nsecond\r\n");

  const CommandResult beside = Convert("pdf " + ShellQuote(source.string()));
  EXPECT_EQ(beside.exit_status, 0);
  EXPECT_EQ(beside.out + beside.err, "");
  EXPECT_EQ(FirstDifference(InProcess(source), ReadBytes(dir_ / "my note.pdf")), "");
  // Equal bytes only show that the command and the writer agree; reading the text back checks the
  // content too.
  EXPECT_EQ(PagesOfText(ExpectReadablePdf(dir_ / "my note.pdf")),
            PagesOfSource({"first (line)", "second"}, 60));

  const CommandResult given =
      Convert("pdf " + ShellQuote(source.string()) + " " + ShellQuote((dir_ / "out").string()));
  EXPECT_EQ(given.exit_status, 0);
  EXPECT_EQ(FirstDifference(InProcess(source), ReadBytes(dir_ / "out")), "");
}

TEST_F(SarovikConvertTest, FailuresExitNonZeroWithTheFileOnStandardError) {
  const std::string missing = (dir_ / "gone.svk").string();
  const CommandResult gone = Convert("pdf " + ShellQuote(missing));
  EXPECT_EQ(gone.exit_status, 1);
  EXPECT_EQ(gone.err, "sarovik-convert: " + missing + " File does not exist\n");

  WriteBytes(dir_ / "note.svk", "text\r\n");
  // The folder is not created, so the source is readable and the failure comes from the target.
  const std::string target = (dir_ / "no folder" / "note.pdf").string();
  const CommandResult unwritable =
      Convert("pdf " + ShellQuote((dir_ / "note.svk").string()) + " " + ShellQuote(target));
  EXPECT_EQ(unwritable.exit_status, 1);
  EXPECT_EQ(unwritable.err, "sarovik-convert: " + target + ": No such file or directory\n");

  // Only note.svk is left, so neither failed run left a partial or temporary file in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// --embed-font writes what the writer makes with the font embedded; options come first.
TEST_F(SarovikConvertTest, PdfWithEmbeddedFontIsTheWritersFile) {
  const fs::path source = dir_ / "note.svk";
  WriteBytes(source, "fganh\r\n");
  PdfWriter writer;
  ConfigureForConvert(writer, source.string(), (dir_ / "in-process.pdf").string());
  writer.SetEmbeddedFontFile(kLatinFont);
  // Fatal, since the comparisons below need this file as their reference.
  ASSERT_TRUE(writer.CreatePDFFile());
  const std::string expected = ReadBytes(dir_ / "in-process.pdf");

  const std::string font = ShellQuote(kLatinFont);
  // The two forms cover both orders of the options and both ways to give the value, as a separate
  // word and after an equals sign.
  const std::string forms[] = {"--embed-font --font-file " + font,
                               "--font-file=" + font + " --embed-font"};
  for (const std::string& options : forms) {
    SCOPED_TRACE(options);
    const CommandResult result = Convert("pdf " + options + " " + ShellQuote(source.string()));
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    EXPECT_EQ(FirstDifference(expected, ReadBytes(dir_ / "note.pdf")), "");
  }

  const std::string gone = (dir_ / "gone.ttf").string();
  const CommandResult missing =
      Convert("pdf --embed-font --font-file " + ShellQuote(gone) + " " +
              ShellQuote(source.string()) + " " + ShellQuote((dir_ / "other.pdf").string()));
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.err, "sarovik-convert: " + gone + ": No such file or directory\n");
  // A font that cannot be opened leaves no target behind, even though the source itself is fine.
  EXPECT_FALSE(fs::exists(dir_ / "other.pdf"));
}

TEST_F(SarovikConvertTest, UsageIsPrintedForHelpAndForCommandLinesThatDoNotFit) {
  const CommandResult help = Convert("--help");
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_NE(help.out.find("pdf SOURCE [TARGET]"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const CommandResult version = Convert("--version");
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out, "sarovik-convert 1.0\n");
  EXPECT_EQ(version.err, "");

  // Among these, --font-file is refused without --embed-font and also when no value follows it,
  // --embed is not taken as short for --embed-font, and three file names are one too many for pdf.
  const char* wrong[] = {"",
                         "nonsense",
                         "pdf",
                         "pdf a b c",
                         "pdf --embed-font",
                         "pdf --font-file f.ttf a.svk",
                         "pdf --embed-font --font-file",
                         "pdf --embed a.svk",
                         "unicode",
                         "kruti"};
  for (const char* arguments : wrong) {
    SCOPED_TRACE(arguments);
    const CommandResult result = Convert(arguments);
    // Status 2 marks a command line that does not fit; a file that cannot be read or written gives
    // 1.
    EXPECT_EQ(result.exit_status, 2);
    // Here the usage goes to standard error alone, while --help prints it on standard output.
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("usage: sarovik-convert"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace sarovik::testing
