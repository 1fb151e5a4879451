// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sarovik_convert/target_checks.h"

#include <sys/stat.h>

namespace sarovik::cli {

bool IsSameFile(const std::string& source, const std::string& target) {
  struct stat a {
  }, b{};
  // Device and inode together identify a file; if stat fails, as for a target not yet created, the
  // answer is false.
  return ::stat(source.c_str(), &a) == 0 && ::stat(target.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace sarovik::cli
