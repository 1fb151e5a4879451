// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/whole_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "files/errno_text.h"
#include "files/file_closer.h"

namespace sarovik {

namespace {

constexpr const char* kNotEnoughMemory = "not enough memory";

WholeFile Failure(std::string error) {
  return {false, {}, std::move(error)};
}

std::string TooLarge(std::uint64_t limit) {
  return "is larger than " +
         (limit == kReadLimit ? std::string(kReadLimitText) : std::to_string(limit) + " bytes") +
         ", the most Sarovik reads";
}

// Reads into bytes from offset used until it is full or the input ends; returns the bytes
// used, or -1 with errno set.
long long ReadInto(int fd, std::string& bytes, std::size_t used) {
  while (used < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  return static_cast<long long>(used);
}

}  // namespace

WholeFile ReadWholeFile(const std::string& path, std::uint64_t limit) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer for ever.
  FileCloser fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) return Failure(ErrnoText(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Failure(ErrnoText(errno));
  if (S_ISDIR(info.st_mode)) return Failure(ErrnoText(EISDIR));
  if (!S_ISREG(info.st_mode)) return Failure("is not a regular file");
  if (static_cast<std::uint64_t>(info.st_size) > limit) return Failure(TooLarge(limit));

  WholeFile file{true, {}, {}};
  try {
    file.bytes.resize(static_cast<std::size_t>(info.st_size));
  } catch (const std::bad_alloc&) {
    return Failure(kNotEnoughMemory);
  }
  // The size is the one the file had when it was opened: a file that shrinks while it is read
  // gives what it still holds.
  const long long used = ReadInto(fd.Get(), file.bytes, 0);
  if (used < 0) return Failure(ErrnoText(errno));
  file.bytes.resize(static_cast<std::size_t>(used));
  return file;
}

WholeFile ReadToEnd(int fd, std::uint64_t limit) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure(ErrnoText(errno));
  if (S_ISDIR(info.st_mode)) return Failure(ErrnoText(EISDIR));
  WholeFile input{true, {}, {}};
  try {
    std::size_t capacity = 65536;
    if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) < limit)
      capacity = static_cast<std::size_t>(info.st_size) + 1;
    input.bytes.resize(capacity);
    std::size_t used = 0;
    for (;;) {
      const long long n = ReadInto(fd, input.bytes, used);
      if (n < 0) return Failure(ErrnoText(errno));
      used = static_cast<std::size_t>(n);
      if (used > limit) return Failure(TooLarge(limit));
      if (used < input.bytes.size()) break;
      const std::size_t doubled = input.bytes.size() * 2;
      input.bytes.resize(doubled > limit + 1 ? static_cast<std::size_t>(limit + 1) : doubled);
    }
    input.bytes.resize(used);
  } catch (const std::bad_alloc&) {
    return Failure(kNotEnoughMemory);
  }
  return input;
}

}  // namespace sarovik
