// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "pdf/convert_to_pdf.h"
#include "pdf/file_sink.h"
#include "pdf/pdf_writer.h"
#include "pdf/string_sink.h"
#include "pdf/xref_check.h"

namespace {

// A folder of this process's own holds the source and the PDF file written to disk; it goes
// when the process ends.
std::filesystem::path FolderName() {
  return std::filesystem::temp_directory_path() / ("fuzz_pdf_" + std::to_string(getpid()));
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FolderName(), ignored);
}

const std::filesystem::path& RunFolder() {
  static const std::filesystem::path path = [] {
    std::filesystem::create_directories(FolderName());
    std::atexit(RemoveFolder);
    return FolderName();
  }();
  return path;
}

const std::filesystem::path& SourcePath() {
  static const std::filesystem::path path = RunFolder() / "source.txt";
  return path;
}

const std::filesystem::path& TargetPath() {
  static const std::filesystem::path path = RunFolder() / "target.pdf";
  return path;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "fuzz_pdf: %s\n", why.c_str());
  std::abort();
}

// Every content stream is as long as its length object says.
void CheckStreamLengths(std::string_view pdf, const sarovik::testing::CrossReferences& xref) {
  for (std::size_t length_object = 9; length_object < xref.offsets.size(); length_object += 3) {
    const std::size_t begin = pdf.find("\r\nstream\r\n", xref.offsets[length_object - 1]) + 10;
    const std::size_t end = pdf.find("endstream\r\n", begin);
    const std::string_view length =
        pdf.substr(xref.offsets[length_object]).substr(std::to_string(length_object).size() + 8);
    if (length.substr(0, length.find('\r')) != std::to_string(end - begin))
      Fail("stream length of object " + std::to_string(length_object - 1) + " is wrong");
  }
}

}  // namespace

// The first byte chooses the lines per page (1 to 64) and the second the width, so that small
// inputs make many pages and both ways of showing a line; the rest is the source file, which
// lives only for the run. The file written to disk must be the file kept in memory, with no
// temporary file left beside it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream source(SourcePath(), std::ios::binary | std::ios::trunc);
    source.write(input.data() + std::min<std::size_t>(size, 2),
                 static_cast<std::streamsize>(size - std::min<std::size_t>(size, 2)));
  }
  sarovik::testing::StringSink sink;
  sarovik::FileSink disk;
  for (sarovik::ByteSink* to : std::initializer_list<sarovik::ByteSink*>{&sink, &disk}) {
    sarovik::PdfWriter writer(*to);
    sarovik::ConfigureForConvert(writer, SourcePath().string(), TargetPath().string());
    if (size > 0) writer.SetRecordsPerPage(1 + data[0] % 64);
    if (size > 1) writer.SetWidth(static_cast<std::int8_t>(data[1]));
    if (!writer.CreatePDFFile()) Fail("the source was taken for missing");
  }
  std::filesystem::remove(SourcePath());
  if (ReadFile(TargetPath()) != sink.bytes) Fail("the file on disk differs from the one in memory");
  std::filesystem::remove(TargetPath());
  if (!std::filesystem::is_empty(RunFolder())) Fail("a temporary file was left behind");

  const auto xref = sarovik::testing::ReadCrossReferences(sink.bytes);
  if (!xref.error.empty()) Fail(xref.error);
  CheckStreamLengths(sink.bytes, xref);
  return 0;
}
