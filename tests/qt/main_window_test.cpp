#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/picker.h"
#include "qt/frm_spl.h"
#include "qt/unicode/unicode_view.h"
#include "qt/window_fixture.h"
#include "shell/documents/temp_folder.h"
#include "text/cp1252.h"

namespace sarovik {
namespace {

using testing::TestWindow;

std::vector<int> Codes(const std::string& text) {
  std::vector<int> out;
  for (const char c : text) out.push_back(static_cast<unsigned char>(c));
  return out;
}

TEST(MainWindow, StartsWithItsCaptionFieldsAndBox) {
  TestWindow t;
  EXPECT_EQ(t.w().Caption(), "Sarovik: Inscript Based Basic Devnagari Word Processor");
  EXPECT_EQ(t.w().windowTitle(), "Sarovik: Inscript Based Basic Devnagari Word Processor");
  const AppState& s = t.w().State();
  EXPECT_EQ(s.keyboard, "Inscript");
  EXPECT_EQ(s.FontUsed, "Kruti Dev 010");
  EXPECT_TRUE(s.NewFile);
  EXPECT_FALSE(s.textboxused);
  EXPECT_FALSE(s.IsCharz);
  EXPECT_FALSE(s.Control_key_pressed);
  EXPECT_EQ(s.spl_case, 0);
  EXPECT_EQ(s.NameofFile, "");
  EXPECT_EQ(s.memory_box, "");
  EXPECT_EQ(t.box().FontName(), "Kruti Dev 010");
  EXPECT_DOUBLE_EQ(t.box().FontSize(), 15.75);
  EXPECT_EQ(t.box().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(t.box().Text(), "");
  t.w().SetCaption("Sarovik: Hindi Word Processor");
  EXPECT_EQ(t.w().windowTitle(), "Sarovik: Hindi Word Processor");
}

// On a 1024 by 768 screen: 15168 by 9600 twips at 100, 550, whatever the window's own size.
TEST(MainWindow, BoxIsPlacedFromTheScreen) {
  TestWindow t;
  EXPECT_FLOAT_EQ(t.w().ScreenWidthTwips(), 15360);
  EXPECT_FLOAT_EQ(t.w().ScreenHeightTwips(), 11520);
  auto expect_placed = [&](const char* when) {
    EXPECT_FLOAT_EQ(t.box().Left(), 100) << when;
    EXPECT_FLOAT_EQ(t.box().Top(), 550) << when;
    EXPECT_FLOAT_EQ(t.box().Width(), 15168) << when;
    EXPECT_FLOAT_EQ(t.box().Height(), 9600) << when;
    EXPECT_EQ(t.box().geometry(), QRect(7, 37, 1011, 640)) << when;
  };
  expect_placed("loaded");
  t.w().showMaximized();
  QTest::qWait(20);
  expect_placed("maximized");
  t.w().showNormal();
  t.w().resize(400, 300);
  QTest::qWait(20);
  expect_placed("smaller than the screen");
  EXPECT_GT(t.box().geometry().right(), t.w().centralWidget()->width());
  EXPECT_EQ(t.w().Toolbar1()->geometry().topLeft(), QPoint(0, 0));
  EXPECT_LE(t.w().Toolbar1()->height(), t.box().geometry().top());
}

// Ctrl held: the key-down sets the flag, the key press is not translated, the key-up only
// clears the flag; a shortcut whose key-ups go elsewhere leaves it set for the next key.
TEST(MainWindow, CtrlKeys) {
  TestWindow t;
  ASSERT_TRUE(t.ShowActive());
  QtTextBox* box = &t.box();

  QTest::keyPress(box, Qt::Key_Control);
  EXPECT_TRUE(t.w().State().Control_key_pressed);
  QTest::keyRelease(box, Qt::Key_Control);
  EXPECT_FALSE(t.w().State().Control_key_pressed);

  // A Ctrl key that is no shortcut types no control character.
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_B, QStringLiteral("\x02"), Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Backspace, QStringLiteral("\b"),
                      Qt::ControlModifier);
  EXPECT_EQ(box->Text(), "");
  EXPECT_TRUE(t.w().State().textboxused);
  EXPECT_FALSE(t.w().State().Control_key_pressed);

  // Ctrl+K shows its box; its key-ups never reach the text box. The classic key handling then
  // takes the next key for part of the shortcut; the default one types it.
  t.w().State().classic_keys = true;
  QTest::sendKeyEvent(QTest::Press, box, Qt::Key_K, QStringLiteral("\x0b"), Qt::ControlModifier);
  EXPECT_EQ(t.dialogs.Messages(),
            std::vector<std::string>{"Keyboard currently being used is: Inscript"});
  EXPECT_TRUE(t.w().State().Control_key_pressed);
  t.Type("k");
  EXPECT_EQ(Codes(box->Text()), std::vector<int>{107});
  EXPECT_FALSE(t.w().State().Control_key_pressed);
  t.Type("k");
  EXPECT_EQ(Codes(box->Text()), (std::vector<int>{107, 100}));

  t.w().State().classic_keys = false;
  QTest::sendKeyEvent(QTest::Press, box, Qt::Key_K, QStringLiteral("\x0b"), Qt::ControlModifier);
  EXPECT_TRUE(t.w().State().Control_key_pressed);
  t.Type("k");
  EXPECT_EQ(Codes(box->Text()), (std::vector<int>{107, 100, 100}));
  EXPECT_FALSE(t.w().State().Control_key_pressed);
}

TEST(MainWindow, UndoTakesBackOneKeyWithItsKeyUpEdits) {
  TestWindow t;
  ASSERT_TRUE(t.ShowActive());
  QtTextBox* box = &t.box();
  auto undo = [box] { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); };
  auto redo = [box] { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };

  // "K" inserts 91 at its press and 107 at its key-up; "d" inserts 126, which its key-up
  // rewrites with the 100 before it into 68.
  t.Type("kK");
  EXPECT_EQ(Codes(box->Text()), (std::vector<int>{100, 91, 107}));
  undo();
  EXPECT_EQ(Codes(box->Text()), std::vector<int>{100});
  redo();
  EXPECT_EQ(Codes(box->Text()), (std::vector<int>{100, 91, 107}));
  undo();
  undo();
  EXPECT_EQ(box->Text(), "");

  t.Type("kd");
  EXPECT_EQ(Codes(box->Text()), std::vector<int>{68});
  undo();
  EXPECT_EQ(Codes(box->Text()), std::vector<int>{100});
  undo();
  EXPECT_EQ(box->Text(), "");

  // Ctrl+Y is the sentence count, never a redo.
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(box->Text(), "");
}

TEST(MainWindow, PickerOpensAtTheSecondZAndReplacesTheTwoGlyphs) {
  TestWindow t;
  ASSERT_TRUE(t.ShowActive());
  t.w().mnuNormal_Click();
  t.Type("ab");
  EXPECT_EQ(t.w().Picker(), nullptr);
  t.Type("z");
  EXPECT_EQ(t.w().Picker(), nullptr);
  t.Type("z");
  FrmSpl* spl = t.w().Picker();
  ASSERT_NE(spl, nullptr);
  EXPECT_TRUE(spl->isVisible());
  EXPECT_EQ(spl->windowTitle(), "Chars");
  QComboBox* combo = spl->cmbSpecial();
  EXPECT_EQ(combo->objectName(), "cmbSpecial");
  EXPECT_EQ(combo->font().family(), "Kruti Dev 010");
  EXPECT_TRUE(combo->font().bold());
  EXPECT_DOUBLE_EQ(combo->font().pointSizeF(), 20.25);
  EXPECT_EQ(combo->currentText(), "ugha");
  ASSERT_EQ(combo->count(), 26);
  for (int i = 0; i < 26; ++i)
    EXPECT_EQ(combo->itemText(i), QString(QChar(GlyphToUnicode(kSpecialChars[i])))) << i;

  emit combo->activated(12);
  EXPECT_EQ(Codes(t.box().Text()), (std::vector<int>{97, 98, 183}));
  EXPECT_EQ(t.box().SelStart(), 3u);
  EXPECT_FALSE(spl->isVisible());
  EXPECT_EQ(combo->currentText(), QString(QChar(0xB7)));

  // The same window comes back; places 4 and 26 give the same glyph.
  t.Type("zz");
  EXPECT_EQ(t.w().Picker(), spl);
  EXPECT_TRUE(spl->isVisible());
  emit combo->activated(25);
  t.Type("zz");
  emit combo->activated(3);
  EXPECT_EQ(Codes(t.box().Text()), (std::vector<int>{97, 98, 183, 87, 87}));
}

TEST(MainWindow, PickerNeedsTwoLowerZInNormalMode) {
  const struct {
    const char* name;
    bool normal;
    const char* keys;
  } kCases[] = {
      {"z a z", true, "zaz"},
      {"capital Z", true, "ZZ"},
      {"Inscript", false, "zz"},
  };
  for (const auto& c : kCases) {
    TestWindow t;
    if (c.normal) t.w().mnuNormal_Click();
    t.Type(c.keys);
    EXPECT_EQ(t.w().Picker(), nullptr) << c.name;
  }
}

// Inscript words with a reph, conjuncts and the sign ि, typed into the real window: the Unicode
// view, shown from its menu item, follows each key, and the Unicode commands of the Edit and
// File menus carry the same Unicode to the clipboard and to files and back.
TEST(MainWindow, UnicodeViewAndCommandsThroughTheMenus) {
  TestWindow t;
  ASSERT_TRUE(t.ShowActive());
  testing::TempFolder folder;
  auto menu_item = [&](const char* handler) {
    QAction* item = t.w().menuBar()->findChild<QAction*>(QLatin1String(handler));
    EXPECT_NE(item, nullptr) << handler;
    if (item) item->trigger();
  };
  const UnicodeView& view = t.w().Unicode();
  t.Type("Ojdc kf");
  EXPECT_TRUE(view.isHidden());
  menu_item("mnuUnicodeView_Click");
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.toPlainText(), QString::fromUtf8("धर्म कि"));
  EXPECT_EQ(t.box().geometry(), QRect(7, 37, 1011, 318));
  EXPECT_EQ(view.geometry(), QRect(7, 359, 1011, 318));

  t.Type("\rhdjf/ Mf&e");
  EXPECT_EQ(view.toPlainText(), QString::fromUtf8("धर्म कि\nप्रिय शिक्षा"));
  EXPECT_EQ(view.CaretLine(), 1);

  t.w().mnuSelectAll_Click();
  menu_item("mnuCopyUnicode_Click");
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("धर्म कि\nप्रिय शिक्षा"));

  t.dialogs.files = {folder.File("typed")};
  menu_item("mnuExportUnicode_Click");
  EXPECT_EQ(testing::ReadBytes(folder.File("typed.txt")), "धर्म कि\r\nप्रिय शिक्षा");

  testing::WriteBytes(folder.File("in.txt"), "कार्य\nस्त्री");
  t.dialogs.answers = {MsgAnswer::No};
  t.dialogs.files = {folder.File("in.txt")};
  menu_item("mnuImportUnicode_Click");
  EXPECT_EQ(view.toPlainText(), QString::fromUtf8("कार्य\nस्त्री"));
  t.box().SetSelStart(t.box().Length());
  t.Type("kf");
  EXPECT_EQ(view.toPlainText(), QString::fromUtf8("कार्य\nस्त्रीकि"));
  EXPECT_TRUE(t.dialogs.answers.empty());
  EXPECT_TRUE(t.dialogs.files.empty());

  menu_item("mnuUnicodeView_Click");
  EXPECT_TRUE(view.isHidden());
  EXPECT_EQ(t.box().geometry(), QRect(7, 37, 1011, 640));
}

class MainWindowUnload : public ::testing::Test {
 protected:
  TestWindow t;
  testing::TempFolder folder;

  void SetUp() override {
    t.w().show();
    t.Type("k");
  }
  bool Empty() const { return std::filesystem::is_empty(folder.path()); }
};

TEST_F(MainWindowUnload, UnchangedDocumentClosesWithoutAQuestion) {
  TestWindow fresh;
  fresh.w().show();
  fresh.box().SetText("pasted, never typed");
  EXPECT_TRUE(fresh.w().close());
  EXPECT_FALSE(fresh.w().isVisible());
  EXPECT_TRUE(fresh.dialogs.shown.empty());
}

TEST_F(MainWindowUnload, NoEndsWithoutWriting) {
  t.dialogs.answers = {MsgAnswer::No};
  EXPECT_TRUE(t.w().close());
  EXPECT_EQ(t.dialogs.Messages(), std::vector<std::string>{"Do you want to save the file?"});
  EXPECT_EQ(t.dialogs.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(t.dialogs.shown[0].title, "Sarovik1.0");
  EXPECT_FALSE(t.w().isVisible());
  EXPECT_TRUE(Empty());
}

TEST_F(MainWindowUnload, YesWritesTheFileThenEnds) {
  t.dialogs.answers = {MsgAnswer::Yes};
  t.dialogs.files = {folder.File("typed")};
  EXPECT_TRUE(t.w().close());
  EXPECT_EQ(testing::ReadBytes(folder.File("typed.svk")), "d\r\n");
  EXPECT_FALSE(t.w().isVisible());
}

TEST_F(MainWindowUnload, YesWithoutAFileWrittenKeepsTheWindowOpen) {
  t.dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  t.dialogs.files = {std::nullopt, folder.File("no-such-folder/typed.svk")};
  EXPECT_FALSE(t.w().close());
  EXPECT_TRUE(t.w().isVisible());
  EXPECT_FALSE(t.w().close());
  EXPECT_TRUE(t.w().isVisible());
  EXPECT_EQ(t.box().Text(), "d");
  EXPECT_TRUE(Empty());
}

}  // namespace
}  // namespace sarovik
