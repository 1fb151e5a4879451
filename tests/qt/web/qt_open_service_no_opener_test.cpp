#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qt/web/fake_opener.h"
#include "qt/web/qt_open_service.h"
#include "shell/web/open_in_browser.h"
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

}  // namespace
}  // namespace sarovik
