#pragma once

#include "shell/documents/document_commands.h"

namespace sarovik {

inline constexpr const char* kSaveBeforeConvertQuestion = "Save changes before converting?";
inline constexpr const char* kConvertedAsSavedNote =
    "The PDF file holds the text as last saved; the changes made since are not in it.";

// True when the document's file does not hold the text in the editor: the file as Save writes
// it (the text and one line break) or as Open reads it (the text alone) counts as the same. A
// file that cannot be read counts as unchanged here; the conversion reports it.
bool HasUnsavedChanges(const DocumentContext& doc);

// The toolbar's "Convert" as the window runs it: a document with unsaved changes asks "Save
// changes before converting?" first. Yes saves and converts (nothing is converted when the
// save writes no file); No converts the file as last saved and says so; Cancel stops.
void ConvertCommand(const DocumentContext& doc);

}  // namespace sarovik
