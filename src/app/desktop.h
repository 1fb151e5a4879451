// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sarovik {

// What commands need of the desktop beyond dialogs: the application-wide mouse pointer and
// the screen's size.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // 11 (hourglass) or 0 (default), for the whole application.
  virtual void SetAppPointer(int pointer) = 0;
  virtual float ScreenWidthTwips() const = 0;
  virtual float ScreenHeightTwips() const = 0;
};

}  // namespace sarovik
