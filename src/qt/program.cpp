// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/program.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <string>

#include "qt/bundled_font.h"
#include "qt/frm_sarovik.h"
#include "qt/frm_splash.h"
#include "qt/qt_settings.h"
#include "qt/svg_picture.h"

namespace sarovik {

int RunProgram(int& argc, char** argv, const ProgramStart& start) {
  // The web engine and its shared OpenGL contexts live in the news program, sarovik-news.
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Sarovik"));
  QApplication::setApplicationName(QStringLiteral("Sarovik"));
  QApplication::setWindowIcon(QIcon(SvgPixmap(QStringLiteral(":/sarovik.svg"), QSize(64, 64))));
  // QApplication has already removed the options it knows, so what is left after the program name
  // is the user's own.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  // A leading dash counts as an unknown option, so a file called "-a" has to be given as "./-a".
  if (arguments.size() > 1 || (!arguments.isEmpty() && arguments[0].startsWith(QLatin1Char('-')))) {
    std::fputs(kProgramUsage, stderr);
    return 2;
  }
  const std::string file =
      arguments.isEmpty() ? std::string() : QFile::encodeName(arguments[0]).toStdString();
  // Kruti Dev documents show Devanagari also where the Kruti Dev fonts are not installed.
  if (!LoadBundledFont()) {
    // A missing font is only a warning; the program still starts.
    qWarning("Sarovik: the font Sarovik Kruti is missing in %s", qPrintable(BundledFontFolder()));
  }
  const Settings settings = ReadSettings();

  // The callback holds settings and start by reference, so both must outlive the event loop; they
  // do, because this function returns only after app.exec(). The file name is copied.
  auto* splash = new FrmSplash(
      [&settings, &start, file] {
        auto* window = new FrmSarovik(settings);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetRecoveryIdleMs(start.recovery_idle_ms);
        window->showMaximized();
        if (start.main_window_shown) start.main_window_shown(*window);
        // Recovery is offered before the named file is opened, so the two steps run in that order
        // on the same window.
        window->OfferRecovery();
        if (!file.empty()) window->OpenFile(file);
      },
      start.splash_interval_ms);
  splash->show();
  return app.exec();
}

}  // namespace sarovik
