// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/convert_command.h"

#include <optional>
#include <string_view>

#include "pdf/convert_to_pdf.h"

namespace sarovik {

namespace {

// Before a conversion of the file as last saved: offers to save unsaved changes. Empty when the
// conversion is not to happen; else the note for the message that announces the PDF file.
std::optional<std::string_view> SaveFirstForConversion(const DocumentContext& doc) {
  if (doc.state.NewFile || !HasUnsavedChanges(doc)) return std::string_view{};
  const MsgAnswer answer = doc.dialogs.MessageBox(
      kSaveBeforeConvertQuestion, MsgButtons::YesNoCancel, MsgIcon::None, kAppTitle);
  if (answer == MsgAnswer::Cancel) return std::nullopt;
  if (answer == MsgAnswer::No) return kConvertedAsSavedNote;
  if (!mnuSave_Click(doc)) return std::nullopt;
  return std::string_view{};
}

}  // namespace

void ConvertCommand(const DocumentContext& doc) {
  if (const std::optional<std::string_view> note = SaveFirstForConversion(doc))
    ConvertToPDF(doc.state, doc.dialogs, *note);
}

void ExportPdfCommand(const DocumentContext& doc, const std::string& font_file) {
  const std::optional<std::string_view> note = SaveFirstForConversion(doc);
  if (!note) return;
  ExportPdfWithEmbeddedFont(
      doc.state, doc.dialogs, font_file, *note,
      [&doc](const std::string& path) { return MayReplace(doc, path, kExportPdfTitle); });
}

}  // namespace sarovik
