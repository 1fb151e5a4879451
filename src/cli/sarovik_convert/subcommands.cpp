#include "cli/sarovik_convert/subcommands.h"

#include <array>

namespace sarovik::cli {

int RunPdf(std::span<const std::string_view> args);

namespace {

constexpr std::array kSubcommands = {
    Subcommand{"pdf",
               "pdf SOURCE [TARGET]   write SOURCE as a PDF file (default: SOURCE with .pdf)",
               RunPdf},
};

}  // namespace

std::span<const Subcommand> Subcommands() {
  return kSubcommands;
}

}  // namespace sarovik::cli
