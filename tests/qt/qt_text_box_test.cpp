// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <optional>

#include "engine/key_script.h"
#include "engine/text_box_contract.h"
#include "engine/text_box_model.h"
#include "qt/document_text.h"
#include "qt/qt_keys.h"
#include "qt/qt_text_box.h"
#include "qt/unicode/unicode_view.h"

namespace sarovik {
namespace {

struct QtTextBoxFactory {
  static std::unique_ptr<TextBox> Make() { return std::make_unique<QtTextBox>(); }
};

}  // namespace
}  // namespace sarovik

namespace sarovik::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, TextBoxContract, QtTextBoxFactory);
}  // namespace sarovik::testing

namespace sarovik {
namespace {

// The widget's document holds a 13 as a character of its own; only a 10 breaks the paragraph.
TEST(QtTextBox, OnlyLineFeedsBreakParagraphs) {
  QtTextBox box;
  box.SetText("a\r\nb\rc\nd\n\r");
  EXPECT_EQ(box.document()->blockCount(), 4);
  EXPECT_EQ(box.Length(), 10u);
  EXPECT_EQ(box.Text(), "a\r\nb\rc\nd\n\r");
}

TEST(QtTextBox, PlacementIsInPixelsOfFifteenTwips) {
  QtTextBox box;
  box.SetLeft(100);
  box.SetTop(550);
  box.SetWidth(15168);
  box.SetHeight(9600);
  EXPECT_EQ(box.geometry(), QRect(7, 37, 1011, 640));
}

TEST(QtTextBox, HourglassPointer) {
  QtTextBox box;
  box.SetMousePointer(kPointerHourglass);
  EXPECT_EQ(box.viewport()->cursor().shape(), Qt::WaitCursor);
  box.SetMousePointer(kPointerDefault);
  EXPECT_EQ(box.viewport()->cursor().shape(), Qt::IBeamCursor);
}

TEST(QtTextBox, AssigningTextIsOneUndoStep) {
  QtTextBox box;
  box.SetText("first");
  box.SetText("second");
  box.undo();
  EXPECT_EQ(box.Text(), "first");
  box.redo();
  EXPECT_EQ(box.Text(), "second");
}

// Few matches in a long text go through cursor edits, many through one assignment of the whole
// text; either way the result is that of a plain replacement, it is one undo step, and the
// caret stands at the start.
TEST(QtTextBox, ReplaceAllChoosesItsWayByTheNumberOfMatchesAndIsOneUndoStep) {
  std::string text;
  for (int line = 0; line < 400; ++line) text += "dkfh lk ab jk\r\n" + std::to_string(line);
  const struct {
    const char* what;
    const char* with;
    QtTextBox::ReplacePath path;
  } cases[] = {
      {"\r\n39", "\r\n[39]", QtTextBox::ReplacePath::kCursorEdits},
      {"k\r\n12", "", QtTextBox::ReplacePath::kCursorEdits},
      {"ab", "xyz", QtTextBox::ReplacePath::kAssignment},
      {"k", "", QtTextBox::ReplacePath::kAssignment},
      {"no such", "x", QtTextBox::ReplacePath::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ReplaceResult want = ReplaceAllGlyphs(text, c.what, c.with);
    QtTextBox box;
    box.SetText(text);
    box.SetSelStart(100);
    EXPECT_EQ(box.ReplaceAll(c.what, c.with), want.replaced);
    EXPECT_EQ(box.LastReplacePath(), c.path);
    EXPECT_EQ(box.Text(), want.text);
    EXPECT_EQ(box.SelStart(), 0u);
    EXPECT_EQ(box.SelLength(), 0u);
    if (want.replaced == 0) continue;
    box.undo();
    EXPECT_EQ(box.Text(), text);
    box.redo();
    EXPECT_EQ(box.Text(), want.text);
  }
}

// The user's own navigation never leaves the caret between a 13 and its 10: End stops before
// the pair, Right from there goes to the next line, Left comes back over the pair.
TEST(QtTextBox, NavigationStepsOverALineBreak) {
  QtTextBox box;
  box.resize(400, 200);
  box.show();
  box.SetText("ab\r\ncd");
  box.SetSelStart(0);
  QTest::keyClick(&box, Qt::Key_End);
  EXPECT_EQ(box.SelStart(), 2u);
  QTest::keyClick(&box, Qt::Key_Right);
  EXPECT_EQ(box.SelStart(), 3u + 1u);
  QTest::keyClick(&box, Qt::Key_Left);
  EXPECT_EQ(box.SelStart(), 2u);
  QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(box.SelLength(), 0u);
  box.SetSelStart(3);
  EXPECT_EQ(box.SelStart(), 3u);
}

TEST(QtTextBox, DeleteTakesALineBreakWhole) {
  const struct {
    const char* name;
    std::string text;
    std::size_t start, length;
    std::string want;
  } kCases[] = {
      {"one glyph", "abc", 1, 0, "ac"},  {"the pair 13, 10", "ab\r\ncd", 2, 0, "abcd"},
      {"a lone 13", "a\rb", 1, 0, "ab"}, {"the selection", "abcd", 1, 2, "ad"},
      {"at the end", "ab", 2, 0, "ab"},
  };
  for (const auto& c : kCases) {
    QtTextBox box;
    box.SetText(c.text);
    box.SetSelStart(c.start);
    box.SetSelLength(c.length);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Text(), c.want) << c.name;
    EXPECT_EQ(box.SelStart(), c.start) << c.name;
  }
}

// The widget's own copy and paste (context menu, Shift+Insert) carry Windows-1252 text.
TEST(QtTextBox, OwnClipboardKeysCarryGlyphsAsText) {
  QtTextBox box;
  box.SetText("a\x80\r\nb");
  box.selectAll();
  box.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("a\u20ac\r\nb"));
  QApplication::clipboard()->setText(QString::fromUtf8("x\u0192\ny\u0905"));
  box.SetText("");
  box.paste();
  EXPECT_EQ(box.Text(), "x\x83\ny?");
}

TEST(QtTextBox, WithoutKeyHandlersKeysInsertTheirOwnCodes) {
  QtTextBox box;
  QTest::keyClicks(&box, "kK z");
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(box.Text(), "kK z\r\n");
  QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_B, QStringLiteral("\x02"), Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "kK z\r\n");
}

}  // namespace
}  // namespace sarovik

namespace sarovik {
namespace {

// Typing past the last visible line scrolls the caret into view.
TEST(QtTextBox, CaretStaysInViewWhileTyping) {
  EngineFields fields;
  QtTextBox box;
  EngineKeys keys(fields, box, nullptr);
  box.SetKeyEvents(&keys);
  box.resize(300, 120);
  box.show();
  for (int line = 0; line < 30; ++line) {
    QTest::keyClick(&box, Qt::Key_K);
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(box.viewport()->rect().contains(box.cursorRect())) << "line " << line;
  }
}

}  // namespace
}  // namespace sarovik

namespace sarovik {
namespace {

// Keys typed next to line breaks into a box that has never been shown, so that its blocks are
// not laid out when the engine moves the selection: the box gives what the engine gives on its
// model, through key events and through the handlers called directly, with and without a view
// that follows the box.
TEST(QtTextBox, KeysNextToLineBreaksInABoxNeverShown) {
  const struct {
    const char* name;
    std::string text;
    std::size_t caret;
    const char* keys;
  } kCases[] = {
      {"M after a 10, before a lone 13", "\n\r", 1, "m"},
      {"M before a 13, 10", "\r\n", 0, "m"},
      {"M after a 13, 10", "a\r\n", 3, "m"},
      {"vowel sign at the start of a line", "\r\nk", 2, "kf"},
      {"reph and halant after a lone 13", "\r", 1, "Ojdc"},
      {"Backspace over a 13, 10, then M", "k\r\n", 3, "\bm"},
      {"Enter between a 10 and a 13", "\n\r", 1, "\rm"},
  };
  for (const auto& c : kCases) {
    EngineFields model_fields;
    TextBoxModel model(c.text);
    model.SetSelStart(c.caret);
    TypeBytes(model_fields, model, c.keys, nullptr);
    for (const bool events : {true, false}) {
      for (const bool with_view : {false, true}) {
        SCOPED_TRACE(::testing::Message() << c.name << (events ? ", key events" : ", handlers")
                                          << (with_view ? ", with a view" : ""));
        EngineFields fields;
        QtTextBox box;
        EngineKeys keys(fields, box, nullptr);
        box.SetKeyEvents(&keys);
        std::optional<UnicodeView> view;
        if (with_view) {
          view.emplace(&box, [](QStringView t) { return DocumentTextToGlyphs(t); });
          ASSERT_TRUE(view->Following());
        }
        box.SetText(c.text);
        box.SetSelStart(c.caret);
        if (events)
          testing::TypeBytesInto(&box, c.keys);
        else
          TypeBytes(fields, box, c.keys, nullptr);
        EXPECT_EQ(box.Text(), model.Text());
        EXPECT_EQ(box.SelStart(), model.SelStart());
        EXPECT_EQ(box.SelLength(), model.SelLength());
      }
    }
  }
}

}  // namespace
}  // namespace sarovik
