// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/file_sink.h"

#include "pdf/pdf_write_error.h"

namespace sarovik {

// Passes each writing step to the atomic writer and turns a false result into a thrown
// PdfWriteError; opening first drops a file still in progress.
void FileSink::Open(const std::string& target) {
  out_.Abort();
  target_ = target;
  if (!out_.Open(target, {.replace_read_only = true})) Fail();
}

void FileSink::Append(std::string_view bytes) {
  if (!out_.Append(bytes)) Fail();
}

void FileSink::Commit() {
  if (!out_.Commit()) Fail();
}

void FileSink::Abort() noexcept {
  out_.Abort();
}

void FileSink::Fail() {
  // Copied before Abort, which might change the writer's error.
  const std::string error = out_.Error();
  out_.Abort();
  throw PdfWriteError(target_, error);
}

}  // namespace sarovik
