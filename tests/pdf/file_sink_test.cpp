// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/file_sink.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/pdf_test_support.h"
#include "pdf/pdf_write_error.h"
#include "support/real_files.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

class FileSinkTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    target_ = dir_ / "out.pdf";
    WriteBytes(target_, "an older PDF");
  }
  fs::path target_;
};

// Until Commit the old file is whole and the new one has no name, or a hidden one beside it
// where the file system gives no unnamed files.
TEST_F(FileSinkTest, CommitReplacesTheTargetInOneStep) {
  FileSink sink;
  sink.Open(target_.string());
  sink.Append("%PDF-");
  sink.Append("");
  sink.Append("1.2 and more");
  EXPECT_EQ(ReadBytes(target_), "an older PDF");
  const auto entries = Entries(dir_);
  ASSERT_LE(entries.size(), 2u);
  if (entries.size() == 2) {
    EXPECT_EQ(entries[0].rfind(".out.pdf.", 0), 0u) << entries[0];
  }
  sink.Commit();
  EXPECT_EQ(ReadBytes(target_), "%PDF-1.2 and more");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.pdf"});
}

// Abort, a new Open and the end of the sink all drop an unfinished file.
TEST_F(FileSinkTest, UnfinishedFileIsDropped) {
  {
    FileSink sink;
    sink.Open(target_.string());
    sink.Append("half");
    sink.Abort();
    sink.Abort();
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.pdf"});

    sink.Open(target_.string());
    sink.Append("first");
    sink.Open((dir_ / "other.pdf").string());
    sink.Append("second");
    EXPECT_LE(Entries(dir_).size(), 2u);
  }
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.pdf"});
  EXPECT_EQ(ReadBytes(target_), "an older PDF");
}

TEST_F(FileSinkTest, TargetThatCannotBeCreatedNamesTheTargetAndItsReason) {
  fs::create_directory(dir_ / "taken.pdf");
  struct Case {
    fs::path target;
    int error;  // when it fails on Open; a folder fails only on Commit
    bool fails_on_open;
  };
  const Case cases[] = {
      {dir_ / "no such folder" / "out.pdf", ENOENT, true},
      {dir_ / "out.pdf" / "inside.pdf", ENOTDIR, true},
      {dir_ / "taken.pdf", EISDIR, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    FileSink sink;
    try {
      sink.Open(c.target.string());
      EXPECT_FALSE(c.fails_on_open);
      sink.Append("bytes");
      sink.Commit();
      ADD_FAILURE() << "the file was written";
    } catch (const PdfWriteError& error) {
      EXPECT_EQ(error.file(), c.target.string());
      if (c.fails_on_open) {
        EXPECT_EQ(error.reason(), std::strerror(c.error));
      }
    }
  }
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"out.pdf", "taken.pdf"}));
  EXPECT_TRUE(fs::is_empty(dir_ / "taken.pdf"));
}

}  // namespace
}  // namespace sarovik::testing
