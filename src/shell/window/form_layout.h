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

// Fixed offsets, the size taken from the whole screen; the window's own size plays no part.
BoxPlacement TextBoxPlacement(const Desktop& desktop);

// Form_Load of the main window: the start values of the fields it sets, and the box placed.
void Form_Load(AppState& state, TextBox& txtMain, const Desktop& desktop);
// Form_Resize of the main window: the box placed again, as at loading.
void Form_Resize(TextBox& txtMain, const Desktop& desktop);

}  // namespace sarovik
