// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/dialogs.h"

namespace sarovik {

// Longer addresses are refused: no web page needs one, and a browser handed megabytes of address
// freezes the desktop.
inline constexpr std::size_t kMaxWebAddressBytes = 8 * 1024;

// Why the value of an address setting is not a web page address (http:// or https:// with a
// host, at most kMaxWebAddressBytes, no spaces or control characters); empty when it is.
std::string WebAddressProblem(std::string_view address);

// True when the setting holds a web page address; otherwise tells the user which setting is
// wrong and why, and returns false.
bool CheckWebAddressSetting(const char* setting, const std::string& address, Dialogs& dialogs);

}  // namespace sarovik
