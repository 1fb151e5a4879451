// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"
#include "app/settings.h"
#include "shell/web/news_window.h"
#include "shell/web/open_in_browser.h"
#include "shell/web/open_service.h"

namespace sarovik {

// Help pages, relative to the program's folder.
inline constexpr const char* kHowToUsePage = "help/how_to_use_sarovik.htm";
inline constexpr const char* kLayoutsPage = "help/layouts.htm";

// The help pages go to the program's own help window when no browser can show them.
void mnuTips_Click(OpenService& service, Dialogs& dialogs, HelpWindow& help);
void mnuLayouts_Click(OpenService& service, Dialogs& dialogs, HelpWindow& help);
void mnuVisitSite_Click(OpenService& service, Dialogs& dialogs, const Settings& settings);
// Shows the waiting message, then the news window: created when none is open, else brought
// forward with the page it already has. A news page setting that is no web page address is
// refused with a message naming the setting.
void mnuSurfNews_Click(Dialogs& dialogs, NewsWindows& news, const Settings& settings);

}  // namespace sarovik
