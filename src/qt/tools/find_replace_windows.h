// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>
#include <initializer_list>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "engine/text_box.h"
#include "qt/tools/frm_find.h"
#include "qt/tools/frm_replace.h"

namespace sarovik {

// The main window's Find and Replace windows: at most one of each, created when first shown
// and again after they were closed, and placed beside the owner when created.
class FindReplaceWindows {
 public:
  FindReplaceWindows(AppState& state, TextBox& txtMain, Dialogs& dialogs, QWidget* owner)
      : state_(state), txtMain_(txtMain), dialogs_(dialogs), owner_(owner) {}

  void mnuFind_Click();
  void mnuReplace_Click();

  // Run on every glyph box of a window when it is created: how typing in it reaches the
  // keyboard engine.
  void SetBoxTyping(std::function<void(GlyphLineEdit&)> typing) { box_typing_ = std::move(typing); }

  // The windows as they stand; null when closed.
  FrmFind* Find() const { return find_.data(); }
  FrmReplace* Replace() const { return replace_.data(); }

 private:
  void Prepare(QWidget& window, std::initializer_list<GlyphLineEdit*> boxes);

  AppState& state_;
  TextBox& txtMain_;
  Dialogs& dialogs_;
  QWidget* owner_;
  QPointer<FrmFind> find_;
  QPointer<FrmReplace> replace_;
  std::function<void(GlyphLineEdit&)> box_typing_;
};

}  // namespace sarovik
