#pragma once

#include <string>
#include <string_view>

namespace sarovik {

// Where a finished file goes. The whole file is handed over in one call, so a sink either
// stores all of it or reports a failure by throwing PdfWriteError.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(const std::string& target, std::string_view bytes) = 0;
};

}  // namespace sarovik
