#pragma once

#include "app/desktop.h"
#include "app/settings.h"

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

}  // namespace sarovik
