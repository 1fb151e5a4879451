// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace sarovik::testing {

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

struct CommandResult {
  int exit_status = -1;
  std::string out;
  std::string err;
};
// Runs a shell command line, capturing its standard output and standard error.
CommandResult RunCommand(const std::string& command_line);
std::string ShellQuote(const std::string& text);

// Checks a PDF file the way its readers will: its own cross-reference section, qpdf --check
// and pdftotext. Returns the text pdftotext -raw finds, pages ended by a form feed.
std::string ExpectReadablePdf(const std::filesystem::path& pdf);

// The non-blank lines of each page with white space runs made one space and trimmed: what
// pdftotext -raw gives back of the lines shown, for comparing with the source lines.
std::vector<std::vector<std::string>> PagesOfText(std::string_view pdftotext_raw);
std::vector<std::vector<std::string>> PagesOfSource(const std::vector<std::string>& lines,
                                                    std::size_t per_page);

// The offset and a hex dump of both sides at the first byte where they differ; empty when
// they are equal.
std::string FirstDifference(std::string_view expected, std::string_view actual);

// A fresh folder for one test, removed with everything in it afterwards.
class PdfTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path dir_;
};

}  // namespace sarovik::testing
