// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_command.h"
#include "print/printer_device.h"

namespace sarovik::testing {

// What a recording printer did, kept apart from the device so that it outlives it.
struct PrintJournal {
  struct Drawn {
    int page;
    float x;
    float y;
    std::string text;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> drawn;
  // "font name <name>", "font size <points>", "eject", "end", in order.
  std::vector<std::string> events;
  bool abandoned = false;
};

// A printer with fixed metrics: every code is 100 twips wide except the space (50) and those
// given in widths; every string is one line of 200 twips. The drawable area is 4720 by 5000,
// so with the default margins a line runs from 800 to 4000 and the last line of a page starts
// at 4400. fail_at_print makes the n-th PrintString (1-based) fail, fail_at_eject the n-th
// EjectPage.
class RecordingPrinter : public PrinterDevice {
 public:
  explicit RecordingPrinter(PrintJournal& journal) : journal_(journal) {}
  ~RecordingPrinter() override {
    if (!ended_) journal_.abandoned = true;
  }

  std::map<char, float> widths;
  float page_width = 4720;
  float page_height = 5000;
  float line_height = 200;
  std::optional<int> fail_at_print;
  std::optional<int> fail_at_eject;

  float CursorX() const override { return x_; }
  void SetCursorX(float x) override { x_ = x; }
  float CursorY() const override { return y_; }
  void SetCursorY(float y) override { y_ = y; }
  float PageWidth() const override { return page_width; }
  float PageHeight() const override { return page_height; }

  float MeasureWidth(std::string_view s) override {
    float width = 0;
    for (char c : s) {
      const auto it = widths.find(c);
      width += it != widths.end() ? it->second : c == ' ' ? 50.0f : 100.0f;
    }
    return width;
  }
  float MeasureHeight(std::string_view) override { return line_height; }

  void PrintString(std::string_view s) override {
    if (fail_at_print && ++prints_ == *fail_at_print) throw PrinterError("The printer jammed.");
    journal_.drawn.push_back({page_, x_, y_, std::string(s)});
    x_ += MeasureWidth(s);
  }
  void NewLine() override {
    x_ = 0;
    y_ += line_height;
  }
  void EjectPage() override {
    if (fail_at_eject && ++ejects_ == *fail_at_eject) throw PrinterError("The printer is offline.");
    journal_.events.push_back("eject");
    ++page_;
    x_ = 0;
    y_ = 0;
  }
  void EndDocument() override {
    journal_.events.push_back("end");
    ended_ = true;
  }
  int PageNumber() const override { return page_; }
  void SetFontName(const std::string& name) override {
    journal_.events.push_back("font name " + name);
  }
  void SetFontSize(double points) override {
    journal_.events.push_back("font size " + std::to_string(points));
  }

 private:
  PrintJournal& journal_;
  float x_ = 0;
  float y_ = 0;
  int page_ = 1;
  int prints_ = 0;
  int ejects_ = 0;
  bool ended_ = false;
};

}  // namespace sarovik::testing
