// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sarovik {

// What the desktop's open service reports about one attempt to open a target.
struct OpenResult {
  enum class Kind { Success, NoAssociation, Failure };
  Kind kind = Kind::Success;
  // For Failure: the platform's error number (2 when the target's file does not exist).
  int error = 0;
};

// The desktop's open service: starts the program associated with a target, a path relative to
// the program's folder or an address, and tells how that went.
class OpenService {
 public:
  virtual ~OpenService() = default;
  virtual OpenResult Open(const std::string& target) = 0;
};

}  // namespace sarovik
