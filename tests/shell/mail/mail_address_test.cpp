// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mail/mail_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarovik {
namespace {

TEST(SplitAddresses, SplitsTrimsAndDropsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitAddresses("a@x", ";"), V{"a@x"});
  EXPECT_EQ(SplitAddresses(" a@x ;b@y;; \t", ";"), (V{"a@x", "b@y"}));
  EXPECT_EQ(SplitAddresses(";", ";"), V{});
  EXPECT_EQ(SplitAddresses("a@x;b@y", ""), V{"a@x;b@y"});
  EXPECT_EQ(SplitAddresses("a@x, b@y", ", "), (V{"a@x", "b@y"}));
}

TEST(AddressProblem, AcceptsPlainAddressesOnly) {
  for (const char* good : {"a@b", "ram.k+news@mail-1.a.example", "o'neil@x.example",
                           "x@[127.0.0.1]", "x@[IPv6:::1]", "!#$%&*/=?^_`{|}~-@x"}) {
    EXPECT_EQ(AddressProblem(good), "") << good;
  }
  struct Case {
    const char* address;
    const char* problem;
  };
  const Case bad[] = {
      {"", "is empty"},
      {"ram", "has no @"},
      {"@x", "has nothing before the @"},
      {"ram@", "has nothing after the @"},
      {"a@b@c", "holds the character '@'"},
      {".ram@x", "has a dot at the start, at the end or twice in a row before the @"},
      {"r..am@x", "has a dot at the start, at the end or twice in a row before the @"},
      {"ram@x..y", "has an empty name or a name that starts or ends with a hyphen after the @"},
      {"ram@-x", "has an empty name or a name that starts or ends with a hyphen after the @"},
      {"ram@x_y", "holds the character '_' after the @"},
      {"ram@[1.2", "has an unclosed [ after the @"},
      {"\"ram\"@x", "holds the character '\"'"},
      {"ram(c)@x", "holds the character '('"},
      {"a@x\r\n", "holds a control character or a line break"},
      {"a@x\xC2\x85", "holds a control character or a line break"},
      {"a@x\xE2\x80\xA9", "holds a control character or a line break"},
      {"r\xC3\xA4m@x", "holds letters outside ASCII"},
      {"ram@\xE0\xA4\x95.example", "holds letters outside ASCII"},
  };
  for (const Case& c : bad) EXPECT_EQ(AddressProblem(c.address), c.problem) << c.address;
}

TEST(QuoteForMessage, EscapesAndShortens) {
  EXPECT_EQ(QuoteForMessage("a@b"), "\"a@b\"");
  EXPECT_EQ(QuoteForMessage("a\r\n\x7f\xE0"), "\"a\\x0D\\x0A\\x7F\\xE0\"");
  EXPECT_EQ(QuoteForMessage(std::string(200, 'x')), "\"" + std::string(80, 'x') + "\"...");
}

}  // namespace
}  // namespace sarovik
