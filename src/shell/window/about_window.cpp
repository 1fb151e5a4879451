// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/about_window.h"

namespace sarovik {

// Cuts a web address down to its host and builds the About window's visit line from it.
std::string HostOf(std::string_view address) {
  if (const auto scheme = address.find("//"); scheme != std::string_view::npos)
    address.remove_prefix(scheme + 2);
  address = address.substr(0, address.find_first_of("/?#"));
  // Done before the search for ":", or "user:pw@host" would give "user".
  if (const auto at = address.rfind('@'); at != std::string_view::npos)
    address.remove_prefix(at + 1);
  // A bracketed IPv6 host holds colons itself, so "[::1]:80" is cut after the bracket, giving
  // "[::1]".
  if (!address.empty() && address.front() == '[') {
    const auto close = address.find(']');
    return std::string(
        address.substr(0, close == std::string_view::npos ? address.size() : close + 1));
  }
  return std::string(address.substr(0, address.find(':')));
}

std::string AboutVisitLine(const Settings& settings) {
  return "For a great Internet experience in Hindi, visit " + HostOf(settings.NewsPageAddress);
}

}  // namespace sarovik
