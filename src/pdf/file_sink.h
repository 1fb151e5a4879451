#pragma once

#include "pdf/byte_sink.h"

namespace sarovik {

// Writes the file to disk through a temporary file in the target's folder that is renamed into
// place once complete, so a failed write leaves an existing target as it was.
class FileSink : public ByteSink {
 public:
  void Write(const std::string& target, std::string_view bytes) override;
};

}  // namespace sarovik
