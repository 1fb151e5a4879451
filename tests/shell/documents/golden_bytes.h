// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace sarovik::testing {

// Compares two byte strings whole; on a difference names the first differing offset and shows
// the bytes around it in hex.
inline ::testing::AssertionResult SameBytes(const std::string& expected,
                                            const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  auto hex = [at](const std::string& bytes) {
    std::string out;
    const std::size_t from = at >= 8 ? at - 8 : 0;
    for (std::size_t i = from; i < bytes.size() && i < at + 8; ++i) {
      char cell[4];
      std::snprintf(cell, sizeof cell, "%02x ", static_cast<unsigned char>(bytes[i]));
      out += cell;
    }
    return out;
  };
  return ::testing::AssertionFailure()
         << "first difference at offset " << at << " (expected " << expected.size()
         << " bytes, got " << actual.size() << ")\n  expected: " << hex(expected)
         << "\n  actual:   " << hex(actual);
}

}  // namespace sarovik::testing
