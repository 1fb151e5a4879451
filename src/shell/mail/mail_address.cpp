// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mail/mail_address.h"

#include <cstdio>

namespace sarovik {

namespace {

// Checks text typed as mail addresses and makes refused text fit to show. SplitAddresses cuts an
// entry into trimmed pieces; AddressProblem takes one address, first refuses what may stand
// nowhere in it, then hands the two sides of its last @ to LocalPartProblem and DomainProblem. A
// problem comes back as a phrase that continues a sentence begun with the quoted address, and an
// empty string means that none was found. Nothing is kept between calls.
constexpr std::size_t kQuotedCharacters = 80;

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // A character other than a blank was found above, so the search from the end finds one too and
  // the length is at least 1.
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The characters of a dot-atom local part besides letters, digits and the dot.
bool IsAtomSpecial(char c) {
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

std::string Named(char c) {
  switch (c) {
    case ' ':
      return "a space";
    case '\t':
      return "a tab";
    case ',':
      return "a comma";
    case ';':
      return "a semicolon";
    default:
      return std::string("the character '") + c + "'";
  }
}

std::string LocalPartProblem(std::string_view local) {
  if (local.empty()) return "has nothing before the @";
  if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
    return "has a dot at the start, at the end or twice in a row before the @";
  // A double quote is in none of the accepted sets, so the quoted form of a local part is refused
  // as well.
  for (char c : local)
    if (!IsAlnum(c) && c != '.' && !IsAtomSpecial(c)) return "holds " + Named(c);
  return {};
}

std::string DomainProblem(std::string_view domain) {
  if (domain.empty()) return "has nothing after the @";
  if (domain.front() == '[') {
    // The minimum of three characters means that at least one stands between the brackets.
    if (domain.size() < 3 || domain.back() != ']') return "has an unclosed [ after the @";
    for (char c : domain.substr(1, domain.size() - 2))
      if (!IsAlnum(c) && c != '.' && c != ':') return "holds " + Named(c) + " after the @";
    return {};
  }
  std::size_t start = 0;
  // The test is <= so that a trailing dot is noticed: for "a." the second round starts at 2, equal
  // to the size, and finds an empty label. For "a" start becomes 2, past the size of 1, and the
  // loop ends.
  while (start <= domain.size()) {
    std::size_t end = domain.find('.', start);
    if (end == std::string_view::npos) end = domain.size();
    const std::string_view label = domain.substr(start, end - start);
    if (label.empty() || label.front() == '-' || label.back() == '-')
      return "has an empty name or a name that starts or ends with a hyphen after the @";
    for (char c : label)
      if (!IsAlnum(c) && c != '-') return "holds " + Named(c) + " after the @";
    start = end + 1;
  }
  return {};
}

}  // namespace

std::vector<std::string> SplitAddresses(const std::string& entry, const std::string& delimiter) {
  std::vector<std::string> out;
  const auto keep = [&out](const std::string& piece) {
    std::string trimmed = Trim(piece);
    if (!trimmed.empty()) out.push_back(std::move(trimmed));
  };
  // An empty delimiter would be found at every position without moving from forward, so the loop
  // below would never end.
  if (delimiter.empty()) {
    keep(entry);
    return out;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = entry.find(delimiter, from)) != std::string::npos;
       from = at + delimiter.size())
    keep(entry.substr(from, at - from));
  // The rest after the last delimiter: "a; b;" gives "a", "b" and an empty tail, which keep drops.
  keep(entry.substr(from));
  return out;
}

bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed; without the cast the bytes of UTF-8 letters could be negative and
    // pass for control characters.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c == 127) return true;
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // C1 controls are the byte C2 followed by 80 to 9F, so U+0085 is C2 85. At the end of the text
    // next is 0, which matches nothing.
    if (c == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
    // U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR.
    if (c == 0xE2 && next == 0x80 && i + 2 < text.size()) {
      const auto third = static_cast<unsigned char>(text[i + 2]);
      if (third == 0xA8 || third == 0xA9) return true;
    }
  }
  return false;
}

std::string AddressProblem(std::string_view address) {
  if (address.empty()) return "is empty";
  // Comes before the tests that name a character, so a tab is reported here and Named receives
  // printable ASCII only.
  if (HasControlCharacter(address)) return "holds a control character or a line break";
  for (char c : address)
    if (static_cast<unsigned char>(c) >= 0x80) return "holds letters outside ASCII";
  // What would separate a second address, or a name, from the first.
  for (char c : address)
    if (std::string_view(" \t,;<>").find(c) != std::string_view::npos) return "holds " + Named(c);
  // Splitting at the last @ leaves an earlier one in the local part, where it is refused: "a@b@c"
  // is checked as "a@b" and "c".
  const auto at = address.rfind('@');
  if (at == std::string_view::npos) return "has no @";
  if (std::string why = LocalPartProblem(address.substr(0, at)); !why.empty()) return why;
  return DomainProblem(address.substr(at + 1));
}

std::string QuoteForMessage(std::string_view text) {
  std::string out = "\"";
  // The limit counts bytes of the input; an escaped byte takes four characters in the result, a
  // line feed becoming \x0A.
  for (std::size_t i = 0; i < text.size() && i < kQuotedCharacters; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127) {
      out.push_back(static_cast<char>(c));
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  out += text.size() > kQuotedCharacters ? "\"..." : "\"";
  return out;
}

}  // namespace sarovik
