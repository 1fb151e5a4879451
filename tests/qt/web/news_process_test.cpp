// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/web/news_process.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "shell/web/web_commands.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::ScriptedDialogs;

// No page has to be served here: the tests only check that this address reaches the open service
// unchanged.
constexpr const char* kAddress = "http://127.0.0.1:9/news";

class RecordingOpenService : public OpenService {
 public:
  std::vector<std::string> targets;
  OpenResult Open(const std::string& target) override {
    targets.push_back(target);
    return {};
  }
};

// A stand-in news program: a shell script with the given body.
QString Script(const QTemporaryDir& dir, const char* name, const std::string& body) {
  const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
  // The stream is closed by the end of the statement, so the script is fully written before it is
  // run. A file made this way has no execute permission, hence the chmod.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), 0755);
  return QString::fromStdString(path);
}

// What one run left behind, copied out because the dialogs, the service and the news object end
// with SurfNews.
struct NewsRun {
  std::vector<std::string> messages;
  std::vector<std::string> opened;
  bool open_after = true;
};

// Makes one click on the menu command with the given program, waits for the program to end and
// gathers what the user was told and what was opened.
NewsRun SurfNews(const QString& program, MsgAnswer answer) {
  Settings settings;
  settings.NewsPageAddress = kAddress;
  ScriptedDialogs dialogs;
  RecordingOpenService service;
  QtNewsWindows news(settings, dialogs, service, program);
  QSignalSpy ended(&news, &QtNewsWindows::Ended);
  // Queued before the click, since a failure may ask its question while the click is still being
  // handled.
  dialogs.answers.push_back(answer);
  mnuSurfNews_Click(dialogs, news, settings);
  // A program that cannot start may have ended already during the click. wait() counts only
  // signals that come after it is called, so without the check such a run would sit out the full
  // 30 seconds.
  if (ended.isEmpty()) ended.wait(30000);
  NewsRun run;
  run.open_after = news.NewsWindowOpen();
  for (const auto& shown : dialogs.shown) {
    // The loading message comes with each click, whatever follows. Leaving it out makes an empty
    // list mean that no failure was told.
    if (shown.prompt == "News website is loading, please wait a while") continue;
    EXPECT_EQ(shown.title, "Sarovik: Surf Hindi News");
    EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
    run.messages.push_back(shown.prompt);
  }
  run.opened = service.targets;
  return run;
}

std::string Failure(const std::string& reason) {
  return "The news window cannot be shown.\n\n" + reason +
         "\n\nDo you want to open the news page in your web browser instead?";
}

// The real news program, run as the user runs it: as root the web engine refuses to start
// unless its sandbox is switched off, which neither the program nor this test does.
TEST(NewsProcess, RootWithoutTheSandboxSwitchSaysSoAndOffersTheBrowser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  // The news program inherits this environment, and either variable could switch the sandbox off,
  // so that the refusal expected below would not come.
  qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  const NewsRun yes = SurfNews(QtNewsWindows::DefaultProgram(), MsgAnswer::Yes);
  EXPECT_EQ(yes.messages,
            std::vector<std::string>{
                Failure("The web engine does not run as root unless its sandbox is switched off "
                        "(QTWEBENGINE_DISABLE_SANDBOX=1).")});
  EXPECT_EQ(yes.opened, std::vector<std::string>{kAddress});
  EXPECT_FALSE(yes.open_after);

  // Answering No still shows the one message but leaves the open service untouched.
  const NewsRun no = SurfNews(QtNewsWindows::DefaultProgram(), MsgAnswer::No);
  EXPECT_EQ(no.messages.size(), 1u);
  EXPECT_TRUE(no.opened.empty());
}

TEST(NewsProcess, EveryWayTheProgramFailsIsToldAndTheUserClosingItIsNot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* name;
    QString program;
    std::vector<std::string> messages;
    bool prefix = false;  // the message holds messages[0] and the system's reason
  } cases[] = {
      {"missing program",
       dir.filePath(QStringLiteral("no-such-news")),
       {"The program " + dir.filePath(QStringLiteral("no-such-news")).toStdString() +
        " could not be started"},
       true},
      {"exit status",
       Script(dir, "exit5", "exit 5"),
       {Failure("The web engine ended with exit status 5.")}},
      {"crash",
       Script(dir, "crash", "kill -SEGV $$"),
       {Failure("The web engine stopped unexpectedly.")}},
      {"error line",
       Script(dir, "error", "echo 'loaded 0'; echo 'error: No GL here.'; exit 3"),
       {Failure("No GL here.")}},
      {"closed by the user", Script(dir, "closed", "echo 'loaded 1'; exit 0"), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NewsRun run = SurfNews(c.program, MsgAnswer::No);
    if (c.prefix) {
      ASSERT_EQ(run.messages.size(), 1u);
      // rfind with position 0 tests only the start of the text. The first 40 characters are the 34
      // of the opening sentence with its blank line and the first 6 of the reason, "The pr".
      EXPECT_EQ(run.messages[0].rfind(Failure(c.messages[0]).substr(0, 40), 0), 0u);
      EXPECT_NE(run.messages[0].find(c.messages[0]), std::string::npos) << run.messages[0];
      EXPECT_NE(run.messages[0].find("No such file or directory"), std::string::npos);
    } else {
      EXPECT_EQ(run.messages, c.messages);
    }
    EXPECT_TRUE(run.opened.empty());
    EXPECT_FALSE(run.open_after);
  }
}

}  // namespace
}  // namespace sarovik
