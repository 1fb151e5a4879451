// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sarovik {

struct FileReadResult {
  bool ok = false;
  std::string bytes;
  std::string error;  // why the file could not be read, when ok is false
};

struct FileWriteResult {
  bool ok = false;
  std::string error;  // why the file could not be written, when ok is false
};

// The file operations of the document commands. Paths are the platform's own (UTF-8 on Linux).
class DocumentFiles {
 public:
  virtual ~DocumentFiles() = default;

  // The whole file, every byte as it stands.
  virtual FileReadResult ReadAll(const std::string& path) = 0;
  // Creates or replaces the file with exactly these bytes, the parts one after the other.
  // Either the new content is in place or, on failure, whatever file was there before is left
  // whole.
  virtual FileWriteResult WriteParts(const std::string& path,
                                     std::span<const std::string_view> parts) = 0;
  FileWriteResult WriteAll(const std::string& path, std::string_view bytes) {
    return WriteParts(path, std::span<const std::string_view>(&bytes, 1));
  }
  // True when something (a file or a folder) stands at the path.
  virtual bool Exists(const std::string& path) = 0;
};

}  // namespace sarovik
