// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of the main window as a user answers them under a window manager: Escape and
// the question's own close box mean Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "qt/frm_sarovik.h"
#include "qt/qt_keys.h"

namespace sarovik {
namespace {

void Xdotool(const QStringList& args) {
  QProcess::execute(QStringLiteral("xdotool"), args);
}

// When the question shows, answers it as the user does: Escape, or a click on its close box.
void WhenQuestionShows(bool close_box, QString* text) {
  auto poll = std::make_shared<std::function<void(int)>>();
  *poll = [close_box, text, poll](int tries) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isActiveWindow()) {
      if (tries > 0) QTimer::singleShot(100, [poll, tries] { (*poll)(tries - 1); });
      return;
    }
    *text = box->text();
    if (close_box) {
      // openbox puts the close box at the right end of the title bar.
      const QRect frame = box->frameGeometry();
      const QPoint at(frame.right() - 10, frame.top() + (box->geometry().top() - frame.top()) / 2);
      Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
               QStringLiteral("click"), QStringLiteral("1")});
    } else {
      Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    }
  };
  QTimer::singleShot(100, [poll] { (*poll)(100); });
}

TEST(Questions, EscapeAndTheCloseBoxCancelClosingNewAndOpen) {
  const struct {
    const char* name;
    bool close_box;
    Command command;  // Exit stands for closing the window itself
    const char* question;
  } cases[] = {
      {"closing, Escape", false, Command::Exit, "Do you want to save the file?"},
      {"closing, close box", true, Command::Exit, "Do you want to save the file?"},
      {"New, Escape", false, Command::New, "Do you want to save changes made to file?"},
      {"Open, close box", true, Command::Open, "Do you want to save changes made to file?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    FrmSarovik window(settings);
    window.resize(800, 600);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    testing::TypeBytesInto(&window.txtMain(), "kdf");
    const std::string typed = window.txtMain().Text();
    QString asked;
    WhenQuestionShows(c.close_box, &asked);
    if (c.command == Command::Exit)
      EXPECT_FALSE(window.close());
    else
      window.Run(c.command);
    EXPECT_EQ(asked.toStdString(), c.question);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.txtMain().Text(), typed);
    EXPECT_TRUE(window.State().textboxused);
    EXPECT_TRUE(window.State().NewFile);
    window.State().textboxused = false;
    window.txtMain().SetText({});
  }
}

}  // namespace
}  // namespace sarovik
