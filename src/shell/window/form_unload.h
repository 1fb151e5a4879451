// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/documents/document_commands.h"

namespace sarovik {

inline constexpr const char* kUnloadQuestion = "Do you want to save the file?";

// Form_Unload of the main window, when the user closes it. Asks about unsaved changes (Yes, No,
// Cancel); Yes runs Save As and No ends the program. Returns Cancel: true when the window must
// stay open, which is the case after Cancel (also the question's close box and Escape) and when
// Yes was answered but no file got written (the dialog was cancelled or the write failed), so
// that nothing typed is lost.
bool Form_Unload(const DocumentContext& doc);

}  // namespace sarovik
