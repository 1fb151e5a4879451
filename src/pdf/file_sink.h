// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "files/atomic_file_writer.h"
#include "pdf/byte_sink.h"

namespace sarovik {

// Writes a file to disk through the shared atomic writer: a temporary file in the target's
// folder takes the target's place on Commit, so a failed or abandoned write leaves an existing
// target as it was. A symbolic link at the target is followed. A read-only PDF is replaced, as
// converting has always done. A sink destroyed while a file is open aborts it.
class FileSink : public ByteSink {
 public:
  void Open(const std::string& target) override;
  void Append(std::string_view bytes) override;
  void Commit() override;
  void Abort() noexcept override;

 private:
  [[noreturn]] void Fail();

  std::string target_;
  AtomicFileWriter out_;
};

}  // namespace sarovik
