#pragma once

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
  // Creates or replaces the file with exactly these bytes. Either the new content is in place
  // or, on failure, whatever file was there before is left whole.
  virtual FileWriteResult WriteAll(const std::string& path, std::string_view bytes) = 0;
  // True when something (a file or a folder) stands at the path.
  virtual bool Exists(const std::string& path) = 0;
};

}  // namespace sarovik
