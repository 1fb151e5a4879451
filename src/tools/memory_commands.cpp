// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/memory_commands.h"

#include <string>

namespace sarovik {

namespace {
// Moves whole texts between the box and state.memory_box; adding overwrites the memory, while
// appending and pasting join with this line break.
constexpr std::string_view kLineBreak = "\r\n";
}

void mnuAddMemory_Click(AppState& state, const TextBox& txtMain) {
  state.memory_box = txtMain.Text();
}

void mnuAppendMemory_Click(AppState& state, const TextBox& txtMain) {
  // The first text gets no break before it: "A", then "B", gives "A\r\nB".
  if (state.memory_box.empty()) {
    state.memory_box = txtMain.Text();
    return;
  }
  state.memory_box += kLineBreak;
  state.memory_box += txtMain.Text();
}

void mnuPasteFromMemory_Click(AppState& state, TextBox& txtMain) {
  std::string text = txtMain.Text();
  // Nothing changes when both are empty, so textboxused keeps its value.
  if (text.empty() && state.memory_box.empty()) {
    txtMain.SetText({});
    return;
  }
  if (!text.empty()) text += kLineBreak;
  text += state.memory_box;
  txtMain.SetText(text);
  state.textboxused = true;
}

void mnuEmptyMemory_Click(AppState& state) {
  state.memory_box.clear();
}

}  // namespace sarovik
