// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/documents/std_document_files.h"

namespace sarovik {

// The window's document files are the core's: QFile would wait for ever on a pipe and read a
// device without end, and QSaveFile loses the system's reason for a failed write ("Unknown
// error" for a full disk).
class QtDocumentFiles : public StdDocumentFiles {};

}  // namespace sarovik
