#include "pdf/pdf_syntax.h"

#include "unicode/utf8.h"

namespace sarovik {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

}  // namespace

void AppendHex16(std::string& out, std::uint32_t unit) {
  out.push_back(kHex[(unit >> 12) & 15]);
  out.push_back(kHex[(unit >> 8) & 15]);
  out.push_back(kHex[(unit >> 4) & 15]);
  out.push_back(kHex[unit & 15]);
}

void AppendNameToken(std::string& out, std::string_view name) {
  constexpr std::string_view kEscaped = "#()<>[]{}/%";
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 33 || code > 126 || kEscaped.find(c) != std::string_view::npos) {
      out.push_back('#');
      out.push_back(kHex[code >> 4]);
      out.push_back(kHex[code & 15]);
    } else {
      out.push_back(c);
    }
  }
}

void AppendUtf16HexString(std::string& out, std::string_view utf8) {
  out.append("<FEFF");
  for (std::size_t at = 0; at < utf8.size();) {
    const utf8::Decoded d = utf8::Decode(utf8, at);
    at += d.length;
    if (d.cp < 0x10000) {
      AppendHex16(out, d.cp);
    } else {
      const std::uint32_t v = d.cp - 0x10000;
      AppendHex16(out, 0xD800 + (v >> 10));
      AppendHex16(out, 0xDC00 + (v & 0x3FF));
    }
  }
  out.push_back('>');
}

}  // namespace sarovik
