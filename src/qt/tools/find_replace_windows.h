#pragma once

#include <QPointer>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "engine/text_box.h"
#include "qt/tools/frm_find.h"
#include "qt/tools/frm_replace.h"

namespace sarovik {

// The main window's Find and Replace windows: at most one of each, created when first shown
// and again after they were closed.
class FindReplaceWindows {
 public:
  FindReplaceWindows(AppState& state, TextBox& txtMain, Dialogs& dialogs, QWidget* owner)
      : state_(state), txtMain_(txtMain), dialogs_(dialogs), owner_(owner) {}

  void mnuFind_Click();
  void mnuReplace_Click();

  // The windows as they stand; null when closed.
  FrmFind* Find() const { return find_.data(); }
  FrmReplace* Replace() const { return replace_.data(); }

 private:
  AppState& state_;
  TextBox& txtMain_;
  Dialogs& dialogs_;
  QWidget* owner_;
  QPointer<FrmFind> find_;
  QPointer<FrmReplace> replace_;
};

}  // namespace sarovik
