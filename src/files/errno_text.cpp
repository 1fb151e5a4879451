// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/errno_text.h"

#include <cstring>

namespace sarovik {

std::string ErrnoText(int error) {
  char buffer[256];
  // The GNU strerror_r returns a pointer that may or may not be the buffer; unlike strerror it
  // is safe when another thread asks at the same time.
  return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace sarovik
