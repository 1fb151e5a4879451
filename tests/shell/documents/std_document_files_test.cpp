#include "shell/documents/std_document_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "shell/documents/golden_bytes.h"
#include "shell/documents/temp_folder.h"

namespace sarovik {
namespace {

namespace fs = std::filesystem;
using testing::EveryCode;
using testing::ReadBytes;
using testing::SameBytes;
using testing::WriteBytes;

// Files that may hold no more than limit bytes while it lives, as on a full disk. Works for
// every user, root included.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit saved_{};
};

std::size_t EntriesIn(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

class StdFiles : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  StdDocumentFiles files;
};

TEST_F(StdFiles, WriteThenReadGivesEveryByteBackAlsoForLargeFiles) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += EveryCode();
  for (const std::string& bytes : {std::string(), EveryCode(), big}) {
    const std::string path = folder.File("f" + std::to_string(bytes.size()));
    ASSERT_TRUE(files.WriteAll(path, bytes).ok);
    EXPECT_TRUE(SameBytes(bytes, ReadBytes(path)));
    FileReadResult read = files.ReadAll(path);
    ASSERT_TRUE(read.ok);
    EXPECT_TRUE(SameBytes(bytes, read.bytes));
  }
}

TEST_F(StdFiles, ReadFailuresGiveTheReason) {
  FileReadResult missing = files.ReadAll(folder.File("none"));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "No such file or directory");
  FileReadResult dir = files.ReadAll(folder.path().string());
  EXPECT_FALSE(dir.ok);
  EXPECT_EQ(dir.error, "Is a directory");
}

TEST_F(StdFiles, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryBehind) {
  const std::string path = folder.File("doc.svk");
  const std::string old_bytes = EveryCode();
  WriteBytes(path, old_bytes);
  FileWriteResult result;
  {
    FileSizeLimit limit(1000);
    result = files.WriteAll(path, std::string(5000, 'x'));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "File too large");
  EXPECT_TRUE(SameBytes(old_bytes, ReadBytes(path)));
  EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST_F(StdFiles, WriteFailuresGiveTheReason) {
  const std::string into_missing = folder.File("no/such/folder/doc.svk");
  EXPECT_EQ(files.WriteAll(into_missing, "x").error, "No such file or directory");
  fs::create_directory(folder.File("dir.svk"));
  FileWriteResult onto_folder = files.WriteAll(folder.File("dir.svk"), "x");
  EXPECT_FALSE(onto_folder.ok);
  EXPECT_EQ(onto_folder.error, "Is a directory");
  EXPECT_TRUE(fs::is_directory(folder.File("dir.svk")));
}

TEST_F(StdFiles, ReplacingKeepsPermissionsAndWritesThroughASymbolicLink) {
  const std::string target = folder.File("target.svk");
  const std::string link = folder.File("link.svk");
  WriteBytes(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(target, link);

  ASSERT_TRUE(files.WriteAll(link, "new").ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(StdFiles, ExistsForFilesFoldersAndLinksButNotForMissingPaths) {
  WriteBytes(folder.File("file"), "x");
  fs::create_symlink(folder.File("gone"), folder.File("dangling"));
  EXPECT_TRUE(files.Exists(folder.File("file")));
  EXPECT_TRUE(files.Exists(folder.path().string()));
  EXPECT_TRUE(files.Exists(folder.File("dangling")));
  EXPECT_FALSE(files.Exists(folder.File("gone")));
}

}  // namespace
}  // namespace sarovik
