// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "qt/frm_about.h"
#include "qt/frm_splash.h"
#include "qt/window_fixture.h"
#include "shell/window/splash_window.h"

namespace sarovik {
namespace {

// Checks the two small windows by driving real widgets. The About tests compare pixel geometry,
// scaled back to the layout's units, with a table of expected figures, then open and close the
// window through the main window. The splash tests first call the timer handler by hand to count
// ticks, then let a fast timer run alone. Both windows delete themselves after closing, so the
// tests watch them through QPointer and deliver the pending deletions before looking.
constexpr int kTwips = 15;

// Scales up from pixels, so the comparison stays in whole numbers: a width of 113 px gives 1695.
QRect Twips(const QRect& px) {
  return {px.x() * kTwips, px.y() * kTwips, px.width() * kTwips, px.height() * kTwips};
}

void DeleteClosedWindows() {
  // Deferred deletions normally wait for the event loop, which these tests do not return to. The
  // null receiver means the events of all objects are delivered.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AboutWindow, ControlsStandWhereTheyShould) {
  Settings settings;
  // The address has a scheme and a path so that the check of Label3 shows that just the host
  // reaches the label.
  settings.NewsPageAddress = "https://news.example.in/hindi/index.html";
  FrmAbout about(settings);
  EXPECT_EQ(about.windowTitle(), "About Sarovik");
  EXPECT_EQ(about.width() * kTwips, 5715);
  EXPECT_EQ(about.height() * kTwips, 4935);
  const struct {
    const char* name;
    QRect twips;
  } kControls[] = {
      {"Label2", {1920, 120, 1695, 495}},    {"Label1", {360, 840, 5055, 1335}},
      {"Label4", {360, 2520, 3855, 255}},    {"Label5", {360, 2760, 4935, 255}},
      {"Image1", {120, 3240, 4800, 600}},    {"Label3", {360, 3960, 5055, 255}},
      {"Command1", {2160, 4440, 1575, 375}},
  };
  for (const auto& c : kControls) {
    QWidget* w = about.findChild<QWidget*>(QLatin1String(c.name));
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(Twips(w->geometry()), c.twips) << c.name;
  }
  // Lines run from x1 to x2 on the row y.
  const struct {
    const char* name;
    int x1, x2, y;
  } kLines[] = {{"Line1", 1800, 3600, 600}, {"Line3", 360, 5160, 3240}, {"Line2", 360, 5160, 3840}};
  for (const auto& l : kLines) {
    auto* line = about.findChild<QFrame*>(QLatin1String(l.name));
    ASSERT_NE(line, nullptr) << l.name;
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    EXPECT_EQ(line->x() * kTwips, l.x1) << l.name;
    // x plus width is the end of the line; QRect::right() would be one pixel less. Line1 has 120 +
    // 120 = 240 px, which is 3600.
    EXPECT_EQ((line->x() + line->width()) * kTwips, l.x2) << l.name;
    // The drawn line is taken at the middle of the frame, so the frame may be higher than one
    // pixel: top 39 and height 3 give center 40, which is 600.
    EXPECT_EQ(line->geometry().center().y() * kTwips, l.y) << l.name;
  }
  auto* name = about.findChild<QLabel*>("Label2");
  EXPECT_EQ(name->text(), "Sarovik");
  EXPECT_EQ(name->font().family(), "Arial Black");
  EXPECT_DOUBLE_EQ(name->font().pointSizeF(), 15.75);
  auto* credit = about.findChild<QLabel*>("Label4");
  EXPECT_TRUE(credit->font().bold());
  EXPECT_DOUBLE_EQ(credit->font().pointSizeF(), 8.25);
  EXPECT_TRUE(about.findChild<QLabel*>("Label1")->text().startsWith(
      "Sarovik is a basic word processor to work in languages that use Devanagari script "
      "(Hindi, Sanskrit, Marathi, Konkani, Nepali etc.). It has been specially developed for "
      "those who like to use official Indian Inscript style keyboard for typing text."));
  EXPECT_EQ(about.findChild<QLabel*>("Label3")->text(),
            "For a great Internet experience in Hindi, visit news.example.in");
  EXPECT_FALSE(about.findChild<QLabel*>("Image1")->pixmap().isNull());
  EXPECT_EQ(about.findChild<QPushButton*>("Command1")->text(), "&Close");
}

TEST(AboutWindow, OneWindowThatCloseRemoves) {
  testing::TestWindow t;
  t.w().show();
  t.w().mnuAbout_Click();
  QPointer<FrmAbout> first = t.w().About();
  t.w().mnuAbout_Click();
  EXPECT_EQ(t.w().About(), first.data());
  // About() can report one window at most, so a second one left on screen shows up just in this
  // count.
  int abouts = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<FrmAbout*>(w) && w->isVisible()) ++abouts;
  EXPECT_EQ(abouts, 1);
  // Typing goes on while it is open.
  t.Type("k");
  EXPECT_EQ(t.box().Text(), "d");

  QTest::mouseClick(first->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  DeleteClosedWindows();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(t.w().isVisible());
  t.w().mnuAbout_Click();
  EXPECT_NE(t.w().About(), nullptr);
}

TEST(SplashWindow, OpensTheMainWindowAtTheSixthTickThenCloses) {
  int opened = 0;
  // No owner holds the splash: it is made with new and goes away by its own close.
  QPointer<FrmSplash> splash = new FrmSplash([&opened] { ++opened; }, kSplashTimerInterval);
  splash->show();
  EXPECT_EQ(splash->Timer1().interval(), 1000);
  EXPECT_TRUE(splash->Timer1().isActive());
  EXPECT_EQ(splash->windowTitle(), "");
  EXPECT_EQ(splash->width() * kTwips, 5370);
  EXPECT_EQ(splash->height() * kTwips, 4305);
  EXPECT_EQ(splash->minimumSize(), splash->maximumSize());
  auto* image = splash->findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->geometry(), QRect(0, 0, 360, 282));
  EXPECT_FALSE(image->pixmap().isNull());

  // The handler is called directly, so the test does not wait six real seconds.
  for (int tick = 1; tick <= 5; ++tick) {
    splash->Timer1_Timer();
    EXPECT_EQ(splash->TimerTicks(), tick);
    EXPECT_EQ(opened, 0) << "tick " << tick;
  }
  splash->Timer1_Timer();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(splash->Timer1().isActive());
  DeleteClosedWindows();
  EXPECT_TRUE(splash.isNull());
}

TEST(SplashWindow, TimerRunsByItself) {
  int opened = 0;
  // Six ticks of 5 ms take about 30 ms; the 5000 ms below is merely the limit for a slow machine.
  // qWaitFor runs the event loop, without which the timer would not fire.
  QPointer<FrmSplash> splash = new FrmSplash([&opened] { ++opened; }, 5);
  splash->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened == 1; }, 5000));
  DeleteClosedWindows();
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace sarovik
