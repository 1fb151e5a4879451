// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "app/desktop.h"
#include "app/settings.h"
#include "shell/web/news_window.h"

class QWebEngineView;

namespace sarovik {

// The news window: one embedded browser, placed and sized from the screen, loading the news
// page. It is deleted when closed.
class frmWeb : public QWidget, private NewsBrowser {
  Q_OBJECT

 public:
  frmWeb(const Desktop& desktop, const Settings& settings, QWidget* parent = nullptr);

  QWebEngineView* wBrowser() const { return wBrowser_; }
  // Shows the window in front, maximized again when it was minimized.
  void BringForward();

 private:
  void SetPlacement(float left, float top, float width, float height) override;
  void Navigate(const std::string& address) override;

  QWebEngineView* wBrowser_;
};

}  // namespace sarovik
