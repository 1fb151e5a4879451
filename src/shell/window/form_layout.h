// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app_state.h"
#include "app/desktop.h"
#include "engine/text_box.h"

namespace sarovik {

// Where the document box stands in the main window's client area, in twips.
struct BoxPlacement {
  float left;
  float top;
  float width;
  float height;
};

// The main window's client area, in twips, and whether the window fills the screen that the
// desktop measures (maximized on it).
struct ClientArea {
  float width;
  float height;
  bool maximized;
};

// Fixed offsets, the size taken from the whole screen.
BoxPlacement TextBoxPlacement(const Desktop& desktop);
// Where the box goes in a window of that client area. Maximized on the measured screen, the box
// keeps the screen placement's left, top and width, and reaches down to the bottom margin, so
// no empty band is left under it; any other window gets the box sized from its client area
// with the same left and top and a margin of the left one's width to the right and below. The
// box never reaches past the client area, so its caret line and scroll bar stay in sight.
BoxPlacement TextBoxPlacement(const Desktop& desktop, const ClientArea& client);

// Form_Load of the main window: the start values of the fields it sets, and the box placed.
void Form_Load(AppState& state, TextBox& txtMain, const Desktop& desktop, const ClientArea& client);
// Form_Resize of the main window: the box placed again for the window's client area.
void Form_Resize(TextBox& txtMain, const Desktop& desktop, const ClientArea& client);

}  // namespace sarovik
