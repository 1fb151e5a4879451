#include "pdf/pdf_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "pdf/file_sink.h"
#include "pdf/pdf_write_error.h"

namespace sarovik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\r\n";

// The fixed lines of the objects, each after the object's first line ("N 0 obj").
constexpr std::array<std::string_view, 5> kFontObjectStart = {
    "<<", "/Type /Font", "/Subtype /Type1", "/Name /F1", "/Encoding 5 0 R"};
constexpr std::array<std::string_view, 5> kEncodingObject = {
    "<<", "/Type /Encoding", "/BaseEncoding /WinAnsiEncoding", ">>", "endobj"};
constexpr std::array<std::string_view, 4> kResourcesObject = {
    "<<", "/Font << /F1 4 0 R   >>  /ProcSet [ /PDF  /Text ]", ">>", "endobj"};
constexpr std::array<std::string_view, 4> kPageObjectStart = {"<<", "/Type /Page", "/Parent 3 0 R",
                                                              "/Resources 6 0 R"};
constexpr std::array<std::string_view, 6> kCatalogObject = {
    "<<", "/Type /Catalog", "/Pages 3 0 R", "/PageLayout /OneColumn", ">>", "endobj"};
constexpr std::string_view kTextStart = "1 0 0 1 50 802 Tm\r\n12 TL\r\n";

// The three entries of the information dictionary, each with the spacing of its line.
struct InfoEntry {
  std::string_view key;
  std::string_view value;
};
constexpr std::array<InfoEntry, 3> kInfoEntries = {{
    {"/Creator  (", PdfWriter::CreatorText},
    {"/Producer (", PdfWriter::ProducerText},
    {"/Title (", PdfWriter::TitleText},
}};

// A cross-reference entry gives an offset in ten digits; no file may need more.
constexpr std::uint64_t kLargestOffset = 9'999'999'999;

template <class Number>
void AppendNumber(std::string& out, Number n) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, result.ptr);
}

void AppendLines(std::string& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) out.append(line).append(kLineEnd);
}

template <std::size_t N>
void AppendLines(std::string& out, const std::array<std::string_view, N>& lines) {
  for (std::string_view line : lines) out.append(line).append(kLineEnd);
}

constexpr bool NeedsEscape(char c) {
  return c == '\\' || c == '(' || c == ')';
}

// Tells whether any of eight bytes may be a backslash or a parenthesis, without looking at
// them one by one: a byte equal to the sought code becomes a zero byte, which the borrow of
// the subtraction marks in its high bit. '(' and ')' differ in the lowest bit only.
bool MayNeedEscape(std::uint64_t bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  auto has_zero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHigh) != 0; };
  return has_zero((bytes | kOnes) ^ (kOnes * ')')) || has_zero(bytes ^ (kOnes * '\\'));
}

// Backslash and both parentheses get a backslash before them inside a PDF string; every
// other code stands for itself. Text is scanned eight bytes at a time, since most lines
// have nothing to escape.
void AppendEscaped(std::string& out, std::string_view text) {
  const char* data = text.data();
  const std::size_t size = text.size();
  std::size_t start = 0;
  std::size_t at = 0;
  auto escape_at = [&](std::size_t i) {
    out.append(data + start, i - start);
    out.push_back('\\');
    start = i;
  };
  for (; at + 8 <= size; at += 8) {
    std::uint64_t block;
    std::memcpy(&block, data + at, 8);
    if (!MayNeedEscape(block)) continue;
    for (std::size_t i = at; i < at + 8; ++i)
      if (NeedsEscape(data[i])) escape_at(i);
  }
  for (; at < size; ++at)
    if (NeedsEscape(data[at])) escape_at(at);
  out.append(data + start, size - start);
}

// A PDF name writes white space, codes outside 33..126, the number sign and the delimiters
// as the number sign and two hexadecimal digits.
void AppendNameToken(std::string& out, std::string_view name) {
  constexpr std::string_view kEscaped = "#()<>[]{}/%";
  constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 33 || code > 126 || kEscaped.find(c) != std::string_view::npos) {
      out.push_back('#');
      out.push_back(kHex[code >> 4]);
      out.push_back(kHex[code & 15]);
    } else {
      out.push_back(c);
    }
  }
}

void AppendXrefEntry(std::string& out, std::uint64_t offset) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, offset);
  const auto length = static_cast<std::size_t>(result.ptr - digits);
  out.append(10 - length, '0').append(digits, length).append(" 00000 n\r\n");
}

std::int16_t ToInt16(long long value, const char* property) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max())
    throw std::out_of_range(std::string(property) + " must fit a 16-bit signed integer");
  return static_cast<std::int16_t>(value);
}

FileSink& DiskSink() {
  static FileSink sink;
  return sink;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string SourceMissingMessage(const std::string& source) {
  return source + " File does not exist";
}

PdfWriter::PdfWriter() : PdfWriter(DiskSink()) {}

PdfWriter::PdfWriter(ByteSink& sink) : sink_(sink) {}

void PdfWriter::SetWidth(long long value) {
  width_ = ToInt16(value, "Width");
}
void PdfWriter::SetRecordsPerPage(long long value) {
  records_per_page_ = ToInt16(value, "RecordsPerPage");
}
void PdfWriter::SetFontSize(long long value) {
  font_size_ = ToInt16(value, "FontSize");
}

bool PdfWriter::CreatePDFFile() {
  if (!SourceFileExists()) return false;
  InitializeDocument();
  InitializeXref();
  BuildHeader();
  ReadSourceFile();
  BuildPages();
  BuildCatalogAndTrailer();
  WritePDFFile();
  return true;
}

// Only an ordinary file counts (a symbolic link counts as the file it names); folders,
// devices, pipes and sockets count as missing.
bool PdfWriter::SourceFileExists() const {
  std::error_code ec;
  return fs::is_regular_file(source_file_, ec);
}

// All working state starts afresh, so that a second conversion by the same writer is as
// sound as the first.
void PdfWriter::InitializeDocument() {
  ObjectNumber = 6;
  FileLines.clear();
  object_offsets_.assign(ObjectNumber + 1, 0);
  source_bytes_.clear();
  SourceLines.clear();
  PageCount = 0;
  KidsList.clear();
  StreamLength = 0;
}

void PdfWriter::InitializeXref() {
  XrefLines = "xref\r\n";
  xref_header_at_ = XrefLines.size();
  XrefLines.append("0000000000 65535 f\r\n");
}

void PdfWriter::BuildHeader() {
  AppendLines(FileLines, {"%PDF-1.2 ", "%\xD3\xD3\xD3\xD3"});

  BeginObject(1);
  FileLines.append("<<\r\n");
  for (const InfoEntry& entry : kInfoEntries) {
    FileLines.append(entry.key);
    AppendEscaped(FileLines, entry.value);
    FileLines.append(")\r\n");
  }
  AppendLines(FileLines, {">>", "endobj"});

  BeginObject(4);
  AppendLines(FileLines, kFontObjectStart);
  FileLines.append("/BaseFont /");
  AppendNameToken(FileLines, font_);
  FileLines.append("\r\n>>\r\nendobj\r\n");

  BeginObject(5);
  AppendLines(FileLines, kEncodingObject);
  BeginObject(6);
  AppendLines(FileLines, kResourcesObject);
}

void PdfWriter::ReadSourceFile() {
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(source_file_.c_str(), "rb"));
  if (!file) throw PdfWriteError(source_file_, std::strerror(errno ? errno : EIO));

  // One read of the size the file has, then more for as long as it grows meanwhile or gives
  // no size (as some system files do).
  std::error_code ec;
  const auto expected = fs::file_size(source_file_, ec);
  std::size_t chunk = ec ? std::size_t{1} << 16 : static_cast<std::size_t>(expected) + 1;
  for (;;) {
    const std::size_t had = source_bytes_.size();
    source_bytes_.resize(had + chunk);
    errno = 0;
    const std::size_t got = std::fread(source_bytes_.data() + had, 1, chunk, file.get());
    source_bytes_.resize(had + got);
    if (got < chunk) break;
    chunk = std::size_t{1} << 16;
  }
  if (std::ferror(file.get()))
    throw PdfWriteError(source_file_, std::strerror(errno ? errno : EIO));
  file.reset();

  // A line ends at a carriage return, together with a line feed right after it; a lone line
  // feed is part of the line. A line end at the very end makes no extra line.
  const char* bytes = source_bytes_.data();
  const std::size_t size = source_bytes_.size();
  std::size_t at = 0;
  while (at < size) {
    const void* cr = std::memchr(bytes + at, '\r', size - at);
    const std::size_t end =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes) : size;
    SourceLines.push_back({at, end - at});
    at = end + 1;
    if (at < size && bytes[at] == '\n') ++at;
  }

  if (records_per_page_ < 1)
    throw PdfWriteError(target_file_, "the number of lines per page must be at least 1");
  PageCount = SourceLines.size() / static_cast<std::size_t>(records_per_page_) + 1;
}

void PdfWriter::BuildPages() {
  object_offsets_.resize(3 * PageCount + 7, 0);
  FileLines.reserve(FileLines.size() + source_bytes_.size() +
                    SourceLines.size() * (static_cast<std::size_t>(std::max<int>(width_, 0)) + 12) +
                    PageCount * 256 + 512);
  for (std::size_t page = 1; page <= PageCount; ++page) BuildPage(page);
}

void PdfWriter::BuildPage(std::size_t page) {
  const std::size_t page_object = ++ObjectNumber;
  const std::size_t content_object = ++ObjectNumber;
  const std::size_t length_object = ++ObjectNumber;

  KidsList.push_back(' ');
  AppendNumber(KidsList, page_object);
  KidsList.append(" 0 R");

  BeginObject(page_object);
  AppendLines(FileLines, kPageObjectStart);
  FileLines.append("/Contents ");
  AppendNumber(FileLines, content_object);
  FileLines.append(" 0 R\r\n>>\r\nendobj\r\n");

  BeginObject(content_object);
  FileLines.append("<<\r\n/Length ");
  AppendNumber(FileLines, length_object);
  FileLines.append(" 0 R\r\n>>\r\nstream\r\n");
  const std::size_t stream_start = FileLines.size();
  FileLines.append("BT\r\n/F1 ");
  AppendNumber(FileLines, font_size_);
  FileLines.append(" Tf\r\n").append(kTextStart);
  const std::size_t per_page = static_cast<std::size_t>(records_per_page_);
  const std::size_t first = (page - 1) * per_page;
  const std::size_t last = std::min(first + per_page, SourceLines.size());
  for (std::size_t i = first; i < last; ++i)
    PutTextLine(
        std::string_view(source_bytes_).substr(SourceLines[i].begin, SourceLines[i].length));
  FileLines.append("ET\r\n");
  StreamLength = FileLines.size() - stream_start;
  FileLines.append("endstream\r\nendobj\r\n");

  BeginObject(length_object);
  AppendNumber(FileLines, StreamLength);
  FileLines.append("\r\nendobj\r\n");
}

// Short lines are filled with spaces to Width characters; lines of Width - 8 characters or
// more are shown as they are, never cut.
void PdfWriter::PutTextLine(std::string_view text) {
  FileLines.append("T* (");
  AppendEscaped(FileLines, text);
  const auto length = static_cast<long long>(text.size());
  if (length <= width_ - 9) FileLines.append(static_cast<std::size_t>(width_ - length), ' ');
  FileLines.append(") Tj\r\n");
}

void PdfWriter::BuildCatalogAndTrailer() {
  BeginObject(2);
  AppendLines(FileLines, kCatalogObject);

  BeginObject(3);
  FileLines.append("<<\r\n/Type /Pages\r\n/Count ");
  AppendNumber(FileLines, PageCount);
  FileLines.append("\r\n/MediaBox [ 0 0 595 842 ]\r\n/Kids [");
  FileLines.append(KidsList).append(" ]\r\n>>\r\nendobj\r\n");

  const std::size_t size = ObjectNumber + 1;
  std::string header = "0 ";
  AppendNumber(header, size);
  XrefLines.insert(xref_header_at_, header.append(kLineEnd));

  XrefLines.reserve(XrefLines.size() + 20 * size + 128);
  for (std::size_t object = 1; object < size; ++object)
    AppendXrefEntry(XrefLines, object_offsets_[object]);
  XrefLines.append("trailer\r\n<<\r\n/Size ");
  AppendNumber(XrefLines, size);
  XrefLines.append("\r\n/Root 2 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n");
  AppendNumber(XrefLines, ByteCount());
  XrefLines.append("\r\n%%EOF\r\n");
  if (ByteCount() > kLargestOffset)
    throw PdfWriteError(target_file_,
                        "the PDF file would be too large for its cross-reference table");
  AppendXref();
}

void PdfWriter::AppendXref() {
  FileLines.append(XrefLines);
}

// The target must not be the source: replacing it would destroy the document.
void PdfWriter::WritePDFFile() {
  std::error_code ec;
  if (fs::exists(target_file_, ec) && fs::equivalent(source_file_, target_file_, ec))
    throw PdfWriteError(target_file_, "the PDF file would replace its own source file");
  sink_.Write(target_file_, FileLines);
}

// An object's offset is the byte count at its first line.
void PdfWriter::BeginObject(std::size_t number) {
  object_offsets_[number] = ByteCount();
  AppendNumber(FileLines, number);
  FileLines.append(" 0 obj\r\n");
}

}  // namespace sarovik
