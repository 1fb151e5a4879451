/*
 * Tries a fixed list of folders in order and returns the first match as an absolute path.
 */
#include "qt/help_locator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sarovik {

QString HelpPagePath(const QString& page) {
  const QDir program(QCoreApplication::applicationDirPath());
  const QString candidates[] = {
      program.filePath(page),
      program.filePath(QStringLiteral("../share/sarovik/") + page),
      QDir(QStringLiteral(SAROVIK_INSTALL_DATADIR "/sarovik")).filePath(page),
  };
  for (const QString& path : candidates) {
    const QFileInfo info(path);
    // A folder of that name does not match; canonicalFilePath removes links and "..".
    if (info.isFile()) return info.canonicalFilePath();
  }
  return {};
}

}  // namespace sarovik
