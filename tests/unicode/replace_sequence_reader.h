// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sarovik::testing {

// A model of the replace-sequence converters that most Kruti Dev users have met, written from
// what they are known to read and write: an ordered table of glyph sequences and their
// Unicode, then ि moved behind the cluster it stands before and the reph in front of the
// cluster it follows. They know one spelling where the font has two (ks, not ¨) and nothing
// of the rarer glyphs. Words this model reads right open right in those tools.
std::string ReplaceSequenceRead(std::string_view glyphs);

// The same tools' writing: the cluster's ि in front and its reph behind, then the table the
// other way round, the first spelling of each piece of Unicode.
std::string ReplaceSequenceWrite(std::string_view unicode);

}  // namespace sarovik::testing
