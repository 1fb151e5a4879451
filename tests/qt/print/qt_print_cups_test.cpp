// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>
#include <QPrinter>
#include <QPrinterInfo>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/text_box_model.h"
#include "print/print_command.h"
#include "qt/print/cups_queue.h"
#include "qt/print/pdf_check.h"
#include "qt/print/printed_document.h"
#include "qt/print/qt_printer_opener.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace sarovik::qt {
namespace {

using sarovik::testing::CupsPdfQueue;
using sarovik::testing::RecordingDesktop;
using sarovik::testing::ScriptedDialogs;

// Start puts this name between single quotes in shell commands, so it must not contain one.
constexpr const char* kQueue = "SarovikPDF";

// The whole road of a print: the Print command, the Qt device, Qt's CUPS engine, a CUPS
// scheduler with its filters, and the cups-pdf backend that writes the pages as a PDF file.
TEST(QtPrintThroughCups, PrintCommandPrintsTheDocumentOnAPdfPrinterQueue) {
  CupsPdfQueue cups;
  const std::filesystem::path out = cups.OutputDir();
  // Noted before anything is printed, so that the cleanup removes the folder only if this test
  // brought it about.
  const bool had_output_dir = std::filesystem::exists(out);
  // Start has to come before Qt is asked for printers, because it sets CUPS_SERVER for this
  // process. From here on, each early return stops the scheduler through the destructor of cups.
  if (const auto failure = cups.Start(kQueue))
    GTEST_SKIP() << "no CUPS queue: " << *failure
                 << "; QtPrint.PrintCommandPrintsTheDocumentIntoAPdfFile prints through "
                    "QPrinter's own PDF output instead";

  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(kQueue))
      << "Qt does not see the queue";
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(kQueue);
  // Any other format would mean that Qt writes the file itself and the job never reaches CUPS.
  ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // cups-pdf names the file after the job, with what it takes for punctuation replaced.
  const std::string job = "sarovikprinttest" + std::to_string(::getpid());
  printer.setDocName(QString::fromStdString(job));

  TextBoxModel box(sarovik::testing::SampleDocument());
  box.SetFontName("Arial");
  box.SetFontSize(14);
  ScriptedDialogs dialogs;
  dialogs.prints = {true};
  RecordingDesktop desktop;
  QtPrinterOpener opener(&printer);
  mnuPrint_Click(box, dialogs, opener, desktop);
  ASSERT_EQ(dialogs.Messages(), std::vector<std::string>{});
  if (const auto failure = cups.WaitForJobs(std::chrono::seconds(120))) FAIL() << *failure;

  std::filesystem::path pdf_path;
  std::error_code error;
  // With the error argument a missing folder gives an empty loop rather than an exception, and the
  // assertion below reports it. Only the start of the name is compared, as an ending follows the
  // job name.
  for (const auto& entry : std::filesystem::directory_iterator(out, error))
    if (entry.path().filename().string().rfind(job, 0) == 0) pdf_path = entry.path();
  ASSERT_FALSE(pdf_path.empty()) << "no PDF for job " << job << " in " << out;

  const auto pdf = sarovik::testing::ReadPdf(pdf_path.string());
  // The file goes before the checks, so a failed expectation does not leave it behind. The folder
  // is removed only when empty; otherwise the error is ignored.
  std::filesystem::remove(pdf_path);
  if (!had_output_dir) std::filesystem::remove(out, error);
  // A4 is 210 mm wide, and 210 / 25.4 * 72 is about 595.3 points.
  EXPECT_NEAR(pdf.page_width, 595.3, 1);
  sarovik::testing::ExpectPrintedAsLaidOut(pdf, box.Text(),
                                           printer.pageLayout().paintRect(QPageLayout::Point));
}

}  // namespace
}  // namespace sarovik::qt
