// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/bundled_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace sarovik {

QString BundledFontFolder() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral("../share/fonts/truetype/sarovik"));
}

// The comparison ignores case, so an installed "kruti dev 010" counts as present. The result keeps
// the spelling and order of KrutiFontFamilies().
QStringList MissingKrutiFonts(const QStringList& installed) {
  QStringList missing;
  for (const QString& family : KrutiFontFamilies()) {
    if (!installed.contains(family, Qt::CaseInsensitive)) missing.append(family);
  }
  return missing;
}

bool LoadBundledFont(const QString& folder) {
  // The installed families are taken before the bundled font joins them.
  const QStringList missing = MissingKrutiFonts(QFontDatabase::families());
  const QDir dir(folder);
  for (const char* face : {"SarovikKruti-Regular.ttf", "SarovikKruti-Bold.ttf"}) {
    // addApplicationFont returns -1 on failure. Leaving here, before the substitution loop, means
    // no family is redirected, though a Regular face that loaded before a failing Bold stays
    // registered.
    if (QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(face))) < 0) {
      return false;
    }
  }
  for (const QString& family : missing) {
    QFont::insertSubstitution(family, QString::fromLatin1(kBundledFontFamily));
  }
  return true;
}

// Asks Qt's substitution table, which LoadBundledFont fills, so a Kruti family that it found
// installed gets no entry from it.
QString BundledFontStandIn(const QString& family) {
  const QString bundled = QString::fromLatin1(kBundledFontFamily);
  // Qt keeps substitutes in lower case.
  return QFont::substitutes(family).contains(bundled, Qt::CaseInsensitive) ? bundled : QString();
}

}  // namespace sarovik
