// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/mime_message.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "net/base64.h"

namespace sarovik {
namespace {

// Checks Base64 encoding, mail dates, message ids and whole messages against exact expected text.
// MimeMessage takes its date and id as arguments, so the message test passes fixed ones and
// compares the output byte for byte. The date test pins the time zone through TZ, and the id test
// matches a pattern because part of the id differs from call to call.
TEST(Base64, KnownVectorsAndLines) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [in, out] : vectors) EXPECT_EQ(Base64Encode(in), out) << out;

  // 100 bytes make 34 groups of four, so 136 characters, split into lines of 76 and 60. Both end
  // in a line break, which adds the 4.
  const std::string lines = Base64Encode(std::string(100, 'x'), 76);
  const auto first_break = lines.find("\r\n");
  EXPECT_EQ(first_break, 76u);
  EXPECT_EQ(lines.size(), 136u + 4u);
  EXPECT_EQ(lines.substr(lines.size() - 2), "\r\n");
  EXPECT_EQ(Base64Encode("", 76), "");
}

TEST(MailDate, IsRfc5322InLocalTimeWhateverTheLocale) {
  // The C library takes up a changed TZ only for certain after tzset, so each change here is
  // followed by it, the final unsetenv included.
  setenv("TZ", "Asia/Kolkata", 1);
  tzset();
  EXPECT_EQ(MailDate(0), "Thu, 01 Jan 1970 05:30:00 +0530");
  setenv("TZ", "America/St_Johns", 1);
  tzset();
  // The instant is 17:05:09 UTC, so a zone 3 hours 30 minutes behind shows 13:35:09; this covers a
  // negative offset that is not a whole hour.
  EXPECT_EQ(MailDate(1709571909), "Mon, 04 Mar 2024 13:35:09 -0330");
  unsetenv("TZ");
  tzset();
}

TEST(MessageId, UniqueAndWellFormed) {
  const std::string a = NewMessageId("ram@mail.example.org", 1000);
  const std::string b = NewMessageId("ram@mail.example.org", 1000);
  // Address and time are the same in both calls, so only the hexadecimal part can tell the ids
  // apart.
  EXPECT_NE(a, b);
  EXPECT_TRUE(std::regex_match(a, std::regex(R"(<[0-9a-f]{16}\.1000@mail\.example\.org>)"))) << a;
  // An address without an @ has no domain to take over, and the id falls back to
  // sarovik.localhost.
  EXPECT_TRUE(std::regex_match(NewMessageId("odd address", 1),
                               std::regex(R"(<[0-9a-f]{16}\.1@sarovik\.localhost>)")));
}

TEST(MimeMessage, HeadersThenBase64Body) {
  // The body is the six bytes 0D 0A 2E 0D 0A FF, which encode to DQouDQr/ without padding.
  MailParts parts{"me@x.org", "me@x.org", {"you@y.org"}, "you@y.org", "Hello", "\r\n.\r\n\xff"};
  const std::string m = MimeMessage(parts, "DATE", "<ID@x.org>");
  EXPECT_EQ(m,
            "Date: DATE\r\n"
            "Message-ID: <ID@x.org>\r\n"
            "From: me@x.org\r\n"
            "To: you@y.org\r\n"
            "Subject: Hello\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=windows-1252\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "\r\n"
            "DQouDQr/\r\n");

  parts.from_name = "Ram \"R\" Kumar";
  parts.recipients = {"a@y", "b@y"};
  parts.recipient_name = "a@y;b@y";
  parts.subject = "\xE0\xA4\xB0";
  const std::string n = MimeMessage(parts, "DATE", "<ID@x.org>");
  EXPECT_NE(n.find("From: \"Ram \\\"R\\\" Kumar\" <me@x.org>\r\n"), std::string::npos) << n;
  EXPECT_NE(n.find("To: a@y,\r\n b@y\r\n"), std::string::npos) << n;
  EXPECT_NE(n.find("Subject: =?UTF-8?B?4KSw?=\r\n"), std::string::npos) << n;
}

}  // namespace
}  // namespace sarovik
