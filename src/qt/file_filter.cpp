// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/file_filter.h"

#include <QString>

namespace sarovik {

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts = QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size()))
                                .split(QLatin1Char('|'));
  QStringList out;
  // Parts are taken in pairs, and a last part without a partner is dropped: "Text Files|*.txt|"
  // splits into three parts, the third empty, and gives one filter.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (description.isEmpty() && patterns.isEmpty()) continue;
    if (patterns.isEmpty()) continue;
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    }
    // Qt separates patterns by spaces, so "Texts|*.txt;*.svk" becomes "Texts (*.txt *.svk)".
    out << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out;
}

}  // namespace sarovik
