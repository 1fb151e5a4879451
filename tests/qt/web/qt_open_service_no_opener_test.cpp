// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <QTextBrowser>
#include "qt/web/fake_opener.h"

#include "qt/web/frm_help.h"
#include "qt/web/qt_open_service.h"
#include "shell/web/open_in_browser.h"
#include "shell/web/web_commands.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::FakeDesktopTools;
using testing::ScriptedDialogs;

// A desktop without xdg-open and without any browser Qt would try in its place.
struct WithoutOpener : ::testing::Test {
  FakeDesktopTools tools;
  ScriptedDialogs dialogs;
  QTemporaryDir program;
  WithoutOpener() {
    QFile page(program.filePath("page.htm"));
    page.open(QIODevice::WriteOnly);
    for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
      qunsetenv(name);
  }
};

TEST_F(WithoutOpener, NoProgramAssociatedNamesTheTarget) {
  QtOpenService service({program.path()});
  const OpenResult r = service.Open("page.htm");
  EXPECT_EQ(r.kind, OpenResult::Kind::NoAssociation);
  OpenInBrowser("https://sarovik.example.org/", service, dialogs);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "Sarovik1.0 could not find a file association for https://sarovik.example.org/ on "
            "your system. You should check that your browser is correctly installed and "
            "associated with this type of file.");
  EXPECT_EQ(dialogs.shown[0].title, "Browser Unavailable");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
}

TEST_F(WithoutOpener, KnownProgramThatCannotBeStartedIsAnotherFailure) {
  tools.AddMimeQuery();
  QtOpenService service({program.path()});
  const OpenResult r = service.Open("page.htm");
  EXPECT_EQ(r.kind, OpenResult::Kind::Failure);
  EXPECT_EQ(r.error, 4);
}

// Without a browser the help pages and the layout chart open in the program's own help window,
// found where the program's pages are, links and pictures beside them.
TEST_F(WithoutOpener, HelpPagesOpenInTheProgramsOwnHelpWindow) {
  QtOpenService service;
  QtHelpWindows help(service, nullptr);
  mnuLayouts_Click(service, dialogs, help);
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_NE(help.Window(), nullptr);
  FrmHelp* window = help.Window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Sarovik: Help");
  const QString layouts = QCoreApplication::applicationDirPath() + "/help/layouts.htm";
  EXPECT_EQ(window->Browser()->source(), QUrl::fromLocalFile(layouts));
  EXPECT_FALSE(window->Browser()->toPlainText().isEmpty());

  // The same window shows the next page.
  mnuTips_Click(service, dialogs, help);
  EXPECT_EQ(help.Window(), window);
  EXPECT_EQ(window->Browser()->source().fileName(), "how_to_use_sarovik.htm");
  EXPECT_TRUE(dialogs.shown.empty());
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(help.Window(), nullptr);

  // A page that is nowhere is still reported.
  QtOpenService nowhere({program.path()});
  QtHelpWindows none(nowhere, nullptr);
  mnuTips_Click(nowhere, dialogs, none);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "Problem running your web browser. You should check that your browser is correctly "
            "installed. (Error 2)");
  EXPECT_EQ(none.Window(), nullptr);
}

}  // namespace
}  // namespace sarovik
