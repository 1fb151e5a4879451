// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <string>

#include <gtest/gtest.h>

namespace {

// The suite runs in the locale its environment names, as the desktop program does, so that a
// run under a decimal-comma locale shows that no number in a file depends on it.
[[maybe_unused]] const bool kLocaleFromEnvironment = [] {
  std::setlocale(LC_ALL, "");
  try {
    std::locale::global(std::locale(""));
  } catch (const std::runtime_error&) {
  }
  return true;
}();

TEST(Locale, EnvironmentLocaleIsInEffect) {
  // The variable that decides the number format, in the order the C library looks at them.
  const char* numeric = nullptr;
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    numeric = std::getenv(name);
    if (numeric != nullptr && *numeric != '\0') break;
  }
  const bool decimal_comma = numeric != nullptr && std::strncmp(numeric, "de_DE", 5) == 0;
  EXPECT_STREQ(std::localeconv()->decimal_point, decimal_comma ? "," : ".");
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.1f", 1.5);
  EXPECT_STREQ(shown, decimal_comma ? "1,5" : "1.5");
}

}  // namespace
