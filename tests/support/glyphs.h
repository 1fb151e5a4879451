// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>

namespace sarovik::testing {

// A glyph string from its codes, as the tables of the tests write them.
inline std::string G(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

}  // namespace sarovik::testing
