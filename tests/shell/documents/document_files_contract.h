// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "shell/documents/document_files.h"
#include "shell/documents/golden_bytes.h"
#include "shell/documents/temp_folder.h"
#include "support/real_files.h"

// What every implementation of DocumentFiles must do. Instantiate it with the implementation:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Std, DocumentFilesContract, StdDocumentFiles);

namespace sarovik::testing {

// Files that may hold no more than limit bytes while it lives, as on a full disk. Works for
// every user, root included.
class FileSizeLimit {
 public:
  // The limit holds for the whole process, so keep the object's scope to the one write under test.
  explicit FileSizeLimit(rlim_t limit) {
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error the code can report, so this must come before the limit is lowered.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    // Lowers just the soft limit. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special rights.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    // The limit goes back first; with the default signal action restored earlier, a write in
    // between could end the process.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, SIG_DFL);
  }
  // A copy would restore the limit a second time, perhaps while another object still relies on its
  // own.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// Counts direct entries, hidden ones included, without going into subfolders. A temporary file
// left behind therefore shows up as one entry too many.
inline std::size_t EntriesIn(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// Files must be default-constructible. Tests reach the members through this-> because the base
// class depends on the template parameter.
template <class Files>
class DocumentFilesContract : public ::testing::Test {
 protected:
  TempFolder folder;
  Files files;
};

TYPED_TEST_SUITE_P(DocumentFilesContract);

TYPED_TEST_P(DocumentFilesContract, WriteThenReadGivesEveryByteBackAlsoForLargeFiles) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += EveryCode();
  for (const std::string& bytes : {std::string(), EveryCode(), big}) {
    // The size in the name gives each of the three contents its own file, so no write replaces an
    // earlier one.
    const std::string path = this->folder.File("f" + std::to_string(bytes.size()));
    ASSERT_TRUE(this->files.WriteAll(path, bytes).ok);
    // Checked first with the helper and then with ReadAll, so a write error cannot hide behind a
    // matching read error.
    EXPECT_TRUE(SameBytes(bytes, ReadBytes(path)));
    FileReadResult read = this->files.ReadAll(path);
    ASSERT_TRUE(read.ok);
    EXPECT_TRUE(SameBytes(bytes, read.bytes));
  }
}

TYPED_TEST_P(DocumentFilesContract, PartsAreWrittenOneAfterTheOther) {
  const std::string path = this->folder.File("parts.svk");
  // The length 2 is needed because a plain literal would end at its zero byte. The empty part must
  // add nothing.
  const std::string_view parts[] = {"abc", "", std::string_view("\0\xff", 2), "\r\n"};
  ASSERT_TRUE(this->files.WriteParts(path, parts).ok);
  // Three, zero, two and two bytes make the 7 given here; without the length the string would stop
  // after "abc".
  EXPECT_TRUE(SameBytes(std::string("abc\0\xff\r\n", 7), ReadBytes(path)));
}

TYPED_TEST_P(DocumentFilesContract, ReadingAMissingFileOrAFolderFailsWithAReason) {
  for (const std::string& path : {this->folder.File("none"), this->folder.path().string()}) {
    FileReadResult read = this->files.ReadAll(path);
    EXPECT_FALSE(read.ok) << path;
    // The reason is shown to the user, so a failure with an empty error is not enough.
    EXPECT_FALSE(read.error.empty()) << path;
  }
}

TYPED_TEST_P(DocumentFilesContract, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryBehind) {
  const std::string path = this->folder.File("doc.svk");
  const std::string old_bytes = EveryCode();
  WriteBytes(path, old_bytes);
  FileWriteResult result;
  {
    // 5000 bytes against a limit of 1000 makes the write fail partway, after some bytes may have
    // been written. The inner scope lifts the limit before the checks run.
    FileSizeLimit limit(1000);
    result = this->files.WriteAll(path, std::string(5000, 'x'));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_TRUE(SameBytes(old_bytes, ReadBytes(path)));
  // The old document alone; an unfinished temporary beside it would make two.
  EXPECT_EQ(EntriesIn(this->folder.path()), 1u);
}

TYPED_TEST_P(DocumentFilesContract, WritingIntoAMissingFolderOrOntoAFolderFailsWithAReason) {
  // Missing parent folders are reported, not created.
  const std::string into_missing = this->folder.File("no/such/folder/doc.svk");
  FileWriteResult missing = this->files.WriteAll(into_missing, "x");
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.error.empty());
  std::filesystem::create_directory(this->folder.File("dir.svk"));
  FileWriteResult onto_folder = this->files.WriteAll(this->folder.File("dir.svk"), "x");
  EXPECT_FALSE(onto_folder.ok);
  EXPECT_FALSE(onto_folder.error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(this->folder.File("dir.svk")));
}

TYPED_TEST_P(DocumentFilesContract, ReplacingKeepsPermissionsAndWritesThroughASymbolicLink) {
  namespace fs = std::filesystem;
  const std::string target = this->folder.File("target.svk");
  const std::string link = this->folder.File("link.svk");
  WriteBytes(target, "old");
  // Mode 0640, so a replacement that simply took common defaults such as 0600 or 0644 would be
  // noticed.
  const fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, perms);
  fs::create_symlink(target, link);

  ASSERT_TRUE(this->files.WriteAll(link, "new").ok);
  // Renaming a new file over the link would turn it into a regular file and leave the target old.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, perms);
}

TYPED_TEST_P(DocumentFilesContract, ExistsForFilesFoldersAndLinksButNotForMissingPaths) {
  WriteBytes(this->folder.File("file"), "x");
  std::filesystem::create_symlink(this->folder.File("gone"), this->folder.File("dangling"));
  EXPECT_TRUE(this->files.Exists(this->folder.File("file")));
  EXPECT_TRUE(this->files.Exists(this->folder.path().string()));
  // The link itself counts, even though its target is missing; the last check confirms that the
  // target does not exist.
  EXPECT_TRUE(this->files.Exists(this->folder.File("dangling")));
  EXPECT_FALSE(this->files.Exists(this->folder.File("gone")));
}

// Open of a pipe must not wait for a writer, nor of a device read without end.
TYPED_TEST_P(DocumentFilesContract, PipesAndDevicesAreRefusedAtOnce) {
  const std::string pipe = this->folder.File("pipe.svk");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero"), std::string("/dev/urandom")}) {
    SCOPED_TRACE(path);
    // Reading on a separate thread lets the test put a bound on the wait; get is called once the
    // result is ready.
    auto pending = std::async(std::launch::async, [&] { return this->files.ReadAll(path); });
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const FileReadResult read = pending.get();
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "is not a regular file");
  }
}

TYPED_TEST_P(DocumentFilesContract, AFullDiskSaysNoSpaceLeftOnDeviceAndKeepsTheOldFile) {
  SmallFileSystem small(this->folder.path(), "1m");
  // Where such a file system cannot be set up, the test is skipped with the reason instead of
  // failing.
  if (!small.Unavailable().empty()) GTEST_SKIP() << small.Unavailable();
  const std::string path = (small.path() / "doc.svk").string();
  WriteBytes(path, "old contents\r\n");
  // 2 << 20 is 2 MiB, twice what the file system was asked to hold, so the write cannot fit.
  const FileWriteResult result = this->files.WriteAll(path, std::string(2 << 20, 'x'));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "No space left on device");
  EXPECT_EQ(ReadBytes(path), "old contents\r\n");
  EXPECT_EQ(EntriesIn(small.path()), 1u);
}

TYPED_TEST_P(DocumentFilesContract, AReadOnlyFileIsNotReplaced) {
  const std::string path = this->folder.File("locked.svk");
  WriteBytes(path, "keep");
  // Replacing by rename needs write permission on the folder, not on the file, so the file's own
  // mode has to be checked separately.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  const FileWriteResult result = this->files.WriteAll(path, "new");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "is not writable");
  EXPECT_EQ(ReadBytes(path), "keep");
  EXPECT_EQ(EntriesIn(this->folder.path()), 1u);
}

// In a child whose address space has room for far less than the file: Open says so instead of
// ending the program.
TYPED_TEST_P(DocumentFilesContract, AFileTooLargeForMemoryGivesNotEnoughMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
  const std::string path = this->folder.File("large.svk");
  // A sparse file reports 1 GiB without taking up that much disk.
  ASSERT_TRUE(MakeSparse(path, off_t{1} << 30));
  // The limit is set in a child so that it cannot starve the test program itself.
  const pid_t child = ::fork();
  if (child == 0) {
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      // The first field of statm is the total program size in pages; if it cannot be read, zero
      // leaves a limit of 256 MiB.
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    // Room for the present size plus 256 MiB: at 50000 pages of 4096 bytes that is about 195 + 256
    // = 451 MiB, so 1 GiB cannot fit.
    limit.rlim_cur = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t{256} << 20);
    ::setrlimit(RLIMIT_AS, &limit);
    // The child reports through its exit code and leaves with _exit, which skips the exit handlers
    // and buffers inherited from the parent.
    const FileReadResult read = this->files.ReadAll(path);
    ::_exit(!read.ok && read.error == "not enough memory" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal fails here as well, since WIFEXITED is then false.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A new TYPED_TEST_P must also be listed here; googletest reports an error for one that is defined
// but not registered.
REGISTER_TYPED_TEST_SUITE_P(DocumentFilesContract, WriteThenReadGivesEveryByteBackAlsoForLargeFiles,
                            PartsAreWrittenOneAfterTheOther,
                            ReadingAMissingFileOrAFolderFailsWithAReason,
                            AFailedWriteLeavesTheOldFileWholeAndNoTemporaryBehind,
                            WritingIntoAMissingFolderOrOntoAFolderFailsWithAReason,
                            ReplacingKeepsPermissionsAndWritesThroughASymbolicLink,
                            ExistsForFilesFoldersAndLinksButNotForMissingPaths,
                            PipesAndDevicesAreRefusedAtOnce,
                            AFullDiskSaysNoSpaceLeftOnDeviceAndKeepsTheOldFile,
                            AReadOnlyFileIsNotReplaced, AFileTooLargeForMemoryGivesNotEnoughMemory);

}  // namespace sarovik::testing
