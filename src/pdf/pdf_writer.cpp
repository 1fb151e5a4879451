// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_writer.h"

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

#include "files/errno_text.h"
#include "pdf/file_sink.h"
#include "pdf/pdf_syntax.h"
#include "pdf/pdf_write_error.h"
#include "unicode/kruti_to_unicode.h"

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

// The source is read through a stdio stream, in pieces.
struct StreamCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Bytes laid out are handed to the sink once this many have gathered, and the source is read
// in pieces of this size: large enough for few calls, small beside any page.
constexpr std::size_t kFlushBytes = std::size_t{1} << 16;
constexpr std::size_t kReadBytes = std::size_t{1} << 16;

// Drops whatever the sink holds of the file unless the whole file was committed.
class SinkGuard {
 public:
  explicit SinkGuard(ByteSink& sink) : sink_(sink) {}
  SinkGuard(const SinkGuard&) = delete;
  SinkGuard& operator=(const SinkGuard&) = delete;
  ~SinkGuard() {
    if (!committed_) sink_.Abort();
  }
  void Commit() {
    sink_.Commit();
    committed_ = true;
  }

 private:
  ByteSink& sink_;
  bool committed_ = false;
};

}  // namespace

std::string SourceMissingMessage(const std::string& source) {
  return source + " File does not exist";
}

PdfWriter::PdfWriter() : PdfWriter(file_sink_) {}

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

// Everything that can be refused is refused before the sink opens; the target must not be
// the source, since replacing it would destroy the document.
bool PdfWriter::CreatePDFFile() {
  if (!SourceFileExists()) return false;
  errno = 0;
  std::unique_ptr<std::FILE, StreamCloser> source(std::fopen(source_file_.c_str(), "rb"));
  if (!source) throw PdfWriteError(source_file_, ErrnoText(errno ? errno : EIO));
  if (records_per_page_ < 1)
    throw PdfWriteError(target_file_, "the number of lines per page must be at least 1");
  std::error_code ec;
  if (fs::exists(target_file_, ec) && fs::equivalent(source_file_, target_file_, ec))
    throw PdfWriteError(target_file_, "the PDF file would replace its own source file");
  embedded_.reset();
  if (!embedded_font_file_.empty()) embedded_ = EmbeddedFont::Load(embedded_font_file_);

  InitializeDocument();
  SinkGuard guard(sink_);
  BuildHeader();
  BuildPages(source.get());
  source.reset();
  if (embedded_) BuildFontObjects();
  BuildCatalogAndTrailer();
  HandOver();
  guard.Commit();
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
  pending_.clear();
  pending_.reserve(kFlushBytes + kFlushBytes / 4);
  flushed_ = 0;
  sink_open_ = false;
  object_offsets_.assign(ObjectNumber + 1, 0);
  PageCount = 0;
  lines_on_page_ = 0;
  StreamLength = 0;
}

// An embedded font is written after the pages, once the glyphs shown are known.
void PdfWriter::BuildHeader() {
  AppendLines(pending_, {embedded_ ? "%PDF-1.5" : "%PDF-1.2 ", "%\xD3\xD3\xD3\xD3"});

  BeginObject(1);
  pending_.append("<<\r\n");
  for (const InfoEntry& entry : kInfoEntries) {
    pending_.append(entry.key);
    AppendEscaped(pending_, entry.value);
    pending_.append(")\r\n");
  }
  AppendLines(pending_, {">>", "endobj"});

  if (!embedded_) {
    BeginObject(4);
    AppendLines(pending_, kFontObjectStart);
    pending_.append("/BaseFont /");
    AppendNameToken(pending_, font_);
    pending_.append("\r\n>>\r\nendobj\r\n");

    BeginObject(5);
    AppendLines(pending_, kEncodingObject);
  }
  BeginObject(6);
  AppendLines(pending_, kResourcesObject);
}

// Reads the source piece by piece and lays out each line as it completes. A line ends at a
// carriage return, together with a line feed right after it; a lone line feed is part of the
// line. A line end at the very end makes no extra line. A line that reaches over the end of a
// piece is gathered in carried. A page is begun as soon as the one before is full, so a number
// of lines that fills its pages exactly still gets a last page without text lines.
void PdfWriter::BuildPages(std::FILE* source) {
  std::vector<char> piece(kReadBytes);
  std::string carried;
  bool after_cr = false;
  BeginPage();
  std::size_t got = 0;
  do {
    errno = 0;
    got = std::fread(piece.data(), 1, piece.size(), source);
    const char* bytes = piece.data();
    std::size_t at = 0;
    if (after_cr && at < got) {
      after_cr = false;
      if (bytes[at] == '\n') ++at;
    }
    while (at < got) {
      const void* cr = std::memchr(bytes + at, '\r', got - at);
      if (!cr) {
        carried.append(bytes + at, got - at);
        break;
      }
      const auto end = static_cast<std::size_t>(static_cast<const char*>(cr) - bytes);
      if (carried.empty()) {
        PutSourceLine(std::string_view(bytes + at, end - at));
      } else {
        carried.append(bytes + at, end - at);
        PutSourceLine(carried);
        carried.clear();
      }
      at = end + 1;
      if (at == got)
        after_cr = true;
      else if (bytes[at] == '\n')
        ++at;
    }
  } while (got == piece.size());
  if (std::ferror(source)) throw PdfWriteError(source_file_, ErrnoText(errno ? errno : EIO));
  if (!carried.empty()) PutSourceLine(carried);
  EndPage();
}

void PdfWriter::PutSourceLine(std::string_view text) {
  PutTextLine(text);
  if (++lines_on_page_ == static_cast<std::size_t>(records_per_page_)) {
    EndPage();
    BeginPage();
  }
  FlushIfFull();
}

void PdfWriter::BeginPage() {
  const std::size_t page_object = ++ObjectNumber;
  const std::size_t content_object = ++ObjectNumber;
  const std::size_t length_object = ++ObjectNumber;
  ++PageCount;
  lines_on_page_ = 0;

  BeginObject(page_object);
  AppendLines(pending_, kPageObjectStart);
  pending_.append("/Contents ");
  AppendNumber(pending_, content_object);
  pending_.append(" 0 R\r\n>>\r\nendobj\r\n");

  BeginObject(content_object);
  pending_.append("<<\r\n/Length ");
  AppendNumber(pending_, length_object);
  pending_.append(" 0 R\r\n>>\r\nstream\r\n");
  stream_start_ = ByteCount();
  pending_.append("BT\r\n/F1 ");
  AppendNumber(pending_, font_size_);
  pending_.append(" Tf\r\n").append(kTextStart);
}

// The length object is the last of the page's three.
void PdfWriter::EndPage() {
  pending_.append("ET\r\n");
  StreamLength = ByteCount() - stream_start_;
  pending_.append("endstream\r\nendobj\r\n");

  BeginObject(ObjectNumber);
  AppendNumber(pending_, StreamLength);
  pending_.append("\r\nendobj\r\n");
}

// Short lines are filled with spaces to Width characters; lines of Width - 8 characters or
// more are shown as they are, never cut. With an embedded font the line is shown by glyph
// numbers inside a marked-content span whose ActualText is the line's Unicode reading.
void PdfWriter::PutTextLine(std::string_view text) {
  const auto length = static_cast<long long>(text.size());
  const std::size_t fill = length <= width_ - 9 ? static_cast<std::size_t>(width_ - length) : 0;
  if (embedded_) {
    pending_.append("T*\r\n/Span <</ActualText ");
    AppendUtf16HexString(pending_, KrutiToUnicode(text));
    pending_.append(">> BDC\r\n");
    embedded_->AppendShown(pending_, text, fill);
    pending_.append(" Tj\r\nEMC\r\n");
    return;
  }
  pending_.append("T* (");
  AppendEscaped(pending_, text);
  pending_.append(fill, ' ');
  pending_.append(") Tj\r\n");
}

// Objects 4 and 5 are the Type0 font and its CIDFont; the descriptor and the font file take
// the two numbers after the last page's.
void PdfWriter::BuildFontObjects() {
  const std::size_t descriptor = ++ObjectNumber;
  const std::size_t file = ++ObjectNumber;
  BeginObject(4);
  pending_.append(embedded_->FontObject(5));
  BeginObject(5);
  pending_.append(embedded_->DescendantObject(descriptor));
  BeginObject(descriptor);
  pending_.append(embedded_->DescriptorObject(file));
  BeginObject(file);
  pending_.append(embedded_->FileObject());
  FlushIfFull();
}

// The page tree lists the pages by number, 3p + 4 for page p, so it needs no list of its own.
void PdfWriter::BuildCatalogAndTrailer() {
  BeginObject(2);
  AppendLines(pending_, kCatalogObject);

  BeginObject(3);
  pending_.append("<<\r\n/Type /Pages\r\n/Count ");
  AppendNumber(pending_, PageCount);
  pending_.append("\r\n/MediaBox [ 0 0 595 842 ]\r\n/Kids [");
  for (std::size_t page = 1; page <= PageCount; ++page) {
    pending_.push_back(' ');
    AppendNumber(pending_, 3 * page + 4);
    pending_.append(" 0 R");
    FlushIfFull();
  }
  pending_.append(" ]\r\n>>\r\nendobj\r\n");

  const std::uint64_t xref_offset = ByteCount();
  if (xref_offset > kLargestOffset)
    throw PdfWriteError(target_file_,
                        "the PDF file would be too large for its cross-reference table");
  const std::size_t size = ObjectNumber + 1;
  pending_.append("xref\r\n0 ");
  AppendNumber(pending_, size);
  pending_.append("\r\n0000000000 65535 f\r\n");
  for (std::size_t object = 1; object < size; ++object) {
    AppendXrefEntry(pending_, object_offsets_[object]);
    FlushIfFull();
  }
  pending_.append("trailer\r\n<<\r\n/Size ");
  AppendNumber(pending_, size);
  pending_.append("\r\n/Root 2 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n");
  AppendNumber(pending_, xref_offset);
  pending_.append("\r\n%%EOF\r\n");
}

// An object's offset is the byte count at its first line.
void PdfWriter::BeginObject(std::size_t number) {
  if (number >= object_offsets_.size()) object_offsets_.resize(number + 1, 0);
  object_offsets_[number] = ByteCount();
  AppendNumber(pending_, number);
  pending_.append(" 0 obj\r\n");
}

void PdfWriter::FlushIfFull() {
  if (pending_.size() >= kFlushBytes) HandOver();
}

// The sink opens with the first bytes it gets, so that a source that fails at once is
// reported before anything of the target is touched.
void PdfWriter::HandOver() {
  if (!sink_open_) {
    sink_.Open(target_file_);
    sink_open_ = true;
  }
  sink_.Append(pending_);
  flushed_ += pending_.size();
  pending_.clear();
}

}  // namespace sarovik
