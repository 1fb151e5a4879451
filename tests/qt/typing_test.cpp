// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/key_script.h"
#include "engine/rollover.h"
#include "engine/text_box_model.h"
#include "engine/typing_cases.h"
#include "qt/qt_keys.h"
#include "qt/qt_text_box.h"
#include "text/cp1252.h"

namespace sarovik {
namespace {

std::vector<int> Codes(const std::string& text) {
  std::vector<int> out;
  for (const char c : text) out.push_back(static_cast<unsigned char>(c));
  return out;
}

// The widget with the keyboard engine behind it, as the main window has it.
struct EngineBox {
  EngineFields fields;
  QtTextBox box;
  EngineKeys keys{fields, box, nullptr};
  explicit EngineBox(const char* mode, bool classic = false) {
    fields.keyboard = mode;
    fields.classic_keys = classic;
    box.SetKeyEvents(&keys);
  }
};

TEST(TypingThroughTheWidget, GivesWhatTheEngineGivesOnTheModel) {
  for (const auto& c : testing::kTypingCases) {
    for (const bool classic : testing::HandlingsOf(c.handling)) {
      SCOPED_TRACE(::testing::Message() << c.name << (classic ? ", classic" : ""));
      EngineFields model_fields;
      model_fields.keyboard = c.mode;
      model_fields.classic_keys = classic;
      TextBoxModel model;
      TypeBytes(model_fields, model, c.keys, nullptr);

      EngineBox widget(c.mode, classic);
      testing::TypeBytesInto(&widget.box, c.keys);
      EXPECT_EQ(Codes(widget.box.Text()), Codes(model.Text()));
      EXPECT_EQ(Codes(widget.box.Text()), c.glyphs);
      EXPECT_EQ(widget.box.SelStart(), widget.box.Length());
    }
  }
}

// Replays a script of key events: a key-down with the key-press that follows it is one Qt key
// press; a key-down alone is a key press without text, a key-press alone one without a key. A
// key-down of a key already down is an auto-repeat, which Qt sends after a release marked as
// one.
void Replay(EngineBox& widget, const std::vector<KeyEvent>& events) {
  std::multiset<int> down;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const KeyEvent& e = events[i];
    switch (e.kind) {
      case KeyEvent::Kind::ModeInscript:
        mnuInscript_Click(widget.fields);
        break;
      case KeyEvent::Kind::ModeNormal:
        mnuNormal_Click(widget.fields);
        break;
      case KeyEvent::Kind::Down: {
        testing::QtKey k = testing::KeyForVirtualKey(e.code, e.shift);
        if (i + 1 < events.size() && events[i + 1].kind == KeyEvent::Kind::Press) {
          const int code = events[++i].code;
          k.text = code == 13 ? QStringLiteral("\r") : QString(QChar(GlyphToUnicode(code)));
        }
        const bool repeat = down.count(e.code) > 0;
        if (repeat) QTest::simulateEvent(&widget.box, false, k.key, k.modifiers, k.text, true);
        QTest::simulateEvent(&widget.box, true, k.key, k.modifiers, k.text, repeat);
        down.insert(e.code);
        break;
      }
      case KeyEvent::Kind::Press:
        QTest::simulateEvent(&widget.box, true, Qt::Key_unknown, Qt::NoModifier,
                             QString(QChar(GlyphToUnicode(e.code))), false);
        break;
      case KeyEvent::Kind::Up: {
        down.erase(e.code);
        const testing::QtKey k = testing::KeyForVirtualKey(e.code, e.shift);
        QTest::simulateEvent(&widget.box, false, k.key, k.modifiers, QString(), false);
        break;
      }
    }
  }
}

TEST(TypingThroughTheWidget, EventScriptsGiveWhatTheEngineGivesOnTheModel) {
  for (const auto& c : testing::kEventCases) {
    const KeyScript script = ParseKeyScript(c.script);
    ASSERT_EQ(script.bad_line, 0u) << c.name << ": " << script.error;
    for (const bool classic : testing::HandlingsOf(c.handling)) {
      SCOPED_TRACE(::testing::Message() << c.name << (classic ? ", classic" : ""));
      EngineFields model_fields;
      model_fields.keyboard = c.mode;
      model_fields.classic_keys = classic;
      TextBoxModel model;
      for (const KeyEvent& e : script.events) ApplyKeyEvent(model_fields, model, e, nullptr);

      EngineBox widget(c.mode, classic);
      Replay(widget, script.events);
      EXPECT_EQ(Codes(widget.box.Text()), Codes(model.Text()));
      EXPECT_EQ(Codes(widget.box.Text()), c.glyphs);
    }
  }
}

// Auto-repeat sends presses and releases while the key is held; only the last release is a
// key-up of its own. The classic handling types the first glyph at each repeat and the
// second once; the default one the whole character each time.
TEST(TypingThroughTheWidget, AutoRepeatReleasesAreDropped) {
  for (const bool classic : {true, false}) {
    EngineBox widget("Inscript", classic);
    for (int i = 0; i < 3; ++i) {
      QTest::simulateEvent(&widget.box, true, Qt::Key_K, Qt::ShiftModifier, "K", i > 0);
      if (i < 2) QTest::simulateEvent(&widget.box, false, Qt::Key_K, Qt::ShiftModifier, "K", true);
    }
    QTest::simulateEvent(&widget.box, false, Qt::Key_K, Qt::ShiftModifier, "K", false);
    const std::vector<int> want =
        classic ? std::vector<int>{91, 91, 91, 107} : std::vector<int>{91, 107, 91, 107, 91, 107};
    EXPECT_EQ(Codes(widget.box.Text()), want);
  }
}

TEST(TypingThroughTheWidget, WordsGiveTheirGlyphsTypedEitherWay) {
  for (const auto& c : testing::kWordCases) {
    SCOPED_TRACE(c.name);
    EngineBox one_at_a_time("Inscript");
    testing::TypeBytesInto(&one_at_a_time.box, c.keys);
    EXPECT_EQ(Codes(one_at_a_time.box.Text()), c.glyphs);
    EngineBox rolled("Inscript");
    Replay(rolled, testing::EachReleasedAfterTheNext(c.keys));
    EXPECT_EQ(Codes(rolled.box.Text()), c.glyphs);
  }
}

// Random words with random overlap and auto-repeat, through Qt key events: the same text as
// the same keys one at a time on the model.
TEST(TypingThroughTheWidget, RandomOverlapNeverChangesTheText) {
  std::mt19937 rng(18);
  for (int sample = 0; sample < 150; ++sample) {
    std::vector<testing::HeldKey> keys = testing::RandomWord(rng);
    keys.push_back({' '});
    const std::string bytes = testing::OneAtATime(keys);
    EngineFields model_fields;
    TextBoxModel model;
    TypeBytes(model_fields, model, bytes, nullptr);
    EngineBox widget("Inscript");
    Replay(widget, testing::Overlapping(keys, rng));
    ASSERT_EQ(Codes(widget.box.Text()), Codes(model.Text())) << "keys " << bytes;
  }
}

// Keys typed with overlap: each key's glyph and its key-up steps are one undo step, also the
// last key's, whose steps run at its release after the release of the key before it.
TEST(TypingThroughTheWidget, UndoTakesBackAnOverlappedKeyWithItsSteps) {
  EngineBox widget("Inscript");
  QTest::simulateEvent(&widget.box, true, Qt::Key_K, Qt::NoModifier, "k", false);
  QTest::simulateEvent(&widget.box, true, Qt::Key_D, Qt::NoModifier, "d", false);
  QTest::simulateEvent(&widget.box, false, Qt::Key_K, Qt::NoModifier, "k", false);
  QTest::simulateEvent(&widget.box, true, Qt::Key_J, Qt::NoModifier, "j", false);
  QTest::simulateEvent(&widget.box, false, Qt::Key_D, Qt::NoModifier, "d", false);
  QTest::simulateEvent(&widget.box, false, Qt::Key_J, Qt::NoModifier, "j", false);
  EXPECT_EQ(Codes(widget.box.Text()), std::vector<int>{216});
  widget.box.undo();
  EXPECT_EQ(Codes(widget.box.Text()), std::vector<int>{68});
  widget.box.undo();
  EXPECT_EQ(Codes(widget.box.Text()), std::vector<int>{100});
  widget.box.undo();
  EXPECT_EQ(widget.box.Text(), "");
}

// Ctrl+C after Ctrl+A with Ctrl released before the letter: the selection is still there for
// the copy. The classic handling rewrites the glyphs at the letter's release and drops it.
TEST(TypingThroughTheWidget, CtrlReleasedFirstKeepsTheSelection) {
  for (const bool ctrl_first : {true, false}) {
    for (const bool classic : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << (ctrl_first ? "ctrl first" : "ctrl last") << (classic ? ", classic" : ""));
      EngineBox widget("Inscript", classic);
      widget.box.SetText("d~abc");
      widget.box.SetSelStart(2);
      widget.box.SetSelLength(3);
      QTest::simulateEvent(&widget.box, true, Qt::Key_Control, Qt::ControlModifier, {}, false);
      QTest::simulateEvent(&widget.box, true, Qt::Key_C, Qt::ControlModifier, "\x03", false);
      if (ctrl_first)
        QTest::simulateEvent(&widget.box, false, Qt::Key_Control, Qt::NoModifier, {}, false);
      QTest::simulateEvent(&widget.box, false, Qt::Key_C,
                           ctrl_first ? Qt::NoModifier : Qt::ControlModifier, "c", false);
      if (!ctrl_first)
        QTest::simulateEvent(&widget.box, false, Qt::Key_Control, Qt::NoModifier, {}, false);
      const bool kept = !classic || !ctrl_first;
      EXPECT_EQ(widget.box.Text(), kept ? "d~abc" : "Dabc");
      EXPECT_EQ(widget.box.SelText(), kept ? "abc" : "");
    }
  }
}

}  // namespace
}  // namespace sarovik
