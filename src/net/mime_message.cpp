// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/mime_message.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>

#include "net/base64.h"

namespace sarovik {

namespace {

// Turns the pieces of one mail into a single string: headers, a blank line and a base64 body. The
// date and the message id are made by functions of their own, and the caller passes their results
// to the function that assembles the message. Names and the subject go through one shared rule for
// non-ASCII text, while addresses are put in unchanged.
constexpr std::array<const char*, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsAscii(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 128) return false;
  return true;
}

// A header text as it may stand in a header: plain ASCII as it is, anything else as one
// RFC 2047 encoded word of its UTF-8 bytes.
std::string HeaderText(const std::string& text) {
  if (IsAscii(text)) return text;
  return "=?UTF-8?B?" + Base64Encode(text) + "?=";
}

// An encoded word must not stand inside a quoted string, so a non-ASCII name goes out without
// quotes. In an ASCII name a quote or backslash gets a backslash before it: Al "Bo" becomes "Al
// \"Bo\"".
std::string QuotedName(const std::string& name) {
  if (!IsAscii(name)) return HeaderText(name);
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// One mailbox of a From or To header. A name that only repeats the address is left out.
std::string Mailbox(const std::string& name, const std::string& address) {
  if (name.empty() || name == address) return address;
  return QuotedName(name) + " <" + address + ">";
}

std::string MessageIdDomain(const std::string& from_address) {
  const auto at = from_address.rfind('@');
  // Covers an address without an at sign and one that ends with it, which would leave the id with
  // an empty domain.
  if (at == std::string::npos || at + 1 == from_address.size()) return "sarovik.localhost";
  const std::string domain = from_address.substr(at + 1);
  for (char c : domain) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-';
    // One character outside the plain set, such as a space or ">", rejects the whole domain, since
    // it could break the angle-bracket form of the id.
    if (!plain) return "sarovik.localhost";
  }
  return domain;
}

}  // namespace

std::string MailDate(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  const long offset_minutes = local.tm_gmtoff / 60;
  // The sign is printed separately, so the hours and minutes must come from the magnitude: -210
  // minutes gives 3 and 30, written -0330.
  const long offset_abs = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                kDayNames[local.tm_wday], local.tm_mday, kMonthNames[local.tm_mon],
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                offset_minutes < 0 ? '-' : '+', offset_abs / 60, offset_abs % 60);
  return buf;
}

std::string NewMessageId(const std::string& from_address, std::time_t when) {
  std::random_device device;
  // Two draws fill the upper and lower 32 bits of the seed, and the time is mixed in on top.
  std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device() ^
                         static_cast<std::uint64_t>(when));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%016llx.%lld", static_cast<unsigned long long>(random()),
                static_cast<long long>(when));
  return "<" + std::string(buf) + "@" + MessageIdDomain(from_address) + ">";
}

std::string MimeMessage(const MailParts& parts, const std::string& date,
                        const std::string& message_id) {
  std::string to;
  if (parts.recipients.size() == 1) {
    to = Mailbox(parts.recipient_name, parts.recipients.front());
  } else {
    // With several recipients the name is not used. Each address after the first starts a new line
    // with a space, which makes it a continuation of the To header.
    for (const auto& address : parts.recipients) to += (to.empty() ? "" : ",\r\n ") + address;
  }
  std::string m;
  m += "Date: " + date + "\r\n";
  m += "Message-ID: " + message_id + "\r\n";
  m += "From: " + Mailbox(parts.from_name, parts.from_address) + "\r\n";
  m += "To: " + to + "\r\n";
  m += "Subject: " + HeaderText(parts.subject) + "\r\n";
  m += "MIME-Version: 1.0\r\n";
  m += "Content-Type: text/plain; charset=windows-1252\r\n";
  m += "Content-Transfer-Encoding: base64\r\n";
  // The empty line ends the headers; whatever follows it is body.
  m += "\r\n";
  // MIME allows at most 76 characters in an encoded line.
  m += Base64Encode(parts.body, 76);
  return m;
}

}  // namespace sarovik
