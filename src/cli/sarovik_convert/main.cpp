// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "cli/sarovik_convert/subcommands.h"
#include "files/temporary_cleanup.h"
#include "sarovik_version.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: sarovik-convert SUBCOMMAND ARGUMENTS...\n\nsubcommands:\n";
  for (const auto& subcommand : sarovik::cli::Subcommands())
    out << "  " << subcommand.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) try {
  // Comes before any subcommand runs, so it is in force before the first output file is opened.
  sarovik::RemoveTemporariesOnSignals();
  // The program name is left out, so args[0] is the subcommand or option.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintUsage(std::cerr);
    return sarovik::cli::kUsageError;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    PrintUsage(std::cout);
    // std::cout is buffered, so a failed write, as on a full disk, may show only at the flush; the
    // status is then 1.
    return std::cout.flush() ? 0 : 1;
  }
  if (args[0] == "--version") {
    std::cout << "sarovik-convert " << sarovik::kVersion << '\n';
    return std::cout.flush() ? 0 : 1;
  }
  // For "pdf a.svk b.pdf", RunPdf gets {a.svk, b.pdf} and its result is the exit status.
  for (const auto& subcommand : sarovik::cli::Subcommands())
    if (subcommand.name == args[0]) return subcommand.run(std::span(args).subspan(1));
  std::cerr << "sarovik-convert: unknown subcommand \"" << args[0] << "\"\n";
  PrintUsage(std::cerr);
  return sarovik::cli::kUsageError;
} catch (const std::bad_alloc&) {
  std::cerr << "sarovik-convert: not enough memory\n";
  return 1;
}
