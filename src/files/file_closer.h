// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

namespace sarovik {

// Owns one open file descriptor and closes it on every path out of a scope, unless released.
class FileCloser {
 public:
  FileCloser() = default;
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser() { Reset(); }
  FileCloser(FileCloser&& other) noexcept : fd_(other.Release()) {}
  FileCloser& operator=(FileCloser&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = other.Release();
    }
    return *this;
  }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

}  // namespace sarovik
