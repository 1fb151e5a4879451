// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "shell/documents/crash_recovery.h"
#include "shell/window/splash_window.h"

namespace sarovik {

class FrmSarovik;

// How the desktop program starts: the splash window's timer tick, the time without a change
// after which unsaved text goes to the recovery file, and what happens once the main window
// shows (before the recovery file of an earlier run is offered). The installed program takes
// the defaults.
struct ProgramStart {
  int splash_interval_ms = kSplashTimerInterval;
  int recovery_idle_ms = kRecoveryIdleMs;
  std::function<void(FrmSarovik&)> main_window_shown;
};

// The usage line of the desktop program's command line.
inline constexpr const char* kProgramUsage = "usage: sarovik [FILE]\n";

// Runs the desktop program: the application object, the splash window, then the main window
// with the settings file's values, opening the file named on the command line (after Qt has
// taken its own options) as File > Open would. Returns the application's exit code, 2 for a
// command line that does not fit the usage.
int RunProgram(int& argc, char** argv, const ProgramStart& start = {});

}  // namespace sarovik
