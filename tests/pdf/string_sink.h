#pragma once

#include <string>
#include <string_view>

#include "pdf/byte_sink.h"

namespace sarovik::testing {

// Keeps the bytes in memory, where a test or a benchmark can look at them.
class StringSink : public ByteSink {
 public:
  std::string target;
  std::string bytes;
  int writes = 0;

  void Write(const std::string& to, std::string_view data) override {
    target = to;
    bytes.assign(data);
    ++writes;
  }
};

}  // namespace sarovik::testing
