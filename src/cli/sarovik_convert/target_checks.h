// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sarovik::cli {

// True when both paths name one file, also through a symbolic or hard link, so that writing
// the target would destroy the source it is made from.
bool IsSameFile(const std::string& source, const std::string& target);

}  // namespace sarovik::cli
