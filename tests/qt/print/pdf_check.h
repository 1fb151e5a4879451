// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace sarovik::testing {

// The result of a command run through the shell.
struct CommandResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};
CommandResult RunCommand(const std::string& command);

// A word that pdftotext found on a page, in points from the page's top-left corner.
struct PdfWord {
  int page;
  double x_min, y_min, x_max, y_max;
  std::string text;
};

// What the poppler tools read from a PDF file; error is empty when they read it cleanly.
struct PdfContents {
  std::string error;
  int pages = 0;
  double page_width = 0;  // points
  double page_height = 0;
  std::string layout_text;  // pdftotext -layout, pages separated by form feeds
  std::vector<PdfWord> words;
};
PdfContents ReadPdf(const std::string& path);

}  // namespace sarovik::testing
