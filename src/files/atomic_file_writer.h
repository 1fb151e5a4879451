// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "files/file_closer.h"

namespace sarovik {

struct WriteOptions {
  // A target that may not be written (no write permission) is replaced all the same.
  bool replace_read_only = false;
};

// Replaces a file so that nobody ever sees it half written and a failure leaves the old file
// whole: the bytes go to a temporary file in the target's folder that takes the target's place
// by one rename once every byte is on disk.
//
//   AtomicFileWriter out;
//   if (!out.Open(path) || !out.Append(a) || !out.Append(b) || !out.Commit())
//     report(out.Error());
//
// The temporary file has the final permissions from its creation (the old file's, or 0666 less
// the umask for a new file), so a private file is never readable by others on the way. Where the
// file system allows it the temporary file has no name until it is complete, so a killed
// program leaves nothing behind; elsewhere it is a hidden ".NAME.<hex>.tmp" beside the target,
// which a tool removes on SIGINT and SIGTERM (RemoveTemporariesOnSignals) and which a later
// write of the same target removes once it is older than the program's run. A symbolic link
// is followed: the file it names is replaced, and the link stays. The errors are the system's
// texts, and "is not writable" or "is not a regular file" for a target that is refused.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter() { Abort(); }
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool Open(const std::string& target, WriteOptions options = {});
  // Bytes are gathered into large writes, so many small pieces cost few system calls.
  bool Append(std::string_view bytes);
  // Puts the complete file in place of the target; after a failure the target is as it was.
  bool Commit();
  // Throws away everything written so far; the target is as it was.
  void Abort();

  const std::string& Error() const { return error_; }

 private:
  bool Fail(std::string error);
  bool Fail(int error);
  bool Flush();
  bool LinkUnnamed();
  void ForgetTemporary();

  FileCloser fd_;
  bool unnamed_ = false;
  std::string target_;     // the file replaced, links followed
  std::string temporary_;  // the temporary file's name while it has one
  std::string buffer_;
  std::string error_;
};

}  // namespace sarovik
