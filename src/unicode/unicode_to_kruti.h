// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sarovik {

struct KrutiWriteCounts {
  // Characters with no glyph in the font, and bytes that are not UTF-8, each written as the
  // font's question mark.
  std::size_t no_glyph = 0;
  // ASCII characters with no glyph of their own (Latin letters, most symbols), kept as their
  // own codes, which the font draws as Devanagari glyphs.
  std::size_t kept_ascii = 0;
};

// Kruti Dev 010 glyph codes for Unicode Devanagari text (UTF-8, composed or not), in the
// order and with the glyphs that the keyboard engine produces when the same letters are
// typed in Inscript mode: ि and the reph placed around the whole cluster, half forms,
// conjunct glyphs, the subscript र. Line breaks stay as they are. The zero width joiners, the
// byte-order mark and the dotted circle carry no glyph and leave none (a ZWJ or ZWNJ after a
// final halant chooses the half form or the visible halant).
//
// No cluster reaches over a line break, so converting line by line, or any slice that starts
// at the beginning of a line, gives the same as converting the whole text.
std::string UnicodeToKruti(std::string_view utf8, KrutiWriteCounts* counts = nullptr);

}  // namespace sarovik
