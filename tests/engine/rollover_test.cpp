// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/key_script.h"
#include "engine/key_table.h"
#include "engine/rollover.h"
#include "engine/text_box_model.h"
#include "engine/typing_cases.h"

namespace sarovik::testing {
namespace {

std::vector<int> Codes(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()),
          reinterpret_cast<const unsigned char*>(text.data()) + text.size()};
}

std::string TypedOneAtATime(std::string_view bytes, bool classic = false) {
  EngineFields f;
  f.classic_keys = classic;
  TextBoxModel box;
  TypeBytes(f, box, bytes, nullptr);
  return box.Text();
}

std::string Replayed(const std::vector<KeyEvent>& events, bool classic = false) {
  EngineFields f;
  f.classic_keys = classic;
  TextBoxModel box;
  for (const KeyEvent& e : events) ApplyKeyEvent(f, box, e, nullptr);
  return box.Text();
}

TEST(Rollover, WordsGiveTheirGlyphsTypedEitherWay) {
  for (const WordCase& c : kWordCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Codes(TypedOneAtATime(c.keys)), c.glyphs);
    EXPECT_EQ(Codes(Replayed(EachReleasedAfterTheNext(c.keys))), c.glyphs);
  }
}

// Every key whose character takes two glyphs, and the F key with its short i, between the
// letters and signs it is typed with, each key still held when the next goes down.
TEST(Rollover, EveryTwoGlyphKeyAndFHeldIntoTheNextKey) {
  std::string keys = "f";
  for (const InscriptKey& k : kInscriptKeys)
    if (k.second != 0) keys.push_back(static_cast<char>(k.code));
  for (const char key : keys) {
    for (const std::string& word : {std::string{'k', key, 'k'}, std::string{key, 'r'},
                                    std::string{'K', key, 'f'}, std::string{'j', 'd', key, 'e'},
                                    std::string{key, key, ' '}, std::string{key, 'd', 'j'}}) {
      SCOPED_TRACE(word);
      EXPECT_EQ(Codes(Replayed(EachReleasedAfterTheNext(word))), Codes(TypedOneAtATime(word)));
    }
  }
}

// Auto-repeat: a key held down types its whole character again at each repeat.
TEST(Rollover, AutoRepeatTypesTheWholeCharacterEachTime) {
  for (const char key : std::string_view("KEAfX|k!")) {
    for (int downs = 2; downs <= 4; ++downs) {
      const std::vector<HeldKey> held{{'k'}, {static_cast<unsigned char>(key), downs}, {'e'}};
      std::mt19937 rng(downs);
      EXPECT_EQ(Codes(Replayed(Overlapping(held, rng))), Codes(TypedOneAtATime(OneAtATime(held))))
          << key << " x" << downs;
    }
  }
}

// Random words typed with random overlap: the same text as the same keys one at a time. The
// classic handling, whose key-up steps run at each release as it comes, does not promise that,
// and the sample is large enough to show it.
TEST(Rollover, RandomOverlapNeverChangesTheText) {
  std::mt19937 rng(20261218);
  int classic_differs = 0;
  for (int sample = 0; sample < 3000; ++sample) {
    std::vector<HeldKey> keys;
    for (int word = std::uniform_int_distribution<int>(1, 3)(rng); word > 0; --word) {
      const std::vector<HeldKey> w = RandomWord(rng);
      keys.insert(keys.end(), w.begin(), w.end());
      keys.push_back({' '});
    }
    const std::vector<KeyEvent> events = Overlapping(keys, rng);
    const std::string bytes = OneAtATime(keys);
    ASSERT_EQ(Codes(Replayed(events)), Codes(TypedOneAtATime(bytes))) << "keys " << bytes;
    if (Replayed(events, true) != TypedOneAtATime(bytes, true)) ++classic_differs;
  }
  EXPECT_GT(classic_differs, 100);
}

// A key pressed with Ctrl held is a shortcut: whichever of Ctrl and the key goes up first, its
// release leaves the text and the selection alone.
TEST(Rollover, CtrlShortcutsHaveNoKeyUpStepsWhateverGoesUpFirst) {
  const struct {
    const char* name;
    const char* script;
  } cases[] = {
      {"ctrl released first", "down 17 2\ndown 65 2\nup 17 0\nup 65 0\n"},
      {"ctrl released last", "down 17 2\ndown 65 2\nup 65 2\nup 17 0\n"},
      {"two letters, ctrl first", "down 17 2\ndown 67 2\nup 67 2\ndown 86 2\nup 17 0\nup 86 0\n"},
  };
  for (const auto& c : cases) {
    for (const bool classic : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (classic ? ", classic" : ""));
      EngineFields f;
      f.classic_keys = classic;
      TextBoxModel box("d~abc");
      box.SetSelStart(2);
      box.SetSelLength(3);
      for (const KeyEvent& e : ParseKeyScript(c.script).events) ApplyKeyEvent(f, box, e, nullptr);
      // The classic handling runs the steps at the letter's release once Ctrl is up, which
      // rewrites the glyphs before the selection and drops it.
      const bool kept = !classic || std::string_view(c.name).find("last") != std::string::npos;
      EXPECT_EQ(box.Text(), kept ? "d~abc" : "Dabc");
      EXPECT_EQ(box.SelLength(), kept ? 3u : 0u);
    }
  }
}

}  // namespace
}  // namespace sarovik::testing
