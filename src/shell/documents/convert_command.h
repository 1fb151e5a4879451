// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "shell/documents/document_commands.h"

namespace sarovik {

inline constexpr const char* kSaveBeforeConvertQuestion = "Save changes before converting?";
inline constexpr const char* kConvertedAsSavedNote =
    "The PDF file holds the text as last saved; the changes made since are not in it.";

// The toolbar's "Convert" as the window runs it: a document with unsaved changes asks "Save
// changes before converting?" first. Yes saves and converts (nothing is converted when the
// save writes no file); No converts the file as last saved and says so; Cancel stops.
void ConvertCommand(const DocumentContext& doc);

inline constexpr const char* kExportPdfTitle = "Sarovik: Export PDF";

// File > "Export PDF with Embedded Font..." as the window runs it: unsaved changes are asked
// about as for Convert, and a chosen file that exists is replaced only when the user says so.
void ExportPdfCommand(const DocumentContext& doc, const std::string& font_file);

}  // namespace sarovik
