// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "engine/text_box.h"
#include "shell/documents/document_commands.h"
#include "tools/clipboard.h"

namespace sarovik {

inline constexpr const char* kUnicodeTextFilter = "Text Files|*.txt*|All Files|*.*";

// The commands that exchange the document with the Unicode world. Unicode text on the
// clipboard and in files has the document's lines; text that comes in gets the document's line
// break, carriage return and line feed, whatever break it had. Characters that the font has no
// glyph for arrive as the font's question mark, and the user is told in one box how many there
// were.

// "Copy as Unicode": the Unicode of the selection on the clipboard, lines separated by a line
// feed as everywhere on this desktop. With nothing selected nothing is copied and the clipboard
// keeps what it held, as a word processor's Copy does.
void mnuCopyUnicode_Click(TextBox& txtMain, Clipboard& clipboard);
// "Paste Unicode": the clipboard's Unicode text as glyph codes, in place of the selection or at
// the caret; like Paste, it marks the document as changed when it changes it.
void mnuPasteUnicode_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard,
                           Dialogs& dialogs);
// "Export as Unicode Text...": the whole document as a UTF-8 file (no byte order mark, the
// document's own line breaks, nothing added at the end). A name without an extension gets
// ".txt", and replacing a file under that longer name needs the user's word. The document and
// its fields stay as they are.
void mnuExportUnicode_Click(const DocumentContext& doc);
// "Import Unicode Text...": a UTF-8 file (a byte order mark is skipped) becomes the document, a
// new one without a file of its own: like Open it first offers to save unsaved changes, and
// afterwards the document counts as changed when it holds text, and Save asks for a name.
void mnuImportUnicode_Click(const DocumentContext& doc);

}  // namespace sarovik
