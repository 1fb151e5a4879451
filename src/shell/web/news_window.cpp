#include "shell/web/news_window.h"

namespace sarovik {

BrowserPlacement NewsBrowserPlacement(const Desktop& desktop) {
  const float h = desktop.ScreenHeightTwips();
  const float w = desktop.ScreenWidthTwips();
  return {100.0f, 150.0f, w - w / 80.0f, h - h / 9.0f};
}

void frmWeb_Form_Load(NewsBrowser& wBrowser, const Desktop& desktop, const Settings& settings) {
  const BrowserPlacement p = NewsBrowserPlacement(desktop);
  wBrowser.SetPlacement(p.left, p.top, p.width, p.height);
  wBrowser.Navigate(settings.NewsPageAddress);
}

}  // namespace sarovik
