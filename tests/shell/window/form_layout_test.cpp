// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/text_box_model.h"
#include "shell/window/font_toggles.h"
#include "shell/window/form_layout.h"
#include "support/recording_desktop.h"

namespace sarovik {
namespace {

// Checks where the text box is placed and what the window starts with. TextBoxPlacement works from
// the screen alone, Form_Resize fits the box to a client area, and Form_Load sets the start state
// and places the box as well. Sizes are in twips and compared exactly: 15360 - 15360/80 gives the
// width 15168, and 11520 - 11520/6 gives the height 9600. The last test turns each font style on
// and off again through its toggle.
TEST(FormLayout, ScreenPlacementOnA1024By768Screen) {
  testing::RecordingDesktop desktop;  // 15360 by 11520 twips
  const BoxPlacement p = TextBoxPlacement(desktop);
  EXPECT_EQ(p.left, 100.0f);
  EXPECT_EQ(p.top, 550.0f);
  EXPECT_EQ(p.width, 15168.0f);
  EXPECT_EQ(p.height, 9600.0f);
}

// Maximized, the box keeps the screen's left, top and width and reaches down to a margin above
// the client area's bottom; in any other window it follows the client area. Either way it ends
// inside the client area.
TEST(FormLayout, BoxFollowsTheClientArea) {
  // The height is the client height less 650, the top of 550 plus a margin of 100: 10500 gives
  // 9850. The width is the client width less 200 in a normal window (7680 gives 7480). When
  // maximized it is the screen's 15168, cut to the client width less 100 if that is smaller (9000
  // gives 8900). Negative results become 0.
  const struct {
    const char* name;
    ClientArea client;
    BoxPlacement expected;
  } cases[] = {
      {"maximized, 1024 by 768", {15360, 10500, true}, {100, 550, 15168, 9850}},
      {"maximized, taller client than the screen formula",
       {15360, 11400, true},
       {100, 550, 15168, 10750}},
      {"maximized on a narrower client", {9000, 6000, true}, {100, 550, 8900, 5350}},
      {"half the screen", {7680, 5400, false}, {100, 550, 7480, 4750}},
      {"small window", {4500, 3000, false}, {100, 550, 4300, 2350}},
      {"smaller than the margins", {150, 400, false}, {100, 550, 0, 0}},
  };
  testing::RecordingDesktop desktop;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBoxModel box;
    Form_Resize(box, desktop, c.client);
    EXPECT_EQ(box.Left(), c.expected.left);
    EXPECT_EQ(box.Top(), c.expected.top);
    EXPECT_EQ(box.Width(), c.expected.width);
    EXPECT_EQ(box.Height(), c.expected.height);
    // The clamped case is left out because its top of 550 already lies below a client height of
    // 400, even with a height of 0.
    if (c.expected.width > 0) {
      EXPECT_LE(box.Left() + box.Width(), c.client.width);
      EXPECT_LE(box.Top() + box.Height(), c.client.height);
    }
  }
}

TEST(FormLayout, SizeFollowsTheScreenInSinglePrecision) {
  const struct {
    float w, h;
  } kScreens[] = {{19200, 16200}, {20490, 11520}, {12000, 9000}, {1, 1}, {0, 0}};
  for (const auto& s : kScreens) {
    testing::RecordingDesktop desktop;
    desktop.width_twips = s.w;
    desktop.height_twips = s.h;
    const BoxPlacement p = TextBoxPlacement(desktop);
    // The comparison is exact, so the placement must round as this float expression does; for a
    // screen of 1 by 1 the sixth has no exact float value.
    EXPECT_EQ(p.width, s.w - s.w / 80.0f);
    EXPECT_EQ(p.height, s.h - s.h / 6.0f);
    EXPECT_EQ(p.left, 100.0f);
    EXPECT_EQ(p.top, 550.0f);
  }
}

TEST(FormLayout, LoadSetsTheStartValues) {
  testing::RecordingDesktop desktop;
  AppState state;
  state.FontUsed = "Arial";
  state.keyboard = kModeNormal;
  state.IsCharz = true;
  state.NewFile = false;
  state.NameofFile = "kept.svk";
  TextBoxModel box;
  Form_Load(state, box, desktop, {15360, 11000, true});
  EXPECT_EQ(state.FontUsed, "Kruti Dev 010");
  EXPECT_EQ(state.keyboard, "Inscript");
  EXPECT_FALSE(state.IsCharz);
  EXPECT_TRUE(state.NewFile);
  // The file name is the one field set above that loading must leave alone.
  EXPECT_EQ(state.NameofFile, "kept.svk");
  EXPECT_EQ(box.Width(), 15168.0f);
  EXPECT_EQ(box.Height(), 10350.0f);
}

TEST(FontToggles, EachTurnsOnlyItsOwnStyleOver) {
  const struct {
    const char* name;
    void (*toggle)(TextBox&);
    bool (TextBox::*get)() const;
  } kToggles[] = {{"bold", ToggleBold, &TextBox::FontBold},
                  {"italic", ToggleItalic, &TextBox::FontItalic},
                  {"underline", ToggleUnderline, &TextBox::FontUnderline}};
  for (const auto& t : kToggles) {
    TextBoxModel box("abc");
    t.toggle(box);
    EXPECT_TRUE((box.*t.get)()) << t.name;
    // The bools add up as integers, so 1 means that this style is on and the other two are off.
    EXPECT_EQ(box.FontBold() + box.FontItalic() + box.FontUnderline(), 1) << t.name;
    t.toggle(box);
    EXPECT_FALSE((box.*t.get)()) << t.name;
    EXPECT_FALSE(box.FontBold() || box.FontItalic() || box.FontUnderline()) << t.name;
    EXPECT_EQ(box.Text(), "abc");
  }
}

}  // namespace
}  // namespace sarovik
