#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "engine/key_script.h"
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
  explicit EngineBox(const char* mode) {
    fields.keyboard = mode;
    box.SetKeyEvents(&keys);
  }
};

TEST(TypingThroughTheWidget, GivesWhatTheEngineGivesOnTheModel) {
  for (const auto& c : testing::kTypingCases) {
    SCOPED_TRACE(c.name);
    EngineFields model_fields;
    model_fields.keyboard = c.mode;
    TextBoxModel model;
    TypeBytes(model_fields, model, c.keys, nullptr);

    EngineBox widget(c.mode);
    testing::TypeBytesInto(&widget.box, c.keys);
    EXPECT_EQ(Codes(widget.box.Text()), Codes(model.Text()));
    EXPECT_EQ(Codes(widget.box.Text()), c.glyphs);
    EXPECT_EQ(widget.box.SelStart(), widget.box.Length());
  }
}

// Replays a script of key events: a key-down with the key-press that follows it is one Qt key
// press; a key-down alone is a key press without text, a key-press alone one without a key.
void Replay(EngineBox& widget, const std::vector<KeyEvent>& events) {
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
        QTest::simulateEvent(&widget.box, true, k.key, k.modifiers, k.text, false);
        break;
      }
      case KeyEvent::Kind::Press:
        QTest::simulateEvent(&widget.box, true, Qt::Key_unknown, Qt::NoModifier,
                             QString(QChar(GlyphToUnicode(e.code))), false);
        break;
      case KeyEvent::Kind::Up: {
        const testing::QtKey k = testing::KeyForVirtualKey(e.code, e.shift);
        QTest::simulateEvent(&widget.box, false, k.key, k.modifiers, QString(), false);
        break;
      }
    }
  }
}

TEST(TypingThroughTheWidget, EventScriptsGiveWhatTheEngineGivesOnTheModel) {
  for (const auto& c : testing::kEventCases) {
    SCOPED_TRACE(c.name);
    const KeyScript script = ParseKeyScript(c.script);
    ASSERT_EQ(script.bad_line, 0u) << script.error;
    EngineFields model_fields;
    model_fields.keyboard = c.mode;
    TextBoxModel model;
    for (const KeyEvent& e : script.events) ApplyKeyEvent(model_fields, model, e, nullptr);

    EngineBox widget(c.mode);
    Replay(widget, script.events);
    EXPECT_EQ(Codes(widget.box.Text()), Codes(model.Text()));
    EXPECT_EQ(Codes(widget.box.Text()), c.glyphs);
  }
}

// Auto-repeat sends presses and releases while the key is held; only the last release is a
// key-up of its own.
TEST(TypingThroughTheWidget, AutoRepeatReleasesAreDropped) {
  EngineBox widget("Inscript");
  for (int i = 0; i < 3; ++i) {
    QTest::simulateEvent(&widget.box, true, Qt::Key_K, Qt::ShiftModifier, "K", i > 0);
    if (i < 2) QTest::simulateEvent(&widget.box, false, Qt::Key_K, Qt::ShiftModifier, "K", true);
  }
  QTest::simulateEvent(&widget.box, false, Qt::Key_K, Qt::ShiftModifier, "K", false);
  EXPECT_EQ(Codes(widget.box.Text()), (std::vector<int>{91, 91, 91, 107}));
}

}  // namespace
}  // namespace sarovik
