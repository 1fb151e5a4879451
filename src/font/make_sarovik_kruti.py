#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the font "Sarovik Kruti": one glyph for each Kruti Dev 010 glyph code, drawn from Noto.

Every code's reading comes from the dump of the program's own reading table. The reading is
shaped in Noto Sans Devanagari with HarfBuzz (hb-shape), in a context that gives the code the
place Kruti Dev 010 draws it in (a vowel sign after a consonant, the sign i before one, a half
form before a zero width joiner), and the outlines HarfBuzz places are merged into one simple
glyph, scaled so that a line of text keeps the width it has in Kruti Dev 010. Codes without a
Devanagari meaning draw their Windows-1252 character, from Noto Sans where Noto Sans
Devanagari has no glyph for it.

The output depends on nothing but the inputs: no time stamps, and everything in code order.
"""

import argparse
import os
import subprocess
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphCoordinates

from kruti_features import build_features
from noto_shaping import (FAILED_GLYPHS, SIGN_BASE, UNITS_PER_EM, VIRAMA, ZWJ, BuildError,
                          Drawing, Source, place, whole, without_base)

ASCENDER = 801
DESCENDER = 248
SPACE_ADVANCE = 379
CR_MARK = 0x200B
# The sentence whose width in Kruti Dev 010 the scale is taken from, and that width.
SAMPLE = b"lj\xa8fod esa fgUnh fyf[k,A"
SAMPLE_ADVANCE = 8288
# A fixed date (2026-01-01) in the head table, so that the same inputs give the same bytes.
FIXED_TIME = 3850156800

# The consonant the signs below are shaped on (its conjuncts with them keep its outline).
BELOW_BASES = ["\u091f", "\u0921", "\u0920", "\u0922", "\u091b"]


def read_dump(program):
    """The codes the dump program prints: (code, character, kind, text), in code order."""
    rows = []
    dump = subprocess.run([program], check=True, capture_output=True, text=True).stdout
    for line in dump.splitlines():
        code, char, kind, text = line.split()
        raw = b"" if text == "-" else bytes.fromhex(text)
        rows.append((int(code, 16), chr(int(char, 16)), kind, raw))
    if [row[0] for row in rows] != list(range(256)):
        raise BuildError(f"{program}: the dump does not list the codes 0 to 255 in order")
    return rows


def after_base(source, text, what, bases=(SIGN_BASE,)):
    for base in bases:
        drawing = without_base(source, base + text, base, what)
        if drawing is not None:
            return drawing
    raise BuildError(f"{what}: Noto draws {text!r} only together with its consonant")


def shape_texts(kind, text):
    """The texts a code of this kind is shaped from (so that all go to hb-shape at once)."""
    if kind in ("text", "vowel", "consonant", "consonant_sign", "pass"):
        return [text]
    if kind == "half":
        return [text + VIRAMA + ZWJ]
    if kind == "below":
        return [b + text for b in BELOW_BASES] + BELOW_BASES + [SIGN_BASE + text]
    if kind == "reph":
        return [text + SIGN_BASE, SIGN_BASE]
    if kind.startswith("pre_sign"):
        return [pre_sign_text(kind, text), SIGN_BASE]
    return [SIGN_BASE + text, SIGN_BASE]


def pre_sign_text(kind, text):
    reph = "\u0930" + VIRAMA if "reph" in kind else ""
    anusvara = "\u0902" if "anusvara" in kind else ""
    return reph + SIGN_BASE + text + anusvara


def draw_code(source, latin, code, char, kind, text, drawn):
    what = f"code {code:02X} ({kind} {text!r})"
    if kind == "pass" or kind == "text":
        records = source.shape(text)
        if any(r["g"] in FAILED_GLYPHS for r in records):
            return Drawing(*place(latin, latin.shape(text)))
        return whole(source, text)
    if kind in ("vowel", "consonant", "consonant_sign"):
        return whole(source, text)
    if kind == "half":
        return whole(source, text + VIRAMA + ZWJ)
    if kind == "reph":
        drawing = without_base(source, text + SIGN_BASE, SIGN_BASE, what)
        if drawing is None:
            raise BuildError(f"{what}: the reph is drawn together with its consonant")
        return drawing
    if kind.startswith("pre_sign"):
        drawing = without_base(source, pre_sign_text(kind, text), SIGN_BASE, what)
        if drawing is None:
            raise BuildError(f"{what}: the sign is drawn together with its consonant")
        return drawing
    if kind == "below":
        for base in BELOW_BASES:
            drawing = without_base(source, base + text, base, what)
            if drawing is not None:
                return drawing
        # Noto joins this sign to every consonant it can stand below; the glyphs after the
        # half form of the sign base are the sign drawn beside it.
        records = source.shape(SIGN_BASE + text)
        if len(records) < 2:
            raise BuildError(f"{what}: Noto draws {text!r} only together with its consonant")
        return Drawing(*place(source, records[1:]))
    if kind == "composite":
        contours, pen = [], 0
        for part in text:
            if part not in drawn:
                raise BuildError(f"{what}: code {part:02X} is not drawn before it")
            d = drawn[part]
            contours += [tuple((x + pen, y, on) for x, y, on in c) for c in d.contours]
            pen += d.advance
        return Drawing(contours, pen)
    return after_base(source, text, what)


def text_of(kind, char, raw):
    if kind == "pass":
        return char
    if kind == "composite":
        return raw
    return raw.decode("utf-8")


def drawn_codes(rows):
    """The codes that get a glyph: every code with a reading, and every printable
    Windows-1252 character (the five codes 1252 leaves out, and control codes, have none)."""
    for code, char, kind, raw in rows:
        if kind == "pass" and (code < 0x20 or code == 0x7F or 0x80 <= ord(char) < 0xA0):
            continue
        yield code, char, kind, text_of(kind, char, raw)


def draw_all(source, latin, rows):
    codes = list(drawn_codes(rows))
    texts = []
    for code, char, kind, text in codes:
        if kind != "composite":
            texts += shape_texts(kind, text)
    source.shape_all(texts)
    latin.shape_all([t for c, ch, k, t in codes if k in ("pass", "text")])
    drawn = {}
    # Composites are made of other codes' glyphs, so they come last.
    for code, char, kind, text in sorted(codes, key=lambda c: (c[2] == "composite", c[0])):
        if code == 0x20 or char == "\u00a0":
            drawn[code] = Drawing([], None)
            continue
        drawing = draw_code(source, latin, code, char, kind, text, drawn)
        if not drawing.contours and kind != "pass":
            raise BuildError(f"code {code:02X} ({kind} {text!r}): nothing drawn")
        drawn[code] = drawing
    return codes, drawn


def sample_scale(drawn):
    """The scale that gives the sample sentence its width in Kruti Dev 010, spaces apart."""
    spaces = SAMPLE.count(b" ")
    other = sum(drawn[c].advance for c in SAMPLE if c != 0x20)
    return (SAMPLE_ADVANCE - spaces * SPACE_ADVANCE) / other


def scaled_glyph(contours, x_scale, y_scale, lift):
    """A TrueType glyph of contours in source units, scaled and lifted, with its bounds."""
    coords, flags, ends = [], [], []
    for contour in contours:
        for x, y, on in contour:
            coords.append((round(x * x_scale), round(y * y_scale + lift)))
            flags.append(on)
        ends.append(len(coords) - 1)
    glyph = Glyph()
    if not coords:
        glyph.numberOfContours = 0
        return glyph
    glyph.numberOfContours = len(ends)
    glyph.coordinates = GlyphCoordinates(coords)
    glyph.flags = bytearray(flags)
    glyph.endPtsOfContours = ends
    glyph.program = ttProgram.Program()
    glyph.program.fromBytecode(b"")
    glyph.recalcBounds(None)
    return glyph


def vertical_fit(drawn, scale):
    """The lift and, when needed, the smaller scale that keep every glyph inside the line."""
    ys = [y for d in drawn.values() for c in d.contours for _, y, _ in c]
    top, bottom = max(ys), min(ys)
    scale = min(scale, (ASCENDER + DESCENDER) / (top - bottom))
    lift = max(-DESCENDER - bottom * scale, 0)
    lift = min(lift, ASCENDER - top * scale)
    return scale, lift


def build_face(args, style, source_path, latin_path, rows, x_scale):
    source = Source(source_path, args.hb_shape)
    latin = Source(latin_path, args.hb_shape)
    codes, drawn = draw_all(source, latin, rows)
    if x_scale is None:
        x_scale = sample_scale(drawn)
    y_scale, lift = vertical_fit(drawn, x_scale)

    names = {code: "space" if code == 0x20 else f"k{code:02X}" for code, _, _, _ in codes}
    extra, feature_text = build_features(source, codes, drawn, names, x_scale, y_scale)

    order, glyphs, metrics, cmap = [], {}, {}, {}

    def add(name, contours, advance):
        glyph = scaled_glyph(contours, x_scale, y_scale, lift)
        order.append(name)
        glyphs[name] = glyph
        metrics[name] = (advance, getattr(glyph, "xMin", 0))

    add(".notdef", source.contours(".notdef", 0, 0),
        round(source.font["hmtx"][".notdef"][0] * x_scale))
    for code, char, kind, text in codes:
        if code == 0xA0 and "space" in glyphs:
            cmap[ord(char)] = "space"
            continue
        d = drawn[code]
        add(names[code], d.contours,
            SPACE_ADVANCE if d.advance is None else round(d.advance * x_scale))
        cmap[ord(char)] = names[code]
    for name in sorted(extra):
        add(name, extra[name].contours, round(extra[name].advance * x_scale))
    # The text box holds the 13 of a line break as a zero width space. Drawn by this font, it
    # needs no fallback font, whose taller line would open a gap under every line with a break.
    add("uni200B", [], 0)
    cmap[CR_MARK] = "uni200B"

    bold = style == "Bold"
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ASCENDER, descent=-DESCENDER, lineGap=0)
    noto = source.font["name"].getDebugName(0)
    latin_notice = latin.font["name"].getDebugName(0)
    builder.setupNameTable({
        "copyright": f"{noto} {latin_notice} Glyphs arranged by Kruti Dev 010 codes "
                     "by the Sarovik authors.",
        "familyName": "Sarovik Kruti",
        "styleName": style,
        "uniqueFontIdentifier": f"1.000;SRVK;SarovikKruti-{style}",
        "fullName": f"Sarovik Kruti {style}",
        "psName": f"SarovikKruti-{style}",
        "version": "Version 1.000",
        "licenseDescription": "This Font Software is licensed under the SIL Open Font "
                              "License, Version 1.1.",
        "licenseInfoURL": "https://openfontlicense.org",
    })
    builder.setupOS2(
        usWeightClass=700 if bold else 400,
        fsSelection=0x20 if bold else 0x40,
        achVendID="SRVK",
        sTypoAscender=ASCENDER, sTypoDescender=-DESCENDER, sTypoLineGap=0,
        usWinAscent=ASCENDER, usWinDescent=DESCENDER,
        ulUnicodeRange1=1 | 2 | (1 << 15), ulCodePageRange1=1,
        sxHeight=0, sCapHeight=0, fsType=0)
    builder.setupPost(keepGlyphNames=True)
    builder.setupHead(unitsPerEm=UNITS_PER_EM, created=FIXED_TIME, modified=FIXED_TIME,
                      macStyle=1 if bold else 0, fontRevision=1.0)
    font = builder.font
    addOpenTypeFeaturesFromString(font, feature_text)
    font.recalcTimestamp = False
    out = os.path.join(args.out_dir, f"SarovikKruti-{style}.ttf")
    font.save(out)
    return x_scale, out, drawn


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readings", required=True,
                        help="the program that prints the reading table")
    parser.add_argument("--regular", required=True, help="Noto Sans Devanagari Regular")
    parser.add_argument("--bold", required=True, help="Noto Sans Devanagari Bold")
    parser.add_argument("--latin-regular", required=True, help="Noto Sans Regular")
    parser.add_argument("--latin-bold", required=True, help="Noto Sans Bold")
    parser.add_argument("--hb-shape", default="hb-shape")
    parser.add_argument("--out-dir", required=True)
    args = parser.parse_args()
    try:
        rows = read_dump(args.readings)
        os.makedirs(args.out_dir, exist_ok=True)
        scale, _, _ = build_face(args, "Regular", args.regular, args.latin_regular, rows, None)
        build_face(args, "Bold", args.bold, args.latin_bold, rows, scale)
    except BuildError as error:
        print(f"make_sarovik_kruti: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
