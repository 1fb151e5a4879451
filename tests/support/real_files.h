// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Real file-system situations for the file tests: unnamed files or none, a full file system,
// another user. Those that need root say so through Unavailable().

namespace sarovik::testing {

inline bool IsRoot() {
  return ::geteuid() == 0;
}

// True when the folder's file system gives unnamed files (and this process may make them);
// false under without-unnamed-files.
inline bool UnnamedFilesWork(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The names in a folder, sorted.
inline std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file of the given size that takes no room on disk.
inline bool MakeSparse(const std::filesystem::path& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool sized = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return sized;
}

// A tmpfs of the given size mounted on a fresh folder under folder, unmounted at the end.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::filesystem::path& folder, const char* size) : path_(folder / "fs") {
    std::filesystem::create_directories(path_);
    if (!IsRoot()) {
      problem_ = "mounting a small file system needs root";
      return;
    }
    const std::string options = std::string("size=") + size;
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0)
      problem_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (problem_.empty()) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  // Empty when the file system is there, else why not.
  const std::string& Unavailable() const { return problem_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string problem_;
};

// Runs a shell command as the user nobody (uid and gid 65534, no groups); its exit status, or
// -1 when it could not run. Needs root.
inline int RunAsNobody(const std::string& shell_command) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "sh", "-c",
             shell_command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds with AddressSanitizer cannot run under a small address-space limit.
inline constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace sarovik::testing
