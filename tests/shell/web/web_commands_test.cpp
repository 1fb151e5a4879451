// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/web_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/web/open_in_browser.h"
#include "shell/web/web_address.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::RecordingDesktop;
using testing::ScriptedDialogs;

class ScriptedOpenService : public OpenService {
 public:
  OpenResult result;
  std::vector<std::string> targets;
  OpenResult Open(const std::string& target) override {
    targets.push_back(target);
    return result;
  }
};

// The program's own help window, recording the pages it was asked for.
class RecordingHelp : public HelpWindow {
 public:
  bool found = true;
  std::vector<std::string> pages;
  bool ShowHelpPage(const std::string& page) override {
    pages.push_back(page);
    return found;
  }
};

TEST(OpenInBrowser, CommandsOpenTheirPageAndSayNothingOnSuccess) {
  ScriptedOpenService service;
  ScriptedDialogs dialogs;
  RecordingHelp help;
  Settings settings;
  settings.WebsiteAddress = "https://site.example/";
  mnuTips_Click(service, dialogs, help);
  mnuLayouts_Click(service, dialogs, help);
  mnuVisitSite_Click(service, dialogs, settings);
  EXPECT_EQ(service.targets,
            (std::vector<std::string>{"help/how_to_use_sarovik.htm", "help/layouts.htm",
                                      "https://site.example/"}));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(help.pages.empty());
}

// Without a browser the help pages show in the program's own window; only a page that window
// cannot find either is reported.
TEST(OpenInBrowser, HelpPagesWithoutABrowserGoToTheOwnHelpWindow) {
  const struct {
    OpenResult result;
    bool found;
    std::size_t messages;
  } cases[] = {
      {{OpenResult::Kind::NoAssociation, 31}, true, 0},
      {{OpenResult::Kind::Failure, 4}, true, 0},
      {{OpenResult::Kind::Failure, 2}, false, 1},
      {{OpenResult::Kind::NoAssociation, 31}, false, 1},
  };
  for (const auto& c : cases) {
    ScriptedOpenService service;
    service.result = c.result;
    ScriptedDialogs dialogs;
    RecordingHelp help;
    help.found = c.found;
    mnuLayouts_Click(service, dialogs, help);
    mnuTips_Click(service, dialogs, help);
    EXPECT_EQ(help.pages,
              (std::vector<std::string>{"help/layouts.htm", "help/how_to_use_sarovik.htm"}));
    ASSERT_EQ(dialogs.shown.size(), 2 * c.messages);
    if (c.messages != 0) {
      EXPECT_EQ(dialogs.shown[0].title, "Browser Unavailable");
    }
  }
}

TEST(OpenInBrowser, FailuresShowTheirMessage) {
  struct Case {
    OpenResult result;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{OpenResult::Kind::NoAssociation, 31},
       "Sarovik1.0 could not find a file association for help/layouts.htm on your system. You "
       "should check that your browser is correctly installed and associated with this type of "
       "file."},
      {{OpenResult::Kind::Failure, 2},
       "Problem running your web browser. You should check that your browser is correctly "
       "installed. (Error 2)"},
      {{OpenResult::Kind::Failure, 1234},
       "Problem running your web browser. You should check that your browser is correctly "
       "installed. (Error 1234)"},
  };
  for (const auto& c : cases) {
    ScriptedOpenService service;
    ScriptedDialogs dialogs;
    service.result = c.result;
    OpenInBrowser("help/layouts.htm", service, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, c.message);
    EXPECT_EQ(dialogs.shown[0].title, "Browser Unavailable");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
  }
}

class RecordingNews : public NewsWindows {
 public:
  bool open = false;
  int created = 0;
  int raised = 0;
  bool NewsWindowOpen() const override { return open; }
  void OpenNewsWindow() override {
    open = true;
    ++created;
  }
  void BringNewsWindowForward() override { ++raised; }
};

TEST(SurfNews, WaitingMessageEveryTimeButOneWindow) {
  ScriptedDialogs dialogs;
  RecordingNews news;
  const Settings settings;
  mnuSurfNews_Click(dialogs, news, settings);
  mnuSurfNews_Click(dialogs, news, settings);
  EXPECT_EQ(news.created, 1);
  EXPECT_EQ(news.raised, 1);
  const std::string waiting = "News website is loading, please wait a while";
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{waiting, waiting}));
  EXPECT_EQ(dialogs.shown[0].title, kAppTitle);
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::None);

  // Closed, it is created afresh.
  news.open = false;
  mnuSurfNews_Click(dialogs, news, settings);
  EXPECT_EQ(news.created, 2);
}

// The web site and news page settings must be web page addresses: anything else is refused with
// a message naming the setting, before a browser or the news window sees it.
TEST(WebAddressSettings, OnlyWebPageAddressesReachTheBrowser) {
  struct Case {
    std::string address;
    std::string problem;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"https://site.example/", ""},
      {"HTTP://site.example", ""},
      {"https://site.example:8080/a?b=c#d", ""},
      {"file:///etc/passwd", "it does not start with http:// or https://"},
      {"help/how_to_use_sarovik.htm", "it does not start with http:// or https://"},
      {"javascript:alert(1)", "it does not start with http:// or https://"},
      {"https://", "it names no host"},
      {"https:///path", "it names no host"},
      {"https://site.example/a b", "it holds a space or a control character"},
      {"https://site.example/\n", "it holds a space or a control character"},
      {"https://site.example/" + std::string(kMaxWebAddressBytes, 'a'), "it is longer than 8 KB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address.substr(0, 40));
    EXPECT_EQ(WebAddressProblem(c.address), c.problem);

    ScriptedOpenService service;
    ScriptedDialogs dialogs;
    RecordingNews news;
    Settings settings;
    settings.WebsiteAddress = c.address;
    settings.NewsPageAddress = c.address;
    mnuVisitSite_Click(service, dialogs, settings);
    mnuSurfNews_Click(dialogs, news, settings);
    if (c.problem.empty()) {
      EXPECT_EQ(service.targets, std::vector<std::string>{c.address});
      EXPECT_EQ(news.created, 1);
      continue;
    }
    EXPECT_TRUE(service.targets.empty());
    EXPECT_EQ(news.created, 0);
    const std::string tail = " is not a web page address: " + c.problem +
                             ". Correct it in the file ~/.config/Sarovik/Sarovik.conf.";
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"The setting WebsiteAddress" + tail,
                                                            "The setting NewsPageAddress" + tail}));
    EXPECT_EQ(dialogs.shown[0].title, "Sarovik: Settings");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
  }
}

class RecordingBrowser : public NewsBrowser {
 public:
  std::vector<float> placement;
  std::vector<std::string> addresses;
  void SetPlacement(float left, float top, float width, float height) override {
    placement = {left, top, width, height};
  }
  void Navigate(const std::string& address) override { addresses.push_back(address); }
};

TEST(NewsWindow, BrowserIsPlacedFromTheScreenAndLoadsTheNewsPage) {
  struct Case {
    float w, h;
    std::vector<float> expected;
  };
  const std::vector<Case> cases = {
      {15360, 11520, {100, 150, 15168, 10240}},  // 1024 x 768 pixels
      {28800, 16200, {100, 150, 28440, 14400}},  // 1920 x 1080 pixels
      {0, 0, {100, 150, 0, 0}},
  };
  for (const auto& c : cases) {
    RecordingDesktop desktop;
    desktop.width_twips = c.w;
    desktop.height_twips = c.h;
    RecordingBrowser browser;
    Settings settings;
    settings.NewsPageAddress = "http://news.example/";
    frmWeb_Form_Load(browser, desktop, settings);
    EXPECT_EQ(browser.placement, c.expected);
    EXPECT_EQ(browser.addresses, std::vector<std::string>{"http://news.example/"});
  }
}

TEST(NewsWindow, FailureReasonIsTheLastErrorLineElseWhatTheExitTells) {
  const struct {
    const char* output;
    bool crashed;
    int status;
    const char* reason;
  } cases[] = {
      {"error: No sandbox.\n", false, 3, "No sandbox."},
      {"loaded 0\nerror: first\r\nerror: second\n", false, 3, "second"},
      {"error: no line break", true, 0, "no line break"},
      {"error: \n", false, 1, "The web engine ended with exit status 1."},
      {"loaded 1\n", true, 0, "The web engine stopped unexpectedly."},
      {"", false, 134, "The web engine ended with exit status 134."},
      {"Error: other case\n", false, 2, "The web engine ended with exit status 2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    EXPECT_EQ(NewsFailureReason(c.output, c.crashed, c.status), c.reason);
  }
}

TEST(NewsWindow, FailureOffersTheNewsPageInTheBrowser) {
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    ScriptedOpenService service;
    ScriptedDialogs dialogs;
    Settings settings;
    settings.NewsPageAddress = "http://news.example/";
    dialogs.answers.push_back(answer);
    NewsWindowFailed("No sandbox.", settings, dialogs, service);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt,
              "The news window cannot be shown.\n\nNo sandbox.\n\nDo you want to open the news "
              "page in your web browser instead?");
    EXPECT_EQ(dialogs.shown[0].title, "Sarovik: Surf Hindi News");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(service.targets, answer == MsgAnswer::Yes
                                   ? std::vector<std::string>{"http://news.example/"}
                                   : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace sarovik
