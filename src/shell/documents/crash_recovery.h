// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/documents/document_commands.h"

namespace sarovik {

// After this much time without a change, the unsaved document is written to the recovery file.
inline constexpr int kRecoveryIdleMs = 30000;

// What the recovery file held at start-up, and the local time it was last written.
struct RecoveryFile {
  std::string bytes;
  int hour = 0;
  int minute = 0;
};

// The recovery file of this run of the program, in the user's data folder (never beside the
// user's own files).
class RecoveryStore {
 public:
  virtual ~RecoveryStore() = default;
  // nullopt when there is none.
  virtual std::optional<RecoveryFile> Read() = 0;
  // Replaces the recovery file as a whole: a crash during the write leaves the old one.
  virtual bool Write(std::string_view bytes) = 0;
  virtual void Remove() = 0;
};

// The document as the recovery file holds it: its text and the path of its file, if any.
struct RecoveredDocument {
  std::string NameofFile;
  std::string text;
};

std::string EncodeRecovery(const RecoveredDocument& document);
// nullopt for bytes that are not a recovery file.
std::optional<RecoveredDocument> DecodeRecovery(std::string_view bytes);

// Keeps the text typed since the last save safe across a crash or kill of the program.
class CrashRecovery {
 public:
  explicit CrashRecovery(RecoveryStore& store) : store_(store) {}

  // After kRecoveryIdleMs without a change, and after a save: the document is written when it
  // holds text its file lacks, and the recovery file removed when it does not (saved, or after
  // New, Open or Close).
  void Idle(const DocumentContext& doc);
  // At start-up: a recovery file left by a run that ended without saving is offered, "Sarovik
  // closed without saving. Restore the text typed at HH:MM?". Yes makes it the document, which
  // counts as changed; No removes the file. True when the text was restored.
  bool OfferRestore(const DocumentContext& doc);
  // The program ends as the user asked: nothing is left to recover.
  void CleanExit() { store_.Remove(); }

 private:
  RecoveryStore& store_;
};

}  // namespace sarovik
