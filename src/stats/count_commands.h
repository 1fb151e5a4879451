// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"
#include "engine/text_box.h"

namespace sarovik {

// The "&Calculate" menu: each shows one box with its count and changes nothing else.
void mnuWords_Click(TextBox& txtMain, Dialogs& dialogs);
void mnuCharacters_Click(TextBox& txtMain, Dialogs& dialogs);
void mnuSentences_Click(TextBox& txtMain, Dialogs& dialogs);

}  // namespace sarovik
