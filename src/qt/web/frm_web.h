#pragma once

#include <QPointer>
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

 private:
  void SetPlacement(float left, float top, float width, float height) override;
  void Navigate(const std::string& address) override;

  QWebEngineView* wBrowser_;
};

// The news windows of the program: at most one, created when asked for and forgotten when the
// user closes it.
class QtNewsWindows : public NewsWindows {
 public:
  QtNewsWindows(const Desktop& desktop, const Settings& settings)
      : desktop_(desktop), settings_(settings) {}

  bool NewsWindowOpen() const override { return !window_.isNull(); }
  void OpenNewsWindow() override;
  void BringNewsWindowForward() override;

  frmWeb* Window() const { return window_.data(); }

 private:
  const Desktop& desktop_;
  const Settings& settings_;
  QPointer<frmWeb> window_;
};

}  // namespace sarovik
