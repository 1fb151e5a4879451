// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sarovik {

// Where a file goes while it is written. Open starts a new file for target, Append adds bytes
// in order, Commit makes the complete file appear at target in one step; Abort drops whatever
// was appended. Until Commit an existing file at target stays as it was. Open, Append and
// Commit report a failure by throwing PdfWriteError, after which nothing of the new file is
// left; Abort never fails and may be called at any time, also when nothing is open.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Open(const std::string& target) = 0;
  virtual void Append(std::string_view bytes) = 0;
  virtual void Commit() = 0;
  virtual void Abort() noexcept = 0;
};

}  // namespace sarovik
