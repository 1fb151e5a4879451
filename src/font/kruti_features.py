# SPDX-License-Identifier: GPL-3.0-or-later
"""OpenType features of Sarovik Kruti, read from the way Noto shapes the same text.

Kruti Dev 010 text is Latin code points, so the lookups stand under the scripts DFLT and latn,
where HarfBuzz (and so Qt) applies ccmp, calt, kern, mark and mkmk by default (ccmp, not liga:
Qt turns liga off when letters are spaced):
- ccmp: a consonant with the sign r or ya below or the nukta, and a half form with the stroke,
  become the one glyph Noto draws for them;
- calt: the sign i takes the length Noto gives it before the cluster that follows it;
- mark: a vowel sign, anusvara, nukta, halant or reph sits where Noto puts it on the consonant
  before it (each mark is drawn for a consonant with its stem at the right, like ka);
- mkmk: a mark after another (anusvara after the sign e) sits where Noto puts it on that mark;
- kern: a half form moves as close to the consonant after it as Noto sets them.
"""

from noto_shaping import (SIGN_BASE, VIRAMA, ZWJ, BuildError, Drawing, place, whole,
                          without_base)

MARK_KINDS = {"sign", "mark", "nukta", "halant", "reph", "below"}
BASE_KINDS = {"consonant", "consonant_sign", "vowel"}
# Signs with a width of their own, which the marks after them sit on.
SIGN_BASE_KINDS = {"sign", "stroke", "visarga"}
FULL_KINDS = {"consonant", "consonant_sign"}
REPH_PREFIX = "\u0930" + VIRAMA
ANUSVARA = "\u0902"
PRE_SIGN_KINDS = {"pre_sign", "pre_sign_reph", "pre_sign_anusvara", "pre_sign_reph_anusvara"}


def shift_between(a, b, tolerance=0):
    """The move that takes the contours a onto b, or None when b is another outline; with a
    tolerance, points may land that many units beside their place (outlines redrawn in a
    ligature), and the move is their mean."""
    if len(a) != len(b) or not a:
        return None
    moves = []
    for ca, cb in zip(a, b):
        if len(ca) != len(cb):
            return None
        for (xa, ya, oa), (xb, yb, ob) in zip(ca, cb):
            if oa != ob:
                return None
            moves.append((xb - xa, yb - ya))
    xs, ys = [m[0] for m in moves], [m[1] for m in moves]
    if max(xs) - min(xs) > tolerance or max(ys) - min(ys) > tolerance:
        return None
    return round(sum(xs) / len(xs)), round(sum(ys) / len(ys))


def translated_copy(mark, contours):
    """The one move that takes every contour of mark onto a contour among contours (which
    may hold other outlines too), to within two units, or None."""
    if not mark:
        return None
    moves = set()
    for candidate in contours:
        move = shift_between(mark[:1], [candidate], tolerance=2)
        if move is None:
            continue
        rest = [any(shift_between([c], [other], tolerance=2) for other in contours)
                for c in mark[1:]]
        if all(rest):
            moves.add(move)
    return moves.pop() if len(moves) == 1 else None


def spacing(records):
    """Records without the invisible ones HarfBuzz leaves for a zero width joiner."""
    return [r for r in records if not (r["g"] == "space" and r["ax"] == 0)]


class Features:
    """The lookups of one face: extra glyphs (in source units) and feature file text."""

    def __init__(self, source, codes, drawn, names, scale, y_scale):
        self.source = source
        self.drawn = drawn
        self.names = names
        self.scale = scale
        self.y_scale = y_scale
        self.kind = {code: kind for code, _, kind, _ in codes}
        self.text = {code: text for code, _, kind, text in codes if kind != "composite"}
        self.extra = {}
        self.lookups = []
        self.rules = {"ccmp": [], "calt": [], "mark": [], "mkmk": [], "kern": []}
        self.mark_classes = []
        # Ligatures made by ccmp: (glyph name, the Unicode it draws).
        self.ligatures = []

    def codes(self, kinds):
        return [c for c in sorted(self.text) if self.kind[c] in kinds]

    def visible(self, records):
        """Records without the empty zero-width glyphs Noto leaves after some clusters."""
        return [r for r in records if r["ax"] or self.source.draws(r["g"])]

    def units(self, value, scale=None):
        return round(value * (scale or self.scale))

    def consonant_ligatures(self):
        """ccmp: a consonant and the sign r or ya below it or the nukta, and a half form and
        the stroke, drawn as the one glyph Noto draws for them (its conjuncts with r and ya
        and its letters with nukta are drawn as a whole)."""
        full = self.codes(FULL_KINDS)
        joined = [((c, b), self.text[c] + self.text[b])
                  for c in full for b in self.codes({"below", "nukta"})]
        joined += [((h, s), self.text[h]) for h in self.codes({"half"})
                   for s in self.codes({"stroke"})]
        # र with the sign r below would be shaped as a reph.
        joined = [(seq, u) for seq, u in joined if not u.startswith(REPH_PREFIX)]
        self.source.shape_all([u for _, u in joined])
        for seq, unicode in joined:
            try:
                drawing = whole(self.source, unicode)
            except BuildError:
                continue
            name = "_".join(self.names[c] for c in seq)
            self.extra[name] = drawing
            self.ligatures.append((name, unicode))
            self.rules["ccmp"].append(
                (0, f"sub {' '.join(self.names[c] for c in seq)} by {name};"))

    def i_sign_variants(self):
        """calt: the sign i (alone, or with a reph or anusvara on it) before a consonant, a
        half form and the stroke, or a half form and a consonant, drawn as Noto draws it
        before that cluster."""
        singles = [(self.names[c], self.text[c]) for c in self.codes(FULL_KINDS)]
        singles += self.ligatures
        halves = [(self.names[h], self.text[h]) for h in self.codes({"half"})]
        strokes = [self.names[s] for s in self.codes({"stroke"})]
        contexts = [((g,), u) for g, u in singles]
        contexts += [((h, s), u) for h, u in halves for s in strokes]
        contexts += [((h, g), hu + VIRAMA + u) for h, hu in halves for g, u in singles]
        for sign in self.codes(PRE_SIGN_KINDS):
            # The sign i with the reph or the anusvara of its cluster drawn on it.
            kind = self.kind[sign]
            before = REPH_PREFIX if "reph" in kind else ""
            after = ANUSVARA if "anusvara" in kind else ""

            def with_sign(cluster):
                return before + cluster + self.text[sign] + after

            self.source.shape_all([u for _, u in contexts] + [with_sign(u) for _, u in contexts])
            by_variant = {}
            for context, cluster in contexts:
                alone = self.visible(self.source.shape(cluster))
                with_i = self.visible(self.source.shape(with_sign(cluster)))
                if [r["g"] for r in with_i[1:]] != [r["g"] for r in alone]:
                    continue
                contours, advance = place(self.source, with_i[:1])
                if contours == self.drawn[sign].contours:
                    continue
                name = f"{self.names[sign]}.{with_i[0]['g']}"
                self.extra[name] = Drawing(contours, advance)
                by_variant.setdefault(name, []).append(context)
            for name in sorted(by_variant):
                lookup = "i_" + name.replace(".", "_")
                self.lookups.append(f"lookup {lookup} {{ sub {self.names[sign]} by {name}; }} "
                                    f"{lookup};")
                # Two glyphs of context before one, so that a half form is never read alone;
                # contexts that differ only in their last glyph share one rule.
                lasts = {}
                for context in by_variant[name]:
                    lasts.setdefault(context[:-1], []).append(context[-1])
                for head in sorted(lasts, key=lambda h: (-len(h), h)):
                    last = " ".join(sorted(lasts[head]))
                    after = " ".join(list(head) + [f"[{last}]"])
                    self.rules["calt"].append(
                        (len(head) + 1, f"sub {self.names[sign]}' lookup {lookup} {after};"))

    def mark_anchors(self):
        """mark: each mark on each consonant where Noto puts the same outline."""
        marks = [m for m in self.codes(MARK_KINDS)
                 if self.drawn[m].advance == 0 and self.drawn[m].contours]
        # Bases: glyph name, the Unicode it draws, its advance.
        bases = [(self.names[b], self.text[b], self.drawn[b].advance)
                 for b in self.codes(BASE_KINDS)]
        bases += [(name, u, self.extra[name].advance) for name, u in self.ligatures]

        def shaped(base, mark):
            if self.kind[mark] == "reph":
                return REPH_PREFIX + base
            return base + self.text[mark]

        self.source.shape_all([shaped(u, m) for _, u, _ in bases for m in marks] +
                              [u for _, u, _ in bases])
        anchors = {}
        for base, base_text, base_advance in bases:
            for mark in marks:
                try:
                    drawing = without_base(self.source, shaped(base_text, mark), base_text,
                                           "mark")
                except BuildError:
                    continue
                if drawing is None or drawing.advance != 0:
                    continue
                move = shift_between(self.drawn[mark].contours, drawing.contours)
                if move is not None and move != (0, 0):
                    anchors.setdefault((base, base_advance), []).append((mark, move))
        # A mark after a sign with a width of its own (ो and ं): Noto often draws the two as
        # one glyph, in which the mark's outline is found where it stands.
        sign_bases = [b for b in self.codes(SIGN_BASE_KINDS) if self.drawn[b].advance]
        marks_on_signs = [m for m in marks if self.kind[m] != "reph"]
        self.source.shape_all([SIGN_BASE + self.text[b] + self.text[m]
                               for b in sign_bases for m in marks_on_signs] +
                              [SIGN_BASE + self.text[b] for b in sign_bases])
        for base in sign_bases:
            before = SIGN_BASE + self.text[base]
            for mark in marks_on_signs:
                try:
                    contours, _ = place(self.source, self.source.shape(before + self.text[mark]))
                    _, before_advance = place(self.source, self.source.shape(before))
                except BuildError:
                    continue
                found = [tuple((x - before_advance, y, on) for x, y, on in c) for c in contours]
                move = translated_copy(self.drawn[mark].contours, found)
                if move is not None and move != (0, 0):
                    anchors.setdefault((self.names[base], self.drawn[base].advance), []).append(
                        (mark, move))
        used = sorted({m for pairs in anchors.values() for m, _ in pairs})
        self.mark_classes = [f"markClass {self.names[m]} <anchor 0 0> @mark_{self.names[m]};"
                             for m in used]
        for base, advance in sorted(anchors):
            parts = " ".join(f"<anchor {self.units(advance + dx)} {self.units(dy, self.y_scale)}> "
                             f"mark @mark_{self.names[m]}"
                             for m, (dx, dy) in anchors[(base, advance)])
            self.rules["mark"].append((0, f"pos base {base} {parts};"))

    def mark_on_mark(self):
        """mkmk: a mark after another on the same consonant (anusvara after the sign e) where
        Noto puts it, so that it follows the first mark to every consonant."""
        marks = [m for m in self.codes(MARK_KINDS - {"reph"})
                 if self.drawn[m].advance == 0 and self.drawn[m].contours]
        texts = {(a, b): SIGN_BASE + self.text[a] + self.text[b] for a in marks for b in marks
                 if a != b}
        self.source.shape_all(list(texts.values()) + [SIGN_BASE])
        _, base_advance = place(self.source, self.source.shape(SIGN_BASE))
        anchors = {}
        for (first, second), text in texts.items():
            try:
                contours, _ = place(self.source, self.source.shape(text))
            except BuildError:
                continue
            found = [tuple((x - base_advance, y, on) for x, y, on in c) for c in contours]
            if translated_copy(self.drawn[first].contours, found) != (0, 0):
                continue
            move = translated_copy(self.drawn[second].contours, found)
            if move is not None:
                anchors.setdefault(first, []).append((second, move))
        for first in sorted(anchors):
            for second, _ in anchors[first]:
                line = f"markClass {self.names[second]} <anchor 0 0> @mark_{self.names[second]};"
                if line not in self.mark_classes:
                    self.mark_classes.append(line)
            parts = " ".join(f"<anchor {self.units(dx)} {self.units(dy, self.y_scale)}> "
                             f"mark @mark_{self.names[m]}" for m, (dx, dy) in anchors[first])
            self.rules["mkmk"].append((0, f"pos mark {self.names[first]} {parts};"))

    def half_kerning(self):
        """kern: a half form and the consonant, ligature or half form after it, as close as
        Noto sets them."""

        def alone(code):
            text = self.text[code]
            return text + VIRAMA + ZWJ if self.kind[code] == "half" else text

        # Glyph name, the Unicode it draws alone, and the Unicode it adds after a halant.
        halves = [(self.names[h], alone(h), self.text[h]) for h in self.codes({"half"})]
        followers = [(self.names[c], alone(c)) for c in self.codes(FULL_KINDS | {"half"})]
        followers += self.ligatures
        pairs = [(h, f, hu + VIRAMA + fu) for h, _, hu in halves for f, fu in followers]
        self.source.shape_all([t for _, _, t in pairs] + [u for _, u, _ in halves] +
                              [u for _, u in followers])
        half_alone = {h: u for h, u, _ in halves}
        follower_alone = dict(followers)
        for first, second, text in pairs:
            a = spacing(self.source.shape(half_alone[first]))
            b = spacing(self.source.shape(follower_alone[second]))
            both = spacing(self.source.shape(text))
            if [r["g"] for r in both] != [r["g"] for r in a + b]:
                continue
            delta = self.units(sum(r["ax"] for r in both[:len(a)]) - sum(r["ax"] for r in a))
            if delta:
                self.rules["kern"].append((0, f"pos {first} {second} {delta};"))

    def feature_text(self):
        lines = ["languagesystem DFLT dflt;", "languagesystem latn dflt;"]
        lines += self.mark_classes + self.lookups
        for tag in ("ccmp", "calt", "kern", "mark", "mkmk"):
            if self.rules[tag]:
                rules = [r for _, r in sorted(self.rules[tag], key=lambda r: -r[0])]
                lines += [f"feature {tag} {{"] + ["  " + r for r in rules] + [f"}} {tag};"]
        return "\n".join(lines) + "\n"


def build_features(source, codes, drawn, names, scale, y_scale):
    """The extra glyphs (name: Drawing in source units) and the feature file of one face."""
    features = Features(source, codes, drawn, names, scale, y_scale)
    features.consonant_ligatures()
    features.i_sign_variants()
    features.mark_anchors()
    features.mark_on_mark()
    features.half_kerning()
    return features.extra, features.feature_text()
