// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace sarovik::cli {

// One subcommand of sarovik-convert. run gets the arguments after the subcommand's name and
// returns the exit status; it writes its messages to std::cerr.
struct Subcommand {
  std::string_view name;
  std::string_view usage;
  int (*run)(std::span<const std::string_view> args);
};

std::span<const Subcommand> Subcommands();

// Exit status of a command line that does not fit the usage.
constexpr int kUsageError = 2;

}  // namespace sarovik::cli
