// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/web_address.h"

#include <cctype>

namespace sarovik {

namespace {

// Decides whether a setting's text can serve as an http or https address. WebAddressProblem tests
// size, scheme, bytes and host in that order and returns the first reason found, which
// CheckWebAddressSetting puts in a message. StartsWithNoCase lowers only the text, so its prefix
// must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string WebAddressProblem(std::string_view address) {
  if (address.size() > kMaxWebAddressBytes) return "it is longer than 8 KB";
  std::size_t host_start = 0;
  if (StartsWithNoCase(address, "https://"))
    host_start = 8;
  else if (StartsWithNoCase(address, "http://"))
    host_start = 7;
  else
    return "it does not start with http:// or https://";
  for (char c : address) {
    // Where char is signed, bytes from 128 up would be negative and be refused as control
    // characters.
    const auto b = static_cast<unsigned char>(c);
    if (b <= 32 || b == 127) return "it holds a space or a control character";
  }
  const std::size_t host_end = address.find_first_of("/?#", host_start);
  if (address.substr(host_start, host_end - host_start).empty()) return "it names no host";
  return {};
}

bool CheckWebAddressSetting(const char* setting, const std::string& address, Dialogs& dialogs) {
  const std::string problem = WebAddressProblem(address);
  if (problem.empty()) return true;
  dialogs.Message(std::string("The setting ") + setting + " is not a web page address: " + problem +
                      ". Correct it in the file ~/.config/Sarovik/Sarovik.conf.",
                  "Sarovik: Settings", MsgIcon::Exclamation);
  return false;
}

}  // namespace sarovik
