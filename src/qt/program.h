#pragma once

#include <functional>

#include "shell/window/splash_window.h"

namespace sarovik {

class FrmSarovik;

// How the desktop program starts: the splash window's timer tick, and what happens once the
// main window shows. The installed program takes the defaults.
struct ProgramStart {
  int splash_interval_ms = kSplashTimerInterval;
  std::function<void(FrmSarovik&)> main_window_shown;
};

// Runs the desktop program: the application object, the splash window, then the main window
// with the settings file's values; returns the application's exit code.
int RunProgram(int& argc, char** argv, const ProgramStart& start = {});

}  // namespace sarovik
