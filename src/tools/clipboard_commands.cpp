// SPDX-License-Identifier: GPL-3.0-or-later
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

bool HoldsDevanagari(std::string_view utf8) {
  // In UTF-8, U+0900 to U+097F are E0 A4 xx and E0 A5 xx; U+A8E0 to U+A8FF are EA A3 A0 to
  // EA A3 BF. A lead byte never appears as a continuation byte, so a match is a character.
  for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
    const auto b2 = static_cast<unsigned char>(utf8[i + 2]);
    if (b0 == 0xE0 && (b1 == 0xA4 || b1 == 0xA5) && (b2 & 0xC0) == 0x80) return true;
    if (b0 == 0xEA && b1 == 0xA3 && b2 >= 0xA0 && b2 <= 0xBF) return true;
  }
  return false;
}

void mnuPaste_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard, Dialogs& dialogs,
                    const std::function<void()>& paste_unicode) {
  if (HoldsDevanagari(clipboard.GetUnicodeText()) &&
      dialogs.MessageBox(kPasteDevanagariQuestion, MsgButtons::YesNo, MsgIcon::None,
                         "Sarovik: Paste") == MsgAnswer::Yes) {
    paste_unicode();
    return;
  }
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
