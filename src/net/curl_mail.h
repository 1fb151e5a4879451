// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "shell/mail/mail_component.h"

namespace sarovik {

// How long a send may take before it is given up, so the window never waits forever.
struct CurlMailTimeouts {
  long connect_seconds = 15;
  long total_seconds = 60;
  // A transfer slower than this many bytes a second for low_speed_seconds is given up too.
  long low_speed_bytes = 1;
  long low_speed_seconds = 30;
};

// The SMTP mail component over libcurl. TLS mode "none" speaks plain SMTP, "tls" speaks SMTP
// inside TLS from the first byte (smtps), and every other value, "starttls" included, demands
// STARTTLS and fails when the server does not offer it, never falling back to plain text.
// The password is held only from SetPassword to the end of the next Send.
class CurlMail : public MailComponent {
 public:
  explicit CurlMail(CurlMailTimeouts timeouts = {});
  ~CurlMail() override;
  CurlMail(const CurlMail&) = delete;
  CurlMail& operator=(const CurlMail&) = delete;

  // The server's name is never checked ahead: connecting to it tells all there is to know.
  void SetSMTPHostValidation(int) override {}
  void SetEmailAddressValidation(int level) override { address_validation_ = level; }
  void SetDelimiter(const std::string& delimiter) override { delimiter_ = delimiter; }
  void SetSMTPHost(const std::string& host) override { host_ = host; }
  void SetFrom(const std::string& address) override { from_ = address; }
  void SetFromDisplayName(const std::string& name) override { from_name_ = name; }
  void SetRecipient(const std::string& addresses) override { recipient_ = addresses; }
  void SetRecipientDisplayName(const std::string& name) override { recipient_name_ = name; }
  void SetSubject(const std::string& subject) override { subject_ = subject; }
  void SetMessage(const std::string& body) override { body_ = body; }
  void SetSMTPPort(int port) override { port_ = port; }
  void SetTlsMode(const std::string& mode) override { tls_mode_ = mode; }
  void SetUserName(const std::string& user) override { user_ = user; }
  void SetPassword(const std::string& password) override;

  void Send() override;
  void CancelSend() override;

  // The socket of the send under way and why it was stopped, shared between the thread that
  // sends, the one that cancels and the watchdog that enforces the total time.
  class Connection {
   public:
    enum class Stop { None, Cancelled, Expired };

    curl_socket_t Open(const curl_sockaddr& address);
    int Close(curl_socket_t socket);
    // The first reason given wins; a blocked read or write on the socket returns at once.
    void StopSend(Stop why);
    Stop stopped() const;
    void Begin();
    void Finish();
    // Returns at Finish, or at the deadline after stopping the send as expired.
    void Watch(std::chrono::steady_clock::time_point deadline);

   private:
    mutable std::mutex mutex_;
    std::condition_variable finished_changed_;
    curl_socket_t socket_ = CURL_SOCKET_BAD;
    Stop stop_ = Stop::None;
    bool finished_ = true;
  };

 private:
  void ForgetPassword();

  CurlMailTimeouts timeouts_;
  int address_validation_ = 0;
  std::string delimiter_ = ";";
  std::string host_;
  std::string from_;
  std::string from_name_;
  std::string recipient_;
  std::string recipient_name_;
  std::string subject_;
  std::string body_;
  int port_ = 25;
  std::string tls_mode_ = "starttls";
  std::string user_;
  std::string password_;
  Connection connection_;
};

}  // namespace sarovik
