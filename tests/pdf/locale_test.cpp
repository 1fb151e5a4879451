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
  const char* all = std::getenv("LC_ALL");
  if (all == nullptr || std::strncmp(all, "de_DE", 5) != 0)
    GTEST_SKIP() << "not a decimal-comma run";
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.1f", 1.5);
  EXPECT_STREQ(shown, "1,5");
}

}  // namespace
