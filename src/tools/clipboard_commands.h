// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "engine/text_box.h"
#include "tools/clipboard.h"

namespace sarovik {

// The clipboard commands of the "&Edit" menu. Those that change the text mark the document
// as changed, so that closing asks before their work is lost.
void mnuCopy_Click(TextBox& txtMain, Clipboard& clipboard);
void mnuCut_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard);
// True when UTF-8 text holds a Devanagari character (U+0900 to U+097F, U+A8E0 to U+A8FF):
// Unicode text from elsewhere, which only Paste Unicode can turn into glyphs.
bool HoldsDevanagari(std::string_view utf8);

inline constexpr const char* kPasteDevanagariQuestion =
    "The clipboard holds Unicode Devanagari. Paste it as Kruti Dev text?";

// Tells the user, in one box, how many pasted characters had no glyph code. Unicode Devanagari
// on the clipboard would arrive as question marks, so the user is asked first whether to paste
// it as Kruti Dev text instead; Yes runs paste_unicode (the Paste Unicode command).
void mnuPaste_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard, Dialogs& dialogs,
                    const std::function<void()>& paste_unicode);
void mnuSelectAll_Click(TextBox& txtMain);
void mnuClearAll_Click(AppState& state, TextBox& txtMain);

}  // namespace sarovik
