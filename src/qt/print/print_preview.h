// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/desktop.h"
#include "engine/text_box.h"

class QPrinter;
class QWidget;

namespace sarovik::qt {

inline constexpr const char* kPrintPreviewTitle = "Sarovik: Print Preview";

// File > Print Preview: shows, in a modal preview window on the given printer, exactly the pages
// that Print would send to it. Does nothing for an empty document, as Print does.
void ShowPrintPreview(QWidget* parent, const TextBox& box, QPrinter* printer, Desktop& desktop);

}  // namespace sarovik::qt
