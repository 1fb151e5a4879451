// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <string>

#include "qt/print/pdf_check.h"

namespace sarovik::testing {

// A document of several pages: paragraphs of plain words, some of them Windows-1252 codes
// above 127, lines separated by CR LF and paragraphs by an empty line.
std::string SampleDocument();

// Checks a PDF printed from text by the Print command: one label "ist <n>" per page at the
// right margin, every word of the text in order and inside the margins, and every line filled
// up to the word that would not have fitted. paint_rect is the printer's drawable area, in
// points on the page.
void ExpectPrintedAsLaidOut(const PdfContents& pdf, const std::string& text,
                            const QRectF& paint_rect);

}  // namespace sarovik::testing
