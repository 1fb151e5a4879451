// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_write_error.h"

#include <utility>

namespace sarovik {

// Builds the combined message first, while both strings are still intact, then moves them into the
// members.
PdfWriteError::PdfWriteError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

}  // namespace sarovik
