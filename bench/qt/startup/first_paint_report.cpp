// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/startup/first_paint_report.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace sarovik::bench {

namespace {

// Finds the status line starting with the key and turns its kB figure into bytes, 2048 kB giving
// 2097152; -1 if no line matches.
long long StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size())) * 1024;
  }
  return -1;
}

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The flag keeps a second paint, arriving before the timer fires, from queueing another
    // report.
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The zero timer runs after the paint event's frame has been flushed.
      QTimer::singleShot(0, [] {
        std::printf("first_paint %lld %lld\n", StatusBytes("VmHWM:"), StatusBytes("VmRSS:"));
        // _Exit does not flush stdio, so without this a report buffered for a pipe would be lost.
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ReportAfterFirstPaint(QWidget& widget) {
  // The widget is the filter's parent and deletes it. Install before the first paint, or a later
  // one is reported.
  widget.installEventFilter(new FirstPaint(&widget));
}

}  // namespace sarovik::bench
