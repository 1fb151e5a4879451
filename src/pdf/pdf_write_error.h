// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace sarovik {

// A conversion that could not be completed: the file concerned and why, so that the command
// that started it can tell the user both.
class PdfWriteError : public std::runtime_error {
 public:
  PdfWriteError(std::string file, std::string reason);

  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

}  // namespace sarovik
