#include "tools/clipboard_commands.h"

#include <string>

namespace sarovik {

namespace {

std::string UnmappedNotice(std::size_t count) {
  if (count == 1) {
    return "1 character of the pasted text has no code in the Kruti Dev encoding; it was pasted "
           "as \"?\".";
  }
  return std::to_string(count) +
         " characters of the pasted text have no code in the Kruti Dev encoding; each was "
         "pasted as \"?\".";
}

}  // namespace

void mnuCopy_Click(TextBox& txtMain, Clipboard& clipboard) {
  clipboard.SetText(txtMain.SelText());
}

void mnuCut_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard) {
  mnuCopy_Click(txtMain, clipboard);
  if (txtMain.SelLength() == 0) return;
  txtMain.SetSelText({});
  state.textboxused = true;
}

void mnuPaste_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard, Dialogs& dialogs) {
  GlyphText pasted = clipboard.GetText();
  const bool changes = txtMain.SelLength() != 0 || !pasted.glyphs.empty();
  txtMain.SetSelText(pasted.glyphs);
  if (changes) state.textboxused = true;
  if (pasted.unmapped != 0) dialogs.Message(UnmappedNotice(pasted.unmapped), "Sarovik: Paste");
}

void mnuSelectAll_Click(TextBox& txtMain) {
  txtMain.SetSelStart(0);
  txtMain.SetSelLength(txtMain.Length());
}

void mnuClearAll_Click(AppState& state, TextBox& txtMain) {
  if (txtMain.Length() != 0) state.textboxused = true;
  txtMain.SetText({});
}

}  // namespace sarovik
