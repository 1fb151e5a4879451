// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/convert_to_pdf.h"
#include "pdf/pdf_test_support.h"
#include "pdf/pdf_write_error.h"
#include "pdf/pdf_writer.h"
#include "support/real_files.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// Drives PdfWriter into failures and checks what is left behind. A missing or non-regular source
// must make CreatePDFFile return false; the other failures must throw a PdfWriteError naming the
// file at fault. Failure runs those throwing conversions and compares OpenFiles and Entries from
// before and after. OpenFiles counts /proc/self/fd, including the descriptor its own iterator
// holds, which raises both counts alike. Two tests convert successfully, through symbolic links.
std::size_t OpenFiles() {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

class PdfWriterFailureTest : public PdfTest {
 protected:
  // The source exists before each test, but the target is only named, so a test that needs an
  // older PDF writes it itself.
  void SetUp() override {
    PdfTest::SetUp();
    source_ = dir_ / "note.svk";
    target_ = dir_ / "note.pdf";
    WriteBytes(source_, "one\r\ntwo\r\n");
  }

  // The conversion's error, checked to leave no file open and no temporary file behind.
  PdfWriteError Failure(PdfWriter& writer) {
    const std::size_t open_before = OpenFiles();
    const auto entries_before = Entries(dir_);
    try {
      writer.CreatePDFFile();
    } catch (const PdfWriteError& error) {
      // The writer is still alive here, so its files must have been closed while the exception
      // left CreatePDFFile, not later by the destructor.
      EXPECT_EQ(OpenFiles(), open_before);
      EXPECT_EQ(Entries(dir_), entries_before);
      EXPECT_FALSE(error.reason().empty());
      EXPECT_EQ(std::string(error.what()), error.file() + ": " + error.reason());
      return error;
    }
    ADD_FAILURE() << "CreatePDFFile did not fail";
    // Reached when CreatePDFFile returns, whether true or false. The empty file name then also
    // fails the callers' comparisons.
    return PdfWriteError("", "");
  }

  fs::path source_;
  fs::path target_;
};

// The writer only says so; the commands tell the user.
TEST_F(PdfWriterFailureTest, MissingSourceIsReportedAndNothingIsWritten) {
  WriteBytes(target_, "an older PDF");
  fs::create_directory(dir_ / "folder.svk");
  const std::string missing[] = {(dir_ / "gone.svk").string(), (dir_ / "folder.svk").string(), "",
                                 "/dev/null"};
  for (const std::string& path : missing) {
    SCOPED_TRACE(path);
    PdfWriter writer;
    ConfigureForConvert(writer, path, target_.string());
    EXPECT_FALSE(writer.CreatePDFFile());
    EXPECT_EQ(ReadBytes(target_), "an older PDF");
  }
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"folder.svk", "note.pdf", "note.svk"}));
}

TEST_F(PdfWriterFailureTest, SymbolicLinkToAFileIsASource) {
  fs::create_symlink(source_, dir_ / "link.svk");
  PdfWriter writer;
  ConfigureForConvert(writer, (dir_ / "link.svk").string(), target_.string());
  EXPECT_TRUE(writer.CreatePDFFile());
  ExpectReadablePdf(target_);
}

TEST_F(PdfWriterFailureTest, RecordsPerPageBelowOneFailsBeforeWriting) {
  WriteBytes(target_, "an older PDF");
  // SetRecordsPerPage accepts all three values, so the error has to come from CreatePDFFile.
  for (int per_page : {0, -1, -32768}) {
    SCOPED_TRACE(per_page);
    PdfWriter writer;
    ConfigureForConvert(writer, source_.string(), target_.string());
    writer.SetRecordsPerPage(per_page);
    EXPECT_EQ(Failure(writer).file(), target_.string());
    EXPECT_EQ(ReadBytes(target_), "an older PDF");
  }
}

TEST_F(PdfWriterFailureTest, UnreadableSourceNamesTheSource) {
  PdfWriter writer;
  // On Linux this file opens normally, but reading from its start fails with EIO because nothing
  // is mapped at address 0.
  ConfigureForConvert(writer, "/proc/self/mem", target_.string());
  const PdfWriteError error = Failure(writer);
  EXPECT_EQ(error.file(), "/proc/self/mem");
  EXPECT_EQ(error.reason(), std::strerror(EIO));
  EXPECT_FALSE(fs::exists(target_));
}

TEST_F(PdfWriterFailureTest, TargetThatCannotBeCreatedNamesTheTarget) {
  fs::create_directory(dir_ / "taken.pdf");
  const fs::path targets[] = {dir_ / "no such folder" / "note.pdf", dir_ / "taken.pdf",
                              dir_ / "note.svk" / "note.pdf"};
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target);
    PdfWriter writer;
    ConfigureForConvert(writer, source_.string(), target.string());
    EXPECT_EQ(Failure(writer).file(), target.string());
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "taken.pdf"));
  EXPECT_TRUE(fs::is_empty(dir_ / "taken.pdf"));
}

// A file size limit makes the write itself fail part-way, as a full disk would.
TEST_F(PdfWriterFailureTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string old_pdf(1000, 'o');
  WriteBytes(target_, old_pdf);
  std::string big;
  for (int i = 0; i < 2000; ++i) big += "a line of the document\r\n";
  WriteBytes(source_, big);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write return EFBIG instead.
  const auto saved_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, since an unprivileged process could not raise the hard limit
  // again. The source, 2000 lines of 24 bytes, is written before this because it is itself over
  // 4096 bytes.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  PdfWriter writer;
  ConfigureForConvert(writer, source_.string(), target_.string());
  const PdfWriteError error = Failure(writer);
  // The limit goes back before the signal handler, so no write in between can raise a fatal
  // signal.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, saved_handler);

  EXPECT_EQ(error.file(), target_.string());
  EXPECT_EQ(error.reason(), std::strerror(EFBIG));
  EXPECT_EQ(ReadBytes(target_), old_pdf);
}

TEST_F(PdfWriterFailureTest, TargetThatIsTheSourceIsRefused) {
  const std::string document = "%PDF-1.2 is what this document says\r\n";
  WriteBytes(dir_ / "paper.pdf", document);
  // A hard link is a second name for the same file, so comparing paths would not reveal that
  // source and target are one.
  fs::create_hard_link(dir_ / "paper.pdf", dir_ / "other name.pdf");
  for (const char* target : {"paper.pdf", "other name.pdf"}) {
    SCOPED_TRACE(target);
    PdfWriter writer;
    ConfigureForConvert(writer, (dir_ / "paper.pdf").string(), (dir_ / target).string());
    EXPECT_EQ(Failure(writer).file(), (dir_ / target).string());
  }
  EXPECT_EQ(ReadBytes(dir_ / "paper.pdf"), document);
}

TEST_F(PdfWriterFailureTest, ReplacedTargetKeepsItsLinkAndPermissions) {
  WriteBytes(dir_ / "real.pdf", "an older PDF");
  // Mode 0640 differs from the 0600 of a typical temporary file and the 0644 of a new file under
  // umask 022, so it has to be carried over from the old target.
  fs::permissions(dir_ / "real.pdf",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The relative link text is resolved from the link's own folder, not from the working directory.
  fs::create_symlink("real.pdf", dir_ / "link.pdf");
  PdfWriter writer;
  ConfigureForConvert(writer, source_.string(), (dir_ / "link.pdf").string());
  ASSERT_TRUE(writer.CreatePDFFile());
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.pdf"));
  EXPECT_EQ(fs::status(dir_ / "real.pdf").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ExpectReadablePdf(dir_ / "real.pdf");
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"link.pdf", "note.svk", "real.pdf"}));
}

}  // namespace
}  // namespace sarovik::testing
