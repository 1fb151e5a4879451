// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print/qt_printer_device.h"

#include <QFile>
#include <QPrinter>
#include <QRectF>

#include "text/cp1252.h"

namespace sarovik::qt {

namespace {

constexpr qreal kTwipsPerInch = 1440;

// Each glyph code is drawn as its Windows-1252 character.
QString GlyphText(std::string_view codes) {
  QString text(static_cast<qsizetype>(codes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char c : codes) *out++ = QChar(GlyphToUnicode(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

QtPrinterDevice::QtPrinterDevice(QPrinter* printer) : printer_(printer), metrics_(QFont()) {
  if (printer_ == nullptr) throw PrinterError("No printer is available.");
  if (!painter_.begin(printer_)) throw PrinterError("The printer could not start the job.");
  dpi_x_ = printer_->logicalDpiX();
  dpi_y_ = printer_->logicalDpiY();
  // The painter's origin is the top-left corner of the drawable area.
  const QRectF area = printer_->pageRect(QPrinter::DevicePixel);
  page_width_ = ToTwipsX(area.width());
  page_height_ = ToTwipsY(area.height());
  UseFont(QFont());
}

// An unfinished job is abandoned. Qt's PDF and CUPS engines cannot abort, and ending their
// painter completes what was drawn: a job into a file is then removed, so that no half document
// is left; a job for a CUPS queue goes out as far as it was drawn.
QtPrinterDevice::~QtPrinterDevice() {
  if (ended_) return;
  if (printer_->abort()) return;
  const QString file = printer_->outputFileName();
  painter_.end();
  if (!file.isEmpty()) QFile::remove(file);
}

float QtPrinterDevice::ToTwipsX(qreal pixels) const {
  return static_cast<float>(pixels * kTwipsPerInch / dpi_x_);
}

float QtPrinterDevice::ToTwipsY(qreal pixels) const {
  return static_cast<float>(pixels * kTwipsPerInch / dpi_y_);
}

void QtPrinterDevice::UseFont(const QFont& font) {
  font_ = font;
  painter_.setFont(font_);
  metrics_ = QFontMetricsF(font_, printer_);
}

void QtPrinterDevice::SetFontName(const std::string& name) {
  QFont font(QString::fromStdString(name));
  font.setPointSizeF(font_.pointSizeF());
  UseFont(font);
}

void QtPrinterDevice::SetFontSize(double points) {
  QFont font(font_);
  font.setPointSizeF(points);
  UseFont(font);
}

float QtPrinterDevice::MeasureWidth(std::string_view s) {
  return ToTwipsX(metrics_.horizontalAdvance(GlyphText(s)));
}

float QtPrinterDevice::MeasureHeight(std::string_view) {
  return ToTwipsY(metrics_.lineSpacing());
}

void QtPrinterDevice::PrintString(std::string_view s) {
  const QString text = GlyphText(s);
  const qreal left = x_ * dpi_x_ / kTwipsPerInch;
  const qreal top = y_ * dpi_y_ / kTwipsPerInch;
  painter_.drawText(QPointF(left, top + metrics_.ascent()), text);
  x_ += ToTwipsX(metrics_.horizontalAdvance(text));
}

void QtPrinterDevice::NewLine() {
  x_ = 0;
  y_ += ToTwipsY(metrics_.lineSpacing());
}

void QtPrinterDevice::ThrowIfFailed(const char* what) const {
  if (printer_->printerState() == QPrinter::Error) throw PrinterError(what);
}

void QtPrinterDevice::EjectPage() {
  ThrowIfFailed("The printer failed while printing.");
  if (!printer_->newPage()) throw PrinterError("The printer could not start a new page.");
  ++page_;
  x_ = 0;
  y_ = 0;
}

void QtPrinterDevice::EndDocument() {
  ThrowIfFailed("The printer failed while printing.");
  ended_ = true;
  if (!painter_.end() || printer_->printerState() == QPrinter::Error)
    throw PrinterError("The printer could not finish the job.");
}

}  // namespace sarovik::qt
