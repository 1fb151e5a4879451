#include <QApplication>
#include <QKeyEvent>

#include "qt/frm_sarovik.h"
#include "qt/frm_splash.h"
#include "qt/qt_settings.h"
#include "qt/svg_picture.h"
#include "shell/window/splash_window.h"

namespace {

// For test runs and screenshots only: SAROVIK_TEST_SPLASH_MS shortens the splash timer's
// tick; SAROVIK_TEST_TYPE is typed into the document box as key presses once the main window
// shows (in Normal mode when SAROVIK_TEST_MODE is "normal"); SAROVIK_TEST_OPEN=about opens the
// About window, SAROVIK_TEST_OPEN=unicode shows the Unicode view.
int SplashInterval() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("SAROVIK_TEST_SPLASH_MS", &ok);
  return ok && ms > 0 ? ms : sarovik::kSplashTimerInterval;
}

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

void RunTestRequests(sarovik::FrmSarovik& window) {
  if (qgetenv("SAROVIK_TEST_MODE") == "normal") window.mnuNormal_Click();
  const QString keys = qEnvironmentVariable("SAROVIK_TEST_TYPE");
  const QByteArray open = qgetenv("SAROVIK_TEST_OPEN");
  if (open == "unicode") window.mnuUnicodeView_Click();
  if (!keys.isEmpty()) TypeKeys(&window.txtMain(), keys);
  if (open == "about") window.mnuAbout_Click();
}

}  // namespace

int main(int argc, char** argv) {
  // The news window's web engine needs OpenGL contexts shared between windows, which can be
  // asked for only before the application object exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Sarovik"));
  QApplication::setApplicationName(QStringLiteral("Sarovik"));
  QApplication::setWindowIcon(
      QIcon(sarovik::SvgPixmap(QStringLiteral(":/sarovik.svg"), QSize(64, 64))));
  const sarovik::Settings settings = sarovik::ReadSettings();

  auto* splash = new sarovik::FrmSplash(
      [&settings] {
        auto* window = new sarovik::FrmSarovik(settings);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showMaximized();
        RunTestRequests(*window);
      },
      SplashInterval());
  splash->show();
  return app.exec();
}
