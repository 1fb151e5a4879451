// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sarovik {

// A failure of the printer (it cannot start, draw, eject or end a job, or there is none). The
// message is a sentence fit to show the user.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A printer that is ready to draw the first page of a job. Lengths are twips (1440 an inch),
// measured from the top-left corner of the page's drawable area, x to the right, y downward.
// Strings are 8-bit glyph codes drawn in the current font. Every operation reports a failure
// of the device by throwing PrinterError. Destroying a device whose job has not been ended
// with EndDocument abandons that job.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  virtual float CursorX() const = 0;
  virtual void SetCursorX(float x) = 0;
  virtual float CursorY() const = 0;
  virtual void SetCursorY(float y) = 0;

  // The drawable area of the page.
  virtual float PageWidth() const = 0;
  virtual float PageHeight() const = 0;

  virtual float MeasureWidth(std::string_view s) = 0;
  virtual float MeasureHeight(std::string_view s) = 0;

  // Draws s with its top-left corner at the cursor; CursorX grows by MeasureWidth(s).
  virtual void PrintString(std::string_view s) = 0;
  // CursorX becomes 0; CursorY grows by the height of one line of the current font.
  virtual void NewLine() = 0;
  // Ends the page and starts the next: PageNumber grows by 1, the cursor goes to (0, 0).
  virtual void EjectPage() = 0;
  // Ends the job and hands it to the printer.
  virtual void EndDocument() = 0;
  // The page being drawn, 1 for the first page of the job.
  virtual int PageNumber() const = 0;

  // The current font, always in the regular style.
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(double points) = 0;
};

}  // namespace sarovik
