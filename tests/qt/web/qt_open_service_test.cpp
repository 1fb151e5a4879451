// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/web/qt_open_service.h"
#include "qt/web/frm_help.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt/web/fake_opener.h"
#include "shell/web/open_in_browser.h"
#include "shell/web/web_commands.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::FakeDesktopTools;
using testing::ScriptedDialogs;

// Checks what the open service hands to a fake desktop opener and how the menu commands react to
// its result. Relative targets are looked up in the service's folders in order, while web
// addresses pass through unchanged. The target the opener received is read back with Opened(),
// boxes land in ScriptedDialogs, and a null help.Window() means the program's own help window was
// not needed. The last test makes the opener itself fail and follows both the message and the
// fallback window.
void Touch(const QString& path) {
  // Opening a QFile for writing creates the file but not its parent folders.
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
}

// With an opener on the desktop. (Qt remembers the opener it found for the whole process, so
// the cases without one live in a program of their own.)
struct WithOpener : ::testing::Test {
  FakeDesktopTools tools;
  ScriptedDialogs dialogs;
  WithOpener() { tools.AddOpener(); }
};

// The process stands in an unrelated empty folder, so the page can only be found through the
// service's default folder beside the program, not through the working directory.
TEST_F(WithOpener, LayoutsPageOfTheProgramsFolderFromAnyWorkingDirectory) {
  QTemporaryDir elsewhere;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  QtOpenService service;
  QtHelpWindows help(service, nullptr);
  mnuLayouts_Click(service, dialogs, help);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(help.Window(), nullptr) << "the browser shows the page";
  const QString page = QCoreApplication::applicationDirPath() + "/help/layouts.htm";
  EXPECT_EQ(tools.Opened(), QUrl::fromLocalFile(page).toString().toStdString());
  EXPECT_TRUE(QFile::exists(page)) << "the help pages are copied beside the program";
  // The next tests' openers must not start in a folder that is gone.
  QDir::setCurrent(before);
}

TEST_F(WithOpener, RelativeTargetFallsBackToTheNextFolder) {
  QTemporaryDir program, share;
  Touch(share.filePath("help/how_to_use_sarovik.htm"));
  // The program folder comes first but is empty, so the lookup has to go on to the share folder,
  // the only one that holds the page.
  QtOpenService service({program.path(), share.path()});
  QtHelpWindows help(service, nullptr);
  mnuTips_Click(service, dialogs, help);
  EXPECT_EQ(help.Window(), nullptr);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(
      tools.Opened(),
      QUrl::fromLocalFile(share.filePath("help/how_to_use_sarovik.htm")).toString().toStdString());
}

TEST_F(WithOpener, AddressesGoToTheOpenerAsTheyAre) {
  Settings settings;
  settings.WebsiteAddress = "https://sarovik.example.org/a?b=c&d=e";
  // With no folders to search, the address cannot be mistaken for a page on disk. Its ? and & show
  // that the query reaches the opener unaltered.
  QtOpenService service{QStringList{}};
  mnuVisitSite_Click(service, dialogs, settings);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(tools.Opened(), "https://sarovik.example.org/a?b=c&d=e");
}

TEST_F(WithOpener, MissingPageIsFailureTwoAndStartsNothing) {
  QTemporaryDir empty;
  QtOpenService service({empty.path()});
  const OpenResult r = service.Open("help/layouts.htm");
  EXPECT_EQ(r.kind, OpenResult::Kind::Failure);
  EXPECT_EQ(r.error, 2);
  OpenInBrowser("help/layouts.htm", service, dialogs);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"Problem running your web browser. You should check that "
                                     "your browser is correctly installed. (Error 2)"});
  // An absolute path that does not exist gives the same error 2 as a relative one found in no
  // folder.
  EXPECT_EQ(service.Open("/no/such/file.htm").error, 2);
  // Checked last so that it covers the three attempts above: a missing file is noticed before the
  // opener is started.
  EXPECT_TRUE(tools.Opened(300).empty());
}

// xdg-open is there, but what it reports after starting is a failure: the commands say so, and
// the help pages go to the program's own window, as where there is no opener at all.
TEST(OpenerThatFails, FailureIsToldNotTakenForSuccess) {
  // Exit status 3 becomes NoAssociation with error 31, while status 4 stays a Failure carrying its
  // own number, which the message repeats as (Error 4).
  const struct {
    const char* name;
    int status;
    OpenResult::Kind kind;
    int error;
    const char* message;
  } kCases[] = {
      {"no browser", 3, OpenResult::Kind::NoAssociation, 31,
       "Sarovik1.0 could not find a file association for https://sarovik.example.org/ on your "
       "system. You should check that your browser is correctly installed and associated with "
       "this type of file."},
      {"the browser failed", 4, OpenResult::Kind::Failure, 4,
       "Problem running your web browser. You should check that your browser is correctly "
       "installed. (Error 4)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeDesktopTools tools;
    tools.AddOpener(c.status);
    ScriptedDialogs dialogs;
    Settings settings;
    settings.WebsiteAddress = "https://sarovik.example.org/";
    QtOpenService service;
    const OpenResult r = service.Open(settings.WebsiteAddress);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(tools.Opened(), "https://sarovik.example.org/") << "xdg-open was asked";
    mnuVisitSite_Click(service, dialogs, settings);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});

    // A second set of dialogs keeps the message from the site command out of the check that the
    // help command shows none.
    ScriptedDialogs help_dialogs;
    QtHelpWindows help(service, nullptr);
    mnuLayouts_Click(service, help_dialogs, help);
    EXPECT_TRUE(help_dialogs.shown.empty());
    ASSERT_NE(help.Window(), nullptr) << "the page shows in the program's own window";
    EXPECT_EQ(help.Window()->windowTitle(), "Sarovik: Help");
    help.Window()->close();
    // No event loop runs here, so the window's deferred deletion has to be delivered by hand
    // before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace sarovik
