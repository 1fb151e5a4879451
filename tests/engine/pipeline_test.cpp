// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_pipeline.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/key_script.h"
#include "engine/picker.h"
#include "engine/text_box_model.h"
#include "support/glyphs.h"

namespace sarovik::testing {
namespace {

// Drives the key handlers in the order a key makes them run, down, press, up, and checks the text,
// the caret and the fields they leave. EngineFields carries the state from one call to the next:
// key-down records Ctrl and, in the default handling, the key whose steps are due; key-press
// translates the code and may leave a second glyph in spl_case; key-up puts that glyph in and
// rewrites the glyphs before the caret. The picker used here just counts how often it is opened.
// Further tests cover the glyph chosen in the picker and the commands that switch the mode.
struct CountingPicker : PickerWindow {
  int shown = 0;
  void Show() override { ++shown; }
};

TEST(KeyDown, CtrlBitSetsTheFlagAndNothingClearsIt) {
  // The eight values cover each mix of the three lowest bits, and bit 2 alone decides: 3 and 6 set
  // the flag, 4 and 5 do not.
  for (int shift = 0; shift < 8; ++shift) {
    EngineFields f;
    f.classic_keys = true;
    TextBoxModel box;
    txtMain_KeyDown(f, box, 67, shift);
    EXPECT_EQ(f.Control_key_pressed, (shift & 2) != 0) << shift;
    txtMain_KeyDown(f, box, 67, 0);
    EXPECT_EQ(f.Control_key_pressed, (shift & 2) != 0) << shift;
  }
}

// Default handling: the flag says whether the last key went down with Ctrl held, and a key
// that did is a shortcut with no key-up steps due.
TEST(KeyDown, DefaultHandlingTakesTheFlagFromEachKeyDown) {
  for (int shift = 0; shift < 8; ++shift) {
    EngineFields f;
    TextBoxModel box;
    txtMain_KeyDown(f, box, 67, shift);
    const bool ctrl = (shift & 2) != 0;
    EXPECT_EQ(f.Control_key_pressed, ctrl) << shift;
    EXPECT_EQ(f.key_up_due, ctrl ? kNoKey : 67) << shift;
    // Key 68 goes down without Ctrl while 67 has not been released. It must both clear the flag
    // and become the key whose steps are due.
    txtMain_KeyDown(f, box, 68, 0);
    EXPECT_FALSE(f.Control_key_pressed) << shift;
    EXPECT_EQ(f.key_up_due, 68) << shift;
  }
}

// Default handling: a key-down runs the steps due for the key before it, once; its own
// release, or a release of another key, then runs nothing more.
TEST(KeyDown, RunsTheStepsOfTheKeyStillHeldOnce) {
  EngineFields f;
  TextBoxModel box;
  txtMain_KeyDown(f, box, 75, 0);
  // 'K' types 91 at once, and its second glyph, 107, waits in spl_case for the key-up steps.
  InsertTypedCode(box, txtMain_KeyPress(f, 'K', nullptr));
  EXPECT_EQ(box.Text(), G({91}));
  // Key 75 is still down, so its steps run now. The 107 has to go in before the press of 'd' types
  // 126, or the two glyphs of 'K' would be split.
  txtMain_KeyDown(f, box, 68, 0);
  EXPECT_EQ(box.Text(), G({91, 107}));
  EXPECT_EQ(f.spl_case, 0);
  InsertTypedCode(box, txtMain_KeyPress(f, 'd', nullptr));
  // The due key is 68 by now, so this late release of 75 must change nothing.
  txtMain_KeyUp(f, box, 75, 0);
  EXPECT_EQ(box.Text(), G({91, 107, 126}));
  // This release is the due one: its steps turn 91, 107, 126 into 91 alone and leave no key due.
  txtMain_KeyUp(f, box, 68, 0);
  EXPECT_EQ(box.Text(), G({91}));
  EXPECT_EQ(f.key_up_due, kNoKey);
  txtMain_KeyUp(f, box, 68, 0);
  EXPECT_EQ(box.Text(), G({91}));
}

// Default handling: a key that types nothing leaves no steps due, so the glyphs before the
// caret are not rewritten once more.
TEST(KeyDown, KeyThatTypesNothingHasNoSteps) {
  for (const char key : {'Z', '`', 'z', '~'}) {
    EngineFields f;
    TextBoxModel box;
    txtMain_KeyDown(f, box, 90, 0);
    // Key-down made key 90 due; a press that returns 0 has to take that back.
    EXPECT_EQ(txtMain_KeyPress(f, key, nullptr), 0) << key;
    EXPECT_EQ(f.key_up_due, kNoKey) << key;
  }
}

TEST(KeyPress, EveryPressMarksTheTextAsUsed) {
  const struct {
    const char* mode;
    bool ctrl;
  } cases[] = {
      {kModeInscript, false}, {kModeInscript, true}, {kModeNormal, false}, {kModeNormal, true}};
  // The mark is also expected on the presses that skip the translation, those in Normal mode and
  // those with Ctrl.
  for (const auto& c : cases) {
    EngineFields f;
    f.keyboard = c.mode;
    f.Control_key_pressed = c.ctrl;
    txtMain_KeyPress(f, 'k', nullptr);
    EXPECT_TRUE(f.textboxused) << c.mode << c.ctrl;
  }
}

TEST(KeyPress, CtrlPressPassesUntranslated) {
  for (const bool classic : {true, false}) {
    EngineFields f;
    f.classic_keys = classic;
    TextBoxModel box;
    txtMain_KeyDown(f, box, 17, 2);
    txtMain_KeyDown(f, box, 67, 2);
    // Code 3 is the character Ctrl+C produces, so it must arrive unchanged for the shortcut to
    // work.
    EXPECT_EQ(txtMain_KeyPress(f, 3, nullptr), 3);
    // Without the Ctrl flag 'K' would come back as 91 with 107 left in spl_case. Here it stays 'K'
    // and spl_case stays 0.
    EXPECT_EQ(txtMain_KeyPress(f, 'K', nullptr), 'K');
    EXPECT_FALSE(f.keyboard_generated_character);
    EXPECT_EQ(f.spl_case, 0);
  }
}

TEST(KeyPress, ModeNamesAreComparedExactly) {
  EngineFields f;
  f.keyboard = "normal";
  // Only the exact Inscript name switches the translation on; with another name 'k' comes back as
  // itself and not as 100.
  EXPECT_EQ(txtMain_KeyPress(f, 'k', nullptr), 'k');
  f.keyboard = "inscript";
  EXPECT_EQ(txtMain_KeyPress(f, 'k', nullptr), 'k');
  EXPECT_FALSE(f.keyboard_generated_character);
}

// Feeds key presses to the handler and counts how often the picker opens.
int PickerOpenings(const char* mode, const std::string& presses, bool ctrl = false) {
  // One set of fields serves the whole string, because IsCharz has to remember a z from one press
  // to the next.
  EngineFields f;
  f.keyboard = mode;
  f.Control_key_pressed = ctrl;
  CountingPicker picker;
  for (char c : presses) {
    const int left = txtMain_KeyPress(f, static_cast<unsigned char>(c), &picker);
    // In Normal mode the z that opens the picker is passed on like the others, so both of them
    // reach the text. They are the two glyphs a choice in the picker later replaces.
    if (f.keyboard == kModeNormal) {
      EXPECT_EQ(left, c);
    }
  }
  return picker.shown;
}

TEST(Picker, DoubleLowerZInNormalModeOpensIt) {
  // Opening the picker uses up the pair, so "zzz" opens it once and "zzzz" twice. Another
  // character between the two, a capital Z included, breaks the pair.
  const struct {
    const char* mode;
    const char* presses;
    int openings;
  } cases[] = {{kModeNormal, "zz", 1},  {kModeNormal, "zzzz", 2}, {kModeNormal, "zzz", 1},
               {kModeNormal, "zaz", 0}, {kModeNormal, "ZZ", 0},   {kModeNormal, "zZz", 0},
               {kModeNormal, "azz", 1}, {kModeInscript, "zz", 0}, {kModeNormal, "z", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(PickerOpenings(c.mode, c.presses), c.openings) << c.mode << " " << c.presses;
}

TEST(Picker, CtrlAndInscriptPressesLeaveIsCharzAlone) {
  EngineFields f;
  f.keyboard = kModeNormal;
  CountingPicker picker;
  txtMain_KeyPress(f, 'z', &picker);
  f.Control_key_pressed = true;
  // With Ctrl held this z must not complete the pair, and the 'a' after it must not break it.
  txtMain_KeyPress(f, 'z', &picker);
  txtMain_KeyPress(f, 'a', &picker);
  EXPECT_TRUE(f.IsCharz);
  f.Control_key_pressed = false;
  mnuInscript_Click(f);
  txtMain_KeyPress(f, 'a', &picker);
  EXPECT_TRUE(f.IsCharz);
  mnuNormal_Click(f);
  // The z from the start of the test is still remembered after the Ctrl presses and the change of
  // mode, so this one completes the pair. Opening the picker then clears IsCharz.
  txtMain_KeyPress(f, 'z', &picker);
  EXPECT_EQ(picker.shown, 1);
  EXPECT_FALSE(f.IsCharz);
}

TEST(Picker, ZzWithCtrlHeldNeverOpens) {
  EXPECT_EQ(PickerOpenings(kModeNormal, "zz", true), 0);
}

TEST(Picker, ChoiceReplacesTheTwoGlyphsBeforeTheCaret) {
  // Up to two glyphs before the caret give way to the chosen one, whatever they are: 1, 2, 3, 4, 5
  // with the caret at 3 becomes 1, 87, 4, 5. With one glyph there, one is replaced, and at the
  // start the choice is just inserted. Selected glyphs stay in the text.
  const struct {
    const char* name;
    std::string text;
    std::size_t caret, selection;
    int glyph;
    std::string want;
    std::size_t caret_after;
  } cases[] = {
      {"after typing zz", G({97, 98, 122, 122}), 4, 0, 183, G({97, 98, 183}), 3},
      {"caret moved elsewhere", G({1, 2, 3, 4, 5}), 3, 0, 87, G({1, 87, 4, 5}), 2},
      {"selection is dropped", G({1, 2, 3, 4}), 2, 2, 36, G({36, 3, 4}), 1},
      {"one glyph before the caret", G({122, 5}), 1, 0, 90, G({90, 5}), 1},
      {"caret at the start", G({5}), 0, 0, 90, G({90, 5}), 1},
      {"empty text", "", 0, 0, 139, G({139}), 1},
      {"line break before the caret", G({13, 10}), 2, 0, 33, G({33}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBoxModel box(c.text);
    // The start is set before the length because setting the start clears the selection.
    box.SetSelStart(c.caret);
    box.SetSelLength(c.selection);
    cmbSpecial_Click(box, static_cast<std::uint8_t>(c.glyph));
    EXPECT_EQ(box.Text(), c.want);
    EXPECT_EQ(box.SelStart(), c.caret_after);
    EXPECT_EQ(box.SelLength(), 0u);
  }
}

TEST(Picker, ListHoldsTwentySixGlyphsWith87Twice) {
  ASSERT_EQ(kSpecialChars.size(), 26u);
  EXPECT_EQ(kSpecialChars[3], 87);
  // Since 87 stands at 3 and at 25, a position gives one glyph, but the glyph does not give back
  // one position.
  EXPECT_EQ(kSpecialChars[25], 87);
  EXPECT_EQ(kSpecialChars[12], 183);
}

TEST(ModeCommands, ChangeOnlyTheMode) {
  EngineFields f;
  // The fields get values away from their resting state, so a mode command that reset one of them
  // would show.
  f.textboxused = true;
  f.Control_key_pressed = true;
  f.IsCharz = true;
  f.spl_case = 107;
  f.keyboard_generated_character = true;
  mnuNormal_Click(f);
  EXPECT_EQ(f.keyboard, kModeNormal);
  mnuNormal_Click(f);
  EXPECT_EQ(f.keyboard, kModeNormal);
  mnuInscript_Click(f);
  EXPECT_EQ(f.keyboard, kModeInscript);
  EXPECT_TRUE(f.textboxused && f.Control_key_pressed && f.IsCharz &&
              f.keyboard_generated_character);
  EXPECT_EQ(f.spl_case, 107);
}

// Key-up with the caret in the middle of the text, or with a selection the user left in place:
// the window is the glyphs before the caret (or before the selection), the rest is untouched.
TEST(KeyUp, RewritesBeforeTheCaretWhereverItIs) {
  // In these rows 100, 126 before the caret join into 68, so the caret ends one place further
  // left: 1, 100, 126, 50, 51 with the caret at 3 becomes 1, 68, 50, 51 with the caret at 2. A
  // selection starting at 0 has nothing before it, so the text stays and only the selection goes.
  const struct {
    const char* name;
    std::string text;
    std::size_t caret, selection;
    std::string want;
    std::size_t caret_after;
  } cases[] = {
      {"middle of the text", G({1, 100, 126, 50, 51}), 3, 0, G({1, 68, 50, 51}), 2},
      {"selection dropped", G({100, 126, 50, 51}), 2, 2, G({68, 50, 51}), 1},
      {"selection at the start", G({100, 126}), 0, 2, G({100, 126}), 0},
      {"glyphs behind the caret stay", G({100, 126, 106}), 2, 0, G({68, 106}), 1},
      {"line break inside the window", G({100, 13, 10, 100, 126}), 5, 0, G({100, 13, 10, 68}), 4},
      {"window of five", G({100, 126, 13, 10, 100, 126}), 6, 0, G({100, 126, 13, 10, 68}), 5},
  };
  for (const auto& c : cases) {
    for (const bool classic : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.name << (classic ? ", classic" : ""));
      EngineFields f;
      f.classic_keys = classic;
      TextBoxModel box(c.text);
      // The default handling runs the steps only for a key that went down before, so the key-up
      // below needs this call. No press follows it, so no second glyph is waiting and only the
      // rewriting is seen.
      txtMain_KeyDown(f, box, 75, 0);
      box.SetSelStart(c.caret);
      box.SetSelLength(c.selection);
      txtMain_KeyUp(f, box, 75, 0);
      EXPECT_EQ(box.Text(), c.want);
      EXPECT_EQ(box.SelStart(), c.caret_after);
      EXPECT_EQ(box.SelLength(), 0u);
    }
  }
}

TEST(KeyUp, PendingGlyphGoesInAtTheCaretOnceWithTheSelectionDropped) {
  for (const bool classic : {true, false}) {
    SCOPED_TRACE(classic ? "classic" : "default");
    EngineFields f;
    f.classic_keys = classic;
    TextBoxModel box(G({1, 2, 3, 4}));
    box.SetSelStart(1);
    box.SetSelLength(2);
    txtMain_KeyDown(f, box, 75, 0);
    InsertTypedCode(box, txtMain_KeyPress(f, 'K', nullptr));
    EXPECT_EQ(box.Text(), G({1, 91, 4}));
    // The caret is moved and glyph 1 selected while 107 is still waiting. Key-up must insert 107
    // at the new place, 0, without overwriting the selected glyph.
    box.SetSelStart(0);
    box.SetSelLength(1);
    txtMain_KeyUp(f, box, 75, 0);
    EXPECT_EQ(box.Text(), G({107, 1, 91, 4}));
    EXPECT_EQ(box.SelStart(), 1u);
    // The waiting glyph is spent, so a second key-up must not insert it again.
    txtMain_KeyUp(f, box, 75, 0);
    EXPECT_EQ(box.Text(), G({107, 1, 91, 4}));
  }
}

TEST(KeyUp, OnlyKeysAbove50OutsideF1ToF12RunTheSteps) {
  for (int key = 0; key < 256; ++key) {
    for (const bool classic : {true, false}) {
      EngineFields f;
      f.classic_keys = classic;
      TextBoxModel box(G({100, 126}));
      box.SetSelStart(2);
      txtMain_KeyDown(f, box, key, 0);
      txtMain_KeyUp(f, box, key, 0);
      // The bounds are exclusive: 50 does nothing and 51 runs the steps, 111 and 124 run them and
      // the function keys 112 to 123 do not.
      const bool runs = key > 50 && (key < 112 || key > 123);
      EXPECT_EQ(box.Text(), runs ? G({68}) : G({100, 126})) << key << classic;
    }
  }
}

TEST(KeyUp, F70RunsTheShortIStepsOnlyForTheFKey) {
  for (int key : {70, 71}) {
    for (const bool classic : {true, false}) {
      EngineFields f;
      f.classic_keys = classic;
      // Both runs start from the same two glyphs, so only the key code can make the difference: 70
      // moves 102 in front of 100, 71 leaves it behind.
      TextBoxModel box(G({100, 102}));
      box.SetSelStart(2);
      txtMain_KeyDown(f, box, key, 0);
      txtMain_KeyUp(f, box, key, 0);
      EXPECT_EQ(box.Text(), key == 70 ? G({102, 100}) : G({100, 102})) << key << classic;
    }
  }
}

}  // namespace
}  // namespace sarovik::testing
