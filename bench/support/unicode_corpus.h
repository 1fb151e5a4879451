// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <string>

namespace sarovik::bench {

// The real Hindi, Marathi, Sanskrit and Nepali sentences of the round-trip corpus, one line each,
// lines ended by CR LF as in a document.
inline std::string Corpus() {
  std::string text;
  for (const char* name : {"hindi.txt", "marathi.txt", "sanskrit.txt", "nepali.txt"}) {
    std::ifstream in(std::string(SAROVIK_SOURCE_DIR) + "/tests/unicode/corpus/" + name);
    for (std::string line; std::getline(in, line);) text += line + "\r\n";
  }
  return text;
}

// unit repeated until the text is at least size bytes long.
inline std::string RepeatedTo(const std::string& unit, std::size_t size) {
  std::string text;
  text.reserve(size + unit.size());
  while (text.size() < size) text += unit;
  return text;
}

}  // namespace sarovik::bench
