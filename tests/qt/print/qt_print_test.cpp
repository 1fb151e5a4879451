// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "engine/text_box_model.h"
#include "print/print_command.h"
#include "qt/print/pdf_check.h"
#include "qt/print/print_preview.h"
#include "qt/print/printed_document.h"
#include "qt/print/qt_printer_device.h"
#include "qt/print/qt_printer_opener.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace sarovik::qt {
namespace {

using sarovik::testing::ReadPdf;
using sarovik::testing::RecordingDesktop;
using sarovik::testing::ScriptedDialogs;

// Drives printing through Qt into PDF files and checks it from three sides: the device's
// measurements and cursor, the print command with its messages and pointer changes, and the
// preview window. The tests share a temporary folder, a page setup and a document box with a fixed
// font. ToPdf has to run before the printer reaches a device, an opener or the preview, because a
// QPrinter does not take a new format or file name once a job is active.
class QtPrint : public ::testing::Test {
 protected:
  std::string PdfPath(const char* name) const { return dir_.filePath(name).toStdString(); }

  // A PDF printer on A4 paper with margins of its own, so that the drawable area does not start
  // at the corner of the page.
  void ToPdf(QPrinter& printer, const std::string& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Left, top, right and bottom: A4 of about 595 by 842 points keeps 574 by 817 to draw on.
    printer.setPageMargins(QMarginsF(12, 15, 9, 10), QPageLayout::Point);
  }

  TextBoxModel DocumentBox() {
    TextBoxModel box(sarovik::testing::SampleDocument());
    box.SetFontName("Arial");
    box.SetFontSize(14);
    return box;
  }

  QTemporaryDir dir_;
};

TEST_F(QtPrint, LengthsAreTwipsWhateverTheResolution) {
  QPrinter fine(QPrinter::HighResolution);
  QPrinter coarse(QPrinter::ScreenResolution);
  ToPdf(fine, PdfPath("fine.pdf"));
  ToPdf(coarse, PdfPath("coarse.pdf"));
  const QRectF area = fine.pageLayout().paintRect(QPageLayout::Point);
  QtPrinterDevice on_fine(&fine);
  QtPrinterDevice on_coarse(&coarse);
  for (QtPrinterDevice* device : {&on_fine, &on_coarse}) {
    // A point is 20 twips, so 574 points should come out near 11480, and the tolerance of 20 is
    // one point.
    EXPECT_NEAR(device->PageWidth(), area.width() * 20, 20);
    EXPECT_NEAR(device->PageHeight(), area.height() * 20, 20);
    device->SetFontName("Arial");
    device->SetFontSize(20);
  }
  const float width_20 = on_fine.MeasureWidth("Sarovik");
  EXPECT_NEAR(on_coarse.MeasureWidth("Sarovik"), width_20, width_20 * 0.05f);
  QFont arial("Arial");
  arial.setPointSizeF(20);
  // The font metrics are in the printer's dots, 1200 to the inch for a high-resolution PDF, and an
  // inch is 1440 twips: 400 dots make 480 twips.
  EXPECT_NEAR(on_fine.MeasureHeight("S"), QFontMetricsF(arial, &fine).lineSpacing() * 1440 / 1200,
              1);

  on_fine.SetFontSize(40);
  EXPECT_NEAR(on_fine.MeasureWidth("Sarovik"), 2 * width_20, width_20 * 0.02f);
  // Measured at size 40, since NewLine below must advance by the height of the current font, not
  // that of size 20.
  const float line = on_fine.MeasureHeight("S");
  on_fine.SetCursorX(500);
  on_fine.SetCursorY(700);
  on_fine.PrintString("Sarovik");
  EXPECT_NEAR(on_fine.CursorX(), 500 + on_fine.MeasureWidth("Sarovik"), 0.01);
  EXPECT_EQ(on_fine.CursorY(), 700);
  on_fine.NewLine();
  EXPECT_EQ(on_fine.CursorX(), 0);
  EXPECT_FLOAT_EQ(on_fine.CursorY(), 700 + line);
  on_fine.EjectPage();
  EXPECT_EQ(on_fine.PageNumber(), 2);
  EXPECT_EQ(on_fine.CursorY(), 0);
}

TEST_F(QtPrint, AbandonedJobLeavesNoFile) {
  const std::string path = PdfPath("abandoned.pdf");
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, path);
  {
    // The inner scope destroys the device with its job still unfinished, so that the file check
    // below sees what the destructor leaves behind.
    QtPrinterDevice device(&printer);
    device.PrintString("half a job");
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(QtPrint, PrintCommandPrintsTheDocumentIntoAPdfFile) {
  const std::string path = PdfPath("document.pdf");
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, path);
  TextBoxModel box = DocumentBox();
  ScriptedDialogs dialogs;
  dialogs.prints = {true};
  RecordingDesktop desktop;
  QtPrinterOpener opener(&printer);
  mnuPrint_Click(box, dialogs, opener, desktop);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{});
  EXPECT_EQ(desktop.pointers, (std::vector<int>{kPointerHourglass, kPointerDefault}));
  const auto pdf = ReadPdf(path);
  // The width of the whole A4 sheet, 210 mm, not of the drawable area within the margins.
  EXPECT_NEAR(pdf.page_width, 595.3, 0.5);
  sarovik::testing::ExpectPrintedAsLaidOut(pdf, box.Text(),
                                           printer.pageLayout().paintRect(QPageLayout::Point));
  EXPECT_EQ(sarovik::testing::RunCommand("qpdf --check '" + path + "'").exit_code, 0);
}

TEST_F(QtPrint, PrinterThatCannotStartAJobIsReported) {
  QPrinter printer(QPrinter::HighResolution);
  // The folder does not exist, so the PDF file cannot be created and the job fails at its start.
  ToPdf(printer, PdfPath("no such folder/document.pdf"));
  TextBoxModel box = DocumentBox();
  ScriptedDialogs dialogs;
  dialogs.prints = {true};
  RecordingDesktop desktop;
  QtPrinterOpener opener(&printer);
  mnuPrint_Click(box, dialogs, opener, desktop);
  // ASSERT, not EXPECT: the lines below read shown[1], which must exist.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].prompt,
            "The document was not printed.\nThe printer could not start the job.");
  EXPECT_EQ(dialogs.shown[1].title, "Sarovik: Print");
  EXPECT_EQ(desktop.Pointer(), kPointerDefault);
}

// Runs the preview window and reads its page count as soon as it is shown.
int PreviewPages(const TextBox& box, QPrinter& printer, RecordingDesktop& desktop) {
  // Stays -1 if no preview dialog ever comes up, which a preview of 0 pages could not be confused
  // with.
  int pages = -1;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
      // Lays the pages out now, so that the count does not depend on how far the dialog had got at
      // this tick.
      preview->updatePreview();
      pages = preview->pageCount();
    }
    // Outside the inner if, so that the dialog closes even when no preview widget is found;
    // otherwise the modal call would keep waiting.
    dialog->reject();
  });
  // Started before the preview, whose modal loop is what lets the timer fire; a tick that finds no
  // dialog leaves it to the next, 50 ms later.
  watcher.start(50);
  ShowPrintPreview(nullptr, box, &printer, desktop);
  return pages;
}

TEST_F(QtPrint, PreviewShowsThePagesThatPrintSends) {
  const std::string path = PdfPath("previewed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, path);
  TextBoxModel box = DocumentBox();
  RecordingDesktop desktop;
  const int previewed = PreviewPages(box, printer, desktop);

  ScriptedDialogs dialogs;
  dialogs.prints = {true};
  QtPrinterOpener opener(&printer);
  mnuPrint_Click(box, dialogs, opener, desktop);
  const int printed = ReadPdf(path).pages;
  // At least two pages, so that the comparison below covers a page break.
  EXPECT_GE(printed, 2);
  EXPECT_EQ(previewed, printed);
  EXPECT_EQ(desktop.Pointer(), kPointerDefault);
}

TEST_F(QtPrint, PreviewOfAnEmptyDocumentShowsNothing) {
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, PdfPath("empty.pdf"));
  TextBoxModel box;
  RecordingDesktop desktop;
  EXPECT_EQ(PreviewPages(box, printer, desktop), -1);
  EXPECT_TRUE(desktop.pointers.empty());
}

}  // namespace
}  // namespace sarovik::qt
