// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "pdf/byte_sink.h"

namespace sarovik::testing {

// Keeps the bytes in memory, where a test or a benchmark can look at them: bytes holds what
// was appended since the last Open, commits counts the files completed.
class StringSink : public ByteSink {
 public:
  std::string target;
  std::string bytes;
  int commits = 0;

  void Open(const std::string& to) override {
    target = to;
    bytes.clear();
  }
  void Append(std::string_view data) override { bytes.append(data); }
  void Commit() override { ++commits; }
  void Abort() noexcept override {}
};

}  // namespace sarovik::testing
