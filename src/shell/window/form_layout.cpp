// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/form_layout.h"

#include <algorithm>

namespace sarovik {

namespace {

// Works out the document box's placement in twips and applies it to the text box. Form_Load sets
// the start values and places the box through Form_Resize, so loading and resizing follow the same
// rules.
constexpr float kBoxLeft = 100;
// Leaves room for the toolbar above the box.
constexpr float kBoxTop = 550;

}  // namespace

BoxPlacement TextBoxPlacement(const Desktop& desktop) {
  const float w = desktop.ScreenWidthTwips();
  const float h = desktop.ScreenHeightTwips();
  // A screen of 19200 by 10800 twips gives a width of 18960 and a height of 9000.
  return {kBoxLeft, kBoxTop, w - w / 80.0f, h - h / 6.0f};
}

BoxPlacement TextBoxPlacement(const Desktop& desktop, const ClientArea& client) {
  // The left offset is taken off twice, once per side; max keeps a tiny window from giving a
  // negative size.
  const float widest = std::max(0.0f, client.width - kBoxLeft - kBoxLeft);
  const float tallest = std::max(0.0f, client.height - kBoxTop - kBoxLeft);
  if (client.maximized) {
    const BoxPlacement screen = TextBoxPlacement(desktop);
    // std::clamp needs an upper bound no lower than 0, which the inner max ensures in a client
    // area narrower than the offset.
    return {kBoxLeft, kBoxTop,
            std::clamp(screen.width, 0.0f, std::max(0.0f, client.width - kBoxLeft)), tallest};
  }
  return {kBoxLeft, kBoxTop, widest, tallest};
}

void Form_Load(AppState& state, TextBox& txtMain, const Desktop& desktop,
               const ClientArea& client) {
  state.FontUsed = "Kruti Dev 010";
  state.keyboard = kModeInscript;
  Form_Resize(txtMain, desktop, client);
  state.IsCharz = false;
  state.NewFile = true;
}

void Form_Resize(TextBox& txtMain, const Desktop& desktop, const ClientArea& client) {
  const BoxPlacement p = TextBoxPlacement(desktop, client);
  txtMain.SetLeft(p.left);
  txtMain.SetTop(p.top);
  txtMain.SetHeight(p.height);
  txtMain.SetWidth(p.width);
}

}  // namespace sarovik
