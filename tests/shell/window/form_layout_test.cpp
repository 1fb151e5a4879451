#include <gtest/gtest.h>

#include "engine/text_box_model.h"
#include "shell/window/font_toggles.h"
#include "shell/window/form_layout.h"
#include "support/recording_desktop.h"

namespace sarovik {
namespace {

TEST(FormLayout, BoxOnA1024By768Screen) {
  testing::RecordingDesktop desktop;  // 15360 by 11520 twips
  TextBoxModel box;
  Form_Resize(box, desktop);
  EXPECT_EQ(box.Left(), 100.0f);
  EXPECT_EQ(box.Top(), 550.0f);
  EXPECT_EQ(box.Width(), 15168.0f);
  EXPECT_EQ(box.Height(), 9600.0f);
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
  Form_Load(state, box, desktop);
  EXPECT_EQ(state.FontUsed, "Kruti Dev 010");
  EXPECT_EQ(state.keyboard, "Inscript");
  EXPECT_FALSE(state.IsCharz);
  EXPECT_TRUE(state.NewFile);
  EXPECT_EQ(state.NameofFile, "kept.svk");
  EXPECT_EQ(box.Width(), 15168.0f);
  EXPECT_EQ(box.Height(), 9600.0f);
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
    EXPECT_EQ(box.FontBold() + box.FontItalic() + box.FontUnderline(), 1) << t.name;
    t.toggle(box);
    EXPECT_FALSE((box.*t.get)()) << t.name;
    EXPECT_FALSE(box.FontBold() || box.FontItalic() || box.FontUnderline()) << t.name;
    EXPECT_EQ(box.Text(), "abc");
  }
}

}  // namespace
}  // namespace sarovik
