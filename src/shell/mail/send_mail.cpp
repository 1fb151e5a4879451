// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mail/send_mail.h"

#include <exception>
#include <vector>

#include "shell/mail/mail_address.h"

namespace sarovik {

namespace {

// Turns the document into a mail and sends it through the mail component. The command fills in the
// server settings, asks for both addresses and checks them before the recipient, subject and body
// are set, then asks for a password if a user name is configured, and calls Send. The component
// keeps its values from one send to the next, so each run sets them again. Refused input and
// exceptions end in one failure path, which shows a message and restores the pointer.
constexpr const char* kCrLf = "\r\n";
constexpr const char* kNotSpecified = "Sorry! You did not specify a necessary value";

// Overwrites a secret before its memory is given back; the volatile access keeps the compiler
// from dropping stores to an object that dies right after.
void Wipe(std::string& secret) {
  volatile char* p = secret.data();
  // The overwriting must come before clear(), after which size() is 0 and the loop would touch
  // nothing.
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

std::string FailureMessage(MailFailure failure, const std::string& host,
                           const std::string& detail) {
  std::string reason;
  // There is no default branch, so a compiler can warn when a new MailFailure value has no reason
  // here.
  switch (failure) {
    case MailFailure::BadAddress:
      reason = "an address is not valid";
      break;
    case MailFailure::Unreachable:
      reason = "the mail server " + host + " could not be reached";
      break;
    case MailFailure::TimedOut:
      reason = "the mail server " + host + " did not answer in time";
      break;
    case MailFailure::Tls:
      reason = "no secure connection to the mail server " + host + " could be made";
      break;
    case MailFailure::LoginDenied:
      reason = "the mail server " + host + " did not accept the user name and password";
      break;
    case MailFailure::Refused:
      reason = "the mail server " + host + " refused the mail";
      break;
    case MailFailure::Cancelled:
      reason = "sending was cancelled";
      break;
    case MailFailure::Other:
      reason = "the mail could not be handed to the mail server " + host;
      break;
  }
  std::string message = "Sorry! The mail was not sent: " + reason;
  // The detail is added in brackets only when there is one; a cancelled send without detail reads
  // "Sorry! The mail was not sent: sending was cancelled".
  if (!detail.empty()) message += " (" + detail + ")";
  return message;
}

// The parameter why is a phrase from AddressProblem that follows the quoted address: for "a b" the
// message ends in "a b" holds a space.
std::string InvalidAddress(const char* whose, const std::string& address, const std::string& why) {
  return std::string("Sorry! The email address of the ") + whose +
         " is not valid: " + QuoteForMessage(address) + " " + why;
}

}  // namespace

std::string MailBody(const std::string& text, const Settings& settings) {
  // The document's text comes last with nothing after it, so a reader can copy from below the rule
  // to the end.
  return "This mail is in Devnagari script. You can read it by copying and pasting the message "
         "body in 'Sarovik' Devnagari Word Processor. If you don't have the software, you can "
         "copy the message and paste it on the page at " +
         settings.ReaderPageAddress + kCrLf + "Here goes the message:" + kCrLf +
         "-----------------------" + kCrLf + text;
}

void mnuSendMail_Click(TextBox& txtMain, Dialogs& dialogs, Desktop& desktop, MailComponent& mail,
                       const Settings& settings) {
  desktop.SetAppPointer(kPointerHourglass);
  // Any failure below ends here: the user is told why, and the pointer is given back.
  const auto fail = [&](const std::string& message) {
    dialogs.Message(message);
    desktop.SetAppPointer(kPointerDefault);
  };
  try {
    // The body is built before the first input box, from the text as it stands when the command
    // starts.
    const std::string body = MailBody(txtMain.Text(), settings);
    mail.SetSMTPHostValidation(0);
    mail.SetEmailAddressValidation(1);
    // Must stay the same as the delimiter given to SplitAddresses below; otherwise the addresses
    // checked would not be the ones the component separates.
    mail.SetDelimiter(";");
    mail.SetSMTPHost(settings.MailServerHost);
    mail.SetSMTPPort(settings.MailServerPort);
    mail.SetTlsMode(settings.MailTls);
    mail.SetUserName(settings.MailUser);

    const std::string sender =
        dialogs.InputBox("Email address of the sender (yours)", kMailInputTitle, "");
    mail.SetFrom(sender);
    mail.SetFromDisplayName(sender);
    const std::string recipient =
        dialogs.InputBox("Email address of the recipient", kMailInputTitle, "");
    // Both boxes have been shown by now, so an empty sender is reported only after the recipient
    // was asked for.
    if (sender.empty() || recipient.empty()) return fail(kNotSpecified);
    // One address a box (the recipient's may hold several, separated by the delimiter): a line
    // break, a comma or a space would otherwise let one entry carry addresses of its own.
    if (std::string why = AddressProblem(sender); !why.empty())
      return fail(InvalidAddress("sender", sender, why));
    const std::vector<std::string> recipients = SplitAddresses(recipient, ";");
    // An entry such as "; ;" is not empty but leaves no address after splitting, and the loop
    // below would have nothing to refuse.
    if (recipients.empty()) return fail(InvalidAddress("recipient", recipient, "is empty"));
    for (const std::string& one : recipients)
      if (std::string why = AddressProblem(one); !why.empty())
        return fail(InvalidAddress("recipient", one, why));

    // The component gets the entry as typed, delimiters included; the split pieces served for
    // checking only.
    mail.SetRecipient(recipient);
    mail.SetRecipientDisplayName(recipient);
    mail.SetSubject(kMailSubject);
    mail.SetMessage(body);

    // The password lives only for this one send: asked now, handed over, wiped.
    std::string password;
    if (!settings.MailUser.empty()) {
      password = dialogs.InputBox(
          "Password of " + settings.MailUser + " on the mail server " + settings.MailServerHost,
          kMailInputTitle, "", true);
      if (password.empty()) return fail(kNotSpecified);
    }
    // Also runs without a user name, when the password is still empty.
    mail.SetPassword(password);
    // Wiped before Send, so this copy does not stay in memory while the transfer runs.
    Wipe(password);
    mail.Send();
  } catch (const MailError& e) {
    // MailError is itself a std::exception, so its handler must stand first; after the general
    // one, its failure kind would be lost and reported as Other.
    return fail(FailureMessage(e.failure(), settings.MailServerHost, e.what()));
  } catch (const std::exception& e) {
    return fail(FailureMessage(MailFailure::Other, settings.MailServerHost, e.what()));
  }
  // On the other paths fail has restored the pointer already; this does it for a successful send.
  desktop.SetAppPointer(kPointerDefault);
  dialogs.Message("Congratulations! Mail is sent");
}

}  // namespace sarovik
