// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/dialogs.h"

class QPrinter;

namespace sarovik {

// The modal boxes and standard dialogs over Qt's own: QMessageBox, QInputDialog, QFileDialog
// and QPrintDialog. Boxes shown without a title carry the application title.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

  // The printer the print dialog sets up; asked for when the dialog is shown.
  void SetPrinterSource(std::function<QPrinter*()> source) { printer_ = std::move(source); }

  MsgAnswer MessageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                       const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text, bool masked) override;
  std::optional<std::string> OpenFileDialog(const std::string& filter) override;
  std::optional<std::string> SaveFileDialog(const std::string& filter) override;
  bool PrintDialog() override;

 private:
  QPointer<QWidget> parent_;
  std::function<QPrinter*()> printer_;
};

}  // namespace sarovik
