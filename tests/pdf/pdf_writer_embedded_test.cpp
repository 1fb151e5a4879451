// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/convert_to_pdf.h"
#include "pdf/font_test_support.h"
#include "pdf/pdf_test_support.h"
#include "pdf/pdf_write_error.h"
#include "pdf/pdf_writer.h"
#include "pdf/xref_check.h"
#include "support/real_files.h"
#include "text/cp1252.h"
#include "unicode/kruti_to_unicode.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// Converts Kruti Dev lines to PDFs with an embedded TrueType font and checks the result from
// several sides: extracted text, page layout, the font file inside, glyph widths and the drawn
// picture. Most tests call the fixture's Convert, which keeps the finished file, its text and its
// object offsets for the helpers to read. Outside tools serve as judges, so the writer is not
// measured by its own code. Fonts that cannot be embedded must fail with the font's name and leave
// the folder as it was.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// Kruti Dev words (सरोविक में हिन्दी लिखिए।, भारत देश), characters to escape, 8-bit codes that
// Noto Sans draws as composite glyphs (é, Ÿ), an empty line and a line too long to fill.
const std::vector<std::string> kLines = {
    "lj\xA8"
    "fod esa fgUnh fyf[k,A",
    "Hkkjr ns'k (\\)", "caf\xE9 \x9F \x80", "", std::string(75, 'd')};

// The helpers below read what the latest Convert left in pdf_, text_ and xref_, so Convert has to
// come first, and a second call replaces the first one's data.
class PdfWriterEmbeddedTest : public PdfTest {
 protected:
  // Converts source with the Convert command's layout and the font embedded into a file that
  // every check of a reader passes.
  std::string Convert(const std::string& source, const std::string& font = kLatinFont,
                      const std::string& name = "out.pdf") {
    WriteBytes(dir_ / "source.svk", source);
    PdfWriter writer;
    // The layout comes from the Convert command's own settings; the font file is the only thing
    // changed afterwards.
    ConfigureForConvert(writer, (dir_ / "source.svk").string(), (dir_ / name).string());
    writer.SetEmbeddedFontFile(font);
    EXPECT_TRUE(writer.CreatePDFFile());
    text_ = ExpectReadablePdf(dir_ / name);
    pdf_ = ReadBytes(dir_ / name);
    xref_ = ReadCrossReferences(pdf_);
    return pdf_;
  }

  // Returns an object from its header up to, but without, its endobj. An object number beyond the
  // table throws instead of reading elsewhere.
  std::string Object(std::size_t number) const {
    const std::size_t begin = xref_.offsets.at(number);
    return pdf_.substr(begin, pdf_.find("\r\nendobj\r\n", begin) - begin);
  }
  // The bytes of the stream of an object whose Length is a number in its dictionary.
  std::string StreamOf(std::size_t number) const {
    const std::string object = Object(number);
    // The space after the key matters: it keeps /Length1, the font's own length entry, from
    // matching. The 8 is the length of the searched text.
    const std::size_t length = std::stoul(object.substr(object.find("/Length ") + 8));
    // The stream is cut by its stated length, not by a search for endstream, because binary font
    // data may hold any bytes.
    return object.substr(object.find("stream\r\n") + 8, length);
  }
  // Every glyph number shown on the pages, from the hexadecimal strings of the content.
  std::set<unsigned> GlyphsShown() const {
    std::set<unsigned> glyphs;
    // A shown string starts a line, so the search includes the line break. The first digit is then
    // at + 3, and a second < there marks a dictionary, which is skipped.
    for (std::size_t at = pdf_.find("\r\n<"); at != std::string::npos;
         at = pdf_.find("\r\n<", at + 1)) {
      const std::size_t end = pdf_.find("> Tj\r\n", at);
      if (end == std::string::npos || pdf_[at + 3] == '<') continue;
      // Four digits make one glyph number: <00480052> gives 0x48 and 0x52.
      for (std::size_t i = at + 3; i + 4 <= end; i += 4)
        glyphs.insert(std::stoul(pdf_.substr(i, 4), nullptr, 16));
    }
    return glyphs;
  }
  // Entry 0 of the table belongs to no real object, so the last number is one less than the count.
  std::size_t LastObject() const { return xref_.offsets.size() - 1; }

  std::string pdf_;
  std::string text_;
  CrossReferences xref_;
};

TEST_F(PdfWriterEmbeddedTest, ReadersFindTheFontEmbeddedAndEachLinesUnicode) {
  std::vector<std::string> lines = kLines;
  // 63 lines make one full page of 60 and a second of three, so the text is also checked across a
  // page break.
  for (int i = 0; lines.size() < 63; ++i) lines.push_back("iafDr " + std::to_string(i));
  Convert(Joined(lines));

  std::vector<std::string> unicode;
  for (const std::string& line : lines) unicode.push_back(KrutiToUnicode(line));
  // Each line must come back as the Unicode of its Kruti Dev codes, on the page where the layout
  // puts it.
  EXPECT_EQ(PagesOfText(text_), PagesOfSource(unicode, 60));

  const CommandResult fonts = RunCommand("pdffonts " + ShellQuote((dir_ / "out.pdf").string()));
  ASSERT_EQ(fonts.exit_status, 0) << fonts.err;
  std::istringstream rows(fonts.out);
  // pdffonts prints two heading lines before its rows. The type "CID TrueType" contains a space,
  // so it is read as two words; with a single variable every later column would be off by one.
  std::string header, rule, name, type, type2, encoding, embedded, subset;
  std::getline(rows, header);
  std::getline(rows, rule);
  rows >> name >> type >> type2 >> encoding >> embedded >> subset;
  // The 7 is the subset tag in front of the font's name, six capital letters and a plus sign.
  EXPECT_EQ(name.size(), 7 + std::string("NotoSans-Regular").size()) << name;
  EXPECT_EQ(name.substr(6), "+NotoSans-Regular");
  EXPECT_TRUE(
      std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; }));
  EXPECT_EQ(type + " " + type2, "CID TrueType");
  EXPECT_EQ(encoding, "Identity-H");
  EXPECT_EQ(embedded + " " + subset, "yes yes");
  EXPECT_EQ(pdf_.substr(0, 10), "%PDF-1.5\r\n");
}

// The pages are the Convert command's: the same objects for them, the same settings before
// the text, one text line for each source line.
TEST_F(PdfWriterEmbeddedTest, PagesHaveTheLayoutOfTheConvertCommand) {
  std::vector<std::string> lines = kLines;
  // 125 lines spread over pages of 60, 60 and 5, so both full and partly filled pages are
  // compared.
  lines.resize(125, "line");
  WriteBytes(dir_ / "plain.svk", Joined(lines));
  PdfWriter plain_writer;
  ConfigureForConvert(plain_writer, (dir_ / "plain.svk").string(), (dir_ / "plain.pdf").string());
  ASSERT_TRUE(plain_writer.CreatePDFFile());
  const std::string plain = ReadBytes(dir_ / "plain.pdf");
  const CrossReferences plain_xref = ReadCrossReferences(plain);

  Convert(Joined(lines));
  // Embedding adds two objects to the file. They come after the pages, so the pages keep the
  // numbers they have in the plain file and can be compared by number.
  ASSERT_EQ(xref_.offsets.size(), plain_xref.offsets.size() + 2);
  auto object = [](const std::string& pdf, std::uint64_t at) {
    return pdf.substr(at, pdf.find("\r\nendobj\r\n", at) - at);
  };
  for (std::size_t number : {2, 3, 6})
    EXPECT_EQ(Object(number), object(plain, plain_xref.offsets[number])) << number;
  for (std::size_t page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    // Each page takes three numbers from 7 on: page 1 has its page object at 7 and its content at
    // 8, page 2 at 10 and 11, page 3 at 13 and 14.
    const std::size_t n = 3 * page + 4;
    EXPECT_EQ(Object(n), object(plain, plain_xref.offsets[n]));
    const std::string content = Object(n + 1);
    const std::string plain_content = object(plain, plain_xref.offsets[n + 1]);
    // The content cannot match the plain file byte for byte, since glyph numbers take the place of
    // character codes. Only the opening settings are compared literally, and the lines are
    // counted.
    const std::string settings = "stream\r\nBT\r\n/F1 12 Tf\r\n1 0 0 1 50 802 Tm\r\n12 TL\r\n";
    EXPECT_NE(content.find(settings), std::string::npos);
    auto count = [](const std::string& text, const std::string& what) {
      std::size_t n = 0;
      for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
      return n;
    };
    // Each text line of the plain file must have a counterpart wrapped in a marked span. Its
    // ActualText starts with FEFF, the byte order mark of UTF-16 text in a PDF, and carries the
    // Unicode that readers extract.
    EXPECT_EQ(count(content, "\r\nT*\r\n/Span <</ActualText <FEFF"),
              count(plain_content, "\r\nT* ("));
    // The shown strings must be equal in number too, each closed by the EMC that ends its span.
    EXPECT_EQ(count(content, "> Tj\r\nEMC\r\n"), count(plain_content, ") Tj\r\n"));
    EXPECT_NE(content.find("\r\nET\r\nendstream"), std::string::npos);
  }
}

TEST_F(PdfWriterEmbeddedTest, FontFileHoldsTheGlyphsShownWithTheirComponents) {
  Convert(Joined(kLines));
  const std::string file = Object(LastObject());
  EXPECT_NE(file.find("/Length1 "), std::string::npos);
  // The last object holds the font program; saved as a file of its own, it can be opened by the
  // font tools.
  WriteBytes(dir_ / "embedded.ttf", StreamOf(LastObject()));
  std::string glyphs;
  // The glyph numbers really used on the pages are passed to the script, which looks at them in
  // both the original and the embedded font.
  for (unsigned glyph : GlyphsShown()) glyphs += " " + std::to_string(glyph);
  const std::string report = FontCheck("subset " + ShellQuote(kLatinFont) + " " +
                                       ShellQuote((dir_ / "embedded.ttf").string()) + glyphs);
  EXPECT_EQ(report.substr(0, 3), "ok\n") << report;
  // The report must be longer than one with an empty component list. Otherwise the test could pass
  // without a composite glyph, such as the accented letters in kLines, having been tried.
  EXPECT_GT(report.size(), std::string("ok\ncomponents: \n").size()) << report;
  // The object just before the font program is the one that refers to it.
  EXPECT_NE(Object(LastObject() - 1).find("/FontFile2 " + std::to_string(LastObject()) + " 0 R"),
            std::string::npos);
}

// Widths in thousandths of the em, for every glyph shown and no other.
TEST_F(PdfWriterEmbeddedTest, WidthsAreTheAdvancesOfTheGlyphsShown) {
  Convert(Joined(kLines));
  std::set<unsigned char> codes = {' '};
  // Storing the codes as unsigned char turns negative char values into 128 to 255, the range
  // GlyphToUnicode is to be asked about.
  for (const std::string& line : kLines) codes.insert(line.begin(), line.end());
  std::string arguments = "info " + ShellQuote(kLatinFont);
  for (unsigned char code : codes) arguments += " " + std::to_string(GlyphToUnicode(code));
  std::istringstream info(FontCheck(arguments));
  double units = 0, count = 0;
  info >> units >> count;
  std::map<unsigned, long> expected;
  // The script prints one pair of glyph and advance for each code. Codes that share a glyph fall
  // together in the map, just as the PDF lists a glyph once.
  for (std::size_t i = 0; i < codes.size(); ++i) {
    unsigned glyph = 0, advance = 0;
    info >> glyph >> advance;
    // Font units are scaled to thousandths and rounded to the nearest: an advance of 1024 in an em
    // of 2048 becomes 500.
    expected[glyph] = std::lround(advance * 1000 / units);
  }

  const std::string descendant = Object(5);
  // The array holds a first glyph followed by a bracketed run of widths for it and the glyphs
  // after it: 36 [ 639 650 ] gives 36 the width 639 and 37 the width 650. The inner loop uses up
  // the run's closing bracket, and the outer one stops at the array's. Reading by words relies on
  // white space around the brackets.
  std::istringstream w(descendant.substr(descendant.find("/W [") + 4));
  std::map<unsigned, long> widths;
  std::string token;
  while (w >> token && token != "]") {
    unsigned glyph = std::stoul(token);
    w >> token;
    ASSERT_EQ(token, "[");
    while (w >> token && token != "]") widths[glyph++] = std::stol(token);
  }
  EXPECT_EQ(widths, expected);
  std::set<unsigned> listed;
  for (const auto& [glyph, width] : widths) listed.insert(glyph);
  // Comparing the sets shows both a shown glyph without a width and a width for a glyph that is
  // not used.
  EXPECT_EQ(listed, GlyphsShown());
}

// The same page drawn from the subset and from the whole font (one whose licence asks that it
// be embedded whole) is the same picture.
TEST_F(PdfWriterEmbeddedTest, SubsetDrawsThePageLikeTheWholeFont) {
  // 0x0100 is the no-subsetting bit of a font's embedding permissions, so the copy has to go into
  // the PDF complete.
  FontCheck("set-fstype " + ShellQuote(kLatinFont) + " " +
            ShellQuote((dir_ / "whole.ttf").string()) + " 0x0100");
  const std::string subset = Convert(Joined(kLines), kLatinFont, "subset.pdf");
  const std::string whole = Convert(Joined(kLines), (dir_ / "whole.ttf").string(), "whole.pdf");
  // Makes sure the two files really differ in kind. Had the copy been cut down as well, the
  // pictures would agree without proving anything.
  EXPECT_GT(whole.size(), subset.size() + 100000);
  std::string pictures[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path pdf = dir_ / (i == 0 ? "subset.pdf" : "whole.pdf");
    // Draws the first page in grey at 50 dots per inch, with the picture going to standard output.
    const CommandResult drawn =
        RunCommand("pdftoppm -gray -r 50 -f 1 -l 1 " + ShellQuote(pdf.string()));
    EXPECT_EQ(drawn.exit_status, 0);
    EXPECT_EQ(drawn.err, "");
    pictures[i] = drawn.out;
  }
  EXPECT_GT(pictures[0].size(), 10000u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two binary pictures.
  EXPECT_TRUE(pictures[0] == pictures[1]);
  // Counts dark pixels after skipping the short text header, whose characters are also below 128.
  // Two blank pages would be equal too, so some ink is required.
  const std::size_t ink = static_cast<std::size_t>(
      std::count_if(pictures[0].begin() + 20, pictures[0].end(),
                    [](char c) { return static_cast<unsigned char>(c) < 128; }));
  EXPECT_GT(ink, 100u);
}

TEST_F(PdfWriterEmbeddedTest, FontThatCannotBeEmbeddedIsNamedAndNothingIsWritten) {
  WriteBytes(dir_ / "note.svk", Joined(kLines));
  WriteBytes(dir_ / "note.pdf", "an older PDF");
  WriteBytes(dir_ / "text.ttf", "no font at all, just text");
  std::string restricted = ReadBytes(kLatinFont);
  // The permissions field lies 8 bytes into the OS/2 table, and the value 2 there marks a
  // restricted licence. The rest of the font stays intact, so the refusal can only come from this
  // field.
  PutU16(restricted, TableOffset(restricted, "OS/2") + 8, 0x0002);
  WriteBytes(dir_ / "restricted.ttf", restricted);
  fs::create_directory(dir_ / "folder.ttf");
  struct Case {
    fs::path font;
    // Only a part of the message: it is searched for within the reason given.
    std::string reason;
  };
  const Case cases[] = {
      {dir_ / "gone.ttf", std::strerror(ENOENT)},
      {dir_ / "text.ttf", "not a TrueType font"},
      {dir_ / "restricted.ttf", "the font's licence does not allow embedding it"},
      {dir_ / "folder.ttf", std::strerror(EISDIR)},
      {"/dev/zero", "is not a regular file"},
      {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", "PostScript outlines"},
  };
  // Listed once all the inputs are in place, so that any leftover from a failed conversion shows
  // up as a difference.
  const auto before = Entries(dir_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    PdfWriter writer;
    ConfigureForConvert(writer, (dir_ / "note.svk").string(), (dir_ / "note.pdf").string());
    writer.SetEmbeddedFontFile(c.font.string());
    try {
      writer.CreatePDFFile();
      ADD_FAILURE() << "the file was written";
    } catch (const PdfWriteError& error) {
      // The error must name the font, not the PDF or the source, as that is the file the user has
      // to change.
      EXPECT_EQ(error.file(), c.font.string());
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    }
    EXPECT_EQ(ReadBytes(dir_ / "note.pdf"), "an older PDF");
    EXPECT_EQ(Entries(dir_), before);
  }
}

// The project's own font, once the build has made it: Kruti Dev documents read as Devanagari.
TEST_F(PdfWriterEmbeddedTest, ProjectFontGivesDevanagari) {
  // Finds the font as the program in the build's bin folder would.
  const fs::path font = DefaultEmbeddedFontFile(fs::path(SAROVIK_BINARY_DIR) / "bin");
  // Without the font every later check would fail in a confusing way, so the test stops here and
  // says what is absent.
  ASSERT_TRUE(fs::is_regular_file(font)) << "the build has not made " << font;
  Convert(Joined(kLines), font.string());
  EXPECT_EQ(PagesOfText(text_).at(0).at(0), "सरोविक में हिन्दी लिखिए।");
  // Only the beginning is compared, because the line goes on with characters put there to test
  // escaping. The length is in UTF-8 bytes, as substr needs it.
  EXPECT_EQ(PagesOfText(text_).at(0).at(1).substr(0, std::string("भारत देश").size()), "भारत देश");
}

}  // namespace
}  // namespace sarovik::testing
