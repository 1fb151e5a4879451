/*
 * Compares the editor's text with the document's file and, when they differ, lets the user's
 * answer decide whether the conversion runs after a save, runs on the saved file or is dropped.
 */
#include "pdf/save_before_convert.h"

#include <string>

#include "pdf/convert_to_pdf.h"

namespace sarovik {

bool HasUnsavedChanges(const DocumentContext& doc) {
  const FileReadResult file = doc.files.ReadAll(doc.state.NameofFile);
  if (!file.ok) return false;
  const std::string text = doc.txtMain.Text();
  return file.bytes != text && file.bytes != text + "\r\n";
}

void ConvertCommand(const DocumentContext& doc) {
  // A new document goes straight to the conversion; the short circuit keeps its file from being
  // read here.
  if (doc.state.NewFile || !HasUnsavedChanges(doc)) {
    ConvertToPDF(doc.state, doc.dialogs);
    return;
  }
  const MsgAnswer answer = doc.dialogs.MessageBox(
      kSaveBeforeConvertQuestion, MsgButtons::YesNoCancel, MsgIcon::None, kAppTitle);
  if (answer == MsgAnswer::Cancel) return;
  if (answer == MsgAnswer::No) {
    ConvertToPDF(doc.state, doc.dialogs, kConvertedAsSavedNote);
    return;
  }
  if (mnuSave_Click(doc)) ConvertToPDF(doc.state, doc.dialogs);
}

}  // namespace sarovik
