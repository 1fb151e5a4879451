// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_settings.h"

#include <QSettings>

namespace sarovik {

namespace {

// Turns a QSettings store into a Settings value and writes one flag back to it. A read starts from
// a default-constructed Settings, and a text entry replaces its field only when the store returns
// a valid value. The overloads without a file argument open the same store, so a flag written
// there is found by the next read.
void ReadText(const QSettings& file, const char* key, std::string& value) {
  const QVariant v = file.value(QLatin1String(key));
  if (v.isValid()) value = v.toString().toStdString();
}

}  // namespace

Settings ReadSettings(QSettings& file) {
  Settings s;
  ReadText(file, "WebsiteAddress", s.WebsiteAddress);
  ReadText(file, "NewsPageAddress", s.NewsPageAddress);
  ReadText(file, "MailServerHost", s.MailServerHost);
  ReadText(file, "ReaderPageAddress", s.ReaderPageAddress);
  ReadText(file, "MailTls", s.MailTls);
  ReadText(file, "MailUser", s.MailUser);
  ReadText(file, "EmbeddedPdfFont", s.EmbeddedPdfFont);
  bool ok = false;
  const int port = file.value(QStringLiteral("MailServerPort")).toInt(&ok);
  // Text such as "abc" leaves ok false; 70000 converts but fails the range test, so the default
  // port stays.
  if (ok && port >= 1 && port <= 65535) s.MailServerPort = port;
  s.ClassicKeys = file.value(QStringLiteral("ClassicKeys"), false).toBool();
  return s;
}

Settings ReadSettings() {
  QSettings file(QStringLiteral("Sarovik"), QStringLiteral("Sarovik"));
  return ReadSettings(file);
}

void WriteClassicKeys(QSettings& file, bool on) {
  file.setValue(QStringLiteral("ClassicKeys"), on);
  file.sync();
}

void WriteClassicKeys(bool on) {
  QSettings file(QStringLiteral("Sarovik"), QStringLiteral("Sarovik"));
  WriteClassicKeys(file, on);
}

}  // namespace sarovik
