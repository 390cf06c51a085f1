"""Shared drawing kit for the game's generated pictures: palette, shapes, the house lighting
(one highlight band from the upper left, one shade band) and the writing of SVG files whose
root size and viewBox the asset baker reads."""

import math
import os
import random

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
CLIPS = os.path.join(ROOT, "assets", "clips")

INK = "#141b34"
OUTLINE = 1.6  # px, everything the player can hit or collect

# name: (base, highlight, shade)
TONES = {
    "cream": ("#fff4e0", "#ffffff", "#e6d5b8"),
    "white": ("#f4f6fb", "#ffffff", "#cdd5e8"),
    "coral": ("#f2594b", "#ff8b74", "#c23d37"),
    "amber": ("#ffb93b", "#ffd889", "#dd8a1e"),
    "teal": ("#2ec4c6", "#86e6e2", "#1a9195"),
    "lime": ("#7ed957", "#b4ef8e", "#55a93a"),
    "steel": ("#3b4a78", "#5b6ca0", "#283459"),
    "navy": ("#1f2a4d", "#33457a", "#141b34"),
    "mist": ("#9fb0d6", "#c8d4ef", "#7485b2"),
    "silver": ("#c9d2e6", "#eef2fa", "#98a4c2"),
    "gold": ("#f5c451", "#ffe59a", "#c98d22"),
    "copper": ("#d9824a", "#f2a877", "#a65a2d"),
    "dark": ("#2a3358", "#3c4a7a", "#1a2140"),
}


def tone(name, which=0):
    return TONES[name][which]


def fmt(v):
    """Shortest tidy text for a coordinate."""
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def pts(points):
    return " ".join(fmt(x) + "," + fmt(y) for x, y in points)


def poly_d(points):
    return "M" + " L".join(fmt(x) + "," + fmt(y) for x, y in points) + " Z"


class Profile:
    """A left-hand outline from a start point, mirrored about x = 0 into a closed symmetric path.
    Segments are ('L', x, y) or ('C', x1, y1, x2, y2, x, y)."""

    def __init__(self, start, segments, cx=0.0):
        self.start = start
        self.segments = segments
        self.cx = cx

    def d(self):
        cx = self.cx
        sx, sy = self.start
        out = ["M%s,%s" % (fmt(cx + sx), fmt(sy))]
        for s in self.segments:
            out.append(_seg(s, cx, 1))
        # back down the right-hand side: the same segments reversed and mirrored
        pts_ = [self.start]
        for s in self.segments:
            pts_.append((s[-2], s[-1]))
        for i in range(len(self.segments) - 1, -1, -1):
            s = self.segments[i]
            p0 = pts_[i]
            if s[0] == "L":
                out.append("L%s,%s" % (fmt(cx - p0[0]), fmt(p0[1])))
            else:
                _, x1, y1, x2, y2, _x, _y = s
                out.append("C%s,%s %s,%s %s,%s" % (fmt(cx - x2), fmt(y2), fmt(cx - x1), fmt(y1),
                                                   fmt(cx - p0[0]), fmt(p0[1])))
        out.append("Z")
        return " ".join(out)


def _seg(s, cx, sign):
    if s[0] == "L":
        return "L%s,%s" % (fmt(cx + sign * s[1]), fmt(s[2]))
    _, x1, y1, x2, y2, x, y = s
    return "C%s,%s %s,%s %s,%s" % (fmt(cx + sign * x1), fmt(y1), fmt(cx + sign * x2), fmt(y2),
                                   fmt(cx + sign * x), fmt(y))


class Svg:
    """One picture: a list of elements inside a viewBox that puts the registration point at
    the origin."""

    def __init__(self, x0, y0, w, h):
        self.x0, self.y0, self.w, self.h = x0, y0, w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def add(self, text):
        self.body.append(text)

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        gid = self.uid("g")
        units = ""
        if user:
            units = ' gradientUnits="userSpaceOnUse"'
            x1, y1, x2, y2 = user
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None and a < 1 else "")
            for o, c, a in [_stop(t) for t in stops])
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None and a < 1 else "")
            for o, c, a in [_stop(t) for t in stops])
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), f, units, s))
        return "url(#%s)" % gid

    def text(self):
        vb = "%s %s %s %s" % (fmt(self.x0), fmt(self.y0), fmt(self.w), fmt(self.h))
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n'
                % (fmt(self.w), fmt(self.h), vb))
        defs = ""
        if self.defs:
            defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n"
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def write(self, subject, symbol):
        folder = os.path.join(ART, subject)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, symbol + ".svg"), "w") as f:
            f.write(self.text())


def _stop(t):
    if len(t) == 2:
        return t[0], t[1], None
    return t


def box(minx, miny, maxx, maxy, pad=1.0):
    """Integer picture bounds around a drawing's extent, padded for the outline."""
    x0 = math.floor(minx - pad)
    y0 = math.floor(miny - pad)
    return x0, y0, math.ceil(maxx + pad) - x0, math.ceil(maxy + pad) - y0


def lit(svg, d, name, left, right, outline=True, bands=True, top=None, bottom=None):
    """Fills a shape in a tone with the house light: a highlight band on the left third and a
    shade band on the right, both kept inside the shape; then the ink outline."""
    base, hi, sh = TONES[name]
    svg.add('<path d="%s" fill="%s"/>' % (d, base))
    if bands:
        cid = svg.clip(d)
        w = right - left
        t = -1000 if top is None else top
        b = 1000 if bottom is None else bottom
        svg.add('<g clip-path="url(#%s)">' % cid)
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                % (fmt(left + 0.14 * w), fmt(t), fmt(0.16 * w), fmt(b - t), hi))
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                % (fmt(left + 0.72 * w), fmt(t), fmt(0.28 * w + 2), fmt(b - t), sh))
        svg.add('</g>')
    if outline:
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                % (d, INK, fmt(OUTLINE)))
    return d


def banded_group(svg, clip_d, left, right, top, bottom, name):
    """Stripe or band painted across a shape (clipped to it) with the same light."""
    base, hi, sh = TONES[name]
    cid = svg.clip(clip_d)
    w = right - left
    svg.add('<g clip-path="url(#%s)">' % cid)
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
            % (fmt(left - 2), fmt(top), fmt(w + 4), fmt(bottom - top), base))
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
            % (fmt(left + 0.14 * w), fmt(top), fmt(0.16 * w), fmt(bottom - top), hi))
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
            % (fmt(left + 0.72 * w), fmt(top), fmt(0.28 * w + 2), fmt(bottom - top), sh))
    svg.add('</g>')


def outline(svg, d, width=OUTLINE):
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (d, INK, fmt(width)))


def porthole(svg, cx, cy, r, glass="teal"):
    """A round window: metal rim, glass with a glint from the upper left."""
    g = svg.radial([(0, TONES[glass][1]), (0.55, TONES[glass][0]), (1, TONES[glass][2])],
                   cx=0.35, cy=0.3, r=0.8)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (fmt(cx), fmt(cy), fmt(r + 1.2), tone("silver"), INK, fmt(OUTLINE)))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="0.8"/>'
            % (fmt(cx), fmt(cy), fmt(r), g, INK))
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.85" '
            'transform="rotate(-35 %s %s)"/>'
            % (fmt(cx - r * 0.35), fmt(cy - r * 0.35), fmt(r * 0.42), fmt(r * 0.2),
               fmt(cx - r * 0.35), fmt(cy - r * 0.35)))


def rivets(svg, points, r=0.7, color=None):
    c = color or INK
    for x, y in points:
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.55"/>' % (fmt(x), fmt(y), fmt(r), c))


def line(svg, x1, y1, x2, y2, color=INK, width=0.8, opacity=1.0, cap="round"):
    op = (' opacity="%s"' % fmt(opacity)) if opacity < 1 else ""
    svg.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="%s"%s/>' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), color, fmt(width), cap, op))


def damage(svg, clip_d, level, bounds, seed):
    """Wear painted over a part, inside its outline: level 1 scuffs and soot, level 2 dents,
    chipped paint and cracks, level 3 scorched plates and torn holes with hot edges."""
    if level <= 0:
        return
    rnd = random.Random(seed)
    minx, miny, maxx, maxy = bounds
    w, h = maxx - minx, maxy - miny
    cid = svg.clip(clip_d)
    svg.add('<g clip-path="url(#%s)">' % cid)

    def spot():
        return minx + w * rnd.uniform(0.12, 0.88), miny + h * rnd.uniform(0.1, 0.9)

    size = min(w, h)
    # soot
    for _ in range(2 + 2 * level):
        x, y = spot()
        r = size * rnd.uniform(0.12, 0.22) * (0.8 + 0.25 * level)
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>'
                % (fmt(x), fmt(y), fmt(r), fmt(r * 0.75), INK, fmt(0.12 + 0.07 * level)))
    # scratches
    for _ in range(2 + level):
        x, y = spot()
        a = rnd.uniform(-0.6, 0.6) + math.pi / 4
        ln = size * rnd.uniform(0.2, 0.4)
        line(svg, x, y, x + ln * math.cos(a), y + ln * math.sin(a), INK, 0.6, 0.45)
    if level >= 2:
        # chipped paint showing the bare metal
        for _ in range(level):
            x, y = spot()
            r = size * rnd.uniform(0.09, 0.15)
            chip = [(x + r * math.cos(t) * rnd.uniform(0.6, 1.2), y + r * math.sin(t) * rnd.uniform(0.6, 1.2))
                    for t in [i * math.pi / 3.5 for i in range(7)]]
            svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.5" opacity="0.9"/>'
                    % (poly_d(chip), tone("mist", 2), INK))
        # cracks
        for _ in range(level - 1):
            x, y = spot()
            p = [(x, y)]
            for _k in range(4):
                x += rnd.uniform(-0.18, 0.18) * size
                y += rnd.uniform(0.08, 0.22) * size
                p.append((x, y))
            svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="0.9" '
                    'stroke-linejoin="bevel"/>' % (pts(p), INK))
    if level >= 3:
        # torn holes with glowing edges
        for _ in range(2):
            x, y = spot()
            r = size * rnd.uniform(0.12, 0.18)
            hole = [(x + r * math.cos(t) * rnd.uniform(0.55, 1.25), y + r * math.sin(t) * rnd.uniform(0.55, 1.25))
                    for t in [i * 2 * math.pi / 9 for i in range(9)]]
            svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.1" stroke-linejoin="bevel"/>'
                    % (poly_d(hole), INK, tone("amber")))
        x, y = spot()
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.35"/>'
                % (fmt(x), fmt(y), fmt(size * 0.5), fmt(size * 0.35), INK))
    svg.add('</g>')


_placed = [0]


def placed(subject, symbol, x=0.0, y=0.0, sx=1.0, sy=1.0, opacity=1.0):
    """A picture from the art folder, its registration point put at (x, y): for previews and
    contact sheets that show parts together as the game assembles them."""
    import re
    with open(os.path.join(ART, subject, symbol + ".svg")) as f:
        text = f.read()
    _placed[0] += 1
    tag = "p%d_" % _placed[0]
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (tag, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (tag, m.group(1)), text)
    m = re.search(r'viewBox="([^"]+)"', text)
    x0, y0, w, h = [float(v) for v in m.group(1).split()]
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    op = (' opacity="%s"' % fmt(opacity)) if opacity < 1 else ""
    return ('<g transform="translate(%s %s) scale(%s %s)"%s><svg x="%s" y="%s" width="%s" height="%s" '
            'viewBox="%s %s %s %s" overflow="visible">%s</svg></g>'
            % (fmt(x), fmt(y), fmt(sx), fmt(sy), op, fmt(x0), fmt(y0), fmt(w), fmt(h),
               fmt(x0), fmt(y0), fmt(w), fmt(h), inner))
