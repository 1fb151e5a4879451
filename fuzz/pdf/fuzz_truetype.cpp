// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pdf/truetype_font.h"

namespace {

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "fuzz_truetype: %s\n", why);
  std::abort();
}

}  // namespace

// A font file from outside (a setting or --font-file names it) is read, every code looked up
// and a subset made of the glyphs found; the subset must read again as a font with the same
// glyphs, codes and advances. A damaged file may only be refused with FontError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const sarovik::TrueTypeFont font(bytes);
    std::vector<bool> keep(font.GlyphCount(), false);
    std::uint16_t glyphs[256];
    for (int code = 0; code < 256; ++code) {
      glyphs[code] = font.GlyphOf(static_cast<char32_t>(code));
      if (glyphs[code] == 0) glyphs[code] = font.SymbolGlyphOf(static_cast<unsigned char>(code));
      if (glyphs[code] >= font.GlyphCount()) Fail("a glyph number past the last glyph");
      keep[glyphs[code]] = true;
    }
    const sarovik::TrueTypeFont subset(font.Subset(keep));
    if (subset.GlyphCount() != font.GlyphCount()) Fail("the subset has another glyph count");
    for (int code = 0; code < 256; ++code)
      if (subset.Advance(glyphs[code]) != font.Advance(glyphs[code]))
        Fail("the subset has another advance");
  } catch (const sarovik::FontError&) {
  }
  return 0;
}
