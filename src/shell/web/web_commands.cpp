// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/web_commands.h"

#include "shell/web/open_in_browser.h"
#include "shell/web/web_address.h"

namespace sarovik {

void mnuTips_Click(OpenService& service, Dialogs& dialogs, HelpWindow& help) {
  OpenHelpPage(kHowToUsePage, service, dialogs, help);
}

void mnuLayouts_Click(OpenService& service, Dialogs& dialogs, HelpWindow& help) {
  OpenHelpPage(kLayoutsPage, service, dialogs, help);
}

void mnuVisitSite_Click(OpenService& service, Dialogs& dialogs, const Settings& settings) {
  // The help pages are files of the program; the web site is a setting, so it must be a web page.
  if (!CheckWebAddressSetting("WebsiteAddress", settings.WebsiteAddress, dialogs)) return;
  OpenInBrowser(settings.WebsiteAddress, service, dialogs);
}

void mnuSurfNews_Click(Dialogs& dialogs, NewsWindows& news, const Settings& settings) {
  if (!CheckWebAddressSetting("NewsPageAddress", settings.NewsPageAddress, dialogs)) return;
  dialogs.Message("News website is loading, please wait a while");
  if (news.NewsWindowOpen())
    news.BringNewsWindowForward();
  else
    news.OpenNewsWindow();
}

}  // namespace sarovik
