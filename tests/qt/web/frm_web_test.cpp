// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/news/frm_web.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <filesystem>
#include <fstream>

#include "net/child_process.h"
#include "net/loopback.h"
#include "qt/web/news_process.h"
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
    // mkdtemp writes the generated letters over the six X in place, so the template has to be a
    // writable array and not a string literal.
    char dir_template[] = "/tmp/sarovik-news-XXXXXX";
    dir_ = mkdtemp(dir_template);
    // The temporary stream closes at the end of this statement, so the page is complete on disk
    // before the server starts. The numeric character references keep the file in ASCII, so its
    // text does not depend on a charset.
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
    // The server object goes first, so the folder is removed only after the process serving it has
    // been let go.
    server_.reset();
    std::filesystem::remove_all(dir_);
  }
  // The closing slash matters: the browser reports a bare host with the path "/", and the test
  // compares its address with this one exactly.
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::filesystem::path dir_;
  int port_ = 0;
  std::unique_ptr<ChildProcess> server_;
};

// Stands where the news page would be handed to the user's own browser. A run that loads properly
// must not get there, so a call throws.
class NoOpenService : public OpenService {
 public:
  OpenResult Open(const std::string&) override { throw std::logic_error("nothing to open"); }
};

// At 15 twips to the pixel the expected place is 100 / 15 = 6.67, rounded to 7, then 150 / 15 =
// 10, 15168 / 15 = 1011.2, rounded to 1011, and 10240 / 15 = 682.67, rounded to 683.
TEST(frmWeb, PlacesTheBrowserFromTheScreenAndLoadsTheNewsPage) {
  NewsSite site;
  RecordingDesktop desktop;  // 1024 by 768 pixels
  Settings settings;
  settings.NewsPageAddress = site.Address();
  auto* window = new frmWeb(desktop, settings);
  // Becomes null when the window is deleted. Nothing here deletes it, so the end of the test can
  // tell that closing does.
  QPointer<frmWeb> alive = window;
  window->showMaximized();
  QWebEngineView* browser = window->wBrowser();
  QSignalSpy finished(browser, &QWebEngineView::loadFinished);
  ASSERT_TRUE(finished.wait(60000)) << "the news page did not load";
  EXPECT_TRUE(finished.takeFirst().at(0).toBool());
  EXPECT_EQ(browser->title(), QStringLiteral("Samachar"));
  EXPECT_EQ(browser->url().toString().toStdString(), site.Address());

  EXPECT_EQ(window->windowTitle(), QStringLiteral("Sarovik: Surf Hindi News"));
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(browser->objectName(), QStringLiteral("wBrowser"));
  // 100, 150, 15168 and 10240 twips.
  EXPECT_EQ(browser->geometry(), QRect(7, 10, 1011, 683));

  window->close();
  // Waits up to five seconds, running the event loop, as the deletion may come only after close()
  // has returned.
  for (int i = 0; i < 50 && alive; ++i) QTest::qWait(100);
  EXPECT_TRUE(alive.isNull());
}

// The news program itself, as the editor runs it: one process, loading the page once.
TEST(NewsProgram, LoadsTheNewsPageOnceInOneProcess) {
  NewsSite site;
  Settings settings;
  settings.NewsPageAddress = site.Address();
  ScriptedDialogs dialogs;
  NoOpenService service;
  QtNewsWindows news(settings, dialogs, service);
  QSignalSpy loaded(&news, &QtNewsWindows::PageLoaded);

  mnuSurfNews_Click(dialogs, news, settings);
  ASSERT_TRUE(news.NewsWindowOpen());
  QPointer<QProcess> first = news.Process();
  ASSERT_TRUE(loaded.wait(60000)) << "the news page did not load";
  // Taking the signal out empties the spy, so a count of 0 after the second click means that no
  // further load was reported.
  EXPECT_TRUE(loaded.takeFirst().at(0).toBool());

  // Asked again while open: the same process, brought forward, its page not loaded again.
  mnuSurfNews_Click(dialogs, news, settings);
  // Gives an unwanted second load a second to report itself before the count is read.
  QTest::qWait(1000);
  EXPECT_EQ(news.Process(), first.data());
  EXPECT_EQ(loaded.count(), 0);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>(2, "News website is loading, please wait a while"));

  // Closed, it is gone without a word; the next time a new process loads the page afresh.
  news.Close();
  EXPECT_FALSE(news.NewsWindowOpen());
  mnuSurfNews_Click(dialogs, news, settings);
  ASSERT_TRUE(loaded.wait(60000));
  EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
  news.Close();
  // One loading message for each of the three clicks; neither Close added a message of its own.
  EXPECT_EQ(dialogs.Messages().size(), 3u);
}

}  // namespace
}  // namespace sarovik
