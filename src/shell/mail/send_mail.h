// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/settings.h"
#include "engine/text_box.h"
#include "shell/mail/mail_component.h"

namespace sarovik {

inline constexpr const char* kMailSubject = "Mail via Sarovik: Devnagari Text Editor";
inline constexpr const char* kMailInputTitle = "Sarovik Email";

// The body of every mail: an explanation for readers without the program, a heading, a rule,
// then the document's glyph codes unchanged.
std::string MailBody(const std::string& text, const Settings& settings);

// "Send Mail": asks for the sender's and the recipient's addresses and sends the document
// through the mail component.
void mnuSendMail_Click(TextBox& txtMain, Dialogs& dialogs, Desktop& desktop, MailComponent& mail,
                       const Settings& settings);

}  // namespace sarovik
