// SPDX-License-Identifier: GPL-3.0-or-later
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/sarovik_convert/stderr_dialogs.h"
#include "cli/sarovik_convert/subcommands.h"
#include "pdf/convert_to_pdf.h"
#include "pdf/pdf_write_error.h"
#include "pdf/pdf_writer.h"

namespace sarovik::cli {
namespace {

constexpr const char* kPdfUsage =
    "usage: sarovik-convert pdf [--embed-font [--font-file FONT]] SOURCE [TARGET]\n";

// The folder of this program, from which the font it embeds is found.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

}  // namespace

// The Convert command's conversion, with the target given or derived as that command does;
// --embed-font embeds the program's font (or the one --font-file names) instead of naming
// "Kruti Dev 020". Options come before the file names; "--" ends them.
int RunPdf(std::span<const std::string_view> args) {
  bool embed = false;
  std::string font_file;
  std::vector<std::string_view> files;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (options && args[i] == "--") {
      options = false;
    } else if (options && args[i] == "--embed-font") {
      embed = true;
    } else if (options && args[i] == "--font-file" && i + 1 < args.size()) {
      font_file = args[++i];
    } else if (options && args[i].starts_with("--font-file=")) {
      font_file = args[i].substr(12);
    } else if (options && args[i].starts_with("-") && args[i].size() > 1) {
      std::cerr << "sarovik-convert: unknown option \"" << args[i] << "\"\n" << kPdfUsage;
      return kUsageError;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.empty() || files.size() > 2 || (!font_file.empty() && !embed)) {
    std::cerr << kPdfUsage;
    return kUsageError;
  }
  const std::string source(files[0]);
  const std::string target = files.size() == 2 ? std::string(files[1]) : PdfTargetPath(source);
  StderrDialogs dialogs;
  PdfWriter writer;
  ConfigureForConvert(writer, source, target);
  if (embed)
    writer.SetEmbeddedFontFile(font_file.empty() ? DefaultEmbeddedFontFile(ProgramFolder())
                                                 : font_file);
  try {
    if (writer.CreatePDFFile()) return 0;
    dialogs.Message(SourceMissingMessage(source), kAppTitle, MsgIcon::Information);
    return 1;
  } catch (const PdfWriteError& error) {
    std::cerr << "sarovik-convert: " << error.file() << ": " << error.reason() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "sarovik-convert: " << target << ": " << error.what() << '\n';
  }
  return 1;
}

}  // namespace sarovik::cli
