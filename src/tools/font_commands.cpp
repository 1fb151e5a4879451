// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/font_commands.h"

#include <string>

namespace sarovik {

// Applies a font choice to the state and the box, and reports the font and keyboard in use. The
// three font commands differ only in the constant they pass to ChooseFont, which sets font and
// keyboard mode together; the two info commands read those fields back.
void ChooseFont(AppState& state, TextBox& txtMain, const FontChoice& font) {
  state.FontUsed = font.name;
  txtMain.SetFontName(font.name);
  state.keyboard = font.keyboard;
}

void mnuArial_Click(AppState& state, TextBox& txtMain) {
  ChooseFont(state, txtMain, kFontArial);
}

void mnuKruti10_Click(AppState& state, TextBox& txtMain) {
  ChooseFont(state, txtMain, kFontKruti10);
}

void mnuKruti20_Click(AppState& state, TextBox& txtMain) {
  ChooseFont(state, txtMain, kFontKruti20);
}

void mnuFontSize_Click(TextBox& txtMain, int points) {
  txtMain.SetFontSize(points);
}

void mnuFontUsed_Click(const AppState& state, Dialogs& dialogs, std::string_view shown_with) {
  std::string font = state.FontUsed;
  // FontUsed keeps the chosen name: "Kruti Dev 010" drawn in Arial reads "Kruti Dev 010 (shown
  // with Arial)".
  if (!shown_with.empty()) font += " (shown with " + std::string(shown_with) + ")";
  dialogs.Message("Font currently being used is: " + font, "Sarovik: Font Info");
}

void mnuKeyboardUsed_Click(const AppState& state, Dialogs& dialogs) {
  // Named as the Keyboard menu names it.
  const std::string shown = state.keyboard == kModeNormal ? "Old Style" : state.keyboard;
  dialogs.Message("Keyboard currently being used is: " + shown, "Sarovik: Keyboard Info");
}

}  // namespace sarovik
