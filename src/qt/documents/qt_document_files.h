#pragma once

#include "shell/documents/document_files.h"

namespace sarovik {

// The document files over Qt: reading through QFile, writing through QSaveFile, which writes a
// temporary file beside the target and renames it over the target only when every byte is
// written, so a failed save leaves the old file whole.
class QtDocumentFiles : public DocumentFiles {
 public:
  FileReadResult ReadAll(const std::string& path) override;
  FileWriteResult WriteParts(const std::string& path,
                             std::span<const std::string_view> parts) override;
  bool Exists(const std::string& path) override;
};

}  // namespace sarovik
