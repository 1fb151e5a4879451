// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/short_i.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text_box_model.h"
#include "support/glyphs.h"

namespace sarovik::testing {
namespace {

// Runs the steps that move the short i, glyph 102, in front of the letters it was typed after, one
// step at a time and apart from the key handlers. Each row gives a step and the glyphs before the
// caret, before and after it ran; one loop puts them into a box and checks the text, the caret and
// the glyphs behind it. The last test settles which glyphs count as half forms, since some have
// rules of their own.
struct Step {
  const char* name;
  void (*run)(TextBox&);
  std::string before, after;  // the text before the caret; text behind it stays as it is
};

// Each step is run directly on a box whose caret stands after `before`, with a tail of other
// glyphs behind the caret that no step may touch.
TEST(ShortI, StepsRewriteTheWindowBeforeTheCaret) {
  // chhoti_e_special works on the last glyphs: 100, 102 becomes 102, 100, and in 100, 90, 102 the
  // last two first join into 198, which then moves to the front. convert_123_to_213 swaps the
  // first two of the last three without looking at them, while the spl step wants 102 in the
  // middle. That step may carry the i one glyph further: 68, 100, 102, 43 ends as 102, 68, 100,
  // 43, but 68, 68, 102, 100 stops at 68, 102, 68, 100. The 2134 step needs four glyphs.
  const Step cases[] = {
      {"shifted F stays", chhoti_e_special, G({100, 98}), G({100, 98})},
      {"reph and i combine, then move", chhoti_e_special, G({100, 90, 102}), G({198, 100})},
      {"reph and i at the start", chhoti_e_special, G({90, 102}), G({198})},
      {"aa and reph i", chhoti_e_special, G({91, 107, 198}), G({198, 91, 107})},
      {"reph i after another glyph", chhoti_e_special, G({100, 198}), G({198, 100})},
      {"i after aa", chhoti_e_special, G({91, 107, 102}), G({102, 91, 107})},
      {"i after subscript r", chhoti_e_special, G({120, 122, 102}), G({102, 120, 122})},
      {"i after a consonant", chhoti_e_special, G({100, 102}), G({102, 100})},
      {"i after a half form", chhoti_e_special, G({76, 100, 102}), G({102, 76, 100})},
      {"space left where a doubled i stood", chhoti_e_special, G({102, 100, 32}),
       G({102, 102, 100})},
      {"another glyph behind the i is kept", chhoti_e_special, G({91, 102, 107}),
       G({91, 102, 107})},
      {"one glyph only", chhoti_e_special, G({102}), G({102})},
      {"no glyph", chhoti_e_special, "", ""},

      {"213 swaps whatever it finds", convert_123_to_213, G({1, 2, 3}), G({2, 1, 3})},
      {"213 then 2134", convert_123_to_213, G({68, 91, 102, 107}), G({102, 68, 91, 107})},
      {"213 with two glyphs", convert_123_to_213, G({1, 2}), G({1, 2})},

      {"spl half form", convert_123_to_213_spl, G({68, 102, 100}), G({102, 68, 100})},
      {"spl half form stops", convert_123_to_213_spl, G({68, 68, 102, 100}), G({68, 102, 68, 100})},
      {"spl nukta", convert_123_to_213_spl, G({100, 102, 43}), G({102, 100, 43})},
      {"spl subscript 170", convert_123_to_213_spl, G({86, 102, 170}), G({102, 86, 170})},
      {"spl nukta goes on", convert_123_to_213_spl, G({68, 100, 102, 43}), G({102, 68, 100, 43})},
      {"spl halant goes on", convert_123_to_213_spl, G({77, 126, 102, 100}),
       G({102, 77, 126, 100})},
      {"spl half pha", convert_123_to_213_spl, G({182, 102, 100}), G({102, 182, 100})},
      {"spl 63 is not a half form", convert_123_to_213_spl, G({63, 102, 100}), G({63, 102, 100})},
      {"spl no 102 in the middle", convert_123_to_213_spl, G({68, 100, 102}), G({68, 100, 102})},
      {"spl with two glyphs", convert_123_to_213_spl, G({102, 100}), G({102, 100})},

      {"2134 half form", convert_1234_to_2134, G({68, 102, 91, 107}), G({102, 68, 91, 107})},
      {"2134 gh ra", convert_1234_to_2134, G({63, 102, 107, 122}), G({102, 63, 107, 122})},
      {"2134 gh not followed by ra", convert_1234_to_2134, G({63, 102, 107, 100}),
       G({63, 102, 107, 100})},
      {"2134 halant", convert_1234_to_2134, G({77, 102, 126, 100}), G({102, 77, 126, 100})},
      {"2134 unchanged", convert_1234_to_2134, G({100, 102, 91, 107}), G({100, 102, 91, 107})},
      {"2134 with three glyphs", convert_1234_to_2134, G({68, 102, 91}), G({68, 102, 91})},
  };
  const std::string tail = G({200, 201});
  for (const Step& c : cases) {
    SCOPED_TRACE(c.name);
    TextBoxModel box(c.before + tail);
    // One byte is one glyph, so the size of the text is also the caret's place.
    box.SetSelStart(c.before.size());
    c.run(box);
    EXPECT_EQ(box.Text(), c.after + tail);
    // The caret has to follow a text that got shorter: 90, 102 becomes 198, and the caret goes
    // from 2 to 1.
    EXPECT_EQ(box.SelStart(), c.after.size());
    EXPECT_EQ(box.SelLength(), 0u);
  }
}

TEST(ShortI, GlyphsWithRulesOfTheirOwnAreNotHalfForms) {
  // Glyph 63 moves behind the i only when 107, 122 follow, so 63, 102, 100 stays as it is; counted
  // as a half form it would be swapped there too.
  EXPECT_FALSE(IsHalfForm(63));
  EXPECT_FALSE(IsHalfForm(182));
  EXPECT_TRUE(IsHalfForm(68));
}

}  // namespace
}  // namespace sarovik::testing
