// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/atomic_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>

#include "files/errno_text.h"
#include "files/temporary_cleanup.h"
#include "files/write_fully.h"

namespace sarovik {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

// When this program started: a temporary file of ours older than that belongs to a run that
// ended without cleaning up. File times come from the kernel's coarse clock, so this does too;
// the fine clock can be ahead of a file made just after it was read.
const timespec kRunStarted = [] {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}();

// The file a write really replaces: the one a symbolic link names, not the link itself.
std::string RealTarget(const std::string& target) {
  std::error_code ec;
  if (!fs::is_symlink(target, ec)) return target;
  const fs::path resolved = fs::weakly_canonical(target, ec);
  return ec ? target : resolved.string();
}

std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path) {
  return fs::path(path).filename().string();
}

// ".NAME.<16 hex digits>.tmp"; older runs used 8 digits.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  const std::string_view prefix = ".", suffix = ".tmp";
  if (entry.size() < 1 + name.size() + 1 + suffix.size()) return false;
  if (entry.substr(0, 1) != prefix || entry.substr(1, name.size()) != name) return false;
  entry.remove_prefix(1 + name.size());
  if (entry.front() != '.' || !entry.ends_with(suffix)) return false;
  const std::string_view digits = entry.substr(1, entry.size() - 1 - suffix.size());
  if (digits.size() != 8 && digits.size() != 16) return false;
  for (char c : digits)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool OlderThanThisRun(const struct stat& info) {
  return info.st_mtim.tv_sec < kRunStarted.tv_sec ||
         (info.st_mtim.tv_sec == kRunStarted.tv_sec && info.st_mtim.tv_nsec < kRunStarted.tv_nsec);
}

// Removes what killed runs of this user left while writing the same target.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, name)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && OlderThanThisRun(info))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

std::string TemporaryName(const std::string& folder, const std::string& name) {
  thread_local std::mt19937_64 random(std::random_device{}());
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(random()));
  return folder + "/." + name + "." + digits + ".tmp";
}

// Root writes a read-only file as easily as any other, so the missing write bits count too.
bool Writable(const struct stat& info, const std::string& path) {
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

std::string ProcPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

bool AtomicFileWriter::Open(const std::string& target, WriteOptions options) {
  Abort();
  error_.clear();
  target_ = RealTarget(target);

  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists && S_ISDIR(old.st_mode)) return Fail(EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return Fail("is not a regular file");
  if (exists && !options.replace_read_only && !Writable(old, target_))
    return Fail("is not writable");

  const std::string folder = FolderOf(target_);
  const std::string name = NameOf(target_);
  RemoveStaleTemporaries(folder, name);

  // A replaced file's mode is set before the first byte; until then only the owner may open
  // the empty file. A new file gets 0666 less the umask, as any new file would.
  const mode_t create_mode = exists ? S_IRUSR | S_IWUSR : 0666;
  fd_ = FileCloser(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, create_mode));
  unnamed_ = fd_.Valid() && ::access(ProcPath(fd_.Get()).c_str(), F_OK) == 0;
  if (!unnamed_) {
    // The file system has no unnamed files (or /proc is missing to name one later).
    // Each name is registered before the file exists, so a signal that comes between the two
    // still finds it.
    fd_.Reset();
    for (int attempt = 0; attempt < 100 && !fd_.Valid(); ++attempt) {
      temporary_ = TemporaryName(folder, name);
      RegisterTemporary(temporary_.c_str());
      fd_ = FileCloser(::open(temporary_.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, create_mode));
      if (fd_.Valid()) break;
      const int error = errno;
      WithdrawTemporary(temporary_.c_str());
      errno = error;
      if (error != EEXIST) break;
    }
    if (!fd_.Valid()) {
      const int error = errno;
      temporary_.clear();
      return Fail(error);
    }
  }
  if (exists) ::fchmod(fd_.Get(), old.st_mode & 07777);

  try {
    buffer_.reserve(kBufferSize);
  } catch (const std::bad_alloc&) {
    return Fail("not enough memory");
  }
  return true;
}

bool AtomicFileWriter::Append(std::string_view bytes) {
  if (!fd_.Valid()) return false;
  if (buffer_.size() + bytes.size() > kBufferSize && !Flush()) return false;
  if (bytes.size() < kBufferSize) {
    buffer_.append(bytes);
    return true;
  }
  const int error = WriteFully(fd_.Get(), bytes);
  return error == 0 || Fail(error);
}

bool AtomicFileWriter::Commit() {
  if (!fd_.Valid() || !Flush()) return false;
  // The data must be on disk before the new name is: after a crash the target is either the
  // old file or the whole new one, never an empty file of the right name.
  if (::fsync(fd_.Get()) != 0 && errno != EINVAL) return Fail(errno);
  if (unnamed_ && !LinkUnnamed()) return false;
  if (::close(fd_.Release()) != 0 && errno != EINTR) return Fail(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
  ForgetTemporary();
  return true;
}

void AtomicFileWriter::Abort() {
  fd_.Reset();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  ForgetTemporary();
  buffer_.clear();
}

bool AtomicFileWriter::Fail(std::string error) {
  error_ = std::move(error);
  Abort();
  return false;
}

bool AtomicFileWriter::Fail(int error) {
  return Fail(ErrnoText(error != 0 ? error : EIO));
}

bool AtomicFileWriter::Flush() {
  const int error = WriteFully(fd_.Get(), buffer_);
  buffer_.clear();
  return error == 0 || Fail(error);
}

// An unnamed file cannot replace the target directly (linkat refuses an existing name), so it
// gets a hidden name beside the target for the moment of the rename.
bool AtomicFileWriter::LinkUnnamed() {
  const std::string proc = ProcPath(fd_.Get());
  const std::string folder = FolderOf(target_);
  const std::string name = NameOf(target_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = TemporaryName(folder, name);
    RegisterTemporary(temporary_.c_str());
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    const int error = errno;
    WithdrawTemporary(temporary_.c_str());
    temporary_.clear();
    if (error != EEXIST) return Fail(error);
  }
  return Fail(EEXIST);
}

void AtomicFileWriter::ForgetTemporary() {
  if (!temporary_.empty()) WithdrawTemporary(temporary_.c_str());
  temporary_.clear();
}

}  // namespace sarovik
