#include "shell/web/open_in_browser.h"

namespace sarovik {

void OpenInBrowser(const std::string& Target, OpenService& service, Dialogs& dialogs) {
  const OpenResult result = service.Open(Target);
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

}  // namespace sarovik
