// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print/qt_printer_opener.h"

#include <QPrinter>

#include "qt/print/qt_printer_device.h"

namespace sarovik::qt {

std::unique_ptr<PrinterDevice> QtPrinterOpener::OpenPrinter() {
  // A printer that passes this test can still fail in the QtPrinterDevice constructor, which
  // throws PrinterError as well.
  if (printer_ == nullptr || !printer_->isValid()) throw PrinterError("No printer is available.");
  return std::make_unique<QtPrinterDevice>(printer_);
}

}  // namespace sarovik::qt
