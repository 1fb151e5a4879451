// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text_box.h"

namespace sarovik {

// The counts of a text of glyph codes. Separators are single codes and are never merged:
// space (32) separates words, carriage return (13) starts a line and separates words too,
// line feed (10) and the danda "A" (65) separate sentences.
std::size_t WordsIn(std::string_view text);
std::size_t LinesIn(std::string_view text);
std::size_t SentencesIn(std::string_view text);

// The counters of the main window, each over the whole text of txtMain and returning a decimal
// number. CountWords and CountCharacters show the hourglass while they count.
std::string CountWords(TextBox& txtMain);
std::string CountCharacters(TextBox& txtMain);
std::string CountLines(const TextBox& txtMain);
std::string CountSentences(const TextBox& txtMain);

}  // namespace sarovik
