// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sarovik_convert/subcommands.h"

#include <array>

namespace sarovik::cli {

// Each subcommand is a file of its own with its run function, declared here and listed in the
// table in the order the usage shows them.
int RunPdf(std::span<const std::string_view> args);
int RunUnicode(std::span<const std::string_view> args);
int RunKruti(std::span<const std::string_view> args);

namespace {

constexpr std::array kSubcommands = {
    Subcommand{"pdf",
               "pdf SOURCE [TARGET]   write SOURCE as a PDF file (default: SOURCE with .pdf)\n"
               "    pdf --embed-font [--font-file FONT] SOURCE [TARGET]   with the Sarovik Kruti\n"
               "    font (or FONT) embedded and each line's Unicode text",
               RunPdf},
    Subcommand{
        "unicode",
        "unicode SOURCE [TARGET]   Kruti Dev document as UTF-8 (default: SOURCE-unicode.txt)\n"
        "    unicode SOURCE... -o DIR   each SOURCE into DIR under its default name\n"
        "    --force   replace TARGET also when it is read-only",
        RunUnicode},
    Subcommand{
        "kruti",
        "kruti SOURCE [TARGET]   UTF-8 text as a Kruti Dev document (default: SOURCE with .svk)\n"
        "    kruti SOURCE... -o DIR   each SOURCE into DIR under its default name\n"
        "    --force   replace TARGET also when it is read-only",
        RunKruti},
};

}  // namespace

std::span<const Subcommand> Subcommands() {
  return kSubcommands;
}

}  // namespace sarovik::cli
