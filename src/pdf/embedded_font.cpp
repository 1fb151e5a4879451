// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/embedded_font.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "pdf/pdf_syntax.h"
#include "pdf/pdf_write_error.h"
#include "text/cp1252.h"

namespace sarovik {
namespace {

// Font descriptor flags.
constexpr int kFixedPitch = 1;
// Set for every font written here: it tells a reader that the font is not limited to the standard
// Latin characters.
constexpr int kSymbolic = 4;
constexpr int kItalic = 64;

void AppendNumber(std::string& out, long n) {
  out.append(std::to_string(n));
}

}  // namespace

// Looks up all 256 codes once, so that showing text later only copies ready-made digits. The
// parameter has been moved from by then, so the lookups go through font_.
EmbeddedFont::EmbeddedFont(TrueTypeFont font) : font_(std::move(font)) {
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    std::uint16_t glyph = font_.GlyphOf(GlyphToUnicode(byte));
    // Glyph 0 is the missing glyph. A code that neither lookup knows keeps it and is drawn that
    // way.
    if (glyph == 0) glyph = font_.SymbolGlyphOf(byte);
    glyph_of_code_[byte] = glyph;
    std::string hex;
    // Glyph 300, for example, is kept as 012C.
    AppendHex16(hex, glyph);
    std::copy(hex.begin(), hex.end(), hex_of_code_[byte].begin());
  }
}

// Only an ordinary file is read: a pipe or a device could block or never end.
EmbeddedFont EmbeddedFont::Load(const std::string& path) {
  // A path that does not exist or cannot be examined passes this check, and fopen below then
  // supplies the reason.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw PdfWriteError(path, std::filesystem::is_directory(status) ? std::strerror(EISDIR)
                                                                    : "is not a regular file");
  // Cleared so that an error left by an earlier call is not reported as the reason for this one.
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) throw PdfWriteError(path, std::strerror(errno ? errno : ENOENT));
  std::string bytes;
  char piece[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(piece, 1, sizeof piece, file.get())) > 0) bytes.append(piece, got);
  // A read of zero bytes ends the loop both at the end of the file and on an error; only ferror
  // tells them apart.
  if (std::ferror(file.get())) throw PdfWriteError(path, std::strerror(errno ? errno : EIO));
  try {
    TrueTypeFont font(std::move(bytes));
    // Thrown inside the try block so that this refusal, too, reaches the caller as a PdfWriteError
    // with the path.
    if (!font.MayEmbed()) throw FontError("the font's licence does not allow embedding it");
    return EmbeddedFont(std::move(font));
  } catch (const FontError& error) {
    throw PdfWriteError(path, error.what());
  }
}

void EmbeddedFont::AppendShown(std::string& out, std::string_view codes, std::size_t fill) {
  const std::size_t start = out.size();
  // Four digits for each code and fill space, plus the two angle brackets: two codes and one space
  // take 14 characters. The write pointer is taken after the resize, which may move the buffer.
  out.resize(start + 4 * (codes.size() + fill) + 2);
  char* at = out.data() + start;
  *at++ = '<';
  for (char c : codes) {
    const auto code = static_cast<unsigned char>(c);
    code_shown_[code] = true;
    at = std::copy(hex_of_code_[code].begin(), hex_of_code_[code].end(), at);
  }
  // The space is marked only when it is used, so that it does not enter the subset needlessly.
  if (fill > 0) code_shown_[' '] = true;
  for (std::size_t i = 0; i < fill; ++i)
    at = std::copy(hex_of_code_[' '].begin(), hex_of_code_[' '].end(), at);
  *at = '>';
}

// Several codes may share one glyph, so the marks are gathered by glyph number. The name tag, the
// widths and the subset all depend on this result, so all text must be shown before the first font
// object is built.
std::vector<bool> EmbeddedFont::GlyphsShown() const {
  std::vector<bool> shown(font_.GlyphCount(), false);
  for (int code = 0; code < 256; ++code)
    if (code_shown_[code]) shown[glyph_of_code_[code]] = true;
  return shown;
}

// PDF font measures count 1000 units to the em: with 2048 units per em, 1229 becomes 600.
long EmbeddedFont::Scaled(long units) const {
  return std::lround(static_cast<double>(units) * 1000.0 / font_.UnitsPerEm());
}

std::string EmbeddedFont::BaseFont() const {
  const std::vector<bool> shown = GlyphsShown();
  // Glyph numbers are folded in ascending order, so the tag depends on which glyphs were shown and
  // not on the order of the text. The unsigned product wraps on overflow.
  std::uint64_t hash = 14695981039346656037u;
  for (std::size_t glyph = 0; glyph < shown.size(); ++glyph)
    if (shown[glyph]) hash = (hash ^ glyph) * 1099511628211u;
  std::string name;
  // Takes six base-26 digits, lowest first: a hash of 27 would give BBAAAA.
  for (int i = 0; i < 6; ++i, hash /= 26) name.push_back(static_cast<char>('A' + hash % 26));
  return name + "+" + font_.PostScriptName();
}

std::string EmbeddedFont::FontObject(std::size_t descendant) const {
  std::string out = "<<\r\n/Type /Font\r\n/Subtype /Type0\r\n/BaseFont /";
  AppendNameToken(out, BaseFont());
  out.append("\r\n/Encoding /Identity-H\r\n/DescendantFonts [ ");
  AppendNumber(out, static_cast<long>(descendant));
  out.append(" 0 R ]\r\n>>\r\nendobj\r\n");
  return out;
}

// The widths of the glyphs shown, in runs of consecutive glyph numbers.
std::string EmbeddedFont::DescendantObject(std::size_t descriptor) const {
  std::string out = "<<\r\n/Type /Font\r\n/Subtype /CIDFontType2\r\n/BaseFont /";
  AppendNameToken(out, BaseFont());
  out.append(
      "\r\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
      "\r\n/FontDescriptor ");
  AppendNumber(out, static_cast<long>(descriptor));
  out.append(" 0 R\r\n/CIDToGIDMap /Identity\r\n/W [");
  const std::vector<bool> shown = GlyphsShown();
  // The loop header does not advance glyph, because the inner loop already leaves it just past the
  // run. Glyphs 3, 5 and 6 give one run starting at 3 with one width and another starting at 5
  // with two.
  for (std::size_t glyph = 0; glyph < shown.size();) {
    if (!shown[glyph]) {
      ++glyph;
      continue;
    }
    out.append("\r\n");
    AppendNumber(out, static_cast<long>(glyph));
    out.append(" [");
    for (; glyph < shown.size() && shown[glyph]; ++glyph) {
      out.push_back(' ');
      AppendNumber(out, Scaled(font_.Advance(static_cast<std::uint16_t>(glyph))));
    }
    out.append(" ]");
  }
  out.append(" ]\r\n>>\r\nendobj\r\n");
  return out;
}

// StemV is only a hint for a reader that draws a substitute; it follows the weight.
std::string EmbeddedFont::DescriptorObject(std::size_t file) const {
  const TrueTypeFont::Box& box = font_.Bounds();
  int flags = kSymbolic;
  if (font_.FixedPitch()) flags |= kFixedPitch;
  if (font_.ItalicAngle() != 0) flags |= kItalic;
  std::string out = "<<\r\n/Type /FontDescriptor\r\n/FontName /";
  AppendNameToken(out, BaseFont());
  out.append("\r\n/Flags ");
  AppendNumber(out, flags);
  out.append("\r\n/FontBBox [ ");
  // A PDF rectangle takes the lower left corner first, then the upper right.
  for (int value : {box.x_min, box.y_min, box.x_max, box.y_max}) {
    AppendNumber(out, Scaled(value));
    out.push_back(' ');
  }
  out.append("]\r\n/ItalicAngle ");
  AppendNumber(out, std::lround(font_.ItalicAngle()));
  out.append("\r\n/Ascent ");
  AppendNumber(out, Scaled(font_.Ascender()));
  out.append("\r\n/Descent ");
  AppendNumber(out, Scaled(font_.Descender()));
  out.append("\r\n/CapHeight ");
  AppendNumber(out, Scaled(font_.CapHeight()));
  out.append("\r\n/StemV ");
  // Weight 400 gives 74 and weight 700 gives 125, by integer division. The cast comes first so
  // that the product is computed as a long.
  AppendNumber(out, 50 + static_cast<long>(font_.Weight()) * font_.Weight() / 6500);
  out.append("\r\n/FontFile2 ");
  AppendNumber(out, static_cast<long>(file));
  out.append(" 0 R\r\n>>\r\nendobj\r\n");
  return out;
}

// The subset is stored without a filter, so Length and Length1, the size of the decoded font, are
// equal. The line end before endstream is not counted in either.
std::string EmbeddedFont::FileObject() const {
  const std::string subset = font_.Subset(GlyphsShown());
  std::string out = "<<\r\n/Length ";
  AppendNumber(out, static_cast<long>(subset.size()));
  out.append("\r\n/Length1 ");
  AppendNumber(out, static_cast<long>(subset.size()));
  out.append("\r\n>>\r\nstream\r\n").append(subset).append("\r\nendstream\r\nendobj\r\n");
  return out;
}

}  // namespace sarovik
