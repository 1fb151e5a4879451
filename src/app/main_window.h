// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sarovik {

// What the commands need of the main window itself.
class MainWindow {
 public:
  virtual ~MainWindow() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Ends the program at once: every window closes without further events or questions.
  virtual void EndProgram() = 0;
};

}  // namespace sarovik
