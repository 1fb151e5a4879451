#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What fontTools reads in a TrueType font, for checking the PDF writer's own reading.

  truetype_check.py info FONT CODEPOINT...       units per em, glyph count, then for each
                                                 code point its glyph and that glyph's advance
  truetype_check.py subset ORIGINAL SUBSET GLYPH...
                                                 checks SUBSET against ORIGINAL: the same glyph
                                                 numbers and metrics, the outlines of GLYPH...,
                                                 of glyph 0 and of their components unchanged,
                                                 every other outline empty, checksums right;
                                                 prints "ok" or what is wrong
  truetype_check.py set-fstype FONT OUT VALUE    FONT with OS/2 fsType VALUE, saved as OUT
  truetype_check.py symbol-font OUT              a small symbol font: its only character map
                                                 is (3, 0), with "A" and "B" at U+F041 and
                                                 U+F042 (glyphs 1 and 2, a square and a bar)
"""
import struct
import sys

from fontTools.ttLib import TTFont


def info(path, codepoints):
    font = TTFont(path)
    order = font.getGlyphOrder()
    cmap = font.getBestCmap()
    print(font["head"].unitsPerEm, font["maxp"].numGlyphs)
    for cp in codepoints:
        name = cmap.get(cp, order[0])
        print(font.getGlyphID(name), font["hmtx"][name][0])


def closure(glyf, order, glyphs):
    kept, waiting = set(), [0] + list(glyphs)
    while waiting:
        gid = waiting.pop()
        if gid in kept:
            continue
        kept.add(gid)
        glyph = glyf[order[gid]]
        if glyph.isComposite():
            waiting.extend(order.index(c.glyphName) for c in glyph.components)
    return kept


def subset(original_path, subset_path, glyphs):
    problems = []
    with open(subset_path, "rb") as f:
        data = f.read()
    if sum(struct.unpack(">%dI" % (len(data) // 4), data[: len(data) // 4 * 4])) % 2**32 != 0xB1B0AFBA:
        problems.append("checkSumAdjustment does not make the file sum to B1B0AFBA")
    original = TTFont(original_path)
    small = TTFont(subset_path, checkChecksums=2)
    order = original.getGlyphOrder()
    if small["maxp"].numGlyphs != original["maxp"].numGlyphs:
        problems.append("the glyph count changed")
    extra = set(small.keys()) - {"GlyphOrder", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx",
                                 "loca", "maxp", "prep", "post"}
    if extra:
        problems.append("tables a PDF file does not need: %s" % sorted(extra))
    kept = closure(original["glyf"], order, glyphs)
    small_order = small.getGlyphOrder()
    for gid, name in enumerate(order):
        before = original["glyf"][name]
        after = small["glyf"][small_order[gid]]
        before_width = original["hmtx"][name][0]
        after_width = small["hmtx"][small_order[gid]][0]
        if before_width != after_width:
            problems.append("glyph %d: advance %d, not %d" % (gid, after_width, before_width))
        if gid in kept:
            if before.compile(original["glyf"]) != after.compile(small["glyf"]):
                problems.append("glyph %d: outline changed" % gid)
        elif after.numberOfContours != 0:
            problems.append("glyph %d: outline kept though not shown" % gid)
    components = sorted(kept - set(glyphs) - {0})
    print("\n".join(problems) if problems else "ok")
    print("components:", " ".join(map(str, components)))


def set_fstype(path, out, value):
    font = TTFont(path)
    font["OS/2"].fsType = value
    font.save(out)


def symbol_font(out):
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    def box(x0, y0, x1, y1):
        pen = TTGlyphPen(None)
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
        return pen.glyph()

    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder([".notdef", "square", "bar"])
    builder.setupCharacterMap({})
    builder.setupGlyf({".notdef": box(50, 0, 450, 700), "square": box(100, 0, 700, 600),
                       "bar": box(100, 0, 200, 700)})
    builder.setupHorizontalMetrics({".notdef": (500, 50), "square": (800, 100), "bar": (300, 100)})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": "Symbol Test", "styleName": "Regular",
                            "psName": "SymbolTest-Regular"})
    builder.setupOS2()
    builder.setupPost()
    from fontTools.ttLib.tables._c_m_a_p import cmap_format_4
    table = cmap_format_4(4)
    table.platformID, table.platEncID, table.language = 3, 0, 0
    table.cmap = {0xF041: "square", 0xF042: "bar"}
    builder.font["cmap"].tables = [table]
    builder.save(out)


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "info":
        info(args[0], [int(a) for a in args[1:]])
    elif command == "subset":
        subset(args[0], args[1], [int(a) for a in args[2:]])
    elif command == "set-fstype":
        set_fstype(args[0], args[1], int(args[2], 0))
    elif command == "symbol-font":
        symbol_font(args[0])
    else:
        sys.exit(__doc__)
