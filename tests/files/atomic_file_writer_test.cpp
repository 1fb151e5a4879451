// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/atomic_file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "files/temporary_cleanup.h"
#include "shell/documents/temp_folder.h"
#include "support/real_files.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Keeps the permission, set-id and sticky bits and drops the file type, so the result compares
  // directly with a value such as 0640.
  return info.st_mode & 07777;
}

// The temporary file a writer holds open: its hidden name beside the target, or, for an
// unnamed file, nothing in the folder at all.
std::vector<std::string> Temporaries(const fs::path& folder, const std::string& target_name) {
  std::vector<std::string> found;
  for (const std::string& name : Entries(folder))
    if (name.starts_with("." + target_name + ".") && name.ends_with(".tmp"))
      found.push_back((folder / name).string());
  return found;
}

class AtomicFileWriterTest : public ::testing::Test {
 protected:
  // The framework builds a new fixture for each test, so tests do not see each other's files.
  TempFolder folder;
};

TEST_F(AtomicFileWriterTest, PiecesOfEverySizeArriveInOrder) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  // The sizes sit around 1 MiB: nothing at all, one empty piece, a total that lands exactly on the
  // mark, an empty piece between large ones, and a single piece of several MiB.
  const std::vector<std::vector<std::size_t>> cases = {
      {}, {0}, {1, 2, 3}, {kMiB - 1, 1}, {kMiB, 0, kMiB + 1}, {10, 3 * kMiB, 10, kMiB - 5, 7},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string path = folder.File("out" + std::to_string(i));
    std::string expected;
    AtomicFileWriter out;
    ASSERT_TRUE(out.Open(path)) << out.Error();
    for (std::size_t n : cases[i]) {
      std::string piece(n, '\0');
      // Each byte depends on its offset in the whole file, not in the piece, so lost, repeated or
      // swapped pieces show. For {1, 2, 3} the bytes are 0, 7, 14, 21, 28, 35. The addition relies
      // on expected growing only after the piece is filled.
      for (std::size_t k = 0; k < n; ++k) piece[k] = static_cast<char>((expected.size() + k) * 7);
      expected += piece;
      ASSERT_TRUE(out.Append(piece)) << out.Error();
    }
    ASSERT_TRUE(out.Commit()) << out.Error();
    // Compared inside EXPECT_TRUE so that a mismatch prints the case number and not megabytes of
    // content.
    EXPECT_TRUE(ReadBytes(path) == expected) << "case " << i;
  }
  EXPECT_EQ(Temporaries(folder.path(), "out0").size(), 0u);
}

// The mode is right from the file's creation: a new file takes 0666 less the umask, a replaced
// one keeps its own.
TEST_F(AtomicFileWriterTest, TheTemporaryFileHasTheFinalModeBeforeTheFirstByte) {
  // 0666 without the bits of 027 is 0640, the mode expected for new.txt. The mask belongs to the
  // whole process, so it is put back after the loop.
  const mode_t saved_umask = ::umask(027);
  const struct {
    const char* name;
    int old_mode;  // -1: no old file
    mode_t expected;
  } cases[] = {
      {"new.txt", -1, 0640},  {"private.txt", 0600, 0600}, {"shared.txt", 0664, 0664},
      {"script", 0755, 0755}, {"group.txt", 0640, 0640},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File(c.name);
    if (c.old_mode >= 0) {
      // The mask also applies to this file, so 0664 would be cut to 0640 at creation. The chmod
      // afterwards sets the exact mode.
      WriteBytes(path, "old");
      ::chmod(path.c_str(), static_cast<mode_t>(c.old_mode));
    }
    AtomicFileWriter out;
    ASSERT_TRUE(out.Open(path)) << out.Error();
    ASSERT_TRUE(out.Append(std::string(2 << 20, 's')));
    // An unnamed temporary file gives an empty list here, and then the mode after Commit is what
    // gets checked.
    for (const std::string& temporary : Temporaries(folder.path(), c.name))
      EXPECT_EQ(ModeOf(temporary), c.expected) << temporary;
    ASSERT_TRUE(out.Commit()) << out.Error();
    EXPECT_EQ(ModeOf(path), c.expected);
  }
  ::umask(saved_umask);
}

// Another user must never read a private file's new contents while it is being written.
TEST_F(AtomicFileWriterTest, AnotherUserCannotReadTheNewContentsOfAPrivateFileDuringTheWrite) {
  if (!IsRoot()) GTEST_SKIP() << "a second user needs root (setpriv)";
  ::chmod(folder.path().c_str(), 0755);
  // With the folder at 0755 another user can enter it, so a refused read comes from the mode of
  // the file and not from the folder.
  const std::string path = folder.File("doc.txt");
  WriteBytes(path, "old secret");
  ::chmod(path.c_str(), 0600);
  const std::string secret(3 << 20, 'S');

  AtomicFileWriter out;
  ASSERT_TRUE(out.Open(path)) << out.Error();
  ASSERT_TRUE(out.Append(secret));
  std::vector<std::string> readable = Temporaries(folder.path(), "doc.txt");
  if (UnnamedFilesWork(folder.path())) {
    EXPECT_TRUE(readable.empty()) << "an unnamed file has no name in the folder";
    // The only way to an unnamed file is through this process's descriptors.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
      // An entry that cannot be read as a link gives an empty path, which fails the prefix test
      // below, instead of an exception.
      std::error_code ec;
      const std::string points_to = fs::read_symlink(entry.path(), ec).string();
      // Linux still shows the folder in the link text of an unnamed file, which is how its
      // descriptor is told from the others.
      if (points_to.starts_with(folder.path().string()))
        readable.push_back("/proc/" + std::to_string(::getpid()) + "/fd/" +
                           entry.path().filename().string());
    }
  }
  // Without exactly one candidate the loop below could pass by checking nothing.
  ASSERT_EQ(readable.size(), 1u) << "the temporary file, named or not";
  for (const std::string& candidate : readable) {
    SCOPED_TRACE(candidate);
    // The status is that of grep, which is 0 only when the secret's text came through. A refused
    // cat leaves grep with no input and a status other than 0.
    EXPECT_NE(RunAsNobody("exec cat '" + candidate + "' 2>/dev/null | grep -q SSSS"), 0);
  }
  ASSERT_TRUE(out.Commit()) << out.Error();
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_NE(RunAsNobody("exec cat '" + path + "' >/dev/null 2>&1"), 0);
  EXPECT_TRUE(ReadBytes(path) == secret);
}

TEST_F(AtomicFileWriterTest, AbortAndDestructionLeaveTheOldFileAndNothingElse) {
  const std::string path = folder.File("doc.svk");
  WriteBytes(path, "old");
  {
    AtomicFileWriter out;
    ASSERT_TRUE(out.Open(path));
    ASSERT_TRUE(out.Append(std::string(3 << 20, 'n')));
    out.Abort();
    // After Abort a Commit has to fail, or a dropped write could still replace the old file.
    EXPECT_FALSE(out.Commit());
  }
  {
    // No Commit and no Abort here: leaving the block runs the destructor, which has to discard the
    // data by itself.
    AtomicFileWriter out;
    ASSERT_TRUE(out.Open(path));
    ASSERT_TRUE(out.Append("new"));
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"doc.svk"});
}

TEST_F(AtomicFileWriterTest, AFullFileSystemGivesTheSystemsReasonAndKeepsTheOldFile) {
  SmallFileSystem small(folder.path(), "1m");
  if (!small.Unavailable().empty()) GTEST_SKIP() << small.Unavailable();
  const std::string path = (small.path() / "doc.svk").string();
  WriteBytes(path, "old contents");
  AtomicFileWriter out;
  ASSERT_TRUE(out.Open(path)) << out.Error();
  bool written = true;
  // Up to 2 MiB go to a file system of 1 MiB, stopping at the first refusal. The error may also
  // surface only in Commit, so the next check accepts either place.
  for (int i = 0; i < 4 && written; ++i) written = out.Append(std::string(512 << 10, 'x'));
  EXPECT_FALSE(written && out.Commit());
  EXPECT_EQ(out.Error(), "No space left on device");
  EXPECT_EQ(ReadBytes(path), "old contents");
  EXPECT_EQ(Entries(small.path()), std::vector<std::string>{"doc.svk"});
}

TEST_F(AtomicFileWriterTest, RefusedTargetsNameTheReasonAndStayAsTheyWere) {
  WriteBytes(folder.File("read-only.txt"), "keep");
  ::chmod(folder.File("read-only.txt").c_str(), 0444);
  fs::create_directory(folder.File("folder.svk"));
  // Opening a pipe for writing normally waits for a reader, and there is none, so Open has to turn
  // it down without getting that far.
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* error;
  } cases[] = {
      {"read-only.txt", "is not writable"},
      {"folder.svk", "Is a directory"},
      {"pipe", "is not a regular file"},
      {"no/such/folder/doc.svk", "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AtomicFileWriter out;
    EXPECT_FALSE(out.Open(folder.File(c.name)));
    EXPECT_EQ(out.Error(), c.error);
    // A writer whose Open failed must refuse the later calls too, so a caller that missed the
    // first result still writes nothing.
    EXPECT_FALSE(out.Append("x"));
    EXPECT_FALSE(out.Commit());
  }
  EXPECT_EQ(ReadBytes(folder.File("read-only.txt")), "keep");
  // The exact listing also shows that no refused Open left a temporary file.
  EXPECT_EQ(Entries(folder.path()),
            (std::vector<std::string>{"folder.svk", "pipe", "read-only.txt"}));

  // Asked for, a read-only file is replaced and stays read-only.
  AtomicFileWriter forced;
  ASSERT_TRUE(forced.Open(folder.File("read-only.txt"), {.replace_read_only = true}));
  ASSERT_TRUE(forced.Append("new") && forced.Commit()) << forced.Error();
  EXPECT_EQ(ReadBytes(folder.File("read-only.txt")), "new");
  EXPECT_EQ(ModeOf(folder.File("read-only.txt")), 0444u);
}

TEST_F(AtomicFileWriterTest, ALinkIsFollowedAndStays) {
  fs::create_directory(folder.File("real"));
  const std::string target = folder.File("real/doc.svk");
  WriteBytes(target, "old");
  ::chmod(target.c_str(), 0640);
  // The link text is relative and resolves from the folder that holds the link.
  fs::create_symlink("real/doc.svk", folder.File("link.svk"));
  AtomicFileWriter out;
  ASSERT_TRUE(out.Open(folder.File("link.svk")));
  ASSERT_TRUE(out.Append("new") && out.Commit()) << out.Error();
  // Renaming the new file onto the link's own path would have replaced the link and left the
  // target old.
  EXPECT_TRUE(fs::is_symlink(folder.File("link.svk")));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(Entries(folder.File("real")), std::vector<std::string>{"doc.svk"});
}

// What a killed run left while writing the same target goes; everything else stays.
TEST_F(AtomicFileWriterTest, StaleTemporariesOfTheSameTargetAreRemoved) {
  // Both lengths of the hex part, 16 and 8 digits, count as leftovers.
  const std::vector<std::string> stale = {".doc.svk.0123456789abcdef.tmp", ".doc.svk.89abcdef.tmp"};
  const std::vector<std::string> kept = {
      ".doc.svk.0123456789abcdeg.tmp",  // not hex
      ".doc.svk.0123.tmp",              // not our length
      ".other.svk.0123456789abcdef.tmp",
      "doc.svk.0123456789abcdef.tmp",   // not hidden
      ".doc.svk.fedcba9876543210.tmp",  // made during this run
  };
  for (const std::string& name : stale) WriteBytes(folder.File(name), "partial");
  for (const std::string& name : kept) WriteBytes(folder.File(name), "keep");
  const auto hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::string& name : stale) fs::last_write_time(folder.File(name), hour_ago);
  // The other kept files are made just as old as the stale ones, so their names alone must save
  // them. The skipped one has a matching name and is saved only by its recent time.
  for (const std::string& name : kept)
    if (name != ".doc.svk.fedcba9876543210.tmp") fs::last_write_time(folder.File(name), hour_ago);

  AtomicFileWriter out;
  ASSERT_TRUE(out.Open(folder.File("doc.svk")));
  ASSERT_TRUE(out.Append("new") && out.Commit()) << out.Error();
  std::vector<std::string> expected = kept;
  expected.push_back("doc.svk");
  // Entries returns sorted names, so the list needs the same order before the comparison.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(folder.path()), expected);
}

// A tool stopped by SIGINT or SIGTERM in the middle of a write leaves the folder as it was.
TEST_F(AtomicFileWriterTest, SigtermAndSigintDuringAWriteLeaveNoTemporaryBehind) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    const std::string path = folder.File("doc.svk");
    WriteBytes(path, "old");
    const pid_t child = ::fork();
    if (child == 0) {
      // Set up before Open, so the temporary file never exists without the handlers in place.
      RemoveTemporariesOnSignals();
      AtomicFileWriter out;
      // _exit ends the child without destructors or test framework code, so the child cannot
      // remove the parent's folder or clean up through the writer. Status 3 means the write
      // failed, and 4 that the signal did not end the process.
      if (!out.Open(path) || !out.Append(std::string(2 << 20, 'p'))) ::_exit(3);
      ::raise(signal_number);
      ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child has to die of the signal itself: a handler that cleaned up and then exited
    // normally would fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"doc.svk"});
  }
}

}  // namespace
}  // namespace sarovik::testing
