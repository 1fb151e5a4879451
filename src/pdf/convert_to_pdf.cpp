#include "pdf/convert_to_pdf.h"

#include <exception>
#include <filesystem>

#include "pdf/pdf_write_error.h"

namespace sarovik {

std::string PdfTargetPath(const std::string& document) {
  return std::filesystem::path(document).replace_extension(".pdf").string();
}

void ConfigureForConvert(PdfWriter& writer, const std::string& source, const std::string& target) {
  writer.SetSourceFile(source);
  writer.SetTargetFile(target);
  writer.SetRecordsPerPage(60);
  writer.SetWidth(80);
  writer.SetFontSize(12);
  writer.SetFont("Kruti Dev 020");
}

// A missing source has been reported by the writer itself; a failure names the file and the
// reason. Only a file actually written is announced as converted.
void ConvertToPDF(const AppState& state, Dialogs& dialogs, std::string_view note) {
  if (state.NewFile) {
    dialogs.Message("Please save your file before conversion");
    return;
  }
  PdfWriter writer(dialogs);
  ConfigureForConvert(writer, state.NameofFile, PdfTargetPath(state.NameofFile));
  try {
    if (!writer.CreatePDFFile()) return;
  } catch (const PdfWriteError& error) {
    dialogs.Message("File not converted to PDF format: " + error.file() + ": " + error.reason(),
                    kAppTitle, MsgIcon::Exclamation);
    return;
  } catch (const std::exception& error) {
    dialogs.Message(
        "File not converted to PDF format: " + writer.TargetFile() + ": " + error.what(), kAppTitle,
        MsgIcon::Exclamation);
    return;
  }
  std::string done = "File converted to PDF format with same name";
  if (!note.empty()) done.append("\n\n").append(note);
  dialogs.Message(done);
}

}  // namespace sarovik
