"""Helpers shared by the world's drawing scripts (obstacles, pick-ups, decor, blips): pictures that
can be drawn facing either way while the light stays upper left, soft glows, and a small writer
for clip files."""

import math
import os

from artkit import CLIPS, INK, OUTLINE, TONES, Svg, fmt


class Art(Svg):
    """A picture that may be drawn mirrored: the drawing code always works facing right and
    `flip` mirrors the result, while the highlight band stays on the picture's left."""

    def __init__(self, x0, y0, w, h, flip=False):
        if flip:
            x0 = -(x0 + w)
        super().__init__(x0, y0, w, h)
        self.flip = flip
        if flip:
            self.body.append('<g transform="scale(-1 1)">')

    def text(self):
        if self.flip:
            self.body.append('</g>')
        out = super().text()
        if self.flip:
            self.body.pop()
        return out


def lit(svg, d, name, left, right, outline=True, bands=True):
    """The house light on one shape: highlight band on the left, shade band on the right, kept
    inside the shape, then the ink outline. On a mirrored picture the bands are laid out so that
    they still read left-lit once mirrored."""
    base, hi, sh = TONES[name]
    svg.add('<path d="%s" fill="%s"/>' % (d, base))
    if bands:
        w = right - left
        flip = getattr(svg, "flip", False)
        hx = right - 0.3 * w if flip else left + 0.14 * w
        sx = left - 2 if flip else left + 0.72 * w
        cid = svg.clip(d)
        svg.add('<g clip-path="url(#%s)">' % cid)
        svg.add('<rect x="%s" y="-2000" width="%s" height="4000" fill="%s"/>' % (fmt(hx), fmt(0.16 * w), hi))
        svg.add('<rect x="%s" y="-2000" width="%s" height="4000" fill="%s"/>' % (fmt(sx), fmt(0.28 * w + 2), sh))
        svg.add('</g>')
    if outline:
        ink(svg, d)
    return d


def vlit(svg, d, name, top, bottom, outline=True):
    """The light on a shape that lies along x (a hull seen from the side): the highlight runs as a
    band below its top, the shade along its belly."""
    base, hi, sh = TONES[name]
    svg.add('<path d="%s" fill="%s"/>' % (d, base))
    h = bottom - top
    cid = svg.clip(d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    svg.add('<rect x="-2000" y="%s" width="4000" height="%s" fill="%s"/>' % (fmt(top + 0.12 * h), fmt(0.18 * h), hi))
    svg.add('<rect x="-2000" y="%s" width="4000" height="%s" fill="%s"/>' % (fmt(top + 0.7 * h), fmt(0.3 * h + 2), sh))
    svg.add('</g>')
    if outline:
        ink(svg, d)
    return d


def ink(svg, d, width=OUTLINE):
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (d, INK, fmt(width)))


def ellipse_d(cx, cy, rx, ry):
    return ("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z"
            % (fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy), fmt(rx), fmt(ry),
               fmt(cx - rx), fmt(cy)))


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s "
            "A%s,%s 0 0 1 %s,%s Z"
            % (fmt(x + r), fmt(y), fmt(x + w - r), fmt(r), fmt(r), fmt(x + w), fmt(y + r),
               fmt(y + h - r), fmt(r), fmt(r), fmt(x + w - r), fmt(y + h), fmt(x + r), fmt(r), fmt(r),
               fmt(x), fmt(y + h - r), fmt(y + r), fmt(r), fmt(r), fmt(x + r), fmt(y)))


def glow(svg, cx, cy, r, color, alpha=0.7):
    g = svg.radial([(0, color, alpha), (0.45, color, alpha * 0.45), (1, color, 0)])
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(r), g))


def smooth_d(points):
    """A closed smooth outline through the midpoints of a point ring, the points as controls."""
    n = len(points)
    mid = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
           for i in range(n)]
    out = ["M%s,%s" % (fmt(mid[-1][0]), fmt(mid[-1][1]))]
    for i in range(n):
        out.append("Q%s,%s %s,%s" % (fmt(points[i][0]), fmt(points[i][1]), fmt(mid[i][0]), fmt(mid[i][1])))
    return " ".join(out) + " Z"


def hull(points):
    """Convex hull, anticlockwise on screen (y down)."""
    p = sorted(set((round(x, 2), round(y, 2)) for x, y in points))
    if len(p) < 3:
        return p

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for q in p:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], q) <= 0:
            lower.pop()
        lower.append(q)
    for q in reversed(p):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], q) <= 0:
            upper.pop()
        upper.append(q)
    return lower[:-1] + upper[:-1]


def reduce_hull(points, most=8):
    """A convex outline of at most `most` corners: drops the corner whose removal loses the least
    area until few enough remain (the outline shrinks slightly inside the drawing)."""
    p = hull(points)
    while len(p) > most:
        best, loss = 0, None
        for i in range(len(p)):
            a, b, c = p[i - 1], p[i], p[(i + 1) % len(p)]
            area = abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
            if loss is None or area < loss:
                best, loss = i, area
        p.pop(best)
    return p


def ring(cx, cy, rx, ry, n, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * k / n), cy + ry * math.sin(start + 2 * math.pi * k / n))
            for k in range(n)]


class ClipFile:
    """The lines of one clip file, written under assets/clips/."""

    def __init__(self, name, title):
        self.name = name
        self.lines = ["<!-- %s Written by tools/art/%s.py. -->" % (title, name.split("/")[-1]), "<clips>"]

    def add(self, text):
        self.lines.append(text)

    def comment(self, text):
        self.lines.append("  <!-- %s -->" % text)

    def write(self):
        path = os.path.join(CLIPS, self.name + ".xml")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("\n".join(self.lines + ["</clips>"]) + "\n")


def markers(prefix, points, flip=False):
    if flip:
        points = [(-x, y) for x, y in reversed(points)]
    return '    <markers prefix="%s" at="%s"/>' % (
        prefix, " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points))


def check_convex(name, points):
    """Physics outlines must be convex with 3 to 8 corners; a drawing change that breaks this
    should stop the script, not the game."""
    assert 3 <= len(points) <= 8, "%s: %d corners" % (name, len(points))
    n = len(points)
    sign = 0
    for i in range(n):
        a, b, c = points[i], points[(i + 1) % n], points[(i + 2) % n]
        z = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
        if abs(z) < 1e-9:
            continue
        s = 1 if z > 0 else -1
        assert sign in (0, s), "%s: outline is not convex at corner %d" % (name, i + 1)
        sign = s
