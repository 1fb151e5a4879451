// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print/pdf_check.h"

#include <sys/wait.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace sarovik::testing {

// Runs command-line tools through the shell and turns what the poppler tools print about a PDF
// into numbers, text and positioned words. RunCommand takes standard output from a pipe and
// standard error from a file named after the process id, which it reads and deletes once the
// command has ended. ReadPdf builds on it, first with pdfinfo and then with two runs of pdftotext.
// The runs of one process share that file name, so they must follow one another.
CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  const std::filesystem::path err_file =
      std::filesystem::temp_directory_path() / ("sarovik-cmd-" + std::to_string(::getpid()));
  FILE* pipe = ::popen((command + " 2>'" + err_file.string() + "'").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // A shell ended by a signal has no exit status and gives -1, the same value as when popen fails.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(err_file);
  std::stringstream err_text;
  err_text << err.rdbuf();
  result.err = err_text.str();
  std::filesystem::remove(err_file);
  return result;
}

namespace {

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

// Numbers as the tools write them, whatever the locale.
double Number(const std::ssub_match& text) {
  // Stays 0 when the text does not begin with a number.
  double value = 0;
  std::from_chars(&*text.first, &*text.first + text.length(), value);
  return value;
}

// Undoes the few entities that pdftotext writes into its HTML.
std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  // &amp; comes last so that "&amp;lt;" ends as "&lt;" and not as "<". Searching on from at + 1
  // keeps a newly written ampersand from being decoded again.
  for (const auto& [from, to] : entities) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::char_traits<char>::length(from), to);
  }
  return s;
}

}  // namespace

PdfContents ReadPdf(const std::string& path) {
  PdfContents pdf;
  const CommandResult info = RunCommand("pdfinfo " + Quoted(path));
  // Text on standard error counts as a failure even when the exit code is 0, so a mere warning
  // about the file is reported too.
  if (info.exit_code != 0 || !info.err.empty()) {
    pdf.error = "pdfinfo: " + info.err;
    return pdf;
  }
  std::smatch m;
  if (std::regex_search(info.out, m, std::regex(R"(Pages:\s+(\d+))")))
    pdf.pages = static_cast<int>(Number(m[1]));
  if (std::regex_search(info.out, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
    pdf.page_width = Number(m[1]);
    pdf.page_height = Number(m[2]);
  }

  const CommandResult layout = RunCommand("pdftotext -layout " + Quoted(path) + " -");
  const CommandResult boxes = RunCommand("pdftotext -bbox " + Quoted(path) + " -");
  if (!layout.err.empty() || !boxes.err.empty()) {
    pdf.error = "pdftotext: " + layout.err + boxes.err;
    return pdf;
  }
  pdf.layout_text = layout.out;

  const std::regex tag(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  int page = 0;
  for (auto it = std::sregex_iterator(boxes.out.begin(), boxes.out.end(), tag);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& w = *it;
    // The pattern matches page tags and words in the order of the output. Only a word fills group
    // 1, so a match without it opens the next page, and the first page is 1.
    if (!w[1].matched) {
      ++page;
      continue;
    }
    pdf.words.push_back(
        {page, Number(w[1]), Number(w[2]), Number(w[3]), Number(w[4]), Unescape(w[5])});
  }
  return pdf;
}

}  // namespace sarovik::testing
