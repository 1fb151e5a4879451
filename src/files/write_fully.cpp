// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/write_fully.h"

#include <unistd.h>

#include <cerrno>

namespace sarovik {

int WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write of zero bytes to a regular file means no room is left; say so instead of
    // spinning.
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace sarovik
