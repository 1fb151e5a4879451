// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/byte_sink.h"
#include "pdf/embedded_font.h"
#include "pdf/file_sink.h"

namespace sarovik {

// What the user is told when a conversion finds no source file: the path, then the fixed text.
std::string SourceMissingMessage(const std::string& source);

// Turns a plain text file into a PDF file: one source line per text line, RecordsPerPage lines
// to a page, all in one font at one size. The file goes to a byte sink (by default the disk,
// through a temporary file renamed into place) page by page as the source is read, so memory
// holds about one page whatever the length of the source, besides eight bytes per object for
// the cross-reference table.
class PdfWriter {
 public:
  // Texts that name this writer in every file's information dictionary.
  static constexpr std::string_view CreatorText = "Sarovik 1.0";
  static constexpr std::string_view ProducerText = "Sarovik PdfWriter";
  static constexpr std::string_view TitleText = "Sarovik document";

  PdfWriter();
  explicit PdfWriter(ByteSink& sink);
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  const std::string& SourceFile() const { return source_file_; }
  void SetSourceFile(std::string_view value) { source_file_ = value; }
  const std::string& TargetFile() const { return target_file_; }
  void SetTargetFile(std::string_view value) { target_file_ = value; }
  const std::string& Font() const { return font_; }
  void SetFont(std::string_view value) { font_ = value; }
  // A TrueType font file to embed, so that every reader shows the text in it; empty (as a new
  // writer has it) names Font for the reader to find instead. An embedding file is a PDF 1.5
  // file whose text is drawn by glyph number from a subset of the font, with each line's
  // Unicode reading (KrutiToUnicode) as its ActualText, so that copying and searching give
  // Unicode words. The objects keep their numbers; the font's own come after the pages.
  const std::string& EmbeddedFontFile() const { return embedded_font_file_; }
  void SetEmbeddedFontFile(std::string_view value) { embedded_font_file_ = value; }

  // The number properties are 16-bit signed integers; a value outside that range throws
  // std::out_of_range and leaves the property as it was.
  std::int16_t Width() const { return width_; }
  void SetWidth(long long value);
  std::int16_t RecordsPerPage() const { return records_per_page_; }
  void SetRecordsPerPage(long long value);
  std::int16_t FontSize() const { return font_size_; }
  void SetFontSize(long long value);

  // Converts SourceFile into TargetFile. When the source does not exist it writes nothing and
  // returns false, leaving it to the caller to tell the user (SourceMissingMessage). Returns
  // true once the file is written. Any other failure (the source cannot be read, RecordsPerPage
  // below 1, the target is the source itself or cannot be written, the font to embed cannot be read
  // or embedded) throws PdfWriteError naming the
  // file and the reason; an existing target is then left as it was. Each call starts afresh.
  bool CreatePDFFile();

 private:
  bool SourceFileExists() const;
  void InitializeDocument();
  void BuildHeader();
  void BuildPages(std::FILE* source);
  void BuildFontObjects();
  void BuildCatalogAndTrailer();

  void BeginPage();
  void EndPage();
  void PutSourceLine(std::string_view text);
  void PutTextLine(std::string_view text);
  void BeginObject(std::size_t number);
  void FlushIfFull();
  void HandOver();
  std::uint64_t ByteCount() const { return flushed_ + pending_.size(); }

  FileSink file_sink_;
  ByteSink& sink_;

  std::string source_file_;
  std::string target_file_;
  std::string font_;
  std::string embedded_font_file_;
  std::int16_t width_ = 0;
  std::int16_t records_per_page_ = 0;
  std::int16_t font_size_ = 0;

  // Working state of the one conversion. pending_ holds the bytes laid out and not yet handed
  // to the sink, flushed_ counts those handed over; together they give every object's offset.
  std::optional<EmbeddedFont> embedded_;
  std::string pending_;
  std::uint64_t flushed_ = 0;
  bool sink_open_ = false;
  std::vector<std::uint64_t> object_offsets_;
  std::size_t ObjectNumber = 0;
  std::size_t PageCount = 0;
  std::size_t lines_on_page_ = 0;
  std::uint64_t stream_start_ = 0;
  std::uint64_t StreamLength = 0;
};

}  // namespace sarovik
