#include "shell/window/form_layout.h"

namespace sarovik {

namespace {

constexpr float kBoxLeft = 100;
// Leaves room for the toolbar above the box.
constexpr float kBoxTop = 550;

}  // namespace

BoxPlacement TextBoxPlacement(const Desktop& desktop) {
  const float w = desktop.ScreenWidthTwips();
  const float h = desktop.ScreenHeightTwips();
  return {kBoxLeft, kBoxTop, w - w / 80.0f, h - h / 6.0f};
}

void Form_Load(AppState& state, TextBox& txtMain, const Desktop& desktop) {
  state.FontUsed = "Kruti Dev 010";
  state.keyboard = kModeInscript;
  Form_Resize(txtMain, desktop);
  state.IsCharz = false;
  state.NewFile = true;
}

void Form_Resize(TextBox& txtMain, const Desktop& desktop) {
  const BoxPlacement p = TextBoxPlacement(desktop);
  txtMain.SetLeft(p.left);
  txtMain.SetTop(p.top);
  txtMain.SetHeight(p.height);
  txtMain.SetWidth(p.width);
}

}  // namespace sarovik
