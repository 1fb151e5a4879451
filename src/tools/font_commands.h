// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "engine/text_box.h"

namespace sarovik {

// A font of the "Change Font" menu and the keyboard mode that goes with it.
struct FontChoice {
  const char* name;
  const char* keyboard;
};

inline constexpr FontChoice kFontArial{"Arial", kModeNormal};
inline constexpr FontChoice kFontKruti10{"Kruti Dev 010", kModeInscript};
inline constexpr FontChoice kFontKruti20{"Kruti Dev 020", kModeInscript};

// The sizes of the "&Change Font Size" menu, in points, in menu order.
inline constexpr std::array<int, 11> kFontSizes{8, 10, 12, 14, 16, 20, 24, 28, 32, 36, 40};

// Sets FontUsed and the box's font name, and the keyboard mode that goes with the font. The
// text, the size and the style stay as they are.
void ChooseFont(AppState& state, TextBox& txtMain, const FontChoice& font);
void mnuArial_Click(AppState& state, TextBox& txtMain);
void mnuKruti10_Click(AppState& state, TextBox& txtMain);
void mnuKruti20_Click(AppState& state, TextBox& txtMain);

// mnuFontSize8_Click to mnuFontSize40_Click, one of kFontSizes.
void mnuFontSize_Click(TextBox& txtMain, int points);

// shown_with: the font that draws the text in place of FontUsed (not installed), or empty.
void mnuFontUsed_Click(const AppState& state, Dialogs& dialogs, std::string_view shown_with = {});
void mnuKeyboardUsed_Click(const AppState& state, Dialogs& dialogs);

}  // namespace sarovik
