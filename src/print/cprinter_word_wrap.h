// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "app/desktop.h"
#include "print/printer_device.h"

namespace sarovik {

// Prints a plain text as flowing pages: lines broken between words inside the margins, the
// text's own line feeds, spaces and tab stops kept, a header centred in the top margin and the
// page label "ist <n>" at the bottom right of every page. All layout arithmetic is single
// precision with every intermediate result rounded to float.
class CPrinterWordWrap {
 public:
  CPrinterWordWrap(PrinterDevice& printer, Desktop& desktop);

  void SetHeaderText(const std::string& sText) { HeaderText_ = sText; }
  const std::string& HeaderText() const { return HeaderText_; }
  void SetMarginLeft(float nMargin) { MarginLeft_ = nMargin; }
  float MarginLeft() const { return MarginLeft_; }
  void SetMarginTop(float nMargin) { MarginTop_ = nMargin; }
  float MarginTop() const { return MarginTop_; }
  void SetMarginRight(float nMargin) { MarginRight_ = nMargin; }
  float MarginRight() const { return MarginRight_; }
  void SetMarginBottom(float nMargin) { MarginBottom_ = nMargin; }
  float MarginBottom() const { return MarginBottom_; }

  // Prints sText as one job, from the page the printer has open to EndDocument, with the
  // hourglass pointer meanwhile. A printer failure ends the job at once and is passed on as
  // PrinterError, with the pointer back to the default.
  void PrintText(std::string_view sText);

 private:
  void BeginPage(bool bNewPage);
  void NewLineAndPageTest();
  void Tab();

  PrinterDevice& printer_;
  Desktop& desktop_;
  std::string HeaderText_ = "CPrinterWordWrap Class";
  float MarginLeft_ = 800;
  float MarginTop_ = 1000;
  float MarginRight_ = 720;
  float MarginBottom_ = 600;
};

}  // namespace sarovik
