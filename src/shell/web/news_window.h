// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/settings.h"
#include "shell/web/open_service.h"

namespace sarovik {

// The news window as the commands see it: at most one exists at a time.
class NewsWindows {
 public:
  virtual ~NewsWindows() = default;
  virtual bool NewsWindowOpen() const = 0;
  // Creates and shows the news window, which loads the news page.
  virtual void OpenNewsWindow() = 0;
  // Brings the open news window to the front without loading its page again.
  virtual void BringNewsWindowForward() = 0;
};

// The embedded browser of the news window.
class NewsBrowser {
 public:
  virtual ~NewsBrowser() = default;
  // Position and size in twips, from the top left corner of the window's client area.
  virtual void SetPlacement(float left, float top, float width, float height) = 0;
  virtual void Navigate(const std::string& address) = 0;
};

struct BrowserPlacement {
  float left;
  float top;
  float width;
  float height;
};

// Where the news window's browser goes: fixed offsets, sized from the whole screen (twips).
BrowserPlacement NewsBrowserPlacement(const Desktop& desktop);

// Form_Load of the news window: places the browser and starts loading the news page.
void frmWeb_Form_Load(NewsBrowser& wBrowser, const Desktop& desktop, const Settings& settings);

// The news window runs in a program of its own, so that a web engine that refuses to start or
// crashes cannot take the document with it. That program reports on its standard output, one
// line each: kNewsLoadedLine and "1" or "0" once a page has loaded or failed to load, and
// kNewsErrorLine and the reason before it ends because the web engine cannot run. A line
// kNewsRaiseLine on its standard input brings the window forward; the end of its input closes it.
inline constexpr std::string_view kNewsLoadedLine = "loaded ";
inline constexpr std::string_view kNewsErrorLine = "error: ";
inline constexpr std::string_view kNewsRaiseLine = "raise";
inline constexpr int kNewsCannotRunStatus = 3;
inline constexpr const char* kNewsTitle = "Sarovik: Surf Hindi News";

// Why the news program ended without the user closing its window: the reason of its last error
// line, else what its exit tells. crashed: it died of a signal; exit_status: its status otherwise.
std::string NewsFailureReason(std::string_view output, bool crashed, int exit_status);

// Tells the user that the news window cannot be shown and offers the news page in the desktop's
// browser instead.
void NewsWindowFailed(const std::string& reason, const Settings& settings, Dialogs& dialogs,
                      OpenService& service);

}  // namespace sarovik
