// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/truetype_font.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace sarovik {
namespace {

// Packs four characters into the big-endian number that U32 reads from a table directory, so
// "head" gives 0x68656164. The tag must have four characters, hence the trailing space in "cvt ".
constexpr std::uint32_t Tag(const char* tag) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(tag[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(tag[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(tag[2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(tag[3]));
}

// The tables a subset keeps: outlines, metrics and the hinting programs, in the order of
// their tags, as the table directory lists them.
constexpr std::array<const char*, 9> kSubsetTables = {"cvt ", "fpgm", "glyf", "head", "hhea",
                                                      "hmtx", "loca", "maxp", "prep"};

// Flags of a component in a composite glyph.
constexpr std::uint16_t kArgsAreWords = 0x0001;
// The three scale flags tell how many bytes of transform follow a component's arguments: 2, 4 or
// 8. Components needs them only to step to the next record.
constexpr std::uint16_t kHaveScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHaveXYScale = 0x0040;
constexpr std::uint16_t kHaveTwoByTwo = 0x0080;

// Licence bits of OS/2 fsType.
constexpr std::uint16_t kRestrictedLicence = 0x0002;
constexpr std::uint16_t kPreviewAndPrint = 0x0004;
constexpr std::uint16_t kEditable = 0x0008;
constexpr std::uint16_t kNoSubsetting = 0x0100;

void PutU16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
  out.push_back(static_cast<char>(v & 0xFF));
}

void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v >> 16);
  PutU16(out, v & 0xFFFF);
}

// Overwrites two bytes already in the string; the string does not grow, so at + 2 must not exceed
// its size.
void SetU16(std::string& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<char>((v >> 8) & 0xFF);
  out[at + 1] = static_cast<char>(v & 0xFF);
}

void SetU32(std::string& out, std::size_t at, std::uint32_t v) {
  SetU16(out, at, v >> 16);
  SetU16(out, at + 2, v & 0xFFFF);
}

void PadToFour(std::string& out) {
  while (out.size() % 4 != 0) out.push_back('\0');
}

// The sum of the big-endian 32-bit words of data, the last one filled with zero bytes.
std::uint32_t CheckSum(std::string_view data) {
  // The sum wraps modulo 2^32, as the font format defines it. The five bytes 00 00 00 01 02 make
  // the words 0x00000001 and 0x02000000, and the sum 0x02000001.
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < data.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      word <<= 8;
      if (at + i < data.size()) word |= static_cast<unsigned char>(data[at + i]);
    }
    sum += word;
  }
  return sum;
}

// A PostScript name holds printable ASCII without the delimiters and the percent sign.
std::string PostScriptSafe(std::string_view name) {
  std::string out;
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code > 32 && code < 127 && std::strchr("()<>[]{}/%", c) == nullptr) out.push_back(c);
  }
  return out.substr(0, 63);
}

}  // namespace

// The order matters: the directory fills tables_, through which the other steps find their tables.
// A FontError from any step leaves no object behind, so the other methods can rely on the checks
// made here.
TrueTypeFont::TrueTypeFont(std::string bytes) : bytes_(std::move(bytes)) {
  ReadDirectory();
  ReadMetrics();
  ReadNames();
  ReadCharacterMap();
}

// All multi-byte reads end up here, so this one test guards them. It subtracts from the size
// instead of adding to the offset, so a huge offset cannot wrap round and pass.
std::uint16_t TrueTypeFont::U16(std::size_t at) const {
  if (at > bytes_.size() || bytes_.size() - at < 2) throw FontError("the font file is cut short");
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[at]) << 8 |
                                    static_cast<unsigned char>(bytes_[at + 1]));
}

std::uint32_t TrueTypeFont::U32(std::size_t at) const {
  return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2);
}

// With duplicate tags the first entry wins. A missing table comes back with present false and a
// zero offset, which callers must test unless Require has already vouched for it.
TrueTypeFont::Table TrueTypeFont::Find(const char* tag) const {
  for (const auto& [key, table] : tables_)
    if (key == Tag(tag)) return table;
  return {};
}

// The least length lets the caller read fixed fields up to that size knowing that they belong to
// this table and not to the bytes after it.
TrueTypeFont::Table TrueTypeFont::Require(const char* tag, std::uint32_t least) const {
  const Table table = Find(tag);
  if (!table.present) throw FontError(std::string("the font has no ") + tag + " table");
  if (table.length < least) throw FontError(std::string("the font's ") + tag + " table is damaged");
  return table;
}

std::string_view TrueTypeFont::TableBytes(const Table& table) const {
  return std::string_view(bytes_).substr(table.offset, table.length);
}

void TrueTypeFont::ReadDirectory() {
  const std::uint32_t version = U32(0);
  if (version == Tag("OTTO"))
    throw FontError("the font has PostScript outlines; only TrueType outlines can be embedded");
  if (version == Tag("ttcf")) throw FontError("the file is a collection of fonts, not one font");
  if (version != 0x00010000 && version != Tag("true")) throw FontError("not a TrueType font");
  const std::uint16_t count = U16(4);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
    // A directory record holds the tag, a checksum, the offset and the length in four bytes each.
    // The checksum at record + 4 is not compared.
    Table table{U32(record + 8), U32(record + 12), true};
    if (table.offset > bytes_.size() || bytes_.size() - table.offset < table.length)
      throw FontError("a table of the font reaches past the end of the file");
    tables_.emplace_back(U32(record), table);
  }
}

// Reads the figures that later lookups depend on and checks that the tables sized by the glyph
// count are long enough for it. The counts must therefore be read before hmtx, loca and the
// outlines are looked at.
void TrueTypeFont::ReadMetrics() {
  const Table head = Require("head", 54);
  units_per_em_ = U16(head.offset + 18);
  if (units_per_em_ < 16) throw FontError("the font's head table is damaged");
  bounds_ = {I16(head.offset + 36), I16(head.offset + 38), I16(head.offset + 40),
             I16(head.offset + 42)};
  long_offsets_ = I16(head.offset + 50) != 0;

  const Table maxp = Require("maxp", 6);
  glyph_count_ = U16(maxp.offset + 4);
  if (glyph_count_ == 0) throw FontError("the font has no glyphs");

  const Table hhea = Require("hhea", 36);
  ascender_ = I16(hhea.offset + 4);
  descender_ = I16(hhea.offset + 6);
  metric_count_ = U16(hhea.offset + 34);
  // Advance falls back on the entry metric_count_ - 1, so there must be at least one metric.
  if (metric_count_ == 0 || metric_count_ > glyph_count_)
    throw FontError("the font's hhea table is damaged");
  // A full metric takes 4 bytes, and each glyph past the last one has only a 2-byte side bearing:
  // 100 glyphs with 3 metrics need 12 + 194 = 206 bytes. The loca table has one entry more than
  // there are glyphs, because a glyph's end is the next entry.
  Require("hmtx", 4u * metric_count_ + 2u * (glyph_count_ - metric_count_));
  Require("loca", (glyph_count_ + 1u) * (long_offsets_ ? 4u : 2u));
  // Every outline and every composite glyph's list of parts is checked here, so that taking
  // a subset later cannot meet a damaged glyph.
  Require("glyf", 0);
  for (std::uint16_t glyph = 0; glyph < glyph_count_; ++glyph) Components(glyph);

  // The ascender stands in for the capital height unless an OS/2 table of version 2 or later gives
  // one. Without a usable OS/2 table, weight and permissions keep their defaults from the class.
  cap_height_ = ascender_;
  if (const Table os2 = Find("OS/2"); os2.present && os2.length >= 10) {
    weight_ = U16(os2.offset + 4);
    const std::uint16_t type = U16(os2.offset + 8);
    // The restricted bit forbids embedding only when neither milder permission is set with it:
    // 0x0002 gives false, 0x0006 gives true, and so does 0.
    may_embed_ = (type & kRestrictedLicence) == 0 || (type & (kPreviewAndPrint | kEditable)) != 0;
    may_subset_ = (type & kNoSubsetting) == 0;
    if (U16(os2.offset) >= 2 && os2.length >= 90) cap_height_ = I16(os2.offset + 88);
  }
  if (const Table post = Find("post"); post.present && post.length >= 16) {
    // The angle is a signed 16.16 fixed-point number: 0xFFF40000 becomes -786432, and divided by
    // 65536 that is -12 degrees.
    italic_angle_ = static_cast<std::int32_t>(U32(post.offset + 4)) / 65536.0;
    fixed_pitch_ = U32(post.offset + 12) != 0;
  }
}

// The PostScript name (name 6), from the Windows record in UTF-16 or the Macintosh one.
void TrueTypeFont::ReadNames() {
  const Table name = Find("name");
  if (name.present && name.length >= 6) {
    const std::uint16_t count = U16(name.offset + 2);
    const std::size_t strings = name.offset + U16(name.offset + 4);
    // The loop stops at the first record that yields a usable name; one reduced to nothing by
    // PostScriptSafe lets the search go on.
    for (std::uint16_t i = 0; i < count && postscript_name_.empty(); ++i) {
      const std::size_t record = name.offset + 6 + 12 * static_cast<std::size_t>(i);
      if (record + 12 > name.offset + name.length) break;
      const std::uint16_t platform = U16(record);
      if (U16(record + 6) != 6 || (platform != 1 && platform != 3)) continue;
      const std::size_t at = strings + U16(record + 10);
      const std::uint16_t length = U16(record + 8);
      // A name whose text lies outside the file is skipped rather than thrown on, since a font can
      // be embedded under the fallback name.
      if (at > bytes_.size() || bytes_.size() - at < length) continue;
      std::string text;
      if (platform == 3) {
        for (std::size_t c = 0; c + 1 < length; c += 2) {
          const std::uint16_t ch = U16(at + c);
          // A character beyond ASCII becomes a space, which PostScriptSafe then drops.
          text.push_back(ch < 128 ? static_cast<char>(ch) : ' ');
        }
      } else {
        text = bytes_.substr(at, length);
      }
      postscript_name_ = PostScriptSafe(text);
    }
  }
  if (postscript_name_.empty()) postscript_name_ = "Font";
}

// Of the Unicode subtables the one for all planes (format 12) wins over the one for the
// first plane (format 4); a symbol font's subtable (3, 0) is kept beside them.
void TrueTypeFont::ReadCharacterMap() {
  const Table cmap = Require("cmap", 4);
  const std::uint16_t count = U16(cmap.offset + 2);
  int best = 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t record = cmap.offset + 4 + 8 * static_cast<std::size_t>(i);
    if (record + 8 > cmap.offset + cmap.length) break;
    const std::uint16_t platform = U16(record);
    const std::uint16_t encoding = U16(record + 2);
    const std::size_t subtable = cmap.offset + U32(record + 4);
    if (subtable >= cmap.offset + cmap.length) continue;
    const std::uint16_t format = U16(subtable);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (platform == 3 && encoding == 0 && format == 4) symbol_map_ = subtable;
    // Rank 0 never beats best, so subtables of other formats are passed over; between two of equal
    // rank the first one stays.
    const int rank = !unicode ? 0 : format == 12 ? 2 : format == 4 ? 1 : 0;
    if (rank > best) {
      best = rank;
      unicode_map_ = subtable;
    }
  }
}

// Finds a glyph in a format 12 or format 4 subtable, the only kinds ReadCharacterMap records.
// Characters above U+FFFF can be found only through format 12.
std::uint16_t TrueTypeFont::LookUp(std::size_t subtable, char32_t ch) const {
  std::uint32_t glyph = 0;
  if (U16(subtable) == 12) {
    const std::uint32_t groups = U32(subtable + 12);
    // The second limit keeps a damaged group count from running the loop longer than the file
    // could hold groups.
    for (std::uint32_t i = 0; i < groups && i < (bytes_.size() - subtable) / 12; ++i) {
      const std::size_t group = subtable + 16 + 12 * static_cast<std::size_t>(i);
      const std::uint32_t first = U32(group);
      const std::uint32_t last = U32(group + 4);
      if (ch >= first && ch <= last) {
        // Glyph numbers run on within a group: if it starts at U+1F600 with glyph 500, U+1F602 is
        // glyph 502.
        glyph = U32(group + 8) + (ch - first);
        break;
      }
    }
  } else if (ch <= 0xFFFF) {
    const std::size_t segments = U16(subtable + 6) / 2;
    const std::size_t ends = subtable + 14;
    // The extra 2 skips a padding word between the end codes and the start codes.
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
      // Segments are sorted by end code, so the first one ending at or after ch is the only
      // candidate; if it starts after ch, the character is in a gap and has no glyph.
      if (U16(ends + 2 * s) < ch) continue;
      const std::uint16_t start = U16(starts + 2 * s);
      if (start > ch) break;
      const std::uint16_t delta = U16(deltas + 2 * s);
      const std::uint16_t range = U16(ranges + 2 * s);
      if (range == 0) {
        // The delta is added modulo 65536, which lets it act as a negative number: 0x41 + 0xFFE3 =
        // 0x10024, masked to glyph 0x24.
        glyph = (ch + delta) & 0xFFFF;
      } else {
        // The range offset counts from the position of its own entry, hence ranges + 2 * s in the
        // address. A stored 0 means no glyph and must not have the delta added.
        glyph = U16(ranges + 2 * s + range + 2 * (ch - start));
        if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
      }
      break;
    }
  }
  // The comparison is made on the 32-bit value, before narrowing, so an oversized number becomes
  // glyph 0 instead of wrapping to some other glyph.
  return glyph < glyph_count_ ? static_cast<std::uint16_t>(glyph) : 0;
}

std::uint16_t TrueTypeFont::GlyphOf(char32_t ch) const {
  return unicode_map_ ? LookUp(unicode_map_, ch) : 0;
}

std::uint16_t TrueTypeFont::SymbolGlyphOf(unsigned char code) const {
  if (!symbol_map_) return 0;
  // Tries the private-use position first, so code 0x41 is looked up as U+F041, then the bare code
  // for fonts that map it directly.
  const std::uint16_t glyph = LookUp(symbol_map_, 0xF000 + code);
  return glyph ? glyph : LookUp(symbol_map_, code);
}

std::uint16_t TrueTypeFont::Advance(std::uint16_t glyph) const {
  const std::size_t hmtx = Find("hmtx").offset;
  return U16(hmtx + 4 * static_cast<std::size_t>(std::min<int>(glyph, metric_count_ - 1)));
}

// Returns a view into bytes_, empty when a glyph has no outline. The glyph must be below
// GlyphCount, because the entry after it is read as its end.
std::string_view TrueTypeFont::GlyphBytes(std::uint16_t glyph) const {
  const Table loca = Find("loca");
  const Table glyf = Find("glyf");
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  if (long_offsets_) {
    begin = U32(loca.offset + 4 * static_cast<std::size_t>(glyph));
    end = U32(loca.offset + 4 * static_cast<std::size_t>(glyph) + 4);
  } else {
    // Short offsets are stored halved: an entry of 50 means byte 100.
    begin = 2u * U16(loca.offset + 2 * static_cast<std::size_t>(glyph));
    end = 2u * U16(loca.offset + 2 * static_cast<std::size_t>(glyph) + 2);
  }
  if (begin > end || end > glyf.length)
    throw FontError("the outline of glyph " + std::to_string(glyph) + " lies outside the font");
  return std::string_view(bytes_).substr(glyf.offset + begin, end - begin);
}

// The glyphs a composite glyph is drawn from; none for a simple or an empty glyph.
std::vector<std::uint16_t> TrueTypeFont::Components(std::uint16_t glyph) const {
  std::vector<std::uint16_t> parts;
  const std::string_view data = GlyphBytes(glyph);
  // Turns the view back into a file offset, so that the checked readers can be used on it.
  const auto base = static_cast<std::size_t>(data.data() - bytes_.data());
  // A glyph starts with a 10-byte header whose first field is the contour count; a negative count
  // marks a composite.
  if (data.size() < 10 || I16(base) >= 0) return parts;
  std::size_t at = 10;
  for (;;) {
    if (at + 4 > data.size()) throw FontError("a composite glyph of the font is damaged");
    const std::uint16_t flags = U16(base + at);
    parts.push_back(U16(base + at + 2));
    // Flags and glyph number take 4 bytes, the arguments 4 or 2. With flags 0x0029 the step is 4 +
    // 4 + 2 = 10, so the next component starts at byte 20.
    at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
    if (flags & kHaveScale)
      at += 2;
    else if (flags & kHaveXYScale)
      at += 4;
    else if (flags & kHaveTwoByTwo)
      at += 8;
    if (!(flags & kMoreComponents)) break;
  }
  return parts;
}

std::string TrueTypeFont::Subset(const std::vector<bool>& keep) const {
  // A font that may not be subset is embedded with every outline.
  std::vector<bool> kept(glyph_count_, !may_subset_);
  // Glyphs wait here until their components have been followed too, so nested composites are kept
  // whole. Glyph 0 is put in whatever the caller asks for.
  std::vector<std::uint16_t> waiting = {0};
  for (std::size_t glyph = 0; glyph < keep.size() && glyph < glyph_count_; ++glyph)
    if (keep[glyph]) waiting.push_back(static_cast<std::uint16_t>(glyph));
  while (may_subset_ && !waiting.empty()) {
    const std::uint16_t glyph = waiting.back();
    waiting.pop_back();
    // Skipping glyphs already kept also ends the walk when composites refer to each other in a
    // circle.
    if (glyph >= glyph_count_ || kept[glyph]) continue;
    kept[glyph] = true;
    for (std::uint16_t part : Components(glyph)) waiting.push_back(part);
  }

  std::string glyf;
  std::string loca;
  for (std::uint16_t glyph = 0; glyph < glyph_count_; ++glyph) {
    // Every glyph gets an offset, even a dropped one, so numbers stay the same. If glyph 0 has 50
    // bytes, glyph 1 is dropped and glyph 2 has 20 bytes, the offsets are 0, 52, 52 and 72; the
    // equal pair marks glyph 1 as empty.
    PutU32(loca, static_cast<std::uint32_t>(glyf.size()));
    if (!kept[glyph]) continue;
    glyf.append(GlyphBytes(glyph));
    PadToFour(glyf);
  }
  PutU32(loca, static_cast<std::uint32_t>(glyf.size()));

  std::vector<std::pair<const char*, std::string>> tables;
  for (const char* tag : kSubsetTables) {
    const Table table = Find(tag);
    if (std::strcmp(tag, "glyf") == 0) {
      tables.emplace_back(tag, std::move(glyf));
    } else if (std::strcmp(tag, "loca") == 0) {
      tables.emplace_back(tag, std::move(loca));
    } else if (table.present) {
      tables.emplace_back(tag, std::string(TableBytes(table)));
    }
  }
  // Must run before the directory is written, because the checksum of head is taken with its
  // adjustment field at zero.
  for (auto& [tag, data] : tables) {
    if (std::strcmp(tag, "head") != 0) continue;
    SetU32(data, 8, 0);   // checkSumAdjustment, set once the whole file is known
    SetU16(data, 50, 1);  // indexToLocFormat: the new loca table has 32-bit offsets
  }

  const auto count = static_cast<std::uint16_t>(tables.size());
  std::uint16_t power = 1;
  std::uint16_t selector = 0;
  // Finds the largest power of two not above the table count, for the directory's binary search
  // fields. Nine tables give power 8 and selector 3, so the fields written are 128, 3 and 16.
  while (power * 2 <= count) {
    power *= 2;
    ++selector;
  }
  std::string out;
  PutU32(out, 0x00010000);
  PutU16(out, count);
  PutU16(out, power * 16);
  PutU16(out, selector);
  PutU16(out, count * 16 - power * 16);
  std::size_t offset = 12 + 16 * static_cast<std::size_t>(count);
  for (const auto& [tag, data] : tables) {
    PutU32(out, Tag(tag));
    PutU32(out, CheckSum(data));
    PutU32(out, static_cast<std::uint32_t>(offset));
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // The directory lists the unpadded length, while the offset moves on by the padded one,
    // matching PadToFour below: a 54-byte table advances it by 56.
    offset += (data.size() + 3) / 4 * 4;
  }
  std::size_t head_at = 0;
  for (const auto& [tag, data] : tables) {
    if (std::strcmp(tag, "head") == 0) head_at = out.size();
    out.append(data);
    PadToFour(out);
  }
  // Comes last, since the sum covers the whole file with the adjustment still zero. Storing the
  // difference makes the finished file sum to 0xB1B0AFBA, as the format requires; unsigned
  // wraparound is intended.
  SetU32(out, head_at + 8, 0xB1B0AFBAu - CheckSum(out));
  return out;
}

}  // namespace sarovik
