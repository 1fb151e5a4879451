// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/form_unload.h"

namespace sarovik {

// Turns the answer about unsaved text into a cancel flag; when textboxused is false, it allows
// closing without asking or calling EndProgram.
bool Form_Unload(const DocumentContext& doc) {
  if (!doc.state.textboxused) return false;
  const MsgAnswer answer =
      doc.dialogs.MessageBox(kUnloadQuestion, MsgButtons::YesNoCancel, MsgIcon::None, kAppTitle);
  if (answer == MsgAnswer::Cancel) return true;
  if (answer == MsgAnswer::Yes && !mnuSaveAs_Click(doc)) return true;
  doc.window.EndProgram();
  return false;
}

}  // namespace sarovik
