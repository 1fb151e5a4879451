// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace sarovik {

// The pieces of one mail, as the mail component holds them.
struct MailParts {
  std::string from_address;
  std::string from_name;
  std::vector<std::string> recipients;
  std::string recipient_name;
  std::string subject;
  std::string body;  // bytes of the Windows-1252 code page, sent unchanged
};

// A Date header value, "Tue, 04 Mar 2025 17:05:09 +0100", in local time. Independent of the
// process's locale.
std::string MailDate(std::time_t when);

// A new, unique Message-ID header value, "<...@domain>", the domain taken from the sender's
// address when it is a plain host name.
std::string NewMessageId(const std::string& from_address, std::time_t when);

// The whole message as it goes to the server: the headers, then the body in base64 (so every
// byte arrives as it was, and no line of it can be taken for the end of the data), lines ended
// by CR LF.
std::string MimeMessage(const MailParts& parts, const std::string& date,
                        const std::string& message_id);

}  // namespace sarovik
