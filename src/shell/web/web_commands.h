#pragma once

#include "app/dialogs.h"
#include "app/settings.h"
#include "shell/web/news_window.h"
#include "shell/web/open_service.h"

namespace sarovik {

// Help pages, relative to the program's folder.
inline constexpr const char* kHowToUsePage = "help/how_to_use_sarovik.htm";
inline constexpr const char* kLayoutsPage = "help/layouts.htm";

void mnuTips_Click(OpenService& service, Dialogs& dialogs);
void mnuLayouts_Click(OpenService& service, Dialogs& dialogs);
void mnuVisitSite_Click(OpenService& service, Dialogs& dialogs, const Settings& settings);
// Shows the waiting message, then the news window: created when none is open, else brought
// forward with the page it already has.
void mnuSurfNews_Click(Dialogs& dialogs, NewsWindows& news);

}  // namespace sarovik
