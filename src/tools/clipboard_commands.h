#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "engine/text_box.h"
#include "tools/clipboard.h"

namespace sarovik {

// The clipboard commands of the "&Edit" menu. Those that change the text mark the document
// as changed, so that closing asks before their work is lost.
void mnuCopy_Click(TextBox& txtMain, Clipboard& clipboard);
void mnuCut_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard);
// Tells the user, in one box, how many pasted characters had no glyph code.
void mnuPaste_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard, Dialogs& dialogs);
void mnuSelectAll_Click(TextBox& txtMain);
void mnuClearAll_Click(AppState& state, TextBox& txtMain);

}  // namespace sarovik
