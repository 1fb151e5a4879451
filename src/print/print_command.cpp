// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_command.h"

#include <exception>
#include <string>

#include "print/cprinter_word_wrap.h"

namespace sarovik {

namespace {

void ReportNotPrinted(Dialogs& dialogs, const std::string& reason) {
  std::string prompt = kNotPrintedMessage;
  if (!reason.empty()) prompt += "\n" + reason;
  dialogs.MessageBox(prompt, MsgButtons::OK, MsgIcon::None, kPrintTitle);
}

}  // namespace

void PrintDocument(const TextBox& txtMain, PrinterDevice& printer, Desktop& desktop) {
  // The first drawing opens the job; at the page's top-left corner a space stays invisible.
  printer.PrintString(" ");
  printer.SetFontName(txtMain.FontName());
  printer.SetFontSize(txtMain.FontSize());

  CPrinterWordWrap word_wrap(printer, desktop);
  word_wrap.SetHeaderText(" ");
  word_wrap.PrintText(txtMain.SelLength() > 0 ? txtMain.SelText() : txtMain.Text());
}

// By the time a handler runs the device has been destroyed, which abandons the unfinished job,
// and PrintText has put the pointer back.
void mnuPrint_Click(const TextBox& txtMain, Dialogs& dialogs, PrinterOpener& printers,
                    Desktop& desktop) {
  if (txtMain.Length() == 0) return;
  if (!dialogs.PrintDialog()) return;
  try {
    std::unique_ptr<PrinterDevice> printer = printers.OpenPrinter();
    PrintDocument(txtMain, *printer, desktop);
  } catch (const PrinterError& e) {
    ReportNotPrinted(dialogs, e.what());
  } catch (const std::exception&) {
    ReportNotPrinted(dialogs, "");
  }
}

}  // namespace sarovik
