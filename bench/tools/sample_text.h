// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace sarovik::bench {

// A text of the given size that looks like a typed Kruti Dev document: words of two to eight
// glyphs, a danda now and then, lines of about a dozen words. The same size gives the same text.
inline std::string SampleText(std::size_t size) {
  static constexpr char kGlyphs[] = "dkfhsaxjueyvbcrnmgopilqwtDKFHSXJ;'[]/.,`~%ZzW";
  std::mt19937 random(42);
  std::string text;
  text.reserve(size + 16);
  int words_in_line = 0;
  while (text.size() < size) {
    const int length = 2 + static_cast<int>(random() % 7);
    for (int i = 0; i < length; ++i) text += kGlyphs[random() % (sizeof kGlyphs - 1)];
    if (random() % 10 == 0) text += 'A';
    if (++words_in_line == 12) {
      text += "\r\n";
      words_in_line = 0;
    } else {
      text += ' ';
    }
  }
  text.resize(size);
  return text;
}

// A folder for the benchmark's files, removed at the end of the run.
class BenchFolder {
 public:
  BenchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("sarovik-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // Writes text to a file of the folder once and gives its path.
  std::string WriteFile(const std::string& name, const std::string& text) const {
    const std::string path = File(name);
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
  }

 private:
  std::filesystem::path path_;
};

// The benchmark program's one folder, made at first use and removed when the program ends.
inline const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

// Runs a shell command; a failing command aborts the benchmark, since its time would mean nothing.
inline void RunCommand(const std::string& command) {
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "command failed: %s\n", command.c_str());
    std::abort();
  }
}

constexpr std::size_t kMB = 1000 * 1000;

}  // namespace sarovik::bench
