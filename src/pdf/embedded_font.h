// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/truetype_font.h"

namespace sarovik {

// A TrueType font embedded in a PDF file as a Type0 font. Text is shown as two-byte glyph
// numbers (Identity-H; each glyph number is its CID, CIDToGIDMap Identity), so that no reader
// depends on a character map of its own choosing; the file holds a subset of the font with
// the glyphs shown. Each 8-bit code is drawn by the glyph the font gives its Windows-1252
// character (a symbol font's glyph for the code when it gives none).
class EmbeddedFont {
 public:
  explicit EmbeddedFont(TrueTypeFont font);
  // Reads a font file; one that cannot be read or embedded throws PdfWriteError naming it.
  static EmbeddedFont Load(const std::string& path);

  // Appends codes, then fill spaces, as a hexadecimal string of their glyph numbers, and marks
  // the glyphs shown.
  void AppendShown(std::string& out, std::string_view codes, std::size_t fill);

  // The lines of each object after its first ("N 0 obj"), up to and including "endobj": the
  // Type0 font, its CIDFont, the font descriptor and the font file.
  std::string FontObject(std::size_t descendant) const;
  std::string DescendantObject(std::size_t descriptor) const;
  std::string DescriptorObject(std::size_t file) const;
  std::string FileObject() const;

 private:
  // The font's name with the tag of six capitals that marks a subset, made from the glyphs
  // shown so that another subset gets another tag.
  std::string BaseFont() const;
  std::vector<bool> GlyphsShown() const;
  long Scaled(long units) const;

  TrueTypeFont font_;
  std::array<std::uint16_t, 256> glyph_of_code_{};
  // Each code's glyph number as the four hexadecimal digits a string shows it with.
  std::array<std::array<char, 4>, 256> hex_of_code_{};
  std::array<bool, 256> code_shown_{};
};

}  // namespace sarovik
