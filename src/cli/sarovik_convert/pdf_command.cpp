#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/sarovik_convert/stderr_dialogs.h"
#include "cli/sarovik_convert/subcommands.h"
#include "pdf/convert_to_pdf.h"
#include "pdf/pdf_write_error.h"
#include "pdf/pdf_writer.h"

namespace sarovik::cli {

// The Convert command's conversion, with the target given or derived as that command does.
int RunPdf(std::span<const std::string_view> args) {
  if (args.empty() || args.size() > 2) {
    std::cerr << "usage: sarovik-convert pdf SOURCE [TARGET]\n";
    return kUsageError;
  }
  const std::string source(args[0]);
  const std::string target = args.size() == 2 ? std::string(args[1]) : PdfTargetPath(source);
  StderrDialogs dialogs;
  PdfWriter writer;
  ConfigureForConvert(writer, source, target);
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
