// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/frm_find.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "engine/text_box_model.h"
#include "qt/tools/find_replace_windows.h"
#include "qt/tools/glyph_line_edit.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// Lets windows closed with WA_DeleteOnClose go away.
void DeleteClosedWindows() {
  // Without this the closed window would still exist at the next line of the test, as no event
  // loop runs there to delete it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the Find window through its menu command on a model text box, with message boxes replaced
// by scripted ones that record what was shown. The member order matters: windows is built from the
// four members above it, so it must stay last, and it is destroyed first.
class FindWindowTest : public ::testing::Test {
 protected:
  AppState state;
  TextBoxModel box;
  testing::ScriptedDialogs dialogs;
  QWidget owner;
  FindReplaceWindows windows{state, box, dialogs, &owner};

  ~FindWindowTest() override {
    // A destructor's body runs before the members are destroyed, so an open window goes while the
    // box, the state and its owner still exist.
    if (windows.Find()) delete windows.Find();
  }

  // The reference is good until the window is destroyed; after Cancel and the deferred deletion,
  // call Open() again.
  FrmFind& Open() {
    windows.mnuFind_Click();
    return *windows.Find();
  }
  void Type(FrmFind& find, const QString& text) { QTest::keyClicks(find.txtfind, text); }
  void ClickFind(FrmFind& find) { QTest::mouseClick(find.cmdfind, Qt::LeftButton); }
};

TEST_F(FindWindowTest, ShowsItsControlsAsSpecifiedAndIsNotModal) {
  FrmFind& find = Open();
  EXPECT_TRUE(find.isVisible());
  EXPECT_FALSE(find.isModal());
  EXPECT_EQ(find.windowTitle(), "Sarovik: Find");
  EXPECT_EQ(find.Label1->text(), "Find What");
  // The trailing blank is part of the first caption. After a match the button reads "Find Next".
  EXPECT_EQ(find.cmdfind->text(), "&Find ");
  EXPECT_EQ(find.cmdcancel->text(), "&Cancel");
  EXPECT_EQ(find.txtfind->text(), "");
  EXPECT_EQ(find.txtfind->font().family(), "Kruti Dev 010");
  EXPECT_EQ(find.txtfind->font().pointSize(), 12);
}

TEST_F(FindWindowTest, ClicksSelectSuccessiveMatchesThenFailureKeepsTheWindowAndItsText) {
  box.SetText("kkkk");
  FrmFind& find = Open();
  Type(find, "kk");
  ClickFind(find);
  EXPECT_EQ(box.SelStart(), 0u);
  EXPECT_EQ(box.SelLength(), 2u);
  EXPECT_EQ(find.cmdfind->text(), "Find Next");
  // The search goes on after the end of the last match, at 2 and not at 1, so matches do not
  // overlap. A third search starts at 4, the end of the text, and fails.
  ClickFind(find);
  EXPECT_EQ(box.SelStart(), 2u);
  EXPECT_TRUE(dialogs.shown.empty());

  // Puts the cursor inside the text with nothing selected, so the selection checked below must
  // come from the failed search.
  find.txtfind->setCursorPosition(1);
  QTest::mouseClick(&owner, Qt::LeftButton);
  ClickFind(find);
  ASSERT_EQ(dialogs.Messages(), std::vector<std::string>{"No further matches found."});
  EXPECT_EQ(dialogs.shown[0].title, "Sarovik: Find Next");
  EXPECT_TRUE(find.isVisible());
  EXPECT_EQ(find.txtfind->text(), "kk");
  EXPECT_EQ(find.txtfind->selectedText(), "kk");
  EXPECT_EQ(find.focusWidget(), find.txtfind);
  EXPECT_EQ(find.cmdfind->text(), "Find Next");

  // Searching again starts at the beginning, and the Find command shows the same window.
  ClickFind(find);
  EXPECT_EQ(box.SelStart(), 0u);
  FrmFind& again = Open();
  EXPECT_EQ(&again, &find);
  EXPECT_EQ(again.txtfind->text(), "kk");
}

TEST_F(FindWindowTest, EnterInTheBoxPressesFindAndFindNext) {
  box.SetText("abab");
  FrmFind& find = Open();
  Type(find, "b");
  // Return and the keypad's Enter are different keys in Qt. The first finds the "b" at 1 and the
  // second the one at 3, so the position after the loop shows that each key searched exactly once.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(find.txtfind, static_cast<Qt::Key>(key));
    EXPECT_EQ(find.cmdfind->text(), "Find Next");
  }
  EXPECT_EQ(box.SelStart(), 3u);
  EXPECT_EQ(box.SelLength(), 1u);
  EXPECT_EQ(find.txtfind->text(), "b");
}

// Tool windows open beside the owner when the screen has room, else over its lower right
// corner; never over the menus and first lines at its top, never off the screen.
TEST_F(FindWindowTest, OpensBesideItsOwner) {
  const QRect screen = owner.screen()->availableGeometry();
  const struct {
    const char* name;
    QRect owner;
    bool right_of_owner;
  } cases[] = {
      {"small owner", QRect(0, 0, 300, 300), true},
      {"owner filling the screen", screen, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a window that is placed anew, not the one left by the case before.
    if (windows.Find()) delete windows.Find();
    owner.setGeometry(c.owner);
    owner.show();
    FrmFind& find = Open();
    const QRect at = find.frameGeometry();
    EXPECT_TRUE(screen.contains(at)) << at.x() << "," << at.y();
    EXPECT_GT(at.top(), owner.frameGeometry().top() + 100);
    if (c.right_of_owner)
      EXPECT_GT(at.left(), owner.frameGeometry().right());
    else
      EXPECT_GT(at.top(), owner.frameGeometry().center().y());
  }
}

TEST_F(FindWindowTest, FindWhileOpenKeepsTheWindowAndItsState) {
  box.SetText("abab");
  FrmFind& find = Open();
  Type(find, "b");
  ClickFind(find);
  FrmFind& same = Open();
  EXPECT_EQ(&same, &find);
  EXPECT_EQ(same.txtfind->text(), "b");
  // The first click found 1. Finding 3 now shows that opening again did not reset the search
  // position.
  ClickFind(same);
  EXPECT_EQ(box.SelStart(), 3u);
}

TEST_F(FindWindowTest, CancelDestroysTheWindowAndTheNextFindStartsAfresh) {
  box.SetText("abab");
  FrmFind& find = Open();
  Type(find, "b");
  ClickFind(find);
  QTest::mouseClick(find.cmdcancel, Qt::LeftButton);
  // From here on the reference find is dangling.
  DeleteClosedWindows();
  EXPECT_EQ(windows.Find(), nullptr);

  FrmFind& fresh = Open();
  EXPECT_EQ(fresh.cmdfind->text(), "&Find ");
  EXPECT_EQ(fresh.txtfind->text(), "");
  Type(fresh, "b");
  ClickFind(fresh);
  // The first match again, not the one at 3: the new window does not go on from the old search.
  EXPECT_EQ(box.SelStart(), 1u);
}

TEST_F(FindWindowTest, TheBoxHoldsOnlyCharactersThatHaveAGlyphCode) {
  box.SetText("x\x80y");
  FrmFind& find = Open();
  // Keys of a Devanagari layout send characters the glyph box refuses.
  for (const QChar ch : QString::fromUtf16(u"\u0915\u20AC")) {
    // The event carries text but key code 0, as the character has no key of its own on a Latin
    // layout.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(find.txtfind, &key);
  }
  // The euro sign stays because it has a code, 0x80, which is the byte at index 1 of the text.
  EXPECT_EQ(find.txtfind->text(), QString::fromUtf16(u"\u20AC"));
  ClickFind(find);
  EXPECT_EQ(box.SelStart(), 1u);
  EXPECT_EQ(box.SelLength(), 1u);
}

}  // namespace
}  // namespace sarovik
