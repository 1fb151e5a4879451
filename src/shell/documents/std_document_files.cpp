// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/std_document_files.h"

#include <filesystem>
#include <system_error>

#include "files/atomic_file_writer.h"
#include "files/whole_file_reader.h"

namespace sarovik {

// Carries the document file operations to the whole-file reader and the atomic writer and turns
// their outcomes into the result structs; nothing is kept between calls.
FileReadResult StdDocumentFiles::ReadAll(const std::string& path) {
  WholeFile file = ReadWholeFile(path);
  return {file.ok, std::move(file.bytes), std::move(file.error)};
}

FileWriteResult StdDocumentFiles::WriteParts(const std::string& path,
                                             std::span<const std::string_view> parts) {
  AtomicFileWriter out;
  bool written = out.Open(path);
  // Once Open or an Append fails, written stays false, so the remaining parts are skipped and
  // Commit is not reached.
  for (std::string_view part : parts) written = written && out.Append(part);
  if (!written || !out.Commit()) return {false, out.Error()};
  return {true, {}};
}

bool StdDocumentFiles::Exists(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling symbolic link counts as existing too.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace sarovik
