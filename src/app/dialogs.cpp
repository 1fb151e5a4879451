// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

namespace sarovik {

// Goes through the virtual MessageBox, whose answer is dropped because OK is the only button.
void Dialogs::Message(const std::string& prompt, const std::string& title, MsgIcon icon) {
  MessageBox(prompt, MsgButtons::OK, icon, title);
}

}  // namespace sarovik
