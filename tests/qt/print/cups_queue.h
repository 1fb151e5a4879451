// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace sarovik::testing {

// A private CUPS scheduler with one queue on Debian's PDF printer (cups-pdf), started for a
// test and stopped by its process id. The scheduler listens on a socket of its own, which
// Start exports as CUPS_SERVER for this process, so the system's CUPS is never touched.
class CupsPdfQueue {
 public:
  ~CupsPdfQueue() { Stop(); }

  // Starts the scheduler and adds the queue; on failure returns why, and nothing runs.
  std::optional<std::string> Start(const std::string& queue);
  void Stop();

  // Where cups-pdf leaves the jobs of the user who runs the test.
  std::filesystem::path OutputDir() const;
  // Waits until the queue holds no unfinished job; on failure returns why.
  std::optional<std::string> WaitForJobs(std::chrono::seconds timeout) const;

 private:
  std::filesystem::path dir_;
  std::string queue_;
  pid_t pid_ = -1;
};

}  // namespace sarovik::testing
