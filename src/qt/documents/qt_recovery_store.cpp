// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/documents/qt_recovery_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace sarovik {

namespace {

constexpr int kSlots = 8;

}  // namespace

// Takes the first slot whose lock can be had. When the folder cannot be made or all slots are
// held, path_ stays empty, and then Read gives nothing, Write returns false and Remove does
// nothing.
QtRecoveryStore::QtRecoveryStore(QString folder) {
  if (!QDir().mkpath(folder)) return;
  const QDir dir(folder);
  for (int slot = 0; slot < kSlots; ++slot) {
    auto lock =
        std::make_unique<QLockFile>(dir.filePath(QStringLiteral("recovery-%1.lock").arg(slot)));
    // A lock whose owner no longer runs is stale at once; one held by a running editor is not.
    lock->setStaleLockTime(0);
    // With a timeout of zero a held slot is skipped at once instead of waited for.
    if (!lock->tryLock(0)) continue;
    // The lock is kept as long as the store lives, since destroying the QLockFile would free the
    // slot for another instance.
    lock_ = std::move(lock);
    path_ = dir.filePath(QStringLiteral("recovery-%1.svk").arg(slot));
    return;
  }
}

QtRecoveryStore::~QtRecoveryStore() = default;

QString QtRecoveryStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<RecoveryFile> QtRecoveryStore::Read() {
  if (path_.isEmpty()) return std::nullopt;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // The time of the last write on the user's clock, of which only hour and minute are passed on.
  const QTime written = QFileInfo(file).lastModified().toLocalTime().time();
  return RecoveryFile{bytes.toStdString(), written.hour(), written.minute()};
}

bool QtRecoveryStore::Write(std::string_view bytes) {
  if (path_.isEmpty()) return false;
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return file.commit();
}

void QtRecoveryStore::Remove() {
  if (!path_.isEmpty()) QFile::remove(path_);
}

}  // namespace sarovik
