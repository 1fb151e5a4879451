// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/key_script.h"
#include "engine/text_box_model.h"
#include "engine/typing_cases.h"

namespace sarovik::testing {
namespace {

std::vector<int> Codes(const std::string& text) {
  // Read as unsigned bytes, because the tables hold values up to 255: where char is signed, glyph
  // 187 would otherwise come out as -69 and match no row.
  return {reinterpret_cast<const unsigned char*>(text.data()),
          reinterpret_cast<const unsigned char*>(text.data()) + text.size()};
}

EngineFields FieldsIn(const char* mode) {
  EngineFields f;
  f.keyboard = mode;
  return f;
}

TEST(Typing, KeySequences) {
  for (const TypingCase& c : kTypingCases) {
    for (const bool classic : HandlingsOf(c.handling)) {
      SCOPED_TRACE(::testing::Message() << c.name << (classic ? ", classic" : ""));
      // Fields and box are new for each handling, so a glyph still waiting or a key still held in
      // one run cannot reach the next.
      EngineFields f = FieldsIn(c.mode);
      f.classic_keys = classic;
      TextBoxModel box;
      TypeBytes(f, box, c.keys, nullptr);
      EXPECT_EQ(Codes(box.Text()), c.glyphs);
      EXPECT_EQ(box.SelStart(), box.Length());
      // With each key released before the next, spl_case has to be back at 0 at the end.
      EXPECT_EQ(f.spl_case, 0);
      EXPECT_TRUE(f.textboxused);
    }
  }
}

TEST(Typing, EventScripts) {
  for (const EventCase& c : kEventCases) {
    const KeyScript script = ParseKeyScript(c.script);
    // Stops the test, since a script that was read only in part would give misleading glyphs.
    ASSERT_EQ(script.bad_line, 0u) << c.name << ": " << script.error;
    for (const bool classic : HandlingsOf(c.handling)) {
      SCOPED_TRACE(::testing::Message() << c.name << (classic ? ", classic" : ""));
      EngineFields f = FieldsIn(c.mode);
      f.classic_keys = classic;
      TextBoxModel box;
      for (const KeyEvent& e : script.events) ApplyKeyEvent(f, box, e, nullptr);
      EXPECT_EQ(Codes(box.Text()), c.glyphs);
      EXPECT_EQ(box.SelStart(), box.Length());
    }
  }
}

TEST(Typing, CaseNamesAreUnique) {
  std::vector<std::string> names;
  for (const TypingCase& c : kTypingCases) names.push_back(c.name);
  for (const EventCase& c : kEventCases) names.push_back(c.name);
  // adjacent_find compares neighbours only, so equal names must first be brought together.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace
}  // namespace sarovik::testing
