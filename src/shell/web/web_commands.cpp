#include "shell/web/web_commands.h"

#include "shell/web/open_in_browser.h"

namespace sarovik {

void mnuTips_Click(OpenService& service, Dialogs& dialogs, HelpWindow& help) {
  OpenHelpPage(kHowToUsePage, service, dialogs, help);
}

void mnuLayouts_Click(OpenService& service, Dialogs& dialogs, HelpWindow& help) {
  OpenHelpPage(kLayoutsPage, service, dialogs, help);
}

void mnuVisitSite_Click(OpenService& service, Dialogs& dialogs, const Settings& settings) {
  OpenInBrowser(settings.WebsiteAddress, service, dialogs);
}

void mnuSurfNews_Click(Dialogs& dialogs, NewsWindows& news) {
  dialogs.Message("News website is loading, please wait a while");
  if (news.NewsWindowOpen())
    news.BringNewsWindowForward();
  else
    news.OpenNewsWindow();
}

}  // namespace sarovik
