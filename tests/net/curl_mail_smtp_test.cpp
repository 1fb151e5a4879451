// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/curl_mail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/text_box_model.h"
#include "net/smtp_server.h"
#include "shell/mail/send_mail.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::Base64Decode;
using testing::LoopbackSocket;
using testing::RecordingDesktop;
using testing::ScriptedDialogs;
using testing::SmtpServer;

const std::string kPrefix =
    "This mail is in Devnagari script. You can read it by copying and pasting the message body "
    "in 'Sarovik' Devnagari Word Processor. If you don't have the software, you can copy the "
    "message and paste it on the page at https://reader.example/\r\nHere goes the message:\r\n"
    "-----------------------\r\n";

// Short time-outs, so a silent server costs the suite seconds, not a minute.
constexpr CurlMailTimeouts kQuick{2, 4, 1, 2};

struct Outcome {
  std::vector<std::string> messages;
  int pointer;
};

// Runs the real command with scripted input boxes against a server on 127.0.0.1.
Outcome SendThroughCommand(CurlMail& mail, int port, const std::string& text,
                           const std::string& sender, const std::string& recipient,
                           const std::string& tls = "none") {
  TextBoxModel box(text);
  ScriptedDialogs dialogs;
  RecordingDesktop desktop;
  Settings settings;
  settings.MailServerHost = "127.0.0.1";
  settings.MailServerPort = port;
  settings.MailTls = tls;
  settings.ReaderPageAddress = "https://reader.example/";
  // The order matters: the sender is the first answer and the recipient the second.
  dialogs.inputs = {sender, recipient};
  mnuSendMail_Click(box, dialogs, desktop, mail, settings);
  return {dialogs.Messages(), desktop.Pointer()};
}

// Gives the 255 codes from 1 to 255, leaving out 0. The counter is an int because a char could not
// hold the end value on every platform.
std::string AllCodes() {
  std::string s;
  for (int c = 1; c <= 255; ++c) s += static_cast<char>(c);
  return s;
}

TEST(CurlMailSmtp, DeliversTheDocumentBytesExactly) {
  SmtpServer server;
  CurlMail mail;
  struct Case {
    const char* name;
    std::string text;
  };
  // The dot lines matter because a line with a single dot ends the message in SMTP, so a body sent
  // without care would be cut off there.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"two lines", "ab\r\ncd"},
      {"every code", AllCodes()},
      {"dot lines", ".\r\n.. k\r\n.\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The server keeps its messages over all cases, so each case is checked by the growth of the
    // list.
    const std::size_t before = server.Messages().size();
    const Outcome out = SendThroughCommand(mail, server.port(), c.text, "ram@sender.example",
                                           "sita@recipient.example");
    EXPECT_EQ(out.messages, std::vector<std::string>{"Congratulations! Mail is sent"});
    EXPECT_EQ(out.pointer, kPointerDefault);
    ASSERT_EQ(server.Messages().size(), before + 1);
  }

  for (const auto& m : server.Messages()) {
    // The text holds codes above 127, but base64 turns them into plain ASCII, so no stored byte
    // may have its high bit set.
    for (char ch : m.raw) ASSERT_LT(static_cast<unsigned char>(ch), 128u) << "8-bit byte stored";
    EXPECT_EQ(m.headers.at("From"), "ram@sender.example");
    EXPECT_EQ(m.headers.at("To"), "sita@recipient.example");
    EXPECT_EQ(m.headers.at("Subject"), "Mail via Sarovik: Devnagari Text Editor");
    EXPECT_EQ(m.headers.at("MIME-Version"), "1.0");
    EXPECT_EQ(m.headers.at("Content-Type"), "text/plain; charset=windows-1252");
    EXPECT_EQ(m.headers.at("Content-Transfer-Encoding"), "base64");
    EXPECT_EQ(m.headers.at("X-MailFrom"), "ram@sender.example");
    EXPECT_EQ(m.headers.at("X-RcptTo"), "sita@recipient.example");
    // Only the form of the date is checked, as its value changes with each run.
    EXPECT_TRUE(std::regex_match(
        m.headers.at("Date"),
        std::regex(
            R"((Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d [+-]\d{4})")))
        << m.headers.at("Date");
    EXPECT_TRUE(std::regex_match(m.headers.at("Message-ID"),
                                 std::regex(R"(<[0-9a-f]{16}\.\d+@sender\.example>)")));
  }
  std::vector<std::string> bodies;
  for (const auto& m : server.Messages()) bodies.push_back(Base64Decode(m.body));
  // Both lists are sorted, so the comparison does not depend on the order in which the server
  // returns its messages.
  std::sort(bodies.begin(), bodies.end());
  std::vector<std::string> expected;
  // The introduction stands before the text in each case, so even the empty document gives a body
  // equal to kPrefix.
  for (const auto& c : cases) expected.push_back(kPrefix + c.text);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(bodies, expected);
}

TEST(CurlMailSmtp, SeparatorSendsToEveryRecipient) {
  SmtpServer server;
  CurlMail mail;
  const Outcome out = SendThroughCommand(mail, server.port(), "k", "ram@sender.example",
                                         "sita@a.example; lakshman@b.example");
  EXPECT_EQ(out.messages, std::vector<std::string>{"Congratulations! Mail is sent"});
  const auto messages = server.Messages();
  // Two recipients still make one message. The semicolon typed by the user becomes a comma and a
  // space in the header.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].headers.at("X-RcptTo"), "sita@a.example, lakshman@b.example");
  EXPECT_EQ(messages[0].headers.at("To"), "sita@a.example, lakshman@b.example");
}

TEST(CurlMailSmtp, StartTlsDemandedFromAPlainServerFailsInsteadOfFallingBack) {
  SmtpServer server;
  CurlMail mail(kQuick);
  const Outcome out = SendThroughCommand(mail, server.port(), "secret", "ram@x.example",
                                         "sita@y.example", "starttls");
  ASSERT_EQ(out.messages.size(), 1u);
  // rfind with position 0 can match only at the start, so a result of 0 means the message begins
  // with this text.
  EXPECT_EQ(out.messages[0].rfind("Sorry! The mail was not sent: no secure connection to the "
                                  "mail server 127.0.0.1 could be made (",
                                  0),
            0u)
      << out.messages[0];
  EXPECT_EQ(out.pointer, kPointerDefault);
  // An empty list shows that the text did not go out unencrypted after the secure connection
  // failed.
  EXPECT_TRUE(server.Messages().empty());
}

TEST(CurlMailSmtp, AddressWithLineBreakNeverReachesTheServer) {
  SmtpServer server;
  CurlMail mail;
  // Put unchanged into the SMTP dialogue, this recipient would end its own command and add a
  // second RCPT TO line for another address.
  const Outcome out = SendThroughCommand(mail, server.port(), "k", "ram@x.example",
                                         "sita@y.example>\r\nRCPT TO:<ravan@z.example");
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].rfind("Sorry! The email address of the recipient is not valid: ", 0),
            0u)
      << out.messages[0];
  EXPECT_TRUE(server.Messages().empty());

  // The component refuses it too, when used without the command.
  mail.SetFrom("ram@x.example\r\nDATA");
  // The setters stand outside the try block, so the expected refusal has to come from Send.
  mail.SetRecipient("sita@y.example");
  mail.SetSMTPHost("127.0.0.1");
  mail.SetSMTPPort(server.port());
  mail.SetTlsMode("none");
  try {
    mail.Send();
    // Reached only if Send returns normally, which would mean the bad address was accepted.
    ADD_FAILURE() << "sent";
  } catch (const MailError& e) {
    EXPECT_EQ(e.failure(), MailFailure::BadAddress);
  }
  EXPECT_TRUE(server.Messages().empty());
}

// Each failing server gives its own message, and the same component then sends the next mail.
TEST(CurlMailSmtp, FailingServersGiveTheirMessageAndLeaveTheProgramUsable) {
  SmtpServer good;
  SmtpServer refusing("refusing_smtp.RefuseRecipients", false);
  // The system completes connections into the backlog, so connecting works but no greeting ever
  // comes. That is why this case expects a time-out and not an unreachable server.
  LoopbackSocket silent(true);
  // FreePort closes its socket before it returns, so a connection to this port is refused.
  const int down = testing::FreePort();
  CurlMail mail(kQuick);

  struct Case {
    const char* name;
    int port;
    std::string message_start;
  };
  const std::vector<Case> cases = {
      {"down", down,
       "Sorry! The mail was not sent: the mail server 127.0.0.1 could not be reached ("},
      {"refusing", refusing.port(),
       "Sorry! The mail was not sent: the mail server 127.0.0.1 refused the mail ("},
      {"silent", silent.port(),
       "Sorry! The mail was not sent: the mail server 127.0.0.1 did not answer in time ("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    const Outcome out = SendThroughCommand(mail, c.port, "k", "ram@x.example", "sita@y.example");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].rfind(c.message_start, 0), 0u) << out.messages[0];
    EXPECT_EQ(out.pointer, kPointerDefault);

    // The case name serves as the text of the follow-up mail, sent with the same component to the
    // working server.
    const Outcome next =
        SendThroughCommand(mail, good.port(), c.name, "ram@x.example", "sita@y.example");
    EXPECT_EQ(next.messages, std::vector<std::string>{"Congratulations! Mail is sent"});
  }
  // One follow-up mail per case, so 3 in all, and nothing from the failed sends.
  EXPECT_EQ(good.Messages().size(), cases.size());
}

// A server that takes the whole message and never answers its end: the wait is bounded by the
// total time, and the component sends the next mail.
TEST(CurlMailSmtp, AServerStallingAfterTheDataIsGivenUpWithinTheTotalTime) {
  SmtpServer stalling("stalling_smtp.StallAfterData", false);
  SmtpServer good;
  CurlMail mail(kQuick);
  const auto start = std::chrono::steady_clock::now();
  const Outcome out =
      SendThroughCommand(mail, stalling.port(), "k", "ram@x.example", "sita@y.example");
  // The bound follows the setting, with 3 seconds added for the work around the send.
  EXPECT_LT(std::chrono::steady_clock::now() - start,
            std::chrono::seconds(kQuick.total_seconds + 3));
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(
      out.messages[0].rfind(
          "Sorry! The mail was not sent: the mail server 127.0.0.1 did not answer in time", 0),
      0u)
      << out.messages[0];
  EXPECT_EQ(SendThroughCommand(mail, good.port(), "k", "ram@x.example", "sita@y.example").messages,
            std::vector<std::string>{"Congratulations! Mail is sent"});
}

// Cancelled from another thread, a send that waits on a silent or stalling server ends at once,
// with the default time limits of a minute and more.
TEST(CurlMailSmtp, CancelEndsASendThatWaitsOnTheServer) {
  SmtpServer stalling("stalling_smtp.StallAfterData", false);
  LoopbackSocket silent(true);
  for (int port : {stalling.port(), silent.port()}) {
    SCOPED_TRACE(port);
    // Built without kQuick, so a quick end below can come only from the cancel and not from a
    // short time limit.
    CurlMail mail;
    mail.SetSMTPHost("127.0.0.1");
    mail.SetSMTPPort(port);
    mail.SetTlsMode("none");
    mail.SetFrom("ram@x.example");
    mail.SetRecipient("sita@y.example");
    mail.SetMessage("k");
    // Send blocks, so it runs on its own thread. The lambda uses mail by reference, which holds
    // because sent is declared later and destroyed first, and its destructor waits for the task.
    auto sent = std::async(std::launch::async, [&mail] {
      try {
        mail.Send();
      } catch (const MailError& e) {
        return e.failure();
      }
      // A send that succeeds gives Other, so it cannot pass for a cancelled one in the last check.
      return MailFailure::Other;
    });
    // Still waiting after a second proves that the send is under way, otherwise the cancel would
    // have nothing to end.
    EXPECT_EQ(sent.wait_for(std::chrono::seconds(1)), std::future_status::timeout);
    mail.CancelSend();
    ASSERT_EQ(sent.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(sent.get(), MailFailure::Cancelled);
  }
}

}  // namespace
}  // namespace sarovik
