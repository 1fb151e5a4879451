// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/command_failure.h"

#include <new>
#include <stdexcept>

#include "shell/window/menu_table.h"
#include "shell/window/toolbar_table.h"

namespace sarovik {

namespace {

// Words the message for a command that ended in an exception. CommandTitle searches the menu
// table, then the toolbar tables, and Reason draws the text from the exception;
// ReportCommandFailure joins the two.
std::string WithoutAccessKeys(const char* caption) {
  std::string out;
  for (const char* c = caption; *c != '\0'; ++c)
    if (*c != '&') out += *c;
  return out;
}

// Rethrows to learn the exception's type, so failure must not be null. bad_alloc is caught ahead
// of its base class, which would otherwise take it.
std::string Reason(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return "not enough memory";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown error";
  }
}

}  // namespace

std::string CommandTitle(Command command) {
  // Separator rows hold no command and so never match.
  for (const MenuRow& row : kMenuRows)
    if (row.command == command) return WithoutAccessKeys(row.caption);
  for (const ToolbarRoute& route : kToolbarRoutes) {
    if (route.command != command) continue;
    for (const ToolbarButton& button : kToolbarButtons)
      if (button.key != nullptr && std::string_view(button.key) == route.key) return button.tooltip;
    // This button is not a row of kToolbarButtons, so its key is compared separately.
    if (std::string_view(kConvertButton.key) == route.key) return kConvertButton.tooltip;
  }
  return CommandName(command);
}

void ReportCommandFailure(Command command, std::exception_ptr failure, Dialogs& dialogs) {
  dialogs.Message("\"" + CommandTitle(command) + "\" could not be completed: " + Reason(failure),
                  kAppTitle, MsgIcon::Critical);
}

}  // namespace sarovik
