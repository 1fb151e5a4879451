// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/count_commands.h"

#include <string>

#include "stats/counters.h"

namespace sarovik {

// Shows one count of the text box in a message each. Words and sentences test for an empty box
// first and show "0", because their counters start from one and would give 1 there; the character
// count is the length itself.
void mnuWords_Click(TextBox& txtMain, Dialogs& dialogs) {
  const std::string count = txtMain.Length() == 0 ? "0" : CountWords(txtMain);
  dialogs.Message("Number of words in the file are: " + count, "Sarovik: Word Count");
}

void mnuCharacters_Click(TextBox& txtMain, Dialogs& dialogs) {
  dialogs.Message("Number of characters in the file are: " + CountCharacters(txtMain),
                  "Sarovik: Character Count");
}

void mnuSentences_Click(TextBox& txtMain, Dialogs& dialogs) {
  const std::string count = txtMain.Length() == 0 ? "0" : CountSentences(txtMain);
  dialogs.Message("Number of sentences in the file are: " + count, "Sarovik: Sentence Count");
}

}  // namespace sarovik
