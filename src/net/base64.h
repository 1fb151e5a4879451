// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sarovik {

// Base64 of the bytes, in lines of at most line_length characters each ended by CR LF
// (line_length 0: one line without an ending).
std::string Base64Encode(std::string_view bytes, std::size_t line_length = 0);

}  // namespace sarovik
