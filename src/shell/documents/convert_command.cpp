// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/convert_command.h"

#include "pdf/convert_to_pdf.h"

namespace sarovik {

void ConvertCommand(const DocumentContext& doc) {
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
