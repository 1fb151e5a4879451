#pragma once

#include "shell/documents/document_files.h"

namespace sarovik {

// The document files over the standard library. A write goes to a new temporary file in the
// target's folder, which then replaces the target by a rename, so a failed write never touches
// the file that was there.
class StdDocumentFiles : public DocumentFiles {
 public:
  FileReadResult ReadAll(const std::string& path) override;
  FileWriteResult WriteParts(const std::string& path,
                             std::span<const std::string_view> parts) override;
  bool Exists(const std::string& path) override;
};

}  // namespace sarovik
