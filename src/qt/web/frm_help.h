// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "qt/web/qt_open_service.h"
#include "shell/web/open_in_browser.h"

class QTextBrowser;

namespace sarovik {

// The program's own help window, "Sarovik: Help": the help pages in a QTextBrowser, for a
// desktop without a browser. Links between the pages and within them stay in the window;
// addresses on the web go to the desktop. It is deleted when closed.
class FrmHelp : public QWidget {
  Q_OBJECT

 public:
  explicit FrmHelp(QWidget* parent = nullptr);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// At most one help window, created when a page is to be shown and forgotten when closed. Pages
// are looked up where the open service looks for them.
class QtHelpWindows : public HelpWindow {
 public:
  QtHelpWindows(const QtOpenService& pages, QWidget* owner) : pages_(pages), owner_(owner) {}

  bool ShowHelpPage(const std::string& page) override;
  FrmHelp* Window() const { return window_.data(); }

 private:
  const QtOpenService& pages_;
  QWidget* owner_;
  QPointer<FrmHelp> window_;
};

}  // namespace sarovik
