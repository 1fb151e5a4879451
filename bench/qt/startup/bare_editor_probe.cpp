// SPDX-License-Identifier: GPL-3.0-or-later
// Not a benchmark: the smallest Qt editor a user could start instead, one main window holding
// a QPlainTextEdit, shown maximized as the word processor's window is. It reports its first
// paint as first_paint_report.h says.

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "qt/startup/first_paint_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* edit = new QPlainTextEdit(&window);
  window.setCentralWidget(edit);
  sarovik::bench::ReportAfterFirstPaint(*edit->viewport());
  window.showMaximized();
  return app.exec();
}
