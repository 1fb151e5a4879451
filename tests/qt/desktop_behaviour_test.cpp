// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a desktop user meets it: the news window that cannot start, typing in the
// Find box, pasting Unicode, the splash window, the toolbar's tooltips.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <string>
#include <vector>

#include "qt/frm_splash.h"
#include "qt/tools/frm_find.h"
#include "qt/tools/glyph_line_edit.h"
#include "qt/web/news_process.h"
#include "qt/window_fixture.h"
#include "shell/window/splash_window.h"

namespace sarovik {
namespace {

using testing::TestWindow;
using testing::TypeBytesInto;

bool MapsHold(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(library);
}

// As root, without QTWEBENGINE_DISABLE_SANDBOX (this test never sets it), the web engine refuses
// to run: the editor says so, offers the browser, and goes on with its text.
TEST(NewsWindow, AWebEngineThatCannotStartLeavesTheEditorAndItsText) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  TestWindow t;
  ASSERT_TRUE(t.ShowActive());
  t.Type("hdjf/ Mf&e");
  const std::string typed = t.box().Text();
  QSignalSpy ended(&t.w().News(), &QtNewsWindows::Ended);
  t.dialogs.answers = {MsgAnswer::No};
  t.w().Run(Command::SurfNews);
  ASSERT_TRUE(ended.wait(30000)) << "the news program did not end";
  ASSERT_EQ(t.dialogs.Messages().size(), 2u);
  EXPECT_EQ(t.dialogs.Messages()[0], "News website is loading, please wait a while");
  EXPECT_EQ(t.dialogs.Messages()[1],
            "The news window cannot be shown.\n\nThe web engine does not run as root unless its "
            "sandbox is switched off (QTWEBENGINE_DISABLE_SANDBOX=1).\n\nDo you want to open the "
            "news page in your web browser instead?");
  EXPECT_TRUE(t.w().isVisible());
  EXPECT_EQ(t.box().Text(), typed);
  EXPECT_TRUE(t.w().State().textboxused);
  EXPECT_FALSE(t.w().News().NewsWindowOpen());
  // The editor itself never loads the web engine.
  EXPECT_FALSE(MapsHold("libQt6WebEngine"));
  EXPECT_TRUE(MapsHold("libQt6Widgets"));
}

// The Find box types through the same engine, in the current mode, as the document does, and
// typing there leaves the document's own fields alone.
TEST(FindWindow, TheFindBoxTakesInscriptTyping) {
  const struct {
    const char* keys;
    bool normal;
  } cases[] = {{"hdjf/", false}, {"Mf&e", false}, {"kdf", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TestWindow t;
    ASSERT_TRUE(t.ShowActive());
    if (c.normal) t.w().Run(Command::Normal);
    t.Type(c.keys);
    const std::string in_document = t.box().Text();
    ASSERT_FALSE(in_document.empty()) << "nothing was typed";
    t.w().State().textboxused = false;
    t.box().SetSelStart(0);

    t.w().Run(Command::Find);
    FrmFind* find = t.w().FindAndReplace().Find();
    ASSERT_NE(find, nullptr);
    TypeBytesInto(find->txtfind, c.keys);
    EXPECT_EQ(find->txtfind->Glyphs(), in_document);
    if (!c.normal) {
      EXPECT_NE(find->txtfind->Glyphs(), c.keys) << "the engine did not translate";
    }
    EXPECT_FALSE(t.w().State().textboxused);
    QTest::keyClick(find->txtfind, Qt::Key_Backspace);
    EXPECT_EQ(find->txtfind->Glyphs().size(), in_document.size() - 1);
    TypeBytesInto(find->txtfind, std::string(c.keys).substr(std::string(c.keys).size() - 1));
    EXPECT_EQ(find->txtfind->Glyphs(), in_document);

    // Enter finds the typed word in the document.
    QTest::keyClick(find->txtfind, Qt::Key_Return);
    EXPECT_EQ(t.box().SelStart(), 0u);
    EXPECT_EQ(t.box().SelLength(), in_document.size());
    EXPECT_TRUE(t.dialogs.shown.empty());
    delete find;
  }
}

TEST(Paste, UnicodeDevanagariIsOfferedAsKrutiDevText) {
  const QString devanagari = QString::fromUtf8("प्रिय शिक्षा");
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
    TestWindow t;
    TestWindow typed;
    typed.Type("hdjf/ Mf&e");
    QGuiApplication::clipboard()->setText(devanagari);
    t.dialogs.answers = {answer};
    t.w().Run(Command::Paste);
    ASSERT_FALSE(t.dialogs.shown.empty());
    EXPECT_EQ(t.dialogs.shown[0].prompt,
              "The clipboard holds Unicode Devanagari. Paste it as Kruti Dev text?");
    if (answer == MsgAnswer::Yes) {
      EXPECT_EQ(t.box().Text(), typed.box().Text());
      EXPECT_EQ(t.dialogs.shown.size(), 1u);
    } else {
      EXPECT_EQ(t.box().Text().find_first_not_of("? "), std::string::npos) << t.box().Text();
    }
    EXPECT_TRUE(t.w().State().textboxused);
  }
  // Text without Devanagari pastes without a question.
  TestWindow plain;
  QGuiApplication::clipboard()->setText(QStringLiteral("kdf"));
  plain.w().Run(Command::Paste);
  EXPECT_EQ(plain.box().Text(), "kdf");
  EXPECT_TRUE(plain.dialogs.shown.empty());
}

// A click or Escape ends the wait at once: the main window opens, once, and the splash goes.
TEST(SplashWindow, ClickOrEscapeOpensTheMainWindowAtOnce) {
  for (const bool click : {true, false}) {
    SCOPED_TRACE(click ? "click" : "Escape");
    int opened = 0;
    QPointer<FrmSplash> splash = new FrmSplash([&opened] { ++opened; }, kSplashTimerInterval);
    splash->show();
    if (click)
      QTest::mouseClick(splash.data(), Qt::LeftButton);
    else
      QTest::keyClick(splash.data(), Qt::Key_Escape);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(splash->Timer1().isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
  }
  // Other keys leave the splash waiting for its timer.
  int opened = 0;
  auto* splash = new FrmSplash([&opened] { ++opened; }, kSplashTimerInterval);
  splash->show();
  QTest::keyClick(splash, Qt::Key_A);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(splash->Timer1().isActive());
  delete splash;
}

TEST(Toolbar, TheSentenceCountSaysWhatItCounts) {
  TestWindow t;
  const QAction* sentences = t.w().Toolbar1()->findChild<QAction*>(QStringLiteral("Sentences"));
  ASSERT_NE(sentences, nullptr);
  EXPECT_EQ(sentences->toolTip(), "Count Sentences");
}

}  // namespace
}  // namespace sarovik
