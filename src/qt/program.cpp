#include "qt/program.h"

#include <QApplication>

#include "qt/frm_sarovik.h"
#include "qt/frm_splash.h"
#include "qt/qt_settings.h"
#include "qt/svg_picture.h"

namespace sarovik {

int RunProgram(int& argc, char** argv, const ProgramStart& start) {
  // The news window's web engine needs OpenGL contexts shared between windows, which can be
  // asked for only before the application object exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Sarovik"));
  QApplication::setApplicationName(QStringLiteral("Sarovik"));
  QApplication::setWindowIcon(QIcon(SvgPixmap(QStringLiteral(":/sarovik.svg"), QSize(64, 64))));
  const Settings settings = ReadSettings();

  auto* splash = new FrmSplash(
      [&settings, &start] {
        auto* window = new FrmSarovik(settings);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showMaximized();
        if (start.main_window_shown) start.main_window_shown(*window);
      },
      start.splash_interval_ms);
  splash->show();
  return app.exec();
}

}  // namespace sarovik
