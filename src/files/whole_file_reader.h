// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace sarovik {

// The most a whole-file read takes: documents are far smaller, and a larger file would only
// exhaust memory.
inline constexpr std::uint64_t kReadLimit = std::uint64_t{2} << 30;
inline constexpr const char* kReadLimitText = "2 GB";

struct WholeFile {
  bool ok = false;
  std::string bytes;
  std::string error;  // why it could not be read, when ok is false
};

// Every byte of a regular file. A folder, a device, a pipe or a socket is refused before any
// byte is read (opening never waits for a writer), and so is a file above limit; the bytes
// take one allocation of the file's size. The errors are the system's texts, "is not a regular
// file", "is larger than 2 GB, the most Sarovik reads" and "not enough memory".
WholeFile ReadWholeFile(const std::string& path, std::uint64_t limit = kReadLimit);

// Everything an open descriptor gives until its end (standard input: a pipe, a terminal or a
// file), refused once it passes limit.
WholeFile ReadToEnd(int fd, std::uint64_t limit = kReadLimit);

}  // namespace sarovik
