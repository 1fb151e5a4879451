// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <vector>

#include "qt/frm_sarovik.h"
#include "qt/qt_text_box.h"

namespace sarovik {
namespace {

// Records what the box reports, and lets every key press insert its own code.
struct RecordedKeys : KeyEvents {
  std::vector<int> downs, presses, ups;
  void KeyDown(int key_code, int) override { downs.push_back(key_code); }
  int KeyPress(int char_code) override {
    presses.push_back(char_code);
    return char_code;
  }
  void KeyUp(int key_code, int) override { ups.push_back(key_code); }
};

// Keys typed through the X server reach the box with the code of the physical key, also when
// the release of a shifted key comes after Shift went up.
TEST(X11Keys, ReleasesNameThePhysicalKey) {
  const struct {
    const char* name;
    QStringList xdotool;
    std::vector<int> downs, presses, ups;
  } kCases[] = {
      {"# released after Shift",
       {"keydown", "shift", "keydown", "3", "keyup", "shift", "keyup", "3"},
       {16, 51},
       {'#'},
       {16, 51}},
      {"| released after Shift",
       {"keydown", "shift", "keydown", "backslash", "keyup", "shift", "keyup", "backslash"},
       {16, 220},
       {'|'},
       {16, 220}},
      {": then ;",
       {"keydown", "shift", "keydown", "semicolon", "keyup", "shift", "keyup", "semicolon",
        "keydown", "semicolon", "keyup", "semicolon"},
       {16, 186, 186},
       {':', ';'},
       {16, 186, 186}},
      {"k then K",
       {"keydown", "k", "keyup", "k", "keydown", "shift", "keydown", "k", "keyup", "shift", "keyup",
        "k"},
       {75, 16, 75},
       {'k', 'K'},
       {75, 16, 75}},
      {"F5 then space",
       {"keydown", "F5", "keyup", "F5", "keydown", "space", "keyup", "space"},
       {116, 32},
       {' '},
       {116, 32}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordedKeys keys;
    QtTextBox box;
    box.SetKeyEvents(&keys);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), c.xdotool), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.ups.size() >= c.ups.size(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(keys.downs, c.downs);
    EXPECT_EQ(keys.presses, c.presses);
    EXPECT_EQ(keys.ups, c.ups);
  }
}

// With no window manager to give it the keyboard, the main window takes it itself when it
// shows: keys typed there type, and Ctrl shortcuts and Alt menu keys work too.
TEST(X11Keys, ShortcutsAndMenuKeysWorkWithoutAWindowManager) {
  FrmSarovik w{Settings{}};
  w.txtMain().SetText("kdf");
  w.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 3000));
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"key", "ctrl+a"}), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.txtMain().SelLength() == 3; }, 3000))
      << "Ctrl+A selects all";
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"key", "alt+e"}), 0);
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->title() == "&Edit";
      },
      3000))
      << "Alt+E opens the Edit menu";
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  EXPECT_EQ(w.txtMain().Text(), "kdf");
}

}  // namespace
}  // namespace sarovik
