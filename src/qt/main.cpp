// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstring>

#include "qt/program.h"
#include "sarovik_version.h"

int main(int argc, char** argv) {
  // Answered before any window system is needed, so they work on a console too.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(sarovik::kProgramUsage, stdout);
    std::fputs(
        "Opens FILE, a Sarovik document, in the Devanagari word processor.\n"
        "  --version  print the version\n",
        stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("sarovik %s\n", sarovik::kVersion);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  return sarovik::RunProgram(argc, argv);
}
