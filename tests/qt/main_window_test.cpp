// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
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

// The box follows the window: maximized on its screen it keeps the screen's left, top and width
// (15168 twips on a 1024 pixel screen) and reaches down to 100 twips above the client area's
// bottom; in a smaller window it keeps 100 twips to each side and below. At every size the
// caret's line at the end of a long text and the whole scroll bar lie inside the window.
TEST(MainWindow, BoxFollowsTheWindowAtEverySize) {
  TestWindow t;
  EXPECT_FLOAT_EQ(t.w().ScreenWidthTwips(), 15360);
  EXPECT_FLOAT_EQ(t.w().ScreenHeightTwips(), 11520);
  std::string lines;
  for (int i = 0; i < 80; ++i) lines += "line\r\n";
  t.box().SetText(lines + "end");
  const struct {
    const char* name;
    QSize size;  // empty: maximized
  } cases[] = {
      {"maximized", QSize()},
      {"640 by 480", QSize(640, 480)},
      {"400 by 300", QSize(400, 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.size.isEmpty()) {
      t.w().showMaximized();
    } else {
      t.w().showNormal();
      t.w().resize(c.size);
    }
    QTest::qWait(20);
    const QWidget* client = t.w().centralWidget();
    const float client_w = static_cast<float>(client->width() * 15);
    const float client_h = static_cast<float>(client->height() * 15);
    EXPECT_FLOAT_EQ(t.box().Left(), 100);
    EXPECT_FLOAT_EQ(t.box().Top(), 550);
    EXPECT_FLOAT_EQ(t.box().Width(), c.size.isEmpty() ? 15168 : client_w - 200);
    EXPECT_FLOAT_EQ(t.box().Height(), client_h - 650);

    t.box().SetSelStart(t.box().Length());
    t.box().ensureCursorVisible();
    QTest::qWait(20);
    const QRect inside = client->rect();
    const QRect box = t.box().geometry();
    EXPECT_TRUE(inside.contains(box)) << box.width() << "x" << box.height();
    const QRect caret(t.box().viewport()->mapTo(client, t.box().cursorRect().topLeft()),
                      t.box().cursorRect().size());
    EXPECT_TRUE(box.contains(caret)) << caret.y();
    const QScrollBar* bar = t.box().verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    const QRect bar_rect(bar->mapTo(client, QPoint(0, 0)), bar->size());
    EXPECT_TRUE(inside.contains(bar_rect)) << bar_rect.right() << " " << bar_rect.bottom();
    EXPECT_GT(bar->value(), 0) << "the view followed the caret";
  }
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
// view, shown from its menu item, follows the keys (a run of keys inside a line shows a moment
// after it), and the Unicode commands of the Edit and File menus carry the same Unicode to the
// clipboard and to files and back.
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
  const auto shows = [&](const char* text) {
    return QTest::qWaitFor([&] { return view.toPlainText() == QString::fromUtf8(text); }, 2000);
  };
  t.Type("Ojdc kf");
  EXPECT_TRUE(view.isHidden());
  const QRect whole = t.box().geometry();
  menu_item("mnuUnicodeView_Click");
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.toPlainText(), QString::fromUtf8("धर्म कि"));
  // The box gives the lower half of its place, less a gap of 4 pixels, to the view.
  EXPECT_EQ(t.box().geometry().topLeft(), whole.topLeft());
  EXPECT_EQ(t.box().width(), whole.width());
  EXPECT_EQ(view.geometry().left(), whole.left());
  EXPECT_EQ(view.width(), whole.width());
  EXPECT_NEAR(view.geometry().top() - t.box().geometry().bottom() - 1, 4, 1);
  EXPECT_NEAR(view.geometry().bottom(), whole.bottom(), 1);
  EXPECT_NEAR(view.height(), t.box().height(), 1);

  t.Type("\rhdjf/ Mf&e");
  EXPECT_TRUE(shows("धर्म कि\nप्रिय शिक्षा")) << view.toPlainText().toStdString();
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
  EXPECT_TRUE(shows("कार्य\nस्त्रीकि")) << view.toPlainText().toStdString();
  EXPECT_TRUE(t.dialogs.answers.empty());
  EXPECT_TRUE(t.dialogs.files.empty());

  menu_item("mnuUnicodeView_Click");
  EXPECT_TRUE(view.isHidden());
  EXPECT_EQ(t.box().geometry(), whole);
}

// The view is there to copy Unicode from: Ctrl+C and Ctrl+A typed into it work on its own
// text, where the window's Copy and Select All would take the box's (or nothing) instead.
TEST(MainWindow, CtrlCAndCtrlAInTheUnicodeViewWorkOnTheView) {
  TestWindow t;
  ASSERT_TRUE(t.ShowActive());
  t.w().Run(Command::UnicodeView);
  UnicodeView& view = t.w().Unicode();
  t.Type("Ojdc kf");
  view.CatchUp();
  ASSERT_EQ(view.toPlainText(), QString::fromUtf8("धर्म कि"));
  t.box().SetSelStart(0);
  view.setFocus();
  const struct {
    const char* name;
    int from, to;  // the view's selection before the keys; to < 0: none
    std::vector<Qt::Key> keys;
    const char* clipboard;
  } kCases[] = {
      {"Ctrl+C", 0, 4, {Qt::Key_C}, "धर्म"},
      {"Ctrl+A then Ctrl+C", 0, -1, {Qt::Key_A, Qt::Key_C}, "धर्म कि"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTextCursor cursor(view.document());
    cursor.setPosition(c.from);
    if (c.to >= 0) cursor.setPosition(c.to, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    for (const Qt::Key key : c.keys) QTest::keyClick(&view, key, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.clipboard));
    EXPECT_EQ(t.box().SelLength(), 0u) << "the box's selection stays as it was";
  }
  EXPECT_EQ(t.box().Text(), "/keZ fd");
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
  EXPECT_EQ(t.dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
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
