// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/convert_to_pdf.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "pdf/pdf_write_error.h"

namespace sarovik {

// Runs the two conversion commands. Each stops with a message if the document is still marked as
// new, then gives a PdfWriter the common layout and passes it to one helper, which does the
// writing and reports the outcome in a dialog. The commands differ in where the target comes from,
// a path derived from the document or the user's choice, and in whether a font is embedded.
std::string PdfTargetPath(const std::string& document) {
  return std::filesystem::path(document).replace_extension(".pdf").string();
}

void ConfigureForConvert(PdfWriter& writer, const std::string& source, const std::string& target) {
  writer.SetSourceFile(source);
  writer.SetTargetFile(target);
  writer.SetRecordsPerPage(60);
  writer.SetWidth(80);
  writer.SetFontSize(12);
  // Used as the base font only when nothing is embedded; otherwise the name comes from the font
  // file.
  writer.SetFont("Kruti Dev 020");
}

// A program folder of /usr/bin gives a path below /usr/share. The folder must come without a
// trailing slash, or parent_path would drop only the slash.
std::string DefaultEmbeddedFontFile(const std::filesystem::path& program_folder) {
  return (program_folder.parent_path() / kEmbeddedFontInstalled).string();
}

namespace {

// A missing source gets its own message; a failure names the file and the reason. Only a file
// actually written is announced as converted.
void Convert(PdfWriter& writer, Dialogs& dialogs, const std::string& converted) {
  try {
    if (!writer.CreatePDFFile()) {
      dialogs.Message(SourceMissingMessage(writer.SourceFile()), kAppTitle, MsgIcon::Information);
      return;
    }
  } catch (const PdfWriteError& error) {
    // This handler has to come before the one for std::exception, a base of PdfWriteError, which
    // would otherwise catch it first.
    dialogs.Message("File not converted to PDF format: " + error.file() + ": " + error.reason(),
                    kAppTitle, MsgIcon::Exclamation);
    return;
  } catch (const std::exception& error) {
    // Other exceptions carry no file name, so the target is named instead.
    dialogs.Message(
        "File not converted to PDF format: " + writer.TargetFile() + ": " + error.what(), kAppTitle,
        MsgIcon::Exclamation);
    return;
  }
  dialogs.Message(converted);
}

}  // namespace

void ConvertToPDF(const AppState& state, Dialogs& dialogs, std::string_view note) {
  if (state.NewFile) {
    dialogs.Message(kSaveBeforeConversion);
    return;
  }
  PdfWriter writer;
  ConfigureForConvert(writer, state.NameofFile, PdfTargetPath(state.NameofFile));
  std::string done = "File converted to PDF format with same name";
  if (!note.empty()) done.append("\n\n").append(note);
  Convert(writer, dialogs, done);
}

// The PDF file goes where the user chooses; the layout is the Convert command's.
void ExportPdfWithEmbeddedFont(const AppState& state, Dialogs& dialogs,
                               const std::string& font_file, std::string_view note,
                               const std::function<bool(const std::string&)>& may_replace) {
  if (state.NewFile) {
    dialogs.Message(kSaveBeforeConversion);
    return;
  }
  const std::optional<std::string> chosen = dialogs.SaveFileDialog(kPdfFilter);
  if (!chosen || chosen->empty()) return;
  // Asked before a writer exists, so a refusal leaves the chosen file untouched.
  if (may_replace && !may_replace(*chosen)) return;
  PdfWriter writer;
  ConfigureForConvert(writer, state.NameofFile, *chosen);
  // The font is loaded only when the writer runs, so a font that cannot be used is reported by
  // Convert like other failures.
  writer.SetEmbeddedFontFile(font_file);
  std::string done = "File converted to PDF format with embedded font";
  if (!note.empty()) done.append("\n\n").append(note);
  Convert(writer, dialogs, done);
}

}  // namespace sarovik
