// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

// The window tests run without a display, on one screen of 1024 by 768 pixels at 96 dots per
// inch, and with a settings file of their own, never the user's. Test programs run in parallel,
// so each writes its screen description to a file of its own.
int main(int argc, char** argv) {
  const QString config = QDir::temp().filePath(
      QStringLiteral("sarovik-qt-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1024, "height": 768,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
  }
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Sarovik"));
  QApplication::setApplicationName(QStringLiteral("Sarovik"));
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  QFile::remove(config);
  return result;
}
