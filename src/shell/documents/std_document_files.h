// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/documents/document_files.h"

namespace sarovik {

// The document files of the window and the tools alike. A write replaces the target in one
// rename once every byte is on disk, so a failed write never touches the file that was there; a
// read-only target is refused ("is not writable"). A read takes regular files only, up to 2 GB.
class StdDocumentFiles : public DocumentFiles {
 public:
  FileReadResult ReadAll(const std::string& path) override;
  FileWriteResult WriteParts(const std::string& path,
                             std::span<const std::string_view> parts) override;
  bool Exists(const std::string& path) override;
};

}  // namespace sarovik
