// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QWebEngineView>
#include <cstdio>
#include <string>

#include "engine/text_box.h"
#include "qt/news/frm_web.h"
#include "qt/twips.h"
#include "shell/web/news_window.h"

namespace {

// The screen the news window is measured on.
class ScreenDesktop : public sarovik::Desktop {
 public:
  void SetAppPointer(int pointer) override {
    if (pointer == sarovik::kPointerHourglass)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
  float ScreenWidthTwips() const override { return Side(&QSize::width); }
  float ScreenHeightTwips() const override { return Side(&QSize::height); }

 private:
  static float Side(int (QSize::*side)() const) {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<float>((s->size().*side)() * sarovik::kTwipsPerPixel) : 0.0f;
  }
};

void Report(std::string_view head, const std::string& rest) {
  std::string line(head);
  line += rest;
  line += '\n';
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
}

// Chromium ends the whole process when it runs as root with its sandbox on; the editor is told
// why in words instead. The sandbox stays the user's choice: it is never switched off here.
bool SandboxRefusesRoot() {
  if (geteuid() != 0) return false;
  if (!qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) return false;
  return !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox");
}

}  // namespace

// sarovik-news URL: the news window of Sarovik, in a process of its own. Reports on its standard
// output as the editor expects, takes "raise" lines on its standard input, and closes when its
// input ends (the editor closed or died).
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: sarovik-news URL\n", stderr);
    return 2;
  }
  if (SandboxRefusesRoot()) {
    Report(sarovik::kNewsErrorLine,
           "The web engine does not run as root unless its sandbox is switched off "
           "(QTWEBENGINE_DISABLE_SANDBOX=1).");
    return sarovik::kNewsCannotRunStatus;
  }
  // The web engine needs OpenGL contexts shared between windows, which can be asked for only
  // before the application object exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The address comes from the editor's settings; Qt must never read it as one of its own
  // options ("-platform", "-style=..."), so the application sees the program's name alone.
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Sarovik"));
  QApplication::setApplicationName(QStringLiteral("Sarovik"));

  sarovik::Settings settings;
  settings.NewsPageAddress = argv[1];
  ScreenDesktop desktop;
  const QPointer<sarovik::frmWeb> window = new sarovik::frmWeb(desktop, settings);
  QObject::connect(window->wBrowser(), &QWebEngineView::loadFinished,
                   [](bool ok) { Report(sarovik::kNewsLoadedLine, ok ? "1" : "0"); });
  window->showMaximized();

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  std::string pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      input.setEnabled(false);
      QApplication::quit();
      return;
    }
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      if (std::string_view(pending).substr(0, end) == sarovik::kNewsRaiseLine && window)
        window->BringForward();
      pending.erase(0, end + 1);
    }
  });
  return app.exec();
}
