// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "shell/window/about_window.h"

namespace sarovik {
namespace {

TEST(AboutWindow, HostOfAnAddress) {
  const struct {
    const char* address;
    const char* host;
  } kCases[] = {
      {"https://www.bbc.com/hindi", "www.bbc.com"},
      {"http://example.org", "example.org"},
      {"https://news.example.in:8443/a/b?c=d", "news.example.in"},
      {"https://user:secret@host.example/x", "host.example"},
      {"https://host.example?q=1", "host.example"},
      {"https://host.example#top", "host.example"},
      {"www.example.com/path", "www.example.com"},
      {"http://[2001:db8::1]:8080/", "[2001:db8::1]"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(HostOf(c.address), c.host) << c.address;
}

TEST(AboutWindow, VisitLineNamesTheNewsSite) {
  Settings settings;
  settings.NewsPageAddress = "https://www.example.com/hindi/";
  EXPECT_EQ(AboutVisitLine(settings),
            "For a great Internet experience in Hindi, visit www.example.com");
}

}  // namespace
}  // namespace sarovik
