// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/find_window_logic.h"

#include <gtest/gtest.h>

#include "engine/text_box_model.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// Drives the find window's logic without a real window, by clicking its button and reading the
// selection left in the text box. The stored position counts from 1 while the box's offsets count
// from 0, so a match at offset s with length n selects (s, n) and moves the position to s + n + 1.
// A failed search shows one message box and sets the position back to 1, and the next click then
// starts from the beginning.
class FindWindow : public ::testing::Test {
 protected:
  TextBoxModel box;
  testing::ScriptedDialogs dialogs;
  // Built from the two members above, and C++ initialises members in the order of declaration, so
  // it has to stay below them.
  FindWindowLogic find{box, dialogs};

  // Runs one click and gives the selection it left.
  std::pair<std::size_t, std::size_t> Click() {
    find.cmdfind_Click();
    return {box.SelStart(), box.SelLength()};
  }
  void ExpectFailureReported(std::size_t boxes) {
    // The argument is the total shown since the test began, not the number from the last click.
    ASSERT_EQ(dialogs.shown.size(), boxes);
    EXPECT_EQ(dialogs.shown.back().prompt, "No further matches found.");
    EXPECT_EQ(dialogs.shown.back().title, "Sarovik: Find Next");
    EXPECT_EQ(dialogs.shown.back().buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::None);
  }
};

TEST_F(FindWindow, ANewWindowStartsAtOneWithAnEmptyBoxAndTheFindCaption) {
  EXPECT_EQ(find.position, 1u);
  EXPECT_EQ(find.txtfind, "");
  EXPECT_EQ(find.cmdfind_caption, "&Find ");
}

TEST_F(FindWindow, SuccessiveMatchesDoNotOverlapThenFailureKeepsTheWindowAndItsText) {
  box.SetText("kkkk");
  find.Show();
  find.txtfind = "kk";
  EXPECT_EQ(Click(), std::make_pair(std::size_t{0}, std::size_t{2}));
  EXPECT_EQ(find.cmdfind_caption, "Find Next");
  // The match at offset 0 has length 2, so the next search starts at 0 + 2 + 1 = 3 and skips the
  // overlapping match at offset 1.
  EXPECT_EQ(find.position, 3u);
  EXPECT_EQ(Click(), std::make_pair(std::size_t{2}, std::size_t{2}));
  EXPECT_TRUE(dialogs.shown.empty());

  // The position is now 5, one past the four characters, so nothing is left to find. Clicked
  // directly because the result is checked as well.
  EXPECT_FALSE(find.cmdfind_Click());
  ExpectFailureReported(1);
  EXPECT_TRUE(find.visible);
  EXPECT_EQ(find.position, 1u);
  EXPECT_EQ(find.txtfind, "kk");
  EXPECT_EQ(find.cmdfind_caption, "Find Next");
  // The last match stays selected after a failure; only the stored position goes back.
  EXPECT_EQ(box.SelStart(), 2u);
  EXPECT_EQ(box.SelLength(), 2u);

  // The next click starts again at the beginning.
  EXPECT_EQ(Click(), std::make_pair(std::size_t{0}, std::size_t{2}));
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(FindWindow, ComparisonIsExact) {
  box.SetText("kkk");
  find.txtfind = "K";
  find.cmdfind_Click();
  ExpectFailureReported(1);
}

TEST_F(FindWindow, EmptyFindTextPutsTheCaretAtPositionAndStaysThere) {
  box.SetText("abcdef");
  find.position = 3;
  for (int i = 0; i < 2; ++i) {
    // Moves the caret away in each round, so the click has to bring it back to offset 2, which is
    // position 3. An empty match has length 0, so the position does not advance.
    box.SetSelStart(5);
    EXPECT_EQ(Click(), std::make_pair(std::size_t{2}, std::size_t{0}));
    EXPECT_EQ(find.position, 3u);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FindWindow, EmptyTextOrAPositionPastTheShortenedTextFails) {
  find.txtfind = "a";
  find.cmdfind_Click();
  ExpectFailureReported(1);

  box.SetText("abcabc");
  find.txtfind = "c";
  find.cmdfind_Click();
  find.cmdfind_Click();
  // The matches are at offsets 2 and 5, so the position is 5 + 1 + 1 = 7, past the end even before
  // the text is shortened to three characters.
  EXPECT_EQ(find.position, 7u);
  box.SetText("abc");
  find.cmdfind_Click();
  ExpectFailureReported(2);
}

TEST_F(FindWindow, TheSearchUsesTheCurrentTextAndTheStoredPosition) {
  box.SetText("xaxa");
  find.txtfind = "a";
  find.cmdfind_Click();
  EXPECT_EQ(find.position, 3u);
  box.SetText("aaaaaa");
  // Every offset matches in the new text, so offset 2 shows that the search went on from position
  // 3 and did not use the old text.
  EXPECT_EQ(Click(), std::make_pair(std::size_t{2}, std::size_t{1}));
}

TEST_F(FindWindow, MatchesPastThe16BitRangeAreFoundAndFollowed) {
  std::string text(40000, ' ');
  // The first match covers offsets 32766 and 32767, the latter being the largest signed 16-bit
  // value, so the position after it, 32769, no longer fits that type.
  text.replace(32766, 2, "ab");
  text.replace(39000, 2, "ab");
  box.SetText(text);
  find.txtfind = "ab";
  EXPECT_EQ(Click(), std::make_pair(std::size_t{32766}, std::size_t{2}));
  EXPECT_EQ(find.position, 32769u);
  EXPECT_EQ(Click(), std::make_pair(std::size_t{39000}, std::size_t{2}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FindWindow, FormLoadStartsAgainFromTheBeginning) {
  box.SetText("aa");
  find.txtfind = "a";
  find.cmdfind_Click();
  find.Form_Load();
  EXPECT_EQ(find.cmdfind_caption, "&Find ");
  find.txtfind = "a";
  // The first search left the position at 2, which would give offset 1; offset 0 proves that
  // loading set it back.
  EXPECT_EQ(Click(), std::make_pair(std::size_t{0}, std::size_t{1}));
}

}  // namespace
}  // namespace sarovik
