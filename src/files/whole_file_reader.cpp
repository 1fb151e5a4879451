// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/whole_file_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <new>
#include <system_error>
#include <thread>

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

// A large file is read in parts side by side, each part at least this long: copying out of
// the page cache and faulting in the fresh buffer then run on several cores.
constexpr std::size_t kSmallestPart = std::size_t{8} << 20;
constexpr std::size_t kMostParts = 4;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Asks for huge pages for a fresh buffer: filling one then costs a fault for every 2 MB
// instead of one for every 4 KB. Where the system has none, nothing changes.
void PreferHugePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHugePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

// Faults in the pages of a stretch of a fresh buffer ahead of their first write, which the
// kernel would otherwise take one by one; where the system cannot, the write does it.
void Populate(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}

// Runs work(i) for every part i below count, the first on this thread and each other on a
// thread of its own; a part whose thread the system refuses is done here as well.
template <typename Work>
void InParts(std::size_t count, const Work& work) {
  std::array<std::thread, kMostParts> helpers;
  for (std::size_t i = 1; i < count; ++i) {
    try {
      helpers[i] = std::thread(work, i);
    } catch (const std::system_error&) {
      work(i);
    }
  }
  work(0);
  for (std::thread& helper : helpers)
    if (helper.joinable()) helper.join();
}

// One part of the file, read at its own offset: got bytes of size, or the error that stopped
// it.
struct Part {
  std::size_t offset = 0;
  std::size_t size = 0;
  std::size_t got = 0;
  int error = 0;
};

void ReadPart(int fd, char* data, Part& part) {
  while (part.got < part.size) {
    const std::size_t at = part.offset + part.got;
    const ssize_t n = ::pread(fd, data + at, part.size - part.got, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      part.error = errno;
      return;
    }
    if (n == 0) return;
    part.got += static_cast<std::size_t>(n);
  }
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

  const auto size = static_cast<std::size_t>(info.st_size);
  const std::size_t count = std::clamp<std::size_t>(
      std::min<std::size_t>(size / kSmallestPart, std::thread::hardware_concurrency()), 1,
      kMostParts);
  std::array<Part, kMostParts> parts{};
  for (std::size_t i = 0; i < count; ++i) {
    parts[i].offset = size / count * i;
    parts[i].size = (i + 1 == count ? size : size / count * (i + 1)) - parts[i].offset;
  }
  WholeFile file{true, {}, {}};
  try {
    file.bytes.reserve(size);
    if (size >= kSmallestPart) {
      char* const data = file.bytes.data();
      PreferHugePages(data, size);
      InParts(count, [&](std::size_t i) { Populate(data + parts[i].offset, parts[i].size); });
    }
    file.bytes.resize(size);
  } catch (const std::bad_alloc&) {
    return Failure(kNotEnoughMemory);
  }
  InParts(count, [&](std::size_t i) { ReadPart(fd.Get(), file.bytes.data(), parts[i]); });
  // The size is the one the file had when it was opened: a file that shrinks while it is read
  // gives what it still holds, up to the first part that came back short.
  std::size_t used = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (parts[i].error != 0) return Failure(ErrnoText(parts[i].error));
    used += parts[i].got;
    if (parts[i].got < parts[i].size) break;
  }
  file.bytes.resize(used);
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
