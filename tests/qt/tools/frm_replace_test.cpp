// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/frm_replace.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "engine/text_box_model.h"
#include "qt/tools/find_replace_windows.h"
#include "qt/tools/glyph_line_edit.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// Drives the Replace window from its menu command to its buttons, over a model text box and
// scripted dialogs. Open() returns the window that is already there or a new one, and the tests
// check both cases. The window collection is built from the members above it, so it stays last.
class ReplaceWindowTest : public ::testing::Test {
 protected:
  AppState state;
  TextBoxModel box;
  testing::ScriptedDialogs dialogs;
  QWidget owner;
  FindReplaceWindows windows{state, box, dialogs, &owner};

  ~ReplaceWindowTest() override {
    // Runs before the members are destroyed, so an open window does not outlive the objects it was
    // opened with.
    if (windows.Replace()) delete windows.Replace();
  }

  FrmReplace& Open() {
    windows.mnuReplace_Click();
    return *windows.Replace();
  }
};

TEST_F(ReplaceWindowTest, ShowsItsControlsAsSpecifiedAndIsNotModal) {
  FrmReplace& replace = Open();
  EXPECT_TRUE(replace.isVisible());
  EXPECT_FALSE(replace.isModal());
  EXPECT_EQ(replace.windowTitle(), "Sarovik: Replace");
  EXPECT_EQ(replace.Label1->text(), "Fi&nd what:");
  EXPECT_EQ(replace.Label2->text(), "Re&place with:");
  EXPECT_EQ(replace.cmdreplaceall->text(), "Replace &All");
  EXPECT_EQ(replace.cmdcancel->text(), "Cancel");
  for (GlyphLineEdit* edit : {replace.txtwhat, replace.txtreplace}) {
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->font().family(), "Kruti Dev 010");
    EXPECT_EQ(edit->font().pointSize(), 12);
  }
}

TEST_F(ReplaceWindowTest, ReplaceAllReplacesInOnePassMarksTheChangeAndStaysOpen) {
  box.SetText("kkk");
  // Starts past the only match, so the result shows that Replace All works from the beginning and
  // not from the caret. The first two letters become "x" and the single "k" left is no match,
  // which gives "xk".
  box.SetSelStart(2);
  FrmReplace& replace = Open();
  QTest::keyClicks(replace.txtwhat, "kk");
  QTest::keyClicks(replace.txtreplace, "x");
  QTest::mouseClick(replace.cmdreplaceall, Qt::LeftButton);
  EXPECT_EQ(box.Text(), "xk");
  EXPECT_EQ(box.SelStart(), 0u);
  EXPECT_TRUE(state.textboxused);
  EXPECT_TRUE(replace.isVisible());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReplaceWindowTest, ReplaceWhileOpenKeepsTheBoxesAndCancelDestroysTheWindow) {
  FrmReplace& replace = Open();
  QTest::keyClicks(replace.txtwhat, "a");
  EXPECT_EQ(&Open(), &replace);
  EXPECT_EQ(replace.txtwhat->text(), "a");

  QTest::mouseClick(replace.cmdcancel, Qt::LeftButton);
  // Delivers the pending deletion; replace must not be used after it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(windows.Replace(), nullptr);
  EXPECT_EQ(Open().txtwhat->text(), "");
}

}  // namespace
}  // namespace sarovik
