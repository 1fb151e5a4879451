#pragma once

#include <string>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "pdf/pdf_writer.h"

namespace sarovik {

// The PDF file of a document: the same folder and name, ".pdf" in place of the name's
// extension (or added when it has none).
std::string PdfTargetPath(const std::string& document);

// Gives a writer the settings of the Convert command: "Kruti Dev 020" at size 12, 80
// characters wide, 60 lines to a page.
void ConfigureForConvert(PdfWriter& writer, const std::string& source, const std::string& target);

// The toolbar's "Convert": turns the document's file, as last saved, into a PDF file beside it.
void ConvertToPDF(const AppState& state, Dialogs& dialogs);

}  // namespace sarovik
