// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/web/frm_help.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace sarovik {

namespace {

constexpr QSize kHelpSize(760, 600);

}  // namespace

FrmHelp::FrmHelp(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("Sarovik: Help"));
  browser_->setObjectName(QStringLiteral("txtHelp"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(kHelpSize);
}

bool QtHelpWindows::ShowHelpPage(const std::string& page) {
  const QUrl url = pages_.Resolve(QString::fromStdString(page));
  // A page found in no search folder resolves to an empty URL and a web address to a non-file one;
  // both are refused here, before a window is created.
  if (!url.isLocalFile()) return false;
  // The QPointer turns null when the window deletes itself on closing, so this test covers both
  // the first page and one after a close.
  if (!window_) window_ = new FrmHelp(owner_);
  window_->Browser()->setSource(url);
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

}  // namespace sarovik
