// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/font_commands.h"

#include <gtest/gtest.h>

#include "engine/key_pipeline.h"
#include "engine/text_box_model.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// Checks that choosing a font sets its name in the state and on the text box together and picks
// the keyboard mode that goes with it, while the size and keyboard commands change just their own
// setting. The information commands report through the scripted dialogs, and the two helpers run
// them, check the title and return the prompt for comparison.
class FontCommands : public ::testing::Test {
 protected:
  AppState state;
  TextBoxModel box{"text"};
  testing::ScriptedDialogs dialogs;

  std::string FontInfo() {
    mnuFontUsed_Click(state, dialogs);
    EXPECT_EQ(dialogs.shown.back().title, "Sarovik: Font Info");
    return dialogs.shown.back().prompt;
  }
  std::string KeyboardInfo() {
    mnuKeyboardUsed_Click(state, dialogs);
    EXPECT_EQ(dialogs.shown.back().title, "Sarovik: Keyboard Info");
    return dialogs.shown.back().prompt;
  }
};

TEST_F(FontCommands, RightAfterStartTheInformationCommandsReportKrutiDevAndInscript) {
  // No command has run yet, so these are the initial values of a new AppState.
  EXPECT_EQ(FontInfo(), "Font currently being used is: Kruti Dev 010");
  EXPECT_EQ(KeyboardInfo(), "Keyboard currently being used is: Inscript");
  EXPECT_EQ(dialogs.shown.back().buttons, MsgButtons::OK);
}

TEST_F(FontCommands, EachFontSetsItsNameAndTheKeyboardThatGoesWithIt) {
  const struct {
    // The font commands share one signature, so a row can hold the command itself next to what it
    // should set.
    void (*command)(AppState&, TextBox&);
    const char* font;
    const char* keyboard;
  } cases[] = {
      {mnuArial_Click, "Arial", "Normal"},
      {mnuKruti10_Click, "Kruti Dev 010", "Inscript"},
      {mnuKruti20_Click, "Kruti Dev 020", "Inscript"},
  };
  for (const auto& c : cases) {
    // Each font is chosen from both modes, so in one of the two rounds the mode has to change, and
    // a command that left it alone would fail.
    for (const char* before : {"Inscript", "Normal"}) {
      state.keyboard = before;
      // Size, italics and selection are set beforehand to show below that choosing a font leaves
      // them as they were.
      box.SetFontSize(24);
      box.SetFontItalic(true);
      box.SetSelStart(1);
      box.SetSelLength(2);
      c.command(state, box);
      EXPECT_EQ(state.FontUsed, c.font);
      EXPECT_EQ(box.FontName(), c.font);
      EXPECT_EQ(state.keyboard, c.keyboard);
      EXPECT_EQ(box.FontSize(), 24);
      EXPECT_TRUE(box.FontItalic());
      EXPECT_EQ(box.Text(), "text");
      EXPECT_EQ(box.SelStart(), 1u);
      EXPECT_EQ(box.SelLength(), 2u);
      EXPECT_EQ(FontInfo(), std::string("Font currently being used is: ") + c.font);
      // The mode is named as the Keyboard menu names it.
      const std::string shown = std::string(c.keyboard) == "Normal" ? "Old Style" : c.keyboard;
      // The state stores "Normal" but the message says "Old Style", so the stored word can't be
      // compared with the prompt directly.
      EXPECT_EQ(KeyboardInfo(), "Keyboard currently being used is: " + shown);
    }
  }
}

TEST_F(FontCommands, FontInfoNamesTheFontThatStandsInForTheChosenOne) {
  const struct {
    void (*command)(AppState&, TextBox&);
    const char* shown_with;
    const char* expected;
  } cases[] = {
      {mnuKruti10_Click, "Sarovik Kruti",
       "Font currently being used is: Kruti Dev 010 (shown with Sarovik Kruti)"},
      {mnuKruti20_Click, "Sarovik Kruti",
       "Font currently being used is: Kruti Dev 020 (shown with Sarovik Kruti)"},
      {mnuKruti10_Click, "", "Font currently being used is: Kruti Dev 010"},
  };
  for (const auto& c : cases) {
    c.command(state, box);
    // The third argument names the font that really draws the text. It is added in brackets behind
    // the chosen name, and with an empty name the brackets are left out.
    mnuFontUsed_Click(state, dialogs, c.shown_with);
    EXPECT_EQ(dialogs.shown.back().prompt, c.expected);
    EXPECT_EQ(dialogs.shown.back().title, "Sarovik: Font Info");
  }
}

TEST_F(FontCommands, SizesChangeOnlyTheSize) {
  // Arial and its "Normal" mode differ from the initial font and mode, so a size command that
  // reset either one would be noticed.
  mnuArial_Click(state, box);
  for (int size : kFontSizes) {
    mnuFontSize_Click(box, size);
    EXPECT_EQ(box.FontSize(), size);
    EXPECT_EQ(box.FontName(), "Arial");
    EXPECT_EQ(state.FontUsed, "Arial");
    EXPECT_EQ(state.keyboard, "Normal");
  }
}

TEST_F(FontCommands, KeyboardMenuChangesTheModeButNotTheFont) {
  mnuArial_Click(state, box);
  // Arial with Inscript is a pair that none of the font commands above sets, so it shows that the
  // two settings can be changed apart.
  mnuInscript_Click(state);
  EXPECT_EQ(FontInfo(), "Font currently being used is: Arial");
  EXPECT_EQ(KeyboardInfo(), "Keyboard currently being used is: Inscript");
  mnuNormal_Click(state);
  mnuKruti20_Click(state, box);
  // Choosing a font overrides the mode picked by hand just before.
  EXPECT_EQ(state.keyboard, "Inscript");
}

}  // namespace
}  // namespace sarovik
