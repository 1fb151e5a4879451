// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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
// note, when not empty, follows the message that announces the written file.
void ConvertToPDF(const AppState& state, Dialogs& dialogs, std::string_view note = {});

inline constexpr const char* kSaveBeforeConversion = "Please save your file before conversion";
inline constexpr const char* kPdfFilter = "PDF Files|*.pdf|All Files|*.*";

// The font that the export embeds, "Sarovik Kruti", below the folder above the program's own:
// the build tree lays it out as an installation does, so one path serves both.
inline constexpr const char* kEmbeddedFontInstalled =
    "share/fonts/truetype/sarovik/SarovikKruti-Regular.ttf";
std::string DefaultEmbeddedFontFile(const std::filesystem::path& program_folder);

// File > "Export PDF with Embedded Font...": the document's file, as last saved, as a PDF file
// of the Convert command's layout with font_file embedded, where the user chooses. A chosen
// file that may_replace (when given) refuses is left alone and nothing is written; note, when
// not empty, follows the message that announces the written file.
void ExportPdfWithEmbeddedFont(
    const AppState& state, Dialogs& dialogs, const std::string& font_file,
    std::string_view note = {},
    const std::function<bool(const std::string&)>& may_replace = nullptr);

}  // namespace sarovik
