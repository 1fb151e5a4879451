// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/dialogs.h"
#include "shell/web/open_service.h"

namespace sarovik {

inline constexpr const char* kBrowserUnavailableTitle = "Browser Unavailable";

// Hands Target to the desktop's program for it. The caller is not told whether it opened;
// a failure is shown to the user in a box titled "Browser Unavailable".
void OpenInBrowser(const std::string& Target, OpenService& service, Dialogs& dialogs);

// The program's own window for its help pages, for a desktop without a browser.
class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  // Shows the page (relative to the program's folder); false when it cannot be found.
  virtual bool ShowHelpPage(const std::string& page) = 0;
};

// A help page in the desktop's browser or, when no browser can show it, in the program's own
// help window; the failure is told as by OpenInBrowser only when neither can.
void OpenHelpPage(const std::string& page, OpenService& service, Dialogs& dialogs,
                  HelpWindow& help);

}  // namespace sarovik
