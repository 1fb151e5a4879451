// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/clipboard_commands.h"

#include <gtest/gtest.h>

#include "engine/text_box_model.h"
#include "support/scripted_dialogs.h"
#include "tools/fake_clipboard.h"

namespace sarovik {
namespace {

// For clipboards without Devanagari: asking for Paste Unicode there is a fault.
void NoUnicodePaste() {
  ADD_FAILURE() << "Paste Unicode was run";
}

// Gives each test a fresh document "abcdef", an in-memory clipboard and scripted dialogs. The
// commands receive these as arguments, so a test sets them up, runs one command and reads the
// effects from the same objects.
class ClipboardCommands : public ::testing::Test {
 protected:
  AppState state;
  TextBoxModel box{"abcdef"};
  testing::FakeClipboard clipboard;
  testing::ScriptedDialogs dialogs;

  void Select(std::size_t start, std::size_t length) {
    // Offsets count from 0 and the length runs on from the start, so Select(1, 3) on "abcdef"
    // covers "bcd".
    box.SetSelStart(start);
    box.SetSelLength(length);
  }
};

TEST_F(ClipboardCommands, CopyPutsTheSelectionOnTheClipboardAndChangesNothing) {
  Select(1, 3);
  mnuCopy_Click(box, clipboard);
  EXPECT_EQ(clipboard.content.glyphs, "bcd");
  EXPECT_EQ(box.Text(), "abcdef");
  EXPECT_EQ(box.SelLength(), 3u);
  // Copy is not handed the state, so the flag must still have its initial false.
  EXPECT_FALSE(state.textboxused);
}

TEST_F(ClipboardCommands, CopyOrCutWithNothingSelectedPutsTheEmptyText) {
  for (bool cut : {false, true}) {
    // The old content is there to be overwritten: finding the empty text afterwards proves that
    // the command wrote to the clipboard and did not simply return early.
    clipboard.content = {"old", 0};
    box.SetSelStart(2);
    if (cut) {
      mnuCut_Click(state, box, clipboard);
    } else {
      mnuCopy_Click(box, clipboard);
    }
    EXPECT_EQ(clipboard.content.glyphs, "");
    EXPECT_EQ(box.Text(), "abcdef");
    // A cut that removes nothing is no change, so the flag stays false for both commands.
    EXPECT_FALSE(state.textboxused);
  }
}

TEST_F(ClipboardCommands, CutDeletesTheSelectionAndMarksTheDocumentChanged) {
  Select(1, 3);
  mnuCut_Click(state, box, clipboard);
  EXPECT_EQ(clipboard.content.glyphs, "bcd");
  EXPECT_EQ(box.Text(), "aef");
  // The caret stays where the deleted text began, with nothing selected.
  EXPECT_EQ(box.SelStart(), 1u);
  EXPECT_EQ(box.SelLength(), 0u);
  EXPECT_TRUE(state.textboxused);
}

TEST_F(ClipboardCommands, PasteInsertsTheCodesAsTheyAreAndMarksTheDocumentChanged) {
  const struct {
    std::size_t start, length;
    std::string clip;
    std::string text;
    std::size_t caret;
    bool changed;
  } cases[] = {
      {2, 0, "fd", "abfdcdef", 4, true},  // glyph order is not rewritten
      {1, 4, "X", "aXf", 2, true},
      {1, 4, "", "af", 1, true},  // an empty clipboard deletes the selection
      {3, 0, "", "abcdef", 3, false},
      {6, 0, std::string("\0\r\n\xff", 4), std::string("abcdef\0\r\n\xff", 10), 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The box and the state are shared by all rows, so each row first puts back the text and
    // clears the flag that the row before may have set.
    box.SetText("abcdef");
    state.textboxused = false;
    Select(c.start, c.length);
    // The second member is the number of characters without a code; it is 0 in each row, and
    // clipboard.unicode stays empty, so neither a notice nor a question is due.
    clipboard.content = {c.clip, 0};
    mnuPaste_Click(state, box, clipboard, dialogs, NoUnicodePaste);
    EXPECT_EQ(box.Text(), c.text);
    // The caret ends behind the inserted text: replacing four characters from offset 1 with "X"
    // gives "aXf" and caret 1 + 1 = 2.
    EXPECT_EQ(box.SelStart(), c.caret);
    EXPECT_EQ(box.SelLength(), 0u);
    // Unchanged is expected just where nothing is selected and nothing is inserted. An empty
    // clipboard over a selection still counts as a change, because the selection goes.
    EXPECT_EQ(state.textboxused, c.changed);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ClipboardCommands, PasteTellsOnceHowManyCharactersHadNoCode) {
  box.SetText("");
  // The count travels beside the glyphs because a "?" among them can also be a real question mark,
  // so it can't be recovered from the text.
  clipboard.content = {"a??b?", 3};
  mnuPaste_Click(state, box, clipboard, dialogs, NoUnicodePaste);
  EXPECT_EQ(box.Text(), "a??b?");
  // An assertion that stops the test, since the next lines index into the list of shown boxes.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "3 characters of the pasted text have no code in the Kruti Dev encoding; each was "
            "pasted as \"?\".");
  EXPECT_EQ(dialogs.shown[0].title, "Sarovik: Paste");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);

  // A count of one has its own singular wording. The earlier notice is still in the list, so the
  // newest is read with back().
  clipboard.content = {"?", 1};
  mnuPaste_Click(state, box, clipboard, dialogs, NoUnicodePaste);
  EXPECT_EQ(dialogs.shown.back().prompt,
            "1 character of the pasted text has no code in the Kruti Dev encoding; it was pasted "
            "as \"?\".");
}

TEST(HoldsDevanagari, FindsDevanagariCharactersAndNothingElse) {
  const struct {
    const char* utf8;
    bool devanagari;
  } cases[] = {
      {"", false},
      {"plain k\u00C6\u20AC", false},
      {"\u2192\U0001F600", false},
      {"\u0900", true},
      {"abc \u0915\u093F", true},
      {"\u097F", true},
      {"\u0980", false},
      {"\u08FF", false},
      {"\uA8E0", true},
      {"\uA8FF", true},
      {"\uA8DF\uA900", false},
      {"\xE0\xA4", false},
  };
  // The rows sit on the edges of two ranges, U+0900 to U+097F and U+A8E0 to U+A8FF, with the
  // neighbours just outside them. The last row is a UTF-8 sequence cut off after two of its three
  // bytes, which must not count as Devanagari.
  for (const auto& c : cases) EXPECT_EQ(HoldsDevanagari(c.utf8), c.devanagari) << c.utf8;
}

TEST_F(ClipboardCommands, DevanagariOnTheClipboardOffersPasteUnicode) {
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
    box.SetText("ab");
    box.SetSelStart(1);
    state.textboxused = false;
    // The first round leaves its boxes in the list, and the checks below use index 0 and the
    // total, so each round starts with an empty list.
    dialogs.shown.clear();
    // The fake keeps glyphs and Unicode text apart, so both forms of the same two characters are
    // set here: two question marks with a count of 2, and the Devanagari itself.
    clipboard.content = {"??", 2};
    clipboard.unicode = "\u0915\u093F";
    dialogs.answers.push_back(answer);
    int unicode_pastes = 0;
    // The callback only counts its calls and inserts nothing, which lets the test tell it from the
    // ordinary paste.
    mnuPaste_Click(state, box, clipboard, dialogs, [&] { ++unicode_pastes; });
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown[0].prompt,
              "The clipboard holds Unicode Devanagari. Paste it as Kruti Dev text?");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].title, "Sarovik: Paste");
    if (answer == MsgAnswer::Yes) {
      // Yes hands over to the callback and skips the ordinary paste, so the text stays "ab" and no
      // notice about missing codes follows the question.
      EXPECT_EQ(unicode_pastes, 1);
      EXPECT_EQ(box.Text(), "ab");
      EXPECT_EQ(dialogs.shown.size(), 1u);
    } else {
      EXPECT_EQ(unicode_pastes, 0);
      EXPECT_EQ(box.Text(), "a??b");
      EXPECT_TRUE(state.textboxused);
      EXPECT_EQ(dialogs.shown.size(), 2u);
    }
  }
}

TEST_F(ClipboardCommands, SelectAllSelectsEverythingAndNothingOnAnEmptyDocument) {
  // Starting from the middle shows that the command itself moves the start back to 0.
  box.SetSelStart(3);
  mnuSelectAll_Click(box);
  EXPECT_EQ(box.SelStart(), 0u);
  EXPECT_EQ(box.SelLength(), 6u);
  box.SetText("");
  mnuSelectAll_Click(box);
  EXPECT_EQ(box.SelStart(), 0u);
  EXPECT_EQ(box.SelLength(), 0u);
}

TEST_F(ClipboardCommands, ClearAllEmptiesTheTextAndMarksOnlyARealChange) {
  mnuClearAll_Click(state, box);
  EXPECT_EQ(box.Text(), "");
  EXPECT_TRUE(state.textboxused);
  // Cleared by hand so that the second call, which finds the text already empty, can show that it
  // does not set the flag again.
  state.textboxused = false;
  mnuClearAll_Click(state, box);
  EXPECT_FALSE(state.textboxused);
}

}  // namespace
}  // namespace sarovik
