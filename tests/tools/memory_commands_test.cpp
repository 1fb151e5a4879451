// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/memory_commands.h"

#include <gtest/gtest.h>

#include "engine/text_box_model.h"

namespace sarovik {
namespace {

// Checks the commands that keep a text in state.memory_box: one replaces it with the document, one
// appends the document to it, one adds it behind the document and one empties it. When two texts
// are joined, a CR LF goes between them if the one in front is not empty, even when the one behind
// it is.
TEST(MemoryCommands, PutCopiesTheWholeDocumentWhateverIsSelected) {
  AppState state;
  state.memory_box = "old";
  TextBoxModel box("whole");
  box.SetSelStart(1);
  // Selects "ho", which must make no difference to what is stored.
  box.SetSelLength(2);
  mnuAddMemory_Click(state, box);
  EXPECT_EQ(state.memory_box, "whole");
  box.SetText("");
  mnuAddMemory_Click(state, box);
  EXPECT_EQ(state.memory_box, "");
}

TEST(MemoryCommands, AppendJoinsWithALineBreak) {
  const struct {
    std::string memory, text, result;
  } cases[] = {
      {"", "D", "D"},
      {"M", "D", "M\r\nD"},
      {"M", "", "M\r\n"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    AppState state;
    state.memory_box = c.memory;
    TextBoxModel box(c.text);
    mnuAppendMemory_Click(state, box);
    EXPECT_EQ(state.memory_box, c.result);
    EXPECT_EQ(box.Text(), c.text);
  }
}

TEST(MemoryCommands, PasteFromMemoryAddsBehindTheDocumentAndMarksAChange) {
  const struct {
    std::string memory, text, result;
    bool changed;
  } cases[] = {
      {"M", "", "M", true},
      {"M", "D", "D\r\nM", true},
      {"", "D", "D\r\n", true},
      {"", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    AppState state;
    state.memory_box = c.memory;
    TextBoxModel box(c.text);
    box.SetSelStart(1);
    mnuPasteFromMemory_Click(state, box);
    EXPECT_EQ(box.Text(), c.result);
    // The caret goes to the start although the text is added at the end.
    EXPECT_EQ(box.SelStart(), 0u);
    EXPECT_EQ(box.SelLength(), 0u);
    EXPECT_EQ(state.memory_box, c.memory);
    // With empty memory and the document "D" the line break alone is added, and that counts as a
    // change; with both empty nothing is.
    EXPECT_EQ(state.textboxused, c.changed);
  }
}

TEST(MemoryCommands, MemorySurvivesRepeatedPastesAndEmptying) {
  AppState state;
  TextBoxModel box("M");
  mnuAddMemory_Click(state, box);
  mnuPasteFromMemory_Click(state, box);
  mnuPasteFromMemory_Click(state, box);
  // Pasting does not use up the memory, so the same "M" is added twice.
  EXPECT_EQ(box.Text(), "M\r\nM\r\nM");
  mnuEmptyMemory_Click(state);
  EXPECT_EQ(state.memory_box, "");
  mnuPasteFromMemory_Click(state, box);
  EXPECT_EQ(box.Text(), "M\r\nM\r\nM\r\n");
}

}  // namespace
}  // namespace sarovik
