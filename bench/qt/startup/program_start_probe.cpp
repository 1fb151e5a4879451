// SPDX-License-Identifier: GPL-3.0-or-later
// Not a benchmark: the desktop program started as the installed one starts, with a splash
// timer of one millisecond so that its waiting is not counted. It reports the first paint of
// the main window's document box as first_paint_report.h says.

#include "qt/frm_sarovik.h"
#include "qt/program.h"
#include "qt/startup/first_paint_report.h"

int main(int argc, char** argv) {
  sarovik::ProgramStart start;
  start.splash_interval_ms = 1;
  start.main_window_shown = [](sarovik::FrmSarovik& window) {
    sarovik::bench::ReportAfterFirstPaint(*window.txtMain().viewport());
  };
  return sarovik::RunProgram(argc, argv, start);
}
