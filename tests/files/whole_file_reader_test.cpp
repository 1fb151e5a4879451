// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/whole_file_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "shell/documents/temp_folder.h"
#include "support/real_files.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// Checks ReadWholeFile and ReadToEnd against real files, pipes, a socket and directories made in a
// temporary folder. Both return a WholeFile, whose ok flag decides whether its bytes or its error
// text is compared. The path tests cover kinds of file, byte order, the size limit and lack of
// memory, and the last test hands over open descriptors instead. The read that could wait for a
// writer runs in a second thread and the one short of memory in a child process, so the test
// itself can still judge the outcome.
TEST(WholeFileReader, RegularFilesComeBackWholeAndEverythingElseIsRefusedAtOnce) {
  TempFolder folder;
  WriteBytes(folder.File("doc.svk"), EveryCode() + "\r\n");
  WriteBytes(folder.File("empty"), "");
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = folder.File("socket");
  // At most one byte less than the array is copied, so the zero from the initialisation stays as
  // terminator.
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  // Binding is what creates the socket's entry in the folder. Opening such an entry as a file
  // fails with ENXIO, whose text the last case expects.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  const struct {
    std::string path;
    bool ok;
    std::string bytes_or_error;
  } cases[] = {
      {folder.File("doc.svk"), true, EveryCode() + "\r\n"},
      {folder.File("empty"), true, ""},
      {folder.File("missing"), false, "No such file or directory"},
      {folder.path().string(), false, "Is a directory"},
      {"/dev/zero", false, "is not a regular file"},
      {"/dev/null", false, "is not a regular file"},
      {folder.File("pipe"), false, "is not a regular file"},
      {socket_path, false, "No such device or address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A read that waits for a pipe's writer would never come back.
    auto pending = std::async(std::launch::async, [&] { return ReadWholeFile(c.path); });
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const WholeFile file = pending.get();
    EXPECT_EQ(file.ok, c.ok);
    // Compared inside EXPECT_TRUE so that a failure prints the error and the size, not the raw
    // bytes.
    EXPECT_TRUE((c.ok ? file.bytes : file.error) == c.bytes_or_error)
        << file.error << " / " << file.bytes.size() << " bytes";
  }
  ::close(sock);
}

// A large file is read in parts side by side: every byte must land at its own offset, also
// where the size does not divide evenly into the parts.
TEST(WholeFileReader, ALargeFileReadInPartsComesBackInOrder) {
  TempFolder folder;
  // 25 MiB plus 12345 is 26226745 bytes, an odd number, so no even count of parts divides it
  // without a remainder.
  std::string bytes((std::size_t{25} << 20) + 12345, '\0');
  // The value also depends on the 256-byte and 64 KiB block the index lies in, so a part that
  // lands in the wrong place shows up: index 0 holds 0, index 256 holds 7 and index 65536 holds
  // 31.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>((i >> 16) * 31 + (i >> 8) * 7 + i);
  WriteBytes(folder.File("large.svk"), bytes);
  const WholeFile file = ReadWholeFile(folder.File("large.svk"));
  ASSERT_TRUE(file.ok) << file.error;
  ASSERT_EQ(file.bytes.size(), bytes.size());
  EXPECT_TRUE(file.bytes == bytes);
}

TEST(WholeFileReader, AFileAboveTheLimitIsRefusedBeforeAnyByteIsRead) {
  TempFolder folder;
  ASSERT_TRUE(MakeSparse(folder.File("small"), 1001));
  // The limit is inclusive: 1001 bytes pass with a limit of 1001 and are refused with 1000.
  EXPECT_EQ(ReadWholeFile(folder.File("small"), 1001).bytes, std::string(1001, '\0'));
  EXPECT_EQ(ReadWholeFile(folder.File("small"), 1000).error,
            "is larger than 1000 bytes, the most Sarovik reads");
  // One byte over the default limit, the smallest size it must refuse.
  ASSERT_TRUE(MakeSparse(folder.File("huge"), static_cast<off_t>(kReadLimit) + 1));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ReadWholeFile(folder.File("huge")).error,
            "is larger than 2 GB, the most Sarovik reads");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// In a child whose address space is too small for the file: the read fails with a message
// instead of ending the program.
TEST(WholeFileReader, AFileTooLargeForMemoryGivesNotEnoughMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
  TempFolder folder;
  const std::string path = folder.File("big");
  // 1 GiB is below the read limit, so the size check lets it through and the failure has to come
  // from memory.
  ASSERT_TRUE(MakeSparse(path, off_t{1} << 30));
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    // 512 MiB is half of what the file needs. The limit is set after the fork, so it binds the
    // child alone.
    limit.rlim_cur = rlim_t{512} << 20;
    ::setrlimit(RLIMIT_AS, &limit);
    const WholeFile file = ReadWholeFile(path);
    ::_exit(!file.ok && file.error == "not enough memory" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal, such as the abort after an uncaught exception, fails the first half
  // of this check.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(WholeFileReader, ReadToEndTakesPipesUpToTheLimit) {
  // The reader stops at the limit and closes its end while the writer may still be writing.
  std::signal(SIGPIPE, SIG_IGN);
  const struct {
    std::size_t length;
    std::uint64_t limit;
    bool ok;
  } cases[] = {{0, 10, true},
               {10, 10, true},
               {11, 10, false},
               {300000, 300000, true},
               {300001, 300000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // A pipe holds only a limited amount, so writing 300000 bytes on the reading thread would
    // block before the read began.
    std::thread writer([&] {
      const std::string bytes(c.length, 'k');
      std::size_t at = 0;
      while (at < bytes.size()) {
        const ssize_t n = ::write(fds[1], bytes.data() + at, bytes.size() - at);
        // With SIGPIPE ignored, a write after the reader has closed its end returns -1 and the
        // loop stops here.
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
      }
      ::close(fds[1]);
    });
    const WholeFile input = ReadToEnd(fds[0], c.limit);
    ::close(fds[0]);
    // Joined only after the read end is closed: a writer blocked on a full pipe is released by
    // that close, otherwise the join could wait forever.
    writer.join();
    EXPECT_EQ(input.ok, c.ok) << input.error;
    if (c.ok) {
      EXPECT_EQ(input.bytes, std::string(c.length, 'k'));
    } else {
      EXPECT_EQ(input.error,
                "is larger than " + std::to_string(c.limit) + " bytes, the most Sarovik reads");
    }
  }
  TempFolder folder;
  const int dir = ::open(folder.path().c_str(), O_RDONLY);
  // Opening a directory read-only succeeds, so the error here comes from reading the descriptor.
  EXPECT_EQ(ReadToEnd(dir).error, "Is a directory");
  ::close(dir);
}

}  // namespace
}  // namespace sarovik::testing
