// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "shell/mail/mail_component.h"

class QWidget;

namespace sarovik {

// Hands every value to another mail component and runs its send on a thread of its own. While
// the send runs, a modal progress dialog with Cancel keeps the windows drawn and answering and
// takes their input, so the document cannot change under a mail that is being sent; Cancel,
// Escape and the dialog's close box cancel the send.
class BackgroundMail : public MailComponent {
 public:
  BackgroundMail(std::unique_ptr<MailComponent> inner, QWidget* parent);

  void SetSMTPHostValidation(int level) override { inner_->SetSMTPHostValidation(level); }
  void SetEmailAddressValidation(int level) override { inner_->SetEmailAddressValidation(level); }
  void SetDelimiter(const std::string& delimiter) override { inner_->SetDelimiter(delimiter); }
  void SetSMTPHost(const std::string& host) override { inner_->SetSMTPHost(host); }
  void SetFrom(const std::string& address) override { inner_->SetFrom(address); }
  void SetFromDisplayName(const std::string& name) override { inner_->SetFromDisplayName(name); }
  void SetRecipient(const std::string& addresses) override { inner_->SetRecipient(addresses); }
  void SetRecipientDisplayName(const std::string& name) override {
    inner_->SetRecipientDisplayName(name);
  }
  void SetSubject(const std::string& subject) override { inner_->SetSubject(subject); }
  void SetMessage(const std::string& body) override { inner_->SetMessage(body); }
  void SetSMTPPort(int port) override { inner_->SetSMTPPort(port); }
  void SetTlsMode(const std::string& mode) override { inner_->SetTlsMode(mode); }
  void SetUserName(const std::string& user) override { inner_->SetUserName(user); }
  void SetPassword(const std::string& password) override { inner_->SetPassword(password); }

  void Send() override;
  void CancelSend() override { inner_->CancelSend(); }

 private:
  std::unique_ptr<MailComponent> inner_;
  QWidget* parent_;
};

}  // namespace sarovik
