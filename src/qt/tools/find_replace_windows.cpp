// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/find_replace_windows.h"

#include "qt/tools/glyph_line_edit.h"
#include "qt/tools/tool_window_place.h"

namespace sarovik {

// Opens the tool windows on demand and reuses one that is still open. A window deletes itself when
// closed, which resets its QPointer to null, so the next command builds a new one.
void FindReplaceWindows::mnuFind_Click() {
  if (!find_) {
    find_ = new FrmFind(txtMain_, dialogs_, owner_);
    Prepare(*find_, {find_->txtfind});
  }
  find_->ShowWindow();
}

void FindReplaceWindows::mnuReplace_Click() {
  if (!replace_) {
    replace_ = new FrmReplace(state_, txtMain_, owner_);
    Prepare(*replace_, {replace_->txtwhat, replace_->txtreplace});
  }
  replace_->ShowWindow();
}

void FindReplaceWindows::Prepare(QWidget& window, std::initializer_list<GlyphLineEdit*> boxes) {
  if (owner_ != nullptr) PlaceBesideOwner(window, *owner_);
  // Calling an empty std::function would throw.
  if (box_typing_)
    for (GlyphLineEdit* box : boxes) box_typing_(*box);
}

}  // namespace sarovik
