// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/crash_recovery.h"

#include <charconv>
#include <cstdio>

namespace sarovik {

namespace {

// The first line names the file kind, the second the length of the document's path; then the
// path, a line feed and the text, byte for byte.
constexpr std::string_view kMagic = "Sarovik recovery 1\n";

}  // namespace

// The path "a.svk" with the text "hi" gives, after the magic line, "5\na.svk\nhi". Because the
// length is stored, a path that itself contains a line feed is still read back whole.
std::string EncodeRecovery(const RecoveredDocument& document) {
  std::string out(kMagic);
  out += std::to_string(document.NameofFile.size());
  out += '\n';
  out += document.NameofFile;
  out += '\n';
  out += document.text;
  return out;
}

std::optional<RecoveredDocument> DecodeRecovery(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  std::size_t length = 0;
  const auto [ptr, ec] = std::from_chars(bytes.data(), bytes.data() + end, length);
  // The digits must fill the whole line: "5x" stops before the line feed and is refused, and a
  // number too large for size_t sets ec.
  if (ec != std::errc() || ptr != bytes.data() + end) return std::nullopt;
  bytes.remove_prefix(end + 1);
  if (bytes.size() < length + 1 || bytes[length] != '\n') return std::nullopt;
  RecoveredDocument document;
  document.NameofFile = std::string(bytes.substr(0, length));
  document.text = std::string(bytes.substr(length + 1));
  return document;
}

void CrashRecovery::Idle(const DocumentContext& doc) {
  // A new document has no file to compare with, so there an empty box means nothing to keep.
  const bool nothing_new = doc.state.NewFile ? doc.txtMain.Length() == 0 : !HasUnsavedChanges(doc);
  if (!doc.state.textboxused || nothing_new) {
    store_.Remove();
    return;
  }
  // NameofFile can still hold the previous path after New, so NewFile decides. OfferRestore reads
  // an empty name as a document without a file.
  const std::string name = doc.state.NewFile ? std::string() : doc.state.NameofFile;
  store_.Write(EncodeRecovery({name, doc.txtMain.Text()}));
}

bool CrashRecovery::OfferRestore(const DocumentContext& doc) {
  const std::optional<RecoveryFile> file = store_.Read();
  if (!file) return false;
  const std::optional<RecoveredDocument> document = DecodeRecovery(file->bytes);
  // An undecodable file is removed, or it would be read and refused again at the next start.
  if (!document) {
    store_.Remove();
    return false;
  }
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", file->hour, file->minute);
  const MsgAnswer answer = doc.dialogs.MessageBox(
      std::string("Sarovik closed without saving. Restore the text typed at ") + time + "?",
      MsgButtons::YesNo, MsgIcon::None, kAppTitle);
  if (answer != MsgAnswer::Yes) {
    store_.Remove();
    return false;
  }
  // The recovery file stays until the text is saved or given up, so a second crash loses
  // nothing either.
  doc.txtMain.SetText(document->text);
  doc.state.NameofFile = document->NameofFile;
  doc.state.NewFile = document->NameofFile.empty();
  // Without this flag the next Idle would remove the recovery file although the restored text is
  // not saved yet.
  doc.state.textboxused = true;
  doc.window.SetCaption(doc.state.NewFile
                            ? std::string("Sarovik: Hindi Word Processor  (New Unsaved File)")
                            : "Sarovik: Hindi Word Processor  " + document->NameofFile);
  return true;
}

}  // namespace sarovik
