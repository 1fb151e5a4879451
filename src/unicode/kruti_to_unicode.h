// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sarovik {

// The Unicode Devanagari (UTF-8, composed as NFC) that Kruti Dev 010 glyph codes show. The
// sign ि, drawn before its cluster, comes after it; the reph, drawn after the cluster and its
// vowel sign, comes before the whole cluster; composite glyphs are split, and the stroke after
// a half form completes the consonant. A half form with no consonant after it gets a zero
// width joiner after its halant, so that it shows as a half form; a visible halant after a
// consonant that has a half form ends the cluster, with a zero width non-joiner before the
// next one. Codes with no Devanagari meaning become their Windows-1252 characters; line
// breaks stay as they are.
//
// No cluster reaches over a line break, so converting a text line by line, or any slice that
// starts at the beginning of a line, gives the same as converting it whole.
std::string KrutiToUnicode(std::string_view glyphs);

}  // namespace sarovik
