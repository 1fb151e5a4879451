#include "shell/web/web_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/web/open_in_browser.h"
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

TEST(OpenInBrowser, CommandsOpenTheirPageAndSayNothingOnSuccess) {
  ScriptedOpenService service;
  ScriptedDialogs dialogs;
  Settings settings;
  settings.WebsiteAddress = "https://site.example/";
  mnuTips_Click(service, dialogs);
  mnuLayouts_Click(service, dialogs);
  mnuVisitSite_Click(service, dialogs, settings);
  EXPECT_EQ(service.targets,
            (std::vector<std::string>{"help/how_to_use_sarovik.htm", "help/layouts.htm",
                                      "https://site.example/"}));
  EXPECT_TRUE(dialogs.shown.empty());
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
  mnuSurfNews_Click(dialogs, news);
  mnuSurfNews_Click(dialogs, news);
  EXPECT_EQ(news.created, 1);
  EXPECT_EQ(news.raised, 1);
  const std::string waiting = "News website is loading, please wait a while";
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{waiting, waiting}));
  EXPECT_EQ(dialogs.shown[0].title, kAppTitle);
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::None);

  // Closed, it is created afresh.
  news.open = false;
  mnuSurfNews_Click(dialogs, news);
  EXPECT_EQ(news.created, 2);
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

}  // namespace
}  // namespace sarovik
