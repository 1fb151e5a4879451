// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace sarovik {

// Writes every byte to fd, going on after short writes and interrupted calls. Returns 0, or the
// errno of the write that failed.
int WriteFully(int fd, std::string_view bytes);

}  // namespace sarovik
