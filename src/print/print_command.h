// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "app/desktop.h"
#include "app/dialogs.h"
#include "engine/text_box.h"
#include "print/printer_device.h"

namespace sarovik {

inline constexpr const char* kPrintTitle = "Sarovik: Print";
inline constexpr const char* kNotPrintedMessage = "The document was not printed.";

// Gives the device of the printer that the print dialog has just set up.
class PrinterOpener {
 public:
  virtual ~PrinterOpener() = default;
  // A device ready to draw the first page of a new job; throws PrinterError when there is no
  // printer or it cannot start a job.
  virtual std::unique_ptr<PrinterDevice> OpenPrinter() = 0;
};

// Lays out the text to print (the selection when there is one, else the whole text) on a
// device that is ready to draw, in the box's font name and size, regular style, with the
// default margins and a header of one space, and ends the job.
void PrintDocument(const TextBox& txtMain, PrinterDevice& printer, Desktop& desktop);

// File > Print: the print dialog, then the document on the printer chosen there. Nothing
// happens for an empty document or when the dialog is cancelled. When the job fails, it is
// abandoned and a box says that the document was not printed.
void mnuPrint_Click(const TextBox& txtMain, Dialogs& dialogs, PrinterOpener& printers,
                    Desktop& desktop);

}  // namespace sarovik
