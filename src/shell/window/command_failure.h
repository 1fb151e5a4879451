// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

#include "app/dialogs.h"
#include "shell/window/command.h"

namespace sarovik {

// The name a user knows a command by: its menu caption without the access-key marks, or, for
// a command only the toolbar has, the button's tooltip.
std::string CommandTitle(Command command);

// Tells the user that a command stopped on a failure it did not handle itself, naming the
// command and the reason; the document stays as the command left it.
void ReportCommandFailure(Command command, std::exception_ptr failure, Dialogs& dialogs);

}  // namespace sarovik
