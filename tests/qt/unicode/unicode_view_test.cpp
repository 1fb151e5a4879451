// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/unicode/unicode_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_fields.h"
#include "qt/document_text.h"
#include "qt/qt_text_box.h"
#include "unicode/kruti_to_unicode.h"

namespace sarovik {
namespace {

std::vector<std::string> SplitLines(std::string text) {
  std::erase(text, '\r');
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// A text box with the keyboard engine behind it, in Inscript mode, and the view that follows it.
class UnicodeViewTest : public ::testing::Test {
 protected:
  UnicodeViewTest()
      : box_(&host_),
        keys_(fields_, box_, nullptr),
        view_(
            &box_, [](QStringView t) { return DocumentTextToGlyphs(t); }, &host_) {
    box_.SetKeyEvents(&keys_);
    auto* layout = new QHBoxLayout(&host_);
    layout->addWidget(&box_);
    layout->addWidget(&view_);
    host_.resize(900, 400);
  }

  // The view's lines, each joined from its pieces, once the edits it gathers are shown.
  std::vector<std::string> ViewLines() {
    view_.CatchUp();
    return ShownLines();
  }
  std::vector<std::string> ShownLines() const {
    std::vector<std::string> lines;
    for (QTextBlock b = view_.document()->firstBlock(); b.isValid(); b = b.next()) {
      if (b.userState() == UnicodeView::kContinuedLine && !lines.empty())
        lines.back() += b.text().toStdString();
      else
        lines.push_back(b.text().toStdString());
    }
    return lines;
  }

  // What the view must show: the whole text converted at once, cut into lines.
  std::vector<std::string> WholeConversion() const {
    return SplitLines(KrutiToUnicode(box_.Text()));
  }

  void Type(const char* keys) { QTest::keyClicks(&box_, QString::fromLatin1(keys)); }

  QWidget host_;
  EngineFields fields_;
  QtTextBox box_;
  EngineKeys keys_;
  UnicodeView view_;
};

// Words with conjuncts, the reph and the sign ि, typed key by key as an Inscript typist does.
TEST_F(UnicodeViewTest, TypedInscriptWordsShowAsTheirUnicode) {
  struct Word {
    const char* keys;
    const char* unicode;
  };
  constexpr Word kWords[] = {
      {"kf", "कि"},       {"&f", "क्षि"},     {"jdc", "र्म"},     {"Ojdc", "धर्म"}, {"hdjf/", "प्रिय"},
      {"mdldjr", "स्त्री"}, {"kejd/", "कार्य"}, {"Mf&e", "शिक्षा"}, {"hjf", "परि"},  {"kqx", "कौं"},
  };
  for (const Word& w : kWords) {
    box_.SetText({});
    for (const char* k = w.keys; *k; ++k) {
      QTest::keyClick(&box_, *k);
      ASSERT_EQ(ViewLines(), WholeConversion()) << w.keys << " after " << *k;
    }
    EXPECT_EQ(ViewLines(), std::vector<std::string>{w.unicode}) << w.keys;
  }
}

// Keys typed into one line show a moment later by themselves, all at once; an edit of another
// line first shows them at once.
TEST_F(UnicodeViewTest, KeysTypedIntoALineShowByThemselvesAMomentLater) {
  box_.SetText("fd\r\n/keZ");
  box_.SetSelStart(box_.Length());
  Type("kejd/");
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShownLines() == WholeConversion(); }, 2000));
  Type("hjf");
  box_.SetSelStart(0);
  box_.SetSelText("deZ;\r\n");
  EXPECT_EQ(ShownLines(), WholeConversion());
  box_.SetSelStart(box_.Length());
  Type("Ojdc");
  EXPECT_NE(ShownLines(), WholeConversion());
  box_.SetSelStart(0);
  box_.SetSelText("a");
  EXPECT_EQ(ShownLines(), WholeConversion());
}

TEST_F(UnicodeViewTest, LineBreaksSplitAndJoinTheViewsLines) {
  Type("kf");
  QTest::keyClick(&box_, Qt::Key_Return);
  Type("Ojdc");
  QTest::keyClick(&box_, Qt::Key_Return);
  Type("kejd/");
  EXPECT_EQ(ViewLines(), (std::vector<std::string>{"कि", "धर्म", "कार्य"}));

  // Enter inside a line, Backspace at the start of a line, Delete at the end of one.
  box_.SetSelStart(6);
  QTest::keyClick(&box_, Qt::Key_Return);
  ASSERT_EQ(ViewLines(), WholeConversion());
  EXPECT_EQ(ViewLines().size(), 4u);
  QTest::keyClick(&box_, Qt::Key_Backspace);
  EXPECT_EQ(ViewLines(), (std::vector<std::string>{"कि", "धर्म", "कार्य"}));
  box_.SetSelStart(2);
  QTest::keyClick(&box_, Qt::Key_Delete);
  EXPECT_EQ(ViewLines(), WholeConversion());
  EXPECT_EQ(ViewLines().size(), 2u);

  // Lines emptied and the text emptied through the keys.
  box_.SetSelStart(box_.Length());
  while (box_.Length() != 0) {
    QTest::keyClick(&box_, Qt::Key_Backspace);
    ASSERT_EQ(ViewLines(), WholeConversion()) << box_.Length();
  }
  EXPECT_EQ(ViewLines(), std::vector<std::string>{""});
}

TEST_F(UnicodeViewTest, PastedBlocksReplaceOnlyTheirLines) {
  box_.SetText("fd\r\n/keZ\r\ndeZ;\r\nfo|k");
  // A block of four lines over a selection that runs across three.
  box_.SetSelStart(1);
  box_.SetSelLength(9);
  box_.SetSelText("a\r\nfd\r\n\r\nb");
  EXPECT_EQ(ViewLines(), WholeConversion());
  // Several lines replaced by one, and lines added at the very end and start.
  box_.SetSelStart(0);
  box_.SetSelLength(8);
  box_.SetSelText("x");
  EXPECT_EQ(ViewLines(), WholeConversion());
  box_.SetSelStart(box_.Length());
  box_.SetSelText("\r\n\r\nfd");
  EXPECT_EQ(ViewLines(), WholeConversion());
  box_.SetSelStart(0);
  box_.SetSelText("deZ\r\n");
  EXPECT_EQ(ViewLines(), WholeConversion());
}

TEST_F(UnicodeViewTest, SettingTheWholeTextConvertsItOnce) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "fd /keZ deZ;\r\n";
  box_.SetText(text);
  EXPECT_EQ(ViewLines(), WholeConversion());
  EXPECT_EQ(ViewLines().size(), 201u);
  box_.SetText("fd");
  EXPECT_EQ(ViewLines(), std::vector<std::string>{"कि"});
  box_.SetText({});
  EXPECT_EQ(ViewLines(), std::vector<std::string>{""});
}

// Random keys, edits over random stretches (line breaks, lone carriage returns and line feeds
// among them), undo and redo: after every step the view equals a conversion of the whole text.
// The widgets are on screen, as in the window.
TEST_F(UnicodeViewTest, RandomEditsKeepTheViewEqualToAWholeConversion) {
  host_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  std::mt19937 random(20240517);
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const std::string keys = "kfjdcOhe/mlrM&x#iaqws;SPvbyugtn ";
  const std::string glyphs = "fdkZ/e;|lr{\xC6\xC9\xC7\xAA\xBA\r\n\r\n ";
  for (int step = 0; step < 600; ++step) {
    std::string what;
    switch (below(8)) {
      case 0:
      case 1:
      case 2:
        what = std::string("key ") + keys[below(keys.size())];
        QTest::keyClick(&box_, what.back());
        break;
      case 3:
        what = "enter";
        QTest::keyClick(&box_, Qt::Key_Return);
        break;
      case 4:
        what = "backspace";
        QTest::keyClick(&box_, Qt::Key_Backspace);
        break;
      case 5: {
        std::string s;
        for (std::size_t n = below(12); n > 0; --n) s += glyphs[below(glyphs.size())];
        box_.SetSelStart(below(box_.Length() + 1));
        box_.SetSelLength(below(20));
        what = "replace " + std::to_string(box_.SelStart()) + "+" +
               std::to_string(box_.SelLength()) + " with " + std::to_string(s.size());
        box_.SetSelText(s);
        box_.SetSelStart(below(box_.Length() + 1));
        break;
      }
      case 6:
        what = "undo";
        box_.undo();
        break;
      default:
        what = "redo";
        box_.redo();
        break;
    }
    ASSERT_EQ(ViewLines(), WholeConversion()) << "step " << step << ": " << what;
  }
}

TEST_F(UnicodeViewTest, HiddenItLetsGoOfTheDocumentAndCatchesUpWhenShown) {
  box_.SetText("fd\r\n/keZ");
  view_.setVisible(false);
  EXPECT_FALSE(view_.Following());
  Type("kejd/");
  QTest::keyClick(&box_, Qt::Key_Return);
  box_.SetSelStart(0);
  box_.SetSelText("deZ;\r\n");
  // Nothing of the edits reached the hidden view.
  EXPECT_EQ(ViewLines(), std::vector<std::string>{""});

  view_.setVisible(true);
  EXPECT_TRUE(view_.Following());
  EXPECT_EQ(ViewLines(), WholeConversion());
  Type("kf");
  EXPECT_EQ(ViewLines(), WholeConversion());
}

// True when some of the view's line n is on screen.
bool OnScreen(const UnicodeView& view, int n) {
  const QRect area = view.viewport()->rect();
  const int top = view.cursorForPosition(area.topLeft()).blockNumber();
  const int bottom = view.cursorForPosition(area.bottomLeft()).blockNumber();
  return top <= n && n <= bottom;
}

TEST_F(UnicodeViewTest, FollowsTheCaretToItsLine) {
  host_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));

  std::string text;
  std::vector<std::size_t> starts;
  for (int i = 0; i < 300; ++i) {
    starts.push_back(text.size());
    text += "fd /keZ " + std::to_string(i) + "\r\n";
  }
  box_.SetText(text);
  for (const int line : {250, 3, 299, 120, 121, 0}) {
    box_.SetSelStart(starts[line] + 3);
    EXPECT_EQ(view_.CaretLine(), line);
    EXPECT_TRUE(OnScreen(view_, line)) << line;
  }
  // A line typed at the end of the text is shown too, and the user's selection in the view
  // stays while the caret moves.
  QTextCursor selected(view_.document());
  selected.setPosition(0);
  selected.setPosition(2, QTextCursor::KeepAnchor);
  view_.setTextCursor(selected);
  box_.SetSelStart(box_.Length());
  QTest::keyClick(&box_, Qt::Key_Return);
  Type("Ojdc");
  EXPECT_EQ(view_.CaretLine(), 301);
  EXPECT_TRUE(OnScreen(view_, 301));
  EXPECT_EQ(view_.textCursor().selectedText(), QStringLiteral("कि"));
}

// A paragraph longer than the view: the part with the caret is shown.
TEST_F(UnicodeViewTest, FollowsTheCaretInsideALongLine) {
  host_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "fd /keZ ";
  box_.SetText(text + "\r\nfd");
  QApplication::processEvents();
  const QRect area = view_.viewport()->rect();
  for (const std::size_t at : {text.size() - 1, std::size_t{0}, text.size() / 2}) {
    box_.SetSelStart(at);
    const int top = view_.cursorForPosition(area.topLeft()).position();
    const int bottom = view_.cursorForPosition(area.bottomRight()).position();
    // The caret's letter, from its column scaled to the line's letters in the view.
    int letters = 0;
    for (QTextBlock b = view_.document()->firstBlock(); b.isValid(); b = b.next())
      if (b == view_.document()->firstBlock() || b.userState() == UnicodeView::kContinuedLine)
        letters += b.length() - 1;
    const int pieces = view_.document()->blockCount() - 1;
    const int letter = static_cast<int>(at * letters / text.size());
    // Positions in the view count a break between pieces; the caret's piece is near it.
    EXPECT_LE(top, letter + pieces) << at;
    EXPECT_GE(bottom, letter) << at;
  }
}

std::string LongLine(int words) {
  std::string text;
  for (int i = 0; i < words; ++i) text += i % 7 == 3 ? "fo|k" : "fd /keZ ";
  return text;
}

// A key inside a long line changes only the piece of the view around it, which is all that Qt
// lays out again. Copying a stretch across pieces gives the letters as one line.
TEST_F(UnicodeViewTest, AKeyInALongLineChangesOnlyThePieceAroundIt) {
  host_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  box_.SetText("fd\r\n" + LongLine(12500) + "\r\n/keZ");
  ASSERT_GT(view_.document()->blockCount(), 20);
  EXPECT_EQ(ViewLines(), WholeConversion());
  struct Change {
    int first, last, size;
  };
  std::vector<Change> changes;
  QObject::connect(
      view_.document(), &QTextDocument::contentsChange, [&](int position, int removed, int added) {
        const QTextDocument* doc = view_.document();
        changes.push_back({doc->findBlock(position).blockNumber(),
                           doc->findBlock(position + added).blockNumber(), removed + added});
      });
  for (const std::size_t at : {std::size_t{50000}, std::size_t{4}, std::size_t{100003}}) {
    box_.SetSelStart(at);
    changes.clear();
    QTest::keyClick(&box_, 'k');
    ASSERT_EQ(ViewLines(), WholeConversion()) << at;
    ASSERT_FALSE(changes.empty()) << at;
    for (const Change& c : changes) {
      EXPECT_EQ(c.first, view_.CaretLine()) << at;
      EXPECT_EQ(c.last, view_.CaretLine()) << at;
      EXPECT_LT(c.size, 20) << at;
    }
  }

  QTextCursor all(view_.document());
  all.select(QTextCursor::Document);
  view_.setTextCursor(all);
  view_.copy();
  const std::vector<std::string> whole = WholeConversion();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            whole[0] + "\n" + whole[1] + "\n" + whole[2]);
}

// Random edits inside and across a long line, with spaces typed, deleted and pasted where the
// pieces meet: the view stays equal to a whole conversion.
TEST_F(UnicodeViewTest, RandomEditsInALongLineKeepTheViewEqualToAWholeConversion) {
  std::mt19937 random(7);
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  box_.SetText(LongLine(2000) + "\r\n" + LongLine(900));
  const std::string glyphs = "fdkZ/e; ;|  \xC6\xC9\r\n";
  for (int step = 0; step < 300; ++step) {
    std::string s;
    for (std::size_t n = below(4); n > 0; --n) s += glyphs[below(glyphs.size())];
    box_.SetSelStart(below(box_.Length() + 1));
    box_.SetSelLength(below(3) == 0 ? below(3000) : below(3));
    const std::string what = std::to_string(box_.SelStart()) + "+" +
                             std::to_string(box_.SelLength()) + " with " + std::to_string(s.size());
    box_.SetSelText(s);
    ASSERT_EQ(ViewLines(), WholeConversion()) << "step " << step << ": " << what;
  }
}

TEST_F(UnicodeViewTest, IsReadOnlyInADevanagariFont) {
  const QString family = QFontInfo(view_.font()).family();
  EXPECT_TRUE(family == "Noto Sans Devanagari" || family == "Lohit Devanagari")
      << family.toStdString();
  box_.SetText("fd");
  QTest::keyClicks(&view_, QStringLiteral("abc"));
  QTest::keyClick(&view_, Qt::Key_Backspace);
  EXPECT_EQ(ViewLines(), std::vector<std::string>{"कि"});
  EXPECT_EQ(box_.Text(), "fd");
}

}  // namespace
}  // namespace sarovik
