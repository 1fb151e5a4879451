// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_test_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "pdf/xref_check.h"

namespace sarovik::testing {

namespace fs = std::filesystem;

// Gives the PDF tests their file access, shell commands, PDF checks and comparisons.
// ExpectReadablePdf passes a file to outside tools through RunCommand, which collects their output
// in temporary files, and returns the extracted text. PagesOfText and PagesOfSource bring that
// text and the source lines into the same form, so that a test can compare them directly.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped one
  // and opens it again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

CommandResult RunCommand(const std::string& command_line) {
  const fs::path scratch = fs::temp_directory_path();
  // The random tag keeps the output files of test processes running at once apart.
  const std::string tag = std::to_string(std::random_device{}());
  const fs::path out = scratch / ("sarovik-cmd-" + tag + ".out");
  const fs::path err = scratch / ("sarovik-cmd-" + tag + ".err");
  // The redirections are added to the end of the text, so in a pipeline or list they would cover
  // the last command only.
  const int status = std::system(
      (command_line + " >" + ShellQuote(out.string()) + " 2>" + ShellQuote(err.string())).c_str());
  CommandResult result;
  // A command ended by a signal has no exit status and is reported as -1.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadBytes(out);
  result.err = ReadBytes(err);
  fs::remove(out);
  fs::remove(err);
  return result;
}

std::string ExpectReadablePdf(const fs::path& pdf) {
  // These checks do not stop the test, so one run reports what each reader says and the text is
  // still returned.
  const CrossReferences xref = ReadCrossReferences(ReadBytes(pdf));
  EXPECT_EQ(xref.error, "") << pdf;
  const CommandResult qpdf = RunCommand("qpdf --check " + ShellQuote(pdf.string()));
  EXPECT_EQ(qpdf.exit_status, 0) << pdf << "\n" << qpdf.out << qpdf.err;
  const CommandResult text = RunCommand("pdftotext -raw " + ShellQuote(pdf.string()) + " -");
  EXPECT_EQ(text.exit_status, 0) << pdf;
  EXPECT_EQ(text.err, "") << pdf;
  return text.out;
}

namespace {

std::string Normalised(std::string_view line) {
  std::string out;
  bool space = false;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      // A space is only noted here and written before the next visible character, so leading and
      // trailing ones vanish: "  a \t b " gives "a b".
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<std::vector<std::string>> PagesOfText(std::string_view raw) {
  std::vector<std::vector<std::string>> pages;
  std::size_t at = 0;
  while (at < raw.size()) {
    // A form feed ends a page instead of separating two, so "a\f\f" is two pages, the second
    // empty. Blank pages are kept, as page numbers would shift without them.
    std::size_t end = raw.find('\f', at);
    if (end == std::string_view::npos) end = raw.size();
    std::vector<std::string> page;
    std::istringstream lines{std::string(raw.substr(at, end - at))};
    for (std::string line; std::getline(lines, line);)
      if (std::string n = Normalised(line); !n.empty()) page.push_back(n);
    pages.push_back(page);
    at = end + 1;
  }
  return pages;
}

std::vector<std::vector<std::string>> PagesOfSource(const std::vector<std::string>& lines,
                                                    std::size_t per_page) {
  // A full last page is followed by an empty one, as the writer does it: 60 lines at 60 a page
  // give two pages, 59 give one. per_page must not be 0.
  std::vector<std::vector<std::string>> pages(lines.size() / per_page + 1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (std::string n = Normalised(lines[i]); !n.empty()) pages[i / per_page].push_back(n);
  return pages;
}

std::string FirstDifference(std::string_view expected, std::string_view actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // When one side is only the beginning of the other, at stops at the shorter one's end, and that
  // still counts as a difference.
  if (at == expected.size() && at == actual.size()) return {};
  auto dump = [&](std::string_view bytes) {
    std::string line;
    // Shows up to 48 bytes, starting 16 before the difference, with the differing byte in
    // brackets. A side that has already ended shows no brackets.
    const std::size_t from = at < 16 ? 0 : at - 16;
    char hex[8];
    for (std::size_t i = from; i < from + 48 && i < bytes.size(); ++i) {
      std::snprintf(hex, sizeof hex, i == at ? "[%02X]" : " %02X",
                    static_cast<unsigned char>(bytes[i]));
      line += hex;
    }
    return line;
  };
  return "first difference at offset " + std::to_string(at) + " (expected " +
         std::to_string(expected.size()) + " bytes, got " + std::to_string(actual.size()) +
         ")\n  expected:" + dump(expected) + "\n  actual:  " + dump(actual);
}

void PdfTest::SetUp() {
  dir_ = fs::temp_directory_path() / ("sarovik-pdf-test-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir_);
}

void PdfTest::TearDown() {
  // With an error code remove_all reports a failure instead of throwing, so trouble in cleaning up
  // does not fail a test.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

}  // namespace sarovik::testing
