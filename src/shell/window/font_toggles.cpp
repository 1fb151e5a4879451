// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/font_toggles.h"

namespace sarovik {

// Each toggle reads the style from the text box and sets its opposite, so no copy is kept here.
void ToggleBold(TextBox& txtMain) {
  txtMain.SetFontBold(!txtMain.FontBold());
}

void ToggleItalic(TextBox& txtMain) {
  txtMain.SetFontItalic(!txtMain.FontItalic());
}

void ToggleUnderline(TextBox& txtMain) {
  txtMain.SetFontUnderline(!txtMain.FontUnderline());
}

}  // namespace sarovik
