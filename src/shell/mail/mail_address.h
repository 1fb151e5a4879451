// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sarovik {

// The addresses of one entry: split at every delimiter, spaces and tabs around each trimmed,
// empty pieces dropped. An empty delimiter leaves the entry whole.
std::vector<std::string> SplitAddresses(const std::string& entry, const std::string& delimiter);

// True when the text holds a control character (C0, DEL or C1, the latter as UTF-8) or a Unicode
// line or paragraph separator, any of which would end the SMTP command or header line it is
// written into, or make a reader see two lines.
bool HasControlCharacter(std::string_view text);

// Why the text is not exactly one plain mail address, local-part@domain in ASCII; empty when it
// is. Spaces, commas and the other separators that would let one entry carry a second address are
// refused, and so is any letter outside ASCII: such an address needs a server speaking SMTPUTF8,
// which the mail component does not ask for.
std::string AddressProblem(std::string_view address);

// The text as a message may quote it: in double quotes, at most 80 characters, every byte that
// is not printable ASCII written as \xNN.
std::string QuoteForMessage(std::string_view text);

}  // namespace sarovik
