#pragma once

#include <string>

#include "app/dialogs.h"
#include "shell/web/open_service.h"

namespace sarovik {

inline constexpr const char* kBrowserUnavailableTitle = "Browser Unavailable";

// Hands Target to the desktop's program for it. The caller is not told whether it opened;
// a failure is shown to the user in a box titled "Browser Unavailable".
void OpenInBrowser(const std::string& Target, OpenService& service, Dialogs& dialogs);

}  // namespace sarovik
