#include "qt/tools/find_replace_windows.h"

namespace sarovik {

void FindReplaceWindows::mnuFind_Click() {
  if (!find_) find_ = new FrmFind(txtMain_, dialogs_, owner_);
  find_->ShowWindow();
}

void FindReplaceWindows::mnuReplace_Click() {
  if (!replace_) replace_ = new FrmReplace(state_, txtMain_, owner_);
  replace_->ShowWindow();
}

}  // namespace sarovik
