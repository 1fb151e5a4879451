#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs.h"
#include "pdf/byte_sink.h"

namespace sarovik {

// Turns a plain text file into a PDF file: one source line per text line, RecordsPerPage lines
// to a page, all in one font at one size. The whole file is laid out in memory and handed to a
// byte sink in one piece (by default the disk, through a temporary file renamed into place).
class PdfWriter {
 public:
  // Texts that name this writer in every file's information dictionary.
  static constexpr std::string_view CreatorText = "Sarovik 1.0";
  static constexpr std::string_view ProducerText = "Sarovik PdfWriter";
  static constexpr std::string_view TitleText = "Sarovik document";

  explicit PdfWriter(Dialogs& dialogs);
  PdfWriter(Dialogs& dialogs, ByteSink& sink);

  const std::string& SourceFile() const { return source_file_; }
  void SetSourceFile(std::string_view value) { source_file_ = value; }
  const std::string& TargetFile() const { return target_file_; }
  void SetTargetFile(std::string_view value) { target_file_ = value; }
  const std::string& Font() const { return font_; }
  void SetFont(std::string_view value) { font_ = value; }

  // The number properties are 16-bit signed integers; a value outside that range throws
  // std::out_of_range and leaves the property as it was.
  std::int16_t Width() const { return width_; }
  void SetWidth(long long value);
  std::int16_t RecordsPerPage() const { return records_per_page_; }
  void SetRecordsPerPage(long long value);
  std::int16_t FontSize() const { return font_size_; }
  void SetFontSize(long long value);

  // Converts SourceFile into TargetFile. When the source does not exist it tells the user so
  // through the dialogs, writes nothing and returns false. Returns true once the file is
  // written. Any other failure (the source cannot be read, RecordsPerPage below 1, the target
  // is the source itself or cannot be written) throws PdfWriteError naming the file and the
  // reason; an existing target is then left as it was. Each call starts afresh.
  bool CreatePDFFile();

 private:
  struct SourceLine {
    std::size_t begin;
    std::size_t length;
  };

  bool SourceFileExists() const;
  void InitializeDocument();
  void InitializeXref();
  void BuildHeader();
  void ReadSourceFile();
  void BuildPages();
  void BuildCatalogAndTrailer();
  void AppendXref();
  void WritePDFFile();

  void BuildPage(std::size_t page);
  void PutTextLine(std::string_view text);
  void BeginObject(std::size_t number);
  std::uint64_t ByteCount() const { return FileLines.size(); }

  Dialogs& dialogs_;
  ByteSink& sink_;

  std::string source_file_;
  std::string target_file_;
  std::string font_;
  std::int16_t width_ = 0;
  std::int16_t records_per_page_ = 0;
  std::int16_t font_size_ = 0;

  // Working state of the one conversion. FileLines and XrefLines hold their lines already
  // joined with their line ends, so that their sizes are byte counts; SourceLines are ranges
  // of the source file's bytes.
  std::string source_bytes_;
  std::vector<SourceLine> SourceLines;
  std::size_t PageCount = 0;
  std::string FileLines;
  std::string XrefLines;
  std::size_t xref_header_at_ = 0;
  std::size_t ObjectNumber = 0;
  std::vector<std::uint64_t> object_offsets_;
  std::string KidsList;
  std::uint64_t StreamLength = 0;
};

}  // namespace sarovik
