// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: the desktop program as the screenshot script drives it. It starts the same
// windows as the installed program and then, as asked on its command line, switches the
// keyboard, types keys into the document box and opens windows, so that each screenshot shows
// a window in use. The installed program has none of this.
//
//   sarovik_screenshot_harness [--splash-ms N] [--idle-ms N] [--keyboard normal]
//                              [--type KEYS] [--open about|unicode|find|news] [Qt options...]

#include <QApplication>
#include <QKeyEvent>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "qt/frm_sarovik.h"
#include "qt/program.h"

namespace {

struct Requests {
  int splash_ms = sarovik::kSplashTimerInterval;
  int idle_ms = sarovik::kRecoveryIdleMs;
  bool normal_keyboard = false;
  QString keys;
  std::string open;  // "", "about", "unicode", "find" or "news"
};

// Key presses and releases as a user types them, each character on its own key.
void TypeKeys(QWidget* target, const QString& keys) {
  for (const QChar ch : keys) {
    const int key = ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : ch.unicode();
    const Qt::KeyboardModifiers mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString(ch));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
}

int Usage(const char* problem) {
  std::fprintf(stderr,
               "sarovik_screenshot_harness: %s\nusage: sarovik_screenshot_harness [--splash-ms N] "
               "[--idle-ms N] [--keyboard normal] [--type KEYS] [--open about|unicode|find|news] "
               "[Qt options...]\n",
               problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Requests requests;
  // The harness's own options come first; what follows them is the application's.
  std::vector<char*> rest{argv[0]};
  int i = 1;
  for (; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    const std::string_view value = argv[i + 1];
    if (option == "--splash-ms" || option == "--idle-ms") {
      int& ms = option == "--splash-ms" ? requests.splash_ms : requests.idle_ms;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
      if (error != std::errc() || end != value.data() + value.size() || ms <= 0)
        return Usage("--splash-ms and --idle-ms need a positive number of milliseconds");
    } else if (option == "--keyboard") {
      if (value != "normal") return Usage("--keyboard knows only \"normal\"");
      requests.normal_keyboard = true;
    } else if (option == "--type") {
      requests.keys = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    } else if (option == "--open") {
      if (value != "about" && value != "unicode" && value != "find" && value != "news")
        return Usage("--open needs about, unicode, find or news");
      requests.open = value;
    } else {
      break;
    }
  }
  for (; i < argc; ++i) rest.push_back(argv[i]);
  rest.push_back(nullptr);
  int rest_count = static_cast<int>(rest.size()) - 1;

  sarovik::ProgramStart start;
  start.splash_interval_ms = requests.splash_ms;
  start.recovery_idle_ms = requests.idle_ms;
  start.main_window_shown = [&requests](sarovik::FrmSarovik& window) {
    if (requests.normal_keyboard) window.Run(sarovik::Command::Normal);
    if (requests.open == "unicode") window.Run(sarovik::Command::UnicodeView);
    if (!requests.keys.isEmpty()) TypeKeys(&window.txtMain(), requests.keys);
    if (requests.open == "about") window.Run(sarovik::Command::About);
    if (requests.open == "find") window.Run(sarovik::Command::Find);
    if (requests.open == "news") window.Run(sarovik::Command::SurfNews);
  };
  return sarovik::RunProgram(rest_count, rest.data(), start);
}
