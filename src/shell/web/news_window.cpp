// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/news_window.h"

#include "shell/web/open_in_browser.h"

namespace sarovik {

// Places the news browser on the screen, loads the configured page, and deals with a web engine
// that fails. NewsFailureReason draws one reason from the engine's output or the way it ended;
// NewsWindowFailed shows a reason and, on Yes, passes the same page address to OpenInBrowser.
BrowserPlacement NewsBrowserPlacement(const Desktop& desktop) {
  const float h = desktop.ScreenHeightTwips();
  const float w = desktop.ScreenWidthTwips();
  // On a screen of 16000 by 9000 twips the width is 16000 - 200 = 15800 and the height 9000 - 1000
  // = 8000.
  return {100.0f, 150.0f, w - w / 80.0f, h - h / 9.0f};
}

void frmWeb_Form_Load(NewsBrowser& wBrowser, const Desktop& desktop, const Settings& settings) {
  const BrowserPlacement p = NewsBrowserPlacement(desktop);
  wBrowser.SetPlacement(p.left, p.top, p.width, p.height);
  wBrowser.Navigate(settings.NewsPageAddress);
}

std::string NewsFailureReason(std::string_view output, bool crashed, int exit_status) {
  std::string_view reason;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string_view::npos) end = output.size();
    std::string_view line = output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A later matching line replaces an earlier one, so the last reason wins; a bare prefix with
    // nothing after it is ignored.
    if (line.starts_with(kNewsErrorLine) && line.size() > kNewsErrorLine.size())
      reason = line.substr(kNewsErrorLine.size());
    start = end + 1;
  }
  // A reason printed by the engine goes before the crash flag, and the exit status is used only
  // when neither is there.
  if (!reason.empty()) return std::string(reason);
  if (crashed) return "The web engine stopped unexpectedly.";
  return "The web engine ended with exit status " + std::to_string(exit_status) + ".";
}

void NewsWindowFailed(const std::string& reason, const Settings& settings, Dialogs& dialogs,
                      OpenService& service) {
  const MsgAnswer answer =
      dialogs.MessageBox("The news window cannot be shown.\n\n" + reason +
                             "\n\nDo you want to open the news page in your web browser instead?",
                         MsgButtons::YesNo, MsgIcon::Exclamation, kNewsTitle);
  if (answer == MsgAnswer::Yes) OpenInBrowser(settings.NewsPageAddress, service, dialogs);
}

}  // namespace sarovik
