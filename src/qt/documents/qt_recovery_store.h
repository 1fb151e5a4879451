// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "shell/documents/crash_recovery.h"

namespace sarovik {

// The recovery file in the user's data folder (QStandardPaths::AppDataLocation). Each running
// instance of the program holds one of a few numbered slots by a lock file, so two editors open
// at once never take each other's text, and a slot whose owner died (a crash, a kill) is taken
// over with what it left behind. Writes go through QSaveFile, whole or not at all.
class QtRecoveryStore : public RecoveryStore {
 public:
  // folder: where the recovery files live; by default the user's data folder.
  explicit QtRecoveryStore(QString folder = DefaultFolder());
  ~QtRecoveryStore() override;

  std::optional<RecoveryFile> Read() override;
  bool Write(std::string_view bytes) override;
  void Remove() override;

  static QString DefaultFolder();
  // The recovery file of the slot held; empty when every slot is taken by running instances.
  QString Path() const { return path_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  QString path_;
};

}  // namespace sarovik
