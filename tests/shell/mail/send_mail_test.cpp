// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mail/send_mail.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text_box_model.h"
#include "shell/mail/mail_address.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::RecordingDesktop;
using testing::ScriptedDialogs;

// A mail component that records every member call, in order, and fails its send on demand.
class RecordingMail : public MailComponent {
 public:
  std::vector<std::string> calls;
  std::optional<MailError> failure;
  int sends = 0;
  std::string password_at_send;

  void SetSMTPHostValidation(int v) override { Log("SMTPHostValidation", std::to_string(v)); }
  void SetEmailAddressValidation(int v) override {
    Log("EmailAddressValidation", std::to_string(v));
  }
  void SetDelimiter(const std::string& v) override { Log("Delimiter", v); }
  void SetSMTPHost(const std::string& v) override { Log("SMTPHost", v); }
  void SetFrom(const std::string& v) override { Log("From", v); }
  void SetFromDisplayName(const std::string& v) override { Log("FromDisplayName", v); }
  void SetRecipient(const std::string& v) override { Log("Recipient", v); }
  void SetRecipientDisplayName(const std::string& v) override { Log("RecipientDisplayName", v); }
  void SetSubject(const std::string& v) override { Log("Subject", v); }
  void SetMessage(const std::string& v) override { Log("Message", v); }
  void SetSMTPPort(int v) override { Log("SMTPPort", std::to_string(v)); }
  void SetTlsMode(const std::string& v) override { Log("TlsMode", v); }
  void SetUserName(const std::string& v) override { Log("UserName", v); }
  void SetPassword(const std::string& v) override {
    password_at_send = v;
    calls.push_back(v.empty() ? "Password=" : "Password=(set)");
  }
  void Send() override {
    calls.push_back("Send");
    ++sends;
    if (failure) throw *failure;
  }
  void CancelSend() override { calls.push_back("CancelSend"); }

 private:
  void Log(const char* member, const std::string& v) { calls.push_back(member + ("=" + v)); }
};

const std::string kExplanation =
    "This mail is in Devnagari script. You can read it by copying and pasting the message body "
    "in 'Sarovik' Devnagari Word Processor. If you don't have the software, you can copy the "
    "message and paste it on the page at https://reader.example/\r\nHere goes the message:\r\n"
    "-----------------------\r\n";

struct SendMailTest : ::testing::Test {
  TextBoxModel box;
  ScriptedDialogs dialogs;
  RecordingDesktop desktop;
  RecordingMail mail;
  Settings settings;

  SendMailTest() {
    settings.MailServerHost = "smtp.example";
    settings.ReaderPageAddress = "https://reader.example/";
  }
  void Run() { mnuSendMail_Click(box, dialogs, desktop, mail, settings); }
};

TEST_F(SendMailTest, FillsTheComponentInOrderAndSends) {
  box.SetText("ab\r\ncd");
  dialogs.inputs = {"me@example.org", "you@example.org;other@example.org"};
  Run();

  const std::vector<std::string> expected = {
      "SMTPHostValidation=0",
      "EmailAddressValidation=1",
      "Delimiter=;",
      "SMTPHost=smtp.example",
      "SMTPPort=25",
      "TlsMode=starttls",
      "UserName=",
      "From=me@example.org",
      "FromDisplayName=me@example.org",
      "Recipient=you@example.org;other@example.org",
      "RecipientDisplayName=you@example.org;other@example.org",
      "Subject=Mail via Sarovik: Devnagari Text Editor",
      "Message=" + kExplanation + "ab\r\ncd",
      "Password=",
      "Send",
  };
  EXPECT_EQ(mail.calls, expected);
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Email address of the sender (yours)");
  EXPECT_EQ(dialogs.shown[1].prompt, "Email address of the recipient");
  for (int i : {0, 1}) {
    EXPECT_EQ(dialogs.shown[i].kind, "input");
    EXPECT_EQ(dialogs.shown[i].title, "Sarovik Email");
    EXPECT_FALSE(dialogs.shown[i].masked);
  }
  EXPECT_EQ(dialogs.shown[2].prompt, "Congratulations! Mail is sent");
  EXPECT_EQ(dialogs.shown[2].title, kAppTitle);
  EXPECT_EQ(dialogs.shown[2].icon, MsgIcon::None);
  // Hourglass for the whole command, default pointer before the closing message.
  EXPECT_EQ(desktop.pointers, (std::vector<int>{kPointerHourglass, kPointerDefault}));
}

TEST_F(SendMailTest, EmptyDocumentEndsWithTheRule) {
  dialogs.inputs = {"a@b", "c@d"};
  Run();
  EXPECT_EQ(mail.calls.at(12), "Message=" + kExplanation);
}

TEST_F(SendMailTest, EmptyOrCancelledAnswerSendsNothing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "you@x"}, {"me@x", ""}, {"", ""}};
  for (const auto& [sender, recipient] : cases) {
    SCOPED_TRACE(sender + "|" + recipient);
    ScriptedDialogs d;
    RecordingDesktop desk;
    RecordingMail m;
    d.inputs = {sender, recipient};
    mnuSendMail_Click(box, d, desk, m, settings);
    EXPECT_EQ(m.sends, 0);
    // The second box comes even after the first was cancelled.
    EXPECT_EQ(d.shown.size(), 3u);
    EXPECT_EQ(d.Messages(),
              std::vector<std::string>{"Sorry! You did not specify a necessary value"});
    EXPECT_EQ(desk.Pointer(), kPointerDefault);
  }
}

TEST_F(SendMailTest, AddressWithControlCharacterIsRefusedBeforeSending) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"me@x\r\nRCPT TO:<victim@y>", "you@x", "sender"},
      {"me@x", "you@x\nDATA", "recipient"},
      {"me@x", "you\t@x", "recipient"},
      {"me\x7f@x", "you@x", "sender"},
      {"me@x", "you@x\xC2\x85", "recipient"},  // NEL, a C1 control, in UTF-8
  };
  for (const auto& [sender, recipient, who] : cases) {
    SCOPED_TRACE(who);
    ScriptedDialogs d;
    RecordingDesktop desk;
    RecordingMail m;
    d.inputs = {sender, recipient};
    mnuSendMail_Click(box, d, desk, m, settings);
    EXPECT_EQ(m.sends, 0);
    ASSERT_EQ(d.Messages().size(), 1u);
    EXPECT_EQ(
        d.Messages()[0].rfind("Sorry! The email address of the " + who + " is not valid: ", 0), 0u)
        << d.Messages()[0];
    EXPECT_EQ(desk.Pointer(), kPointerDefault);
  }
  EXPECT_FALSE(HasControlCharacter("Ram <ram@example.org>, \xE0\xA4\xB0@x"));
}

// One address a box: whatever would let an entry carry a second address, or a reader see a
// second line, is refused with the address and the reason; the recipient box may list several.
TEST_F(SendMailTest, EachBoxHoldsPlainAddressesAndTheMessageNamesTheWrongOne) {
  struct Case {
    std::string sender, recipient, message;
  };
  const std::vector<Case> cases = {
      {"ram@a.example, evil@x.example", "sita@y.example",
       "sender is not valid: \"ram@a.example, evil@x.example\" holds a comma"},
      {"ram@a.example evil@x.example", "sita@y.example",
       "sender is not valid: \"ram@a.example evil@x.example\" holds a space"},
      {"ram@a.example;evil@x.example", "sita@y.example",
       "sender is not valid: \"ram@a.example;evil@x.example\" holds a semicolon"},
      {"ram@a.example\xE2\x80\xA8"
       "Bcc: evil@x.example",
       "sita@y.example",
       "sender is not valid: \"ram@a.example\\xE2\\x80\\xA8Bcc: evil@x.example\" holds a control "
       "character or a line break"},
      {"\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE@a.example", "sita@y.example",
       "sender is not valid: \"\\xE0\\xA4\\xB0\\xE0\\xA4\\xBE\\xE0\\xA4\\xAE@a.example\" holds "
       "letters outside ASCII"},
      {"ram@a.example", "sita@y.example; evil", "recipient is not valid: \"evil\" has no @"},
      {"ram@a.example", "sita@y.example, evil@x.example",
       "recipient is not valid: \"sita@y.example, evil@x.example\" holds a comma"},
      {"ram@a.example", " ; ", "recipient is not valid: \" ; \" is empty"},
      {"ram@a.example", "<evil@x.example>",
       "recipient is not valid: \"<evil@x.example>\" holds "
       "the character '<'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sender + " | " + c.recipient);
    ScriptedDialogs d;
    RecordingDesktop desk;
    RecordingMail m;
    d.inputs = {c.sender, c.recipient};
    mnuSendMail_Click(box, d, desk, m, settings);
    EXPECT_EQ(m.sends, 0);
    EXPECT_EQ(d.Messages(),
              std::vector<std::string>{"Sorry! The email address of the " + c.message});
  }

  dialogs.inputs = {"ram.k+news@mail-1.a.example", " sita@y.example ;ravan@[127.0.0.1]"};
  Run();
  EXPECT_EQ(mail.sends, 1);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Congratulations! Mail is sent"});
}

TEST_F(SendMailTest, EachServerFailureNamesItsReason) {
  struct Case {
    MailFailure failure;
    std::string message;
  };
  const std::vector<Case> cases = {
      {MailFailure::Unreachable, "the mail server smtp.example could not be reached"},
      {MailFailure::TimedOut, "the mail server smtp.example did not answer in time"},
      {MailFailure::Tls, "no secure connection to the mail server smtp.example could be made"},
      {MailFailure::LoginDenied,
       "the mail server smtp.example did not accept the user name and password"},
      {MailFailure::Refused, "the mail server smtp.example refused the mail"},
      {MailFailure::BadAddress, "an address is not valid"},
      {MailFailure::Other, "the mail could not be handed to the mail server smtp.example"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ScriptedDialogs d;
    RecordingDesktop desk;
    mail.failure = MailError(c.failure, "detail 42");
    d.inputs = {"me@x", "you@x"};
    mnuSendMail_Click(box, d, desk, mail, settings);
    EXPECT_EQ(d.Messages(), std::vector<std::string>{"Sorry! The mail was not sent: " + c.message +
                                                     " (detail 42)"});
    EXPECT_EQ(desk.pointers, (std::vector<int>{kPointerHourglass, kPointerDefault}));
  }
  // The same component sends the next mail once the server is back.
  mail.failure.reset();
  dialogs.inputs = {"me@x", "you@x"};
  Run();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Congratulations! Mail is sent"});
}

TEST_F(SendMailTest, WithAUserThePasswordIsAskedMaskedAndOnlyGivenToTheComponent) {
  settings.MailUser = "ram";
  dialogs.inputs = {"me@x", "you@x", "s3cret"};
  Run();
  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[2].kind, "input");
  EXPECT_TRUE(dialogs.shown[2].masked);
  EXPECT_EQ(dialogs.shown[2].title, "Sarovik Email");
  EXPECT_EQ(dialogs.shown[2].prompt, "Password of ram on the mail server smtp.example");
  EXPECT_EQ(mail.password_at_send, "s3cret");
  EXPECT_EQ(mail.calls.at(6), "UserName=ram");
  for (const auto& s : dialogs.shown) EXPECT_EQ(s.prompt.find("s3cret"), std::string::npos);

  ScriptedDialogs cancelled;
  RecordingMail other;
  cancelled.inputs = {"me@x", "you@x", ""};
  mnuSendMail_Click(box, cancelled, desktop, other, settings);
  EXPECT_EQ(other.sends, 0);
  EXPECT_EQ(cancelled.Messages(),
            std::vector<std::string>{"Sorry! You did not specify a necessary value"});
}

}  // namespace
}  // namespace sarovik
