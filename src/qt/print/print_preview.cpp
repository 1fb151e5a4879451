// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print/print_preview.h"

#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>
#include <exception>

#include "print/print_command.h"
#include "qt/print/qt_printer_device.h"

namespace sarovik::qt {

namespace {

// A null reason leaves only the general sentence; otherwise the reason follows on a second line.
void ReportNoPreview(QWidget* parent, const char* reason) {
  QString prompt = QStringLiteral("The preview could not be made.");
  if (reason != nullptr) prompt += QLatin1Char('\n') + QString::fromUtf8(reason);
  QMessageBox failure(QMessageBox::NoIcon, QString::fromUtf8(kPrintPreviewTitle), prompt,
                      QMessageBox::Ok, parent);
  failure.exec();
}

}  // namespace

void ShowPrintPreview(QWidget* parent, const TextBox& box, QPrinter* printer, Desktop& desktop) {
  if (box.Length() == 0 || printer == nullptr) return;
  QPrintPreviewDialog dialog(printer, parent);
  dialog.setWindowTitle(QString::fromUtf8(kPrintPreviewTitle));
  // The preview asks for the pages again whenever its page setup changes; no exception may
  // leave the slot.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* preview) {
    // Each request builds a new device on the printer the preview passes in, not on the outer one,
    // and runs the same PrintDocument over the whole text.
    try {
      QtPrinterDevice device(preview);
      PrintDocument(box, device, desktop);
    } catch (const PrinterError& e) {
      // Unwinding has already destroyed a device that was made, dropping its unfinished job,
      // before this message opens.
      ReportNoPreview(&dialog, e.what());
    } catch (const std::exception&) {
      ReportNoPreview(&dialog, nullptr);
    }
  });
  // Blocks until the window closes, which keeps the box and desktop captured by reference valid
  // for every repaint.
  dialog.exec();
}

}  // namespace sarovik::qt
