// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "print/print_command.h"

class QPrinter;

namespace sarovik::qt {

// Opens jobs on the QPrinter that the print dialog has set up; the caller keeps the printer.
class QtPrinterOpener : public PrinterOpener {
 public:
  explicit QtPrinterOpener(QPrinter* printer) : printer_(printer) {}
  // Throws PrinterError when there is no usable printer or it cannot start a job.
  std::unique_ptr<PrinterDevice> OpenPrinter() override;

 private:
  QPrinter* printer_;
};

}  // namespace sarovik::qt
