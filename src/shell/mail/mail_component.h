// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace sarovik {

// Why a mail could not be sent.
enum class MailFailure {
  BadAddress,   // an address the component will not put into the envelope or headers
  Unreachable,  // the server's name did not resolve, or it refused the connection
  TimedOut,     // the server did not answer, or the transfer took too long
  Tls,          // no secure connection could be made, or the server offers none
  LoginDenied,  // the server did not accept the user name and password
  Refused,      // the server refused the sender, a recipient or the message
  Cancelled,    // the user stopped the send
  Other,
};

// A failed send. what() is the component's own account of it (never the password).
class MailError : public std::runtime_error {
 public:
  MailError(MailFailure failure, const std::string& detail)
      : std::runtime_error(detail), failure_(failure) {}
  MailFailure failure() const { return failure_; }

 private:
  MailFailure failure_;
};

// The SMTP mail component: the command fills in its members, then asks it to send. Values stay
// in it until they are set again; the password is the exception, forgotten by every Send.
class MailComponent {
 public:
  virtual ~MailComponent() = default;

  // 0: the server's name is not checked before connecting.
  virtual void SetSMTPHostValidation(int level) = 0;
  // 0: addresses are not checked; 1: an address holding a control character, an angle bracket
  // or nothing at all between separators is refused by Send.
  virtual void SetEmailAddressValidation(int level) = 0;
  // Separates several addresses in one recipient entry.
  virtual void SetDelimiter(const std::string& delimiter) = 0;
  virtual void SetSMTPHost(const std::string& host) = 0;
  virtual void SetFrom(const std::string& address) = 0;
  virtual void SetFromDisplayName(const std::string& name) = 0;
  virtual void SetRecipient(const std::string& addresses) = 0;
  virtual void SetRecipientDisplayName(const std::string& name) = 0;
  virtual void SetSubject(const std::string& subject) = 0;
  // The body's bytes, sent unchanged.
  virtual void SetMessage(const std::string& body) = 0;

  // How to reach the server: port, "none", "starttls" or "tls", and the login (no login when
  // the user is empty).
  virtual void SetSMTPPort(int port) = 0;
  virtual void SetTlsMode(const std::string& mode) = 0;
  virtual void SetUserName(const std::string& user) = 0;
  virtual void SetPassword(const std::string& password) = 0;

  // Returns when the attempt is over; throws MailError when the mail was not sent.
  virtual void Send() = 0;
  // May be called from another thread while Send runs: Send then gives up at once, whatever it
  // is waiting for, with MailFailure::Cancelled. Each Send starts uncancelled.
  virtual void CancelSend() = 0;
};

}  // namespace sarovik
