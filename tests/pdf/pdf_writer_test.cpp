// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/convert_to_pdf.h"
#include "pdf/pdf_test_support.h"
#include "pdf/string_sink.h"
#include "pdf/xref_check.h"

namespace sarovik::testing {
namespace {

// Converts small sources and compares the PDF's objects, offsets, stream lengths and text with
// numbers worked out by hand. PdfWriterTest::Convert writes the source, runs a writer with a
// Layout and keeps the bytes, the text and the cross references in the fixture. The helpers that
// pick out pages, objects and streams read that stored state, so Convert has to run first and they
// describe its latest result. Layout's defaults, 80 columns, 60 lines a page and a two-digit font
// size, underlie most of the expected lengths.
struct Layout {
  std::string font = "Kruti Dev 020";
  int font_size = 12;
  int width = 80;
  int per_page = 60;
};

// The last line gets a line end too, so n lines give n line ends and no lines give an empty
// source.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The lines of the PDF file from offset up to and including "endobj".
std::vector<std::string> ObjectLines(const std::string& pdf, std::uint64_t offset) {
  std::vector<std::string> lines;
  for (std::size_t at = offset; at < pdf.size();) {
    const std::size_t end = pdf.find("\r\n", at);
    lines.push_back(pdf.substr(at, end - at));
    at = end + 2;
    if (lines.back() == "endobj") break;
  }
  return lines;
}

class PdfWriterTest : public PdfTest {
 protected:
  // Converts source with the given layout into a file that every check of a reader passes,
  // and returns the file's bytes.
  std::string Convert(const std::string& source, const Layout& layout = {}) {
    WriteBytes(dir_ / "source.txt", source);
    PdfWriter writer;
    writer.SetSourceFile((dir_ / "source.txt").string());
    writer.SetTargetFile((dir_ / "out.pdf").string());
    writer.SetRecordsPerPage(layout.per_page);
    writer.SetWidth(layout.width);
    writer.SetFontSize(layout.font_size);
    writer.SetFont(layout.font);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this method returns a
    // string.
    EXPECT_TRUE(writer.CreatePDFFile());
    text_ = ExpectReadablePdf(dir_ / "out.pdf");
    pdf_ = ReadBytes(dir_ / "out.pdf");
    xref_ = ReadCrossReferences(pdf_);
    return pdf_;
  }

  // Entries 0 to 6 of the table come before the first page, and each page adds three objects: the
  // page at 3p+4, its content at 3p+5 and its length at 3p+6, with p counted from 1. Ten entries
  // therefore mean one page, and sixteen mean three.
  std::size_t Pages() const { return (xref_.offsets.size() - 7) / 3; }
  std::vector<std::string> Object(std::size_t number) const {
    return ObjectLines(pdf_, xref_.offsets.at(number));
  }
  // The lines of page p's content stream, checked against its length object.
  std::vector<std::string> Stream(std::size_t page) const {
    const std::string& pdf = pdf_;
    const std::size_t content = xref_.offsets.at(3 * page + 5);
    // The 8 skips "stream" and its line end, so begin is the first byte of the data.
    const std::size_t begin = pdf.find("stream\r\n", content) + 8;
    const std::size_t end = pdf.find("endstream\r\n", begin);
    const auto length = Object(3 * page + 6);
    EXPECT_EQ(length.size(), 3u);
    // The length counts every byte up to "endstream", including the line end after ET.
    EXPECT_EQ(length.at(1), std::to_string(end - begin)) << "page " << page;
    std::vector<std::string> lines;
    for (std::size_t at = begin; at < end;) {
      // Splitting only at CR LF keeps a lone line feed inside its text line.
      const std::size_t line_end = pdf.find("\r\n", at);
      lines.push_back(pdf.substr(at, line_end - at));
      at = line_end + 2;
    }
    return lines;
  }
  // Returns the number the file states; only Stream compares it with the bytes actually there.
  std::size_t StreamLength(std::size_t page) const {
    return std::stoul(Object(3 * page + 6).at(1));
  }
  std::vector<std::string> TextLines(std::size_t page) const {
    auto lines = Stream(page);
    EXPECT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "BT");
    EXPECT_EQ(lines.back(), "ET");
    // Drops BT, the font, the position and the line spacing in front and ET at the end; a page
    // without text has just these five lines and gives an empty result.
    return {lines.begin() + 4, lines.end() - 1};
  }

  std::string pdf_;
  std::string text_;
  CrossReferences xref_;
};

TEST_F(PdfWriterTest, NewWriterHasEmptyTextsAndZeroNumbersAndKeepsWhatIsStored) {
  PdfWriter writer;
  EXPECT_EQ(writer.SourceFile(), "");
  EXPECT_EQ(writer.TargetFile(), "");
  EXPECT_EQ(writer.Font(), "");
  EXPECT_EQ(writer.Width(), 0);
  EXPECT_EQ(writer.RecordsPerPage(), 0);
  EXPECT_EQ(writer.FontSize(), 0);

  writer.SetSourceFile("a.svk");
  writer.SetTargetFile("b.pdf");
  writer.SetFont("Kruti Dev 020");
  writer.SetWidth(-32768);
  writer.SetRecordsPerPage(32767);
  writer.SetFontSize(12);
  EXPECT_EQ(writer.SourceFile(), "a.svk");
  EXPECT_EQ(writer.TargetFile(), "b.pdf");
  EXPECT_EQ(writer.Font(), "Kruti Dev 020");
  EXPECT_EQ(writer.Width(), -32768);
  EXPECT_EQ(writer.RecordsPerPage(), 32767);
  EXPECT_EQ(writer.FontSize(), 12);

  // The numbers are limited to -32768 to 32767, and a refused value must leave the stored one as
  // it was.
  EXPECT_THROW(writer.SetWidth(-32769), std::out_of_range);
  EXPECT_THROW(writer.SetRecordsPerPage(32768), std::out_of_range);
  // The low 32 bits of this value are all zero, so if it were narrowed to int before the range
  // check it would pass as 0.
  EXPECT_THROW(writer.SetFontSize(1LL << 40), std::out_of_range);
  EXPECT_EQ(writer.Width(), -32768);
  EXPECT_EQ(writer.RecordsPerPage(), 32767);
  EXPECT_EQ(writer.FontSize(), 12);
}

TEST_F(PdfWriterTest, WorkedExampleHasTheOffsetsAndLengthsOfTheLayout) {
  // The three texts stand in object 1, so their lengths shift everything after it; adding k keeps
  // the expected offsets right when the wording changes.
  const std::uint64_t k =
      PdfWriter::CreatorText.size() + PdfWriter::ProducerText.size() + PdfWriter::TitleText.size();
  const std::string pdf = Convert("abc\r\n");

  EXPECT_EQ(pdf.substr(0, 18), std::string("%PDF-1.2 \r\n%\xD3\xD3\xD3\xD3\r\n"));
  ASSERT_EQ(xref_.offsets.size(), 10u);
  // In file order: objects 2 and 3 follow the pages, as object 3 lists all of them. Object 1
  // starts at 18 after header lines of 11 and 7 bytes. Object 9 takes 22 bytes, 9 for "9 0 obj", 5
  // for "135" and 8 for "endobj" with their line ends, so object 2 starts at 627 + 22 = 649.
  const std::vector<std::pair<int, std::uint64_t>> offsets = {
      {1, 18},      {4, 82 + k},  {5, 195 + k}, {6, 269 + k}, {7, 345 + k},
      {8, 433 + k}, {9, 627 + k}, {2, 649 + k}, {3, 728 + k}};
  for (auto [object, offset] : offsets) EXPECT_EQ(xref_.offsets[object], offset) << object;
  EXPECT_EQ(xref_.xref_offset, 821 + k);
  // A stream has 45 bytes besides its text: 4 for BT, 11 for the font, 19 for the position, 7 for
  // the spacing and 4 for ET. A line filled to 80 adds 80 + 10, the 10 being "T* (", ") Tj" and
  // the line end, which makes 135.
  EXPECT_EQ(StreamLength(1), 135u);
  EXPECT_EQ(pdf.size(), 1109 + k);

  EXPECT_EQ(Object(1),
            (std::vector<std::string>{
                "1 0 obj", "<<", "/Creator  (" + std::string(PdfWriter::CreatorText) + ")",
                "/Producer (" + std::string(PdfWriter::ProducerText) + ")",
                "/Title (" + std::string(PdfWriter::TitleText) + ")", ">>", "endobj"}));
  EXPECT_EQ(Object(4).at(6), "/BaseFont /Kruti#20Dev#20020");
  EXPECT_EQ(Stream(1), (std::vector<std::string>{"BT", "/F1 12 Tf", "1 0 0 1 50 802 Tm", "12 TL",
                                                 "T* (abc" + std::string(77, ' ') + ") Tj", "ET"}));
  EXPECT_EQ(Object(3).at(5), "/Kids [ 7 0 R ]");
  EXPECT_EQ(PagesOfText(text_), (std::vector<std::vector<std::string>>{{"abc"}}));
}

TEST_F(PdfWriterTest, SourceLinesFillPagesOfRecordsPerPageLines) {
  struct Case {
    int lines;
    std::vector<std::size_t> per_page;
  };
  // A full page is followed by a new one at once, even when no line is left for it: 60 lines give
  // a second, empty page, and an empty source gives one empty page.
  const Case cases[] = {{0, {0}},      {3, {3}},           {59, {59}},        {60, {60, 0}},
                        {61, {60, 1}}, {120, {60, 60, 0}}, {121, {60, 60, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines");
    const auto lines = NumberedLines(c.lines);
    Convert(Joined(lines));
    ASSERT_EQ(Pages(), c.per_page.size());
    std::string kids;
    for (std::size_t page = 1; page <= Pages(); ++page) {
      EXPECT_EQ(TextLines(page).size(), c.per_page[page - 1]);
      EXPECT_EQ(StreamLength(page), 45 + 90 * c.per_page[page - 1]);
      EXPECT_EQ(Object(3 * page + 4).at(5), "/Contents " + std::to_string(3 * page + 5) + " 0 R");
      kids += " " + std::to_string(3 * page + 4) + " 0 R";
    }
    EXPECT_EQ(Object(3).at(3), "/Count " + std::to_string(Pages()));
    EXPECT_EQ(Object(3).at(5), "/Kids [" + kids + " ]");
    EXPECT_EQ(PagesOfText(text_), PagesOfSource(lines, 60));
  }
}

TEST_F(PdfWriterTest, ThreePagesUseObjectsSevenToFifteen) {
  const std::string pdf = Convert(Joined(NumberedLines(150)));
  EXPECT_EQ(xref_.offsets.size(), 16u);
  EXPECT_EQ(Object(3).at(3), "/Count 3");
  EXPECT_EQ(Object(3).at(5), "/Kids [ 7 0 R 10 0 R 13 0 R ]");
  EXPECT_NE(pdf.find("\r\nxref\r\n0 16\r\n"), std::string::npos);
  EXPECT_NE(pdf.find("\r\n/Size 16\r\n"), std::string::npos);
  // The 150 lines fill pages of 60, 60 and 30, and object 15 is the third page's length, 2745.
  EXPECT_EQ(Object(15).at(1), std::to_string(45 + 90 * 30));
}

TEST_F(PdfWriterTest, LinesEndAtCarriageReturnsAndKeepLoneLineFeeds) {
  struct Case {
    const char* name;
    std::string source;
    std::vector<std::string> lines;
  };
  // A carriage return ends a line and takes a directly following line feed with it; any other line
  // feed is text. Text after the last line end is a line of its own, but a line end at the very
  // end adds no empty one. In "one\r\r\ntwo" the first return ends "one" and the second, with its
  // line feed, ends an empty line.
  const Case cases[] = {
      {"last line without line end", "one\r\ntwo", {"one", "two"}},
      {"last line with line end", "one\r\ntwo\r\n", {"one", "two"}},
      {"carriage return alone", "one\rtwo\r", {"one", "two"}},
      {"lone line feed", "one\ntwo\r\n", {"one\ntwo"}},
      {"line feed only", "\n", {"\n"}},
      {"empty line in the middle", "one\r\n\r\ntwo\r\n", {"one", "", "two"}},
      {"carriage return before a line end", "one\r\r\ntwo", {"one", "", "two"}},
      {"one line end", "\r\n", {""}},
      {"line feed first", "\none", {"\none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Convert(c.source);
    std::vector<std::string> shown;
    for (const auto& line : c.lines)
      shown.push_back("T* (" + line + std::string(80 - line.size(), ' ') + ") Tj");
    EXPECT_EQ(TextLines(1), shown);
  }
}

TEST_F(PdfWriterTest, ShortLinesAreFilledToWidthAndLongOnesLeftWhole) {
  struct Case {
    int width;
    std::size_t length;
    std::size_t shown;
  };
  // A line is filled only when it is shorter than the width less 8. At width 80, 71 characters are
  // filled to 80 while 72 stay 72; at width 8 even an empty line gets nothing, and a negative
  // width fills nothing.
  const Case cases[] = {{80, 0, 80},  {80, 70, 80},   {80, 71, 80}, {80, 72, 72},
                        {80, 75, 75}, {80, 200, 200}, {20, 11, 20}, {20, 12, 12},
                        {0, 0, 0},    {-5, 3, 3},     {9, 0, 9},    {8, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + ", " + std::to_string(c.length) + " chars");
    const std::string line(c.length, 'w');
    Layout layout;
    layout.width = c.width;
    Convert(line + "\r\n", layout);
    EXPECT_EQ(TextLines(1), std::vector<std::string>{
                                "T* (" + line + std::string(c.shown - c.length, ' ') + ") Tj"});
    EXPECT_EQ(StreamLength(1), 45 + c.shown + 10);
  }
}

TEST_F(PdfWriterTest, BackslashesAndParenthesesAreEscapedAfterFilling) {
  // The line has 71 characters as read but 74 once its three special ones are escaped. Escaping
  // first would put it over the filling limit, so the 9 spaces prove that the unescaped length
  // counts.
  const std::string seventy_one = "(" + std::string(67, 'x') + "\\y)";
  const std::string seventy_two = "(" + std::string(68, 'x') + "\\y)";
  Convert(seventy_one + "\r\n" + seventy_two + "\r\n");
  EXPECT_EQ(TextLines(1),
            (std::vector<std::string>{
                "T* (\\(" + std::string(67, 'x') + "\\\\y\\)" + std::string(9, ' ') + ") Tj",
                "T* (\\(" + std::string(68, 'x') + "\\\\y\\)) Tj"}));
  EXPECT_EQ(StreamLength(1), 45 + (80 + 3 + 10) + (72 + 3 + 10));
}

TEST_F(PdfWriterTest, EightBitCodesPassUnchanged) {
  std::string codes;
  // The four codes left out would be split on or escaped. The remaining 252 bytes exceed the
  // filling limit, so no spaces follow them.
  for (int c = 0; c < 256; ++c)
    if (c != '\r' && c != '\\' && c != '(' && c != ')') codes.push_back(static_cast<char>(c));
  Convert(codes);
  EXPECT_EQ(TextLines(1), std::vector<std::string>{"T* (" + codes + ") Tj"});
}

TEST_F(PdfWriterTest, FontNameBecomesANameTokenAndFontSizeGoesIntoEveryPage) {
  struct Case {
    std::string font;
    int size;
    std::string token;
  };
  // Spaces, delimiters, control codes and bytes above 126 become # and two hexadecimal digits. The
  // # itself is written as #23, or a reader would take it for the start of such a code.
  const Case cases[] = {
      {"Kruti Dev 020", 12, "Kruti#20Dev#20020"},
      {"Arial", 9, "Arial"},
      {"A#B(C)<>[]{}/%", 100, "A#23B#28C#29#3C#3E#5B#5D#7B#7D#2F#25"},
      {"tab\tdel\x7f\xE9", 1, "tab#09del#7F#E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    Layout layout;
    layout.font = c.font;
    layout.font_size = c.size;
    Convert(Joined(NumberedLines(61)), layout);
    EXPECT_EQ(Object(4).at(6), "/BaseFont /" + c.token);
    // The 45 bytes include the two digits of size 12, so size 9 gives 44 and size 100 gives 46.
    const std::size_t setting = 45 - 2 + std::to_string(c.size).size();
    for (std::size_t page = 1; page <= 2; ++page) {
      EXPECT_EQ(Stream(page).at(1), "/F1 " + std::to_string(c.size) + " Tf");
      // The line spacing stays 12 whatever the font size.
      EXPECT_EQ(Stream(page).at(3), "12 TL");
    }
    EXPECT_EQ(StreamLength(2), setting + 90);
  }
}

TEST_F(PdfWriterTest, HundredThousandLinesConvert) {
  const auto lines = NumberedLines(100000);
  Convert(Joined(lines));
  // 1666 full pages hold 99960 lines, which leaves 40 for the last.
  EXPECT_EQ(Pages(), 1667u);
  EXPECT_EQ(Object(3).at(3), "/Count 1667");
  EXPECT_EQ(TextLines(1667).size(), 100000u - 1666u * 60u);
  EXPECT_EQ(PagesOfText(text_), PagesOfSource(lines, 60));
}

TEST_F(PdfWriterTest, WritesThroughTheSinkItIsGivenOnEveryCall) {
  WriteBytes(dir_ / "source.txt", "abc\r\n");
  StringSink sink;
  PdfWriter writer(sink);
  ConfigureForConvert(writer, (dir_ / "source.txt").string(), (dir_ / "out.pdf").string());
  ASSERT_TRUE(writer.CreatePDFFile());
  EXPECT_EQ(sink.commits, 1);
  EXPECT_EQ(sink.target, (dir_ / "out.pdf").string());
  EXPECT_EQ(ReadCrossReferences(sink.bytes).error, "");
  // Has to come before the first Convert, which creates this very file through a writer of its
  // own.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out.pdf"));
  EXPECT_EQ(sink.bytes, Convert("abc\r\n"));

  WriteBytes(dir_ / "source.txt", Joined(NumberedLines(70)));
  // The same writer and sink run again: offsets, page count and collected bytes must start afresh,
  // or the result would differ from the new writer's file below.
  ASSERT_TRUE(writer.CreatePDFFile());
  EXPECT_EQ(sink.commits, 2);
  EXPECT_EQ(sink.bytes, Convert(Joined(NumberedLines(70))));
}

}  // namespace
}  // namespace sarovik::testing
