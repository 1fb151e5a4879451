// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sarovik {

// A font file that cannot be embedded, and why.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A TrueType font file as a PDF file embeds it: the figures of its font description, the glyph
// of a character, the advance of a glyph, and a subset that keeps only some glyphs' outlines.
// Every offset in the file is checked before it is read, so a damaged file throws FontError
// instead of being read past its end.
class TrueTypeFont {
 public:
  struct Box {
    int x_min = 0;
    int y_min = 0;
    int x_max = 0;
    int y_max = 0;
  };

  explicit TrueTypeFont(std::string bytes);

  std::uint16_t GlyphCount() const { return glyph_count_; }
  std::uint16_t UnitsPerEm() const { return units_per_em_; }
  const Box& Bounds() const { return bounds_; }
  int Ascender() const { return ascender_; }
  int Descender() const { return descender_; }
  int CapHeight() const { return cap_height_; }
  double ItalicAngle() const { return italic_angle_; }
  int Weight() const { return weight_; }
  bool FixedPitch() const { return fixed_pitch_; }
  // The PostScript name, reduced to the characters such a name may hold.
  const std::string& PostScriptName() const { return postscript_name_; }
  // False when the font's licence bits forbid embedding it; false for subsetting when they ask
  // for the whole font to be embedded.
  bool MayEmbed() const { return may_embed_; }
  bool MaySubset() const { return may_subset_; }

  // The glyph of a Unicode character, or of the code a symbol font puts at U+F000 + code;
  // 0, the missing glyph, when the font has none.
  std::uint16_t GlyphOf(char32_t ch) const;
  std::uint16_t SymbolGlyphOf(unsigned char code) const;
  // In font units; glyphs past the last metric repeat its advance.
  std::uint16_t Advance(std::uint16_t glyph) const;

  // The font with every glyph keeping its number, the outlines of the glyphs not kept (nor
  // drawn as part of a kept glyph) emptied, glyph 0 always kept, and only the tables that
  // draw glyphs by number: a PDF file maps its codes to glyphs itself.
  std::string Subset(const std::vector<bool>& keep) const;

 private:
  struct Table {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool present = false;
  };

  std::uint16_t U16(std::size_t at) const;
  std::uint32_t U32(std::size_t at) const;
  std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  Table Find(const char* tag) const;
  Table Require(const char* tag, std::uint32_t least) const;
  std::string_view TableBytes(const Table& table) const;
  std::string_view GlyphBytes(std::uint16_t glyph) const;
  std::vector<std::uint16_t> Components(std::uint16_t glyph) const;
  std::uint16_t LookUp(std::size_t subtable, char32_t ch) const;

  void ReadDirectory();
  void ReadMetrics();
  void ReadNames();
  void ReadCharacterMap();

  std::string bytes_;
  std::vector<std::pair<std::uint32_t, Table>> tables_;
  std::uint16_t glyph_count_ = 0;
  std::uint16_t units_per_em_ = 0;
  std::uint16_t metric_count_ = 0;
  bool long_offsets_ = false;
  Box bounds_;
  int ascender_ = 0;
  int descender_ = 0;
  int cap_height_ = 0;
  double italic_angle_ = 0;
  int weight_ = 400;
  bool fixed_pitch_ = false;
  std::string postscript_name_;
  bool may_embed_ = true;
  bool may_subset_ = true;
  // Offsets of the character map subtables used, 0 when the font has none of that kind.
  std::size_t unicode_map_ = 0;
  std::size_t symbol_map_ = 0;
};

}  // namespace sarovik
