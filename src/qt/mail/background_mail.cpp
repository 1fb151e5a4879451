// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/mail/background_mail.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <exception>
#include <thread>

namespace sarovik {

BackgroundMail::BackgroundMail(std::unique_ptr<MailComponent> inner, QWidget* parent)
    : inner_(std::move(inner)), parent_(parent) {}

void BackgroundMail::Send() {
  QProgressDialog progress(QStringLiteral("Sending the mail to the mail server..."),
                           QStringLiteral("&Cancel"), 0, 0, parent_);
  progress.setObjectName(QStringLiteral("dlgSendingMail"));
  progress.setWindowTitle(QStringLiteral("Sarovik Email"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // The Cancel button and the close box give canceled, Escape only rejected.
  const auto cancel = [this, &progress] {
    progress.setLabelText(QStringLiteral("Cancelling..."));
    inner_->CancelSend();
  };
  QObject::connect(&progress, &QProgressDialog::canceled, &progress, cancel);
  QObject::connect(&progress, &QDialog::rejected, &progress, cancel);

  // The loop quits from the worker through a queued call, which waits in the loop's queue even
  // when the send ends before the loop has started.
  QEventLoop loop;
  std::exception_ptr failure;
  std::thread worker([this, &loop, &failure] {
    try {
      inner_->Send();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  progress.show();
  loop.exec();
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace sarovik
