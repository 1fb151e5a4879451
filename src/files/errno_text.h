// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sarovik {

// The system's own text for an errno value ("No space left on device"), the reason every file
// error carries.
std::string ErrnoText(int error);

}  // namespace sarovik
