// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replace_all.h"

#include <gtest/gtest.h>

#include "engine/text_box_model.h"

namespace sarovik {
namespace {

// Runs replace-all over a table and checks the text, the selection and the changed flag. Matches
// are taken from the left without overlap, and inserted text is not searched again: "kkk" with
// "kk" to "x" gives "xk", and "aa" with "a" to "aa" ends at "aaaa".
TEST(ReplaceAllCommand, AssignsTheResultAndMarksOnlyARealChange) {
  const struct {
    std::string text, what, with, result;
    bool changed;
  } cases[] = {
      {"aa", "a", "aa", "aaaa", true}, {"kkk", "kk", "x", "xk", true},
      {"abc", "", "x", "abc", false},  {"", "a", "b", "", false},
      {"abc", "z", "y", "abc", false}, {"abc", "b", "b", "abc", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + "/" + c.what);
    AppState state;
    TextBoxModel box(c.text);
    box.SetSelStart(2);
    box.SetSelLength(1);
    cmdreplaceall_Click(state, box, c.what, c.with);
    EXPECT_EQ(box.Text(), c.result);
    EXPECT_EQ(box.SelStart(), 0u);
    EXPECT_EQ(box.SelLength(), 0u);
    // Replacing "b" with "b" finds a match but leaves the text equal, so the flag stays false.
    EXPECT_EQ(state.textboxused, c.changed);
  }
}

}  // namespace
}  // namespace sarovik
