# SPDX-License-Identifier: GPL-3.0-or-later
"""Shaping text in Noto with HarfBuzz (hb-shape) and reading the outlines it places."""

import json
import os
import subprocess
import tempfile

from fontTools.ttLib import TTFont

UNITS_PER_EM = 1000
VIRAMA = "\u094d"
ZWJ = "\u200d"
# The consonant a sign, mark or reph is shaped on: its stem is at its right edge, where Kruti
# Dev 010 puts the marks that follow a consonant.
SIGN_BASE = "\u0915"
# Glyphs HarfBuzz puts in for a character the font cannot draw in that place.
FAILED_GLYPHS = {".notdef", "uni25CC"}


class BuildError(Exception):
    pass


class Source:
    """One source font: its outlines and HarfBuzz shaping of texts in it."""

    def __init__(self, path, hb_shape):
        self.path = path
        self.hb_shape = hb_shape
        self.font = TTFont(path)
        self.glyf = self.font["glyf"]
        self.cache = {}
        self.outlines = {}
        if self.font["head"].unitsPerEm != UNITS_PER_EM:
            raise BuildError(f"{path}: expected {UNITS_PER_EM} units per em")

    def shape_all(self, texts):
        """Shapes all texts with one run of hb-shape (a text a line)."""
        todo = sorted({t for t in texts if t not in self.cache})
        if not todo:
            return
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
            f.write("\n".join(todo) + "\n")
            name = f.name
        try:
            out = subprocess.run(
                [self.hb_shape, "--output-format=json", "--text-file=" + name, self.path],
                check=True, capture_output=True, text=True).stdout.splitlines()
        finally:
            os.unlink(name)
        if len(out) != len(todo):
            raise BuildError(f"hb-shape gave {len(out)} results for {len(todo)} texts")
        for text, line in zip(todo, out):
            self.cache[text] = json.loads(line)

    def shape(self, text):
        if text not in self.cache:
            self.shape_all([text])
        return self.cache[text]

    def draws(self, name):
        """Whether the glyph has an outline."""
        return bool(self.contours(name, 0, 0))

    def contours(self, name, dx, dy):
        """The outline of a glyph as contours of (x, y, on-curve), moved by (dx, dy)."""
        if name not in self.outlines:
            coords, ends, flags = self.glyf[name].getCoordinates(self.glyf)
            outline, start = [], 0
            for end in ends:
                outline.append(tuple((x, y, flags[i] & 1)
                                     for i, (x, y) in enumerate(coords[start:end + 1], start)))
                start = end + 1
            self.outlines[name] = outline
        if not dx and not dy:
            return list(self.outlines[name])
        return [tuple((x + dx, y + dy, on) for x, y, on in c) for c in self.outlines[name]]


class Drawing:
    """A glyph being made: contours in source units and an advance."""

    def __init__(self, contours, advance):
        self.contours = contours
        self.advance = advance


def place(source, records):
    """The contours of shaped glyph records at their pen positions, and the pen at the end."""
    contours, pen = [], 0
    for rec in records:
        if rec["g"] in FAILED_GLYPHS:
            raise BuildError(f"{source.path}: no glyph for {rec['g']} in this place")
        contours += source.contours(rec["g"], pen + rec["dx"], rec["dy"])
        pen += rec["ax"]
    return contours, pen


def whole(source, text):
    """A text drawn as it stands."""
    records = source.shape(text)
    contours, advance = place(source, records)
    return Drawing(contours, advance)


def without_base(source, text, base, what):
    """What shaping base and more adds to the base alone: the glyphs after the base move left
    by its advance, so that they stand where the glyph before them ends. When the font has
    drawn the two as one glyph, the outlines of the base alone are taken out of it."""
    records = source.shape(text)
    base_records = source.shape(base)
    if len(base_records) != 1:
        raise BuildError(f"{what}: the base {base!r} is not one glyph")
    base_rec = base_records[0]
    for i, rec in enumerate(records):
        if rec["g"] == base_rec["g"]:
            rest = records[:i] + records[i + 1:]
            contours, pen = place(source, rest)
            return Drawing(contours, pen)
    # One glyph for base and sign: take away the outlines of the base.
    contours, pen = place(source, records)
    base_contours, base_advance = place(source, base_records)
    left = list(contours)
    for contour in base_contours:
        if contour not in left:
            return None
        left.remove(contour)
    moved = [tuple((x - base_advance, y, on) for x, y, on in c) for c in left]
    return Drawing(moved, pen - base_advance)

