#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "pdf/byte_sink.h"

namespace sarovik {

// Writes a file to disk through a temporary file in the target's folder that is renamed into
// place on Commit, so a failed or abandoned write leaves an existing target as it was. A
// symbolic link at the target is followed: the file it names is replaced and the link stays.
// A sink destroyed while a file is open aborts it.
class FileSink : public ByteSink {
 public:
  FileSink() = default;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  ~FileSink() override;

  void Open(const std::string& target) override;
  void Append(std::string_view bytes) override;
  void Commit() override;
  void Abort() noexcept override;

 private:
  [[noreturn]] void Fail(int error);

  std::string target_;
  std::filesystem::path destination_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;  // open from Open until Commit closes it or Abort drops it
};

}  // namespace sarovik
