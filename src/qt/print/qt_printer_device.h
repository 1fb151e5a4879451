// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <string>
#include <string_view>

#include "print/printer_device.h"

class QPrinter;

namespace sarovik::qt {

// A print job on a QPrinter, in twips: 1440 to the inch whatever the printer's resolution.
// The job starts when the device is made (the painter begins on the printer) and ends with
// EndDocument; a device destroyed before that aborts its job. Glyph codes are drawn as their
// Windows-1252 characters in the current font, regular style.
class QtPrinterDevice : public PrinterDevice {
 public:
  // Throws PrinterError when the printer cannot start a job.
  explicit QtPrinterDevice(QPrinter* printer);
  ~QtPrinterDevice() override;
  QtPrinterDevice(const QtPrinterDevice&) = delete;
  QtPrinterDevice& operator=(const QtPrinterDevice&) = delete;

  float CursorX() const override { return x_; }
  void SetCursorX(float x) override { x_ = x; }
  float CursorY() const override { return y_; }
  void SetCursorY(float y) override { y_ = y; }
  float PageWidth() const override { return page_width_; }
  float PageHeight() const override { return page_height_; }

  float MeasureWidth(std::string_view s) override;
  float MeasureHeight(std::string_view s) override;
  void PrintString(std::string_view s) override;
  void NewLine() override;
  void EjectPage() override;
  void EndDocument() override;
  int PageNumber() const override { return page_; }

  void SetFontName(const std::string& name) override;
  void SetFontSize(double points) override;

 private:
  void UseFont(const QFont& font);
  float ToTwipsX(qreal pixels) const;
  float ToTwipsY(qreal pixels) const;
  void ThrowIfFailed(const char* what) const;

  QPrinter* printer_;
  QPainter painter_;
  QFont font_;
  QFontMetricsF metrics_;
  qreal dpi_x_ = 0;
  qreal dpi_y_ = 0;
  float page_width_ = 0;
  float page_height_ = 0;
  float x_ = 0;
  float y_ = 0;
  int page_ = 1;
  bool ended_ = false;
};

}  // namespace sarovik::qt
