// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_syntax.h"

#include "unicode/utf8.h"

namespace sarovik {
// Writes names and text in the forms PDF syntax requires, appending to the caller's string. A name
// such as "Kruti Dev 020" becomes Kruti#20Dev#20020.
void AppendNameToken(std::string& out, std::string_view name) {
  constexpr std::string_view kEscaped = "#()<>[]{}/%";
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 33 || code > 126 || kEscaped.find(c) != std::string_view::npos) {
      out.push_back('#');
      out.push_back(kHexDigits[code >> 4]);
      out.push_back(kHexDigits[code & 15]);
    } else {
      out.push_back(c);
    }
  }
}

// ASCII, most of the text between the Devanagari, is taken a byte at a time without decoding.
void AppendUtf16HexString(std::string& out, std::string_view utf8) {
  // Four digits per input byte is the most needed, reached by ASCII; the other six characters are
  // the brackets and the byte order mark.
  out.reserve(out.size() + 4 * utf8.size() + 6);
  out.append("<FEFF");
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {
      const char unit[4] = {'0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
      out.append(unit, 4);
      ++at;
      continue;
    }
    const utf8::Decoded d = utf8::Decode(utf8, at);
    at += d.length;
    if (d.cp < 0x10000) {
      AppendHex16(out, d.cp);
    } else {
      // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves F600, which gives D83D and DE00.
      const std::uint32_t v = d.cp - 0x10000;
      AppendHex16(out, 0xD800 + (v >> 10));
      AppendHex16(out, 0xDC00 + (v & 0x3FF));
    }
  }
  out.push_back('>');
}

}  // namespace sarovik
