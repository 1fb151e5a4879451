// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string_view>

#include "text/cp1252.h"
#include "unicode/kruti_tables.h"

// Prints what every glyph code of Kruti Dev 010 reads as, for the font generator: one line a
// code, "CODE CHARACTER KIND TEXT", the code and its Windows-1252 character in hexadecimal,
// the kind by name and the text as hexadecimal UTF-8 bytes (glyph codes for a composite;
// "-" when empty). The generator draws each code from this, so that the font and the reading
// of a document cannot disagree.
namespace {

using sarovik::kruti::Glyph;

const char* KindName(Glyph kind) {
  switch (kind) {
    case Glyph::kPass:
      return "pass";
    case Glyph::kText:
      return "text";
    case Glyph::kVowel:
      return "vowel";
    case Glyph::kConsonant:
      return "consonant";
    case Glyph::kConsonantSign:
      return "consonant_sign";
    case Glyph::kHalf:
      return "half";
    case Glyph::kPreSign:
      return "pre_sign";
    case Glyph::kPreSignReph:
      return "pre_sign_reph";
    case Glyph::kPreSignRephAnusvara:
      return "pre_sign_reph_anusvara";
    case Glyph::kPreSignAnusvara:
      return "pre_sign_anusvara";
    case Glyph::kSign:
      return "sign";
    case Glyph::kMark:
      return "mark";
    case Glyph::kVisarga:
      return "visarga";
    case Glyph::kStroke:
      return "stroke";
    case Glyph::kReph:
      return "reph";
    case Glyph::kNukta:
      return "nukta";
    case Glyph::kHalant:
      return "halant";
    case Glyph::kBelow:
      return "below";
    case Glyph::kComposite:
      return "composite";
  }
  return "unknown";
}

void PrintHex(std::string_view text) {
  if (text.empty()) std::fputs("-", stdout);
  for (const char c : text) std::printf("%02X", static_cast<unsigned char>(c));
}

}  // namespace

int main() {
  for (int code = 0; code < 256; ++code) {
    Glyph kind = Glyph::kPass;
    std::string_view text;
    for (const sarovik::kruti::GlyphReading& reading : sarovik::kruti::kGlyphReadings) {
      if (reading.code == code) {
        kind = reading.kind;
        text = reading.text;
      }
    }
    std::printf("%02X %04X %s ", code,
                static_cast<unsigned>(sarovik::GlyphToUnicode(static_cast<unsigned char>(code))),
                KindName(kind));
    PrintHex(text);
    std::putchar('\n');
  }
  return 0;
}
