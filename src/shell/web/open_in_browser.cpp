// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/open_in_browser.h"

namespace sarovik {

namespace {

// Hands a target to the open service and turns a failed result into a message box. OpenInBrowser
// and OpenHelpPage share TellOpenFailure, which stays silent on success and shows the error number
// only for failures other than a missing association. OpenHelpPage tries the help window before it
// lets the message appear.
void TellOpenFailure(const std::string& Target, const OpenResult& result, Dialogs& dialogs) {
  switch (result.kind) {
    case OpenResult::Kind::Success:
      return;
    case OpenResult::Kind::NoAssociation:
      dialogs.Message(std::string(kAppTitle) + " could not find a file association for " + Target +
                          " on your system. You should check that your browser is correctly "
                          "installed and associated with this type of file.",
                      kBrowserUnavailableTitle, MsgIcon::Exclamation);
      return;
    case OpenResult::Kind::Failure:
      dialogs.Message(
          "Problem running your web browser. You should check that your browser is correctly "
          "installed. (Error " +
              std::to_string(result.error) + ")",
          kBrowserUnavailableTitle, MsgIcon::Exclamation);
      return;
  }
}

}  // namespace

void OpenInBrowser(const std::string& Target, OpenService& service, Dialogs& dialogs) {
  TellOpenFailure(Target, service.Open(Target), dialogs);
}

void OpenHelpPage(const std::string& page, OpenService& service, Dialogs& dialogs,
                  HelpWindow& help) {
  const OpenResult result = service.Open(page);
  // The || stops at a successful open, so the help window is tried only after a failure.
  // ShowHelpPage gives no reason, so the message below reports the first result.
  if (result.kind == OpenResult::Kind::Success || help.ShowHelpPage(page)) return;
  TellOpenFailure(page, result, dialogs);
}

}  // namespace sarovik
