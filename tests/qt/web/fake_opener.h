// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <string>

namespace sarovik::testing {

// A folder to put on PATH in place of the desktop's tools: shell scripts named like them that
// write their arguments into a file, so a test can see what the open service started.
class FakeDesktopTools {
 public:
  FakeDesktopTools() { qputenv("PATH", dir_.path().toLocal8Bit()); }

  // xdg-open that records its arguments and ends with the status given (3: it found no
  // program for the target, as on a desktop without a browser).
  void AddOpener(int status = 0) {
    Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + Record() + ".tmp' && /bin/mv '" +
                          Record() + ".tmp' '" + Record() + "'\nexit " + QString::number(status) +
                          "\n");
  }
  // xdg-mime that names a default program for every type.
  void AddMimeQuery() { Write("xdg-mime", "#!/bin/sh\necho firefox-esr.desktop\n"); }

  // What the opener was given, once it has run (empty if it did not within the time).
  std::string Opened(int wait_ms = 5000) const {
    QFile f(Record());
    for (int i = 0; i < wait_ms / 50 && !f.exists(); ++i) QTest::qWait(50);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().trimmed().toStdString();
  }

 private:
  QString Record() const { return dir_.filePath("opened.txt"); }
  void Write(const QString& name, const QString& script) {
    QFile f(dir_.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
    f.close();
    chmod(QFile::encodeName(f.fileName()).constData(), 0755);
  }

  QTemporaryDir dir_;
};

}  // namespace sarovik::testing
