#include "qt/web/frm_web.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <filesystem>
#include <fstream>

#include "net/child_process.h"
#include "net/loopback.h"
#include "shell/web/web_commands.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::ChildProcess;
using testing::RecordingDesktop;
using testing::ScriptedDialogs;

// A news portal on 127.0.0.1: Python's http.server over a folder holding one page.
class NewsSite {
 public:
  NewsSite() {
    char dir_template[] = "/tmp/sarovik-news-XXXXXX";
    dir_ = mkdtemp(dir_template);
    std::ofstream(dir_ / "index.html")
        << "<html><head><title>Samachar</title></head><body>&#x0938;&#x092E;&#x093E;"
           "&#x091A;&#x093E;&#x0930;</body></html>";
    port_ = testing::FreePort();
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1",
                                 "--directory", dir_.string(), std::to_string(port_)});
    if (!testing::WaitForPort(port_)) throw std::runtime_error("http.server did not start");
  }
  ~NewsSite() {
    server_.reset();
    std::filesystem::remove_all(dir_);
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::filesystem::path dir_;
  int port_ = 0;
  std::unique_ptr<ChildProcess> server_;
};

// A window closed with WA_DeleteOnClose goes at the next round of the event loop.
void WaitUntilGone(const QPointer<frmWeb>& window) {
  for (int i = 0; i < 50 && !window.isNull(); ++i) QTest::qWait(100);
}

TEST(frmWeb, LoadsTheNewsPageOnceInOneMaximizedWindow) {
  NewsSite site;
  RecordingDesktop desktop;  // 1024 by 768 pixels
  Settings settings;
  settings.NewsPageAddress = site.Address();
  QtNewsWindows news(desktop, settings);
  ScriptedDialogs dialogs;

  mnuSurfNews_Click(dialogs, news, settings);
  QPointer<frmWeb> window = news.Window();
  ASSERT_TRUE(window);
  QWebEngineView* browser = window->wBrowser();
  QSignalSpy finished(browser, &QWebEngineView::loadFinished);
  ASSERT_TRUE(finished.wait(60000)) << "the news page did not load";
  QSignalSpy loads(browser, &QWebEngineView::loadStarted);
  EXPECT_TRUE(finished.takeFirst().at(0).toBool());
  EXPECT_EQ(browser->title(), QStringLiteral("Samachar"));
  EXPECT_EQ(browser->url().toString().toStdString(), site.Address());

  EXPECT_EQ(window->windowTitle(), QStringLiteral("Sarovik: Surf Hindi News"));
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(browser->objectName(), QStringLiteral("wBrowser"));
  // 100, 150, 15168 and 10240 twips.
  EXPECT_EQ(browser->geometry(), QRect(7, 10, 1011, 683));

  // Asked again while open: the same window, brought forward, its page not loaded again.
  mnuSurfNews_Click(dialogs, news, settings);
  QTest::qWait(1000);
  EXPECT_EQ(news.Window(), window.data());
  EXPECT_EQ(loads.count(), 0);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>(2, "News website is loading, please wait a while"));

  // Closed, it is gone; the next time a new window loads the page afresh.
  window->close();
  WaitUntilGone(window);
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(news.NewsWindowOpen());
  mnuSurfNews_Click(dialogs, news, settings);
  ASSERT_TRUE(news.Window());
  QSignalSpy again(news.Window()->wBrowser(), &QWebEngineView::loadFinished);
  ASSERT_TRUE(again.wait(60000));
  EXPECT_EQ(news.Window()->wBrowser()->title(), QStringLiteral("Samachar"));
  window = news.Window();
  window->close();
  WaitUntilGone(window);
  EXPECT_FALSE(news.NewsWindowOpen());
}

}  // namespace
}  // namespace sarovik
