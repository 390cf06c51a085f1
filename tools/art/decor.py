#!/usr/bin/env python3
"""Draws the scenery that drifts in the three parallax layers: cumulus and streaks of the lower
sky, cirrus of the high sky, far planets, a galaxy and nebulae in space, and Mars's dust, ice
clouds and moons. Scenery has no outline and is soft and pale; the layers add their own fading
with distance.

Writes assets/art/decor/*.svg."""

import math
import random

from artkit import fmt
from worldkit import Art, glow, smooth_d

SUBJECT = "decor"


def cloud_path(w, h, lobes, rnd):
    """A cumulus: round lobes along the top, highest in the middle, and a flat base."""
    xs = [-w / 2 + w * (k + 0.5) / lobes + rnd.uniform(-0.06, 0.06) * w / lobes for k in range(lobes)]
    pts = [(-w / 2, 0)]
    for x in xs:
        mid = 1 - abs(x) / (w / 2)
        pts.append((x, -h * (0.45 + 0.55 * mid) * rnd.uniform(0.85, 1.0)))
    pts.append((w / 2, 0))
    out = ["M%s,0" % fmt(-w / 2)]
    for a, b in zip(pts, pts[1:]):
        r = math.hypot(b[0] - a[0], b[1] - a[1]) * 0.56
        out.append("A%s,%s 0 0 1 %s,%s" % (fmt(r), fmt(r), fmt(b[0]), fmt(b[1])))
    out.append("C%s,%s %s,%s 0,%s C%s,%s %s,%s %s,0 Z" % (
        fmt(w * 0.35), fmt(h * 0.12), fmt(w * 0.15), fmt(h * 0.1), fmt(h * 0.1), fmt(-w * 0.15), fmt(h * 0.1),
        fmt(-w * 0.35), fmt(h * 0.12), fmt(-w / 2)))
    return " ".join(out), pts


def cumulus(name, w, h, lobes, seed, top="#ffffff", base="#c9dbf4", alpha=1.0):
    rnd = random.Random(seed)
    d, pts = cloud_path(w, h, lobes, rnd)
    svg = Art(-w / 2 - 4, -h * 1.3 - 6, w + 8, h * 1.55 + 10)
    g = svg.linear([(0, top), (0.62, top), (1, base)], user=(0, -h, 0, h * 0.12))
    op = (' opacity="%s"' % fmt(alpha)) if alpha < 1 else ""
    svg.add('<g%s>' % op)
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    cid = svg.clip(d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    # a soft shade on the lower right of every other lobe and along the base
    for x, y in pts[1:-1:2]:
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.22"/>'
                % (fmt(x + w * 0.06), fmt(y * 0.2), fmt(w * 0.12), fmt(h * 0.2), base))
    svg.add('<path d="M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" fill="%s" opacity="0.45"/>'
            % (fmt(-w / 2), fmt(-h * 0.06), fmt(-w / 4), fmt(-h * 0.18), fmt(w / 4), fmt(-h * 0.18), fmt(w / 2),
               fmt(-h * 0.06), fmt(w / 2), fmt(h * 0.2), fmt(-w / 2), fmt(h * 0.2), base))
    svg.add('</g></g>')
    svg.write(SUBJECT, name)


def streaks(name, w, h, n, seed, color="#ffffff", alpha=0.8, hook=0.0):
    """Long thin cloud streaks (stratus low down, cirrus high up)."""
    rnd = random.Random(seed)
    svg = Art(-w / 2, -h / 2, w, h)
    for k in range(n):
        y = -h / 2 + h * (k + 0.5) / n + rnd.uniform(-0.1, 0.1) * h / n
        ln = w * rnd.uniform(0.45, 0.95)
        x0 = rnd.uniform(-w / 2, w / 2 - ln)
        th = h / n * rnd.uniform(0.35, 0.6)
        lift = hook * th * 2.5
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(x0), fmt(y), fmt(x0 + ln * 0.3), fmt(y - th), fmt(x0 + ln * 0.8), fmt(y - th - lift),
            fmt(x0 + ln), fmt(y - lift * 1.6), fmt(x0 + ln * 0.75), fmt(y + th * 0.4 - lift),
            fmt(x0 + ln * 0.3), fmt(y + th * 0.6), fmt(x0), fmt(y))
        g = svg.linear([(0, color, 0), (0.25, color, alpha), (0.8, color, alpha * 0.8), (1, color, 0)], 0, 0, 1, 0)
        svg.add('<path d="%s" fill="%s"/>' % (d, g))
    svg.write(SUBJECT, name)


def sky():
    cumulus("BigNCloud_2Img", 420, 120, 6, 2)
    cumulus("BigNCloud_3Img", 300, 96, 5, 3)
    cumulus("BigNCloud_4Img", 360, 110, 5, 4, base="#c2d4f0")
    cumulus("BigNCloud_5Img", 240, 80, 4, 5)
    cumulus("BigNCloud_6Img", 380, 90, 7, 6, top="#f8fbff", base="#bccfee")
    cumulus("Skyfr6Img", 160, 56, 3, 16)
    streaks("Skyfr5Img", 300, 60, 3, 15, "#ffffff", 0.75)
    # high cirrus: thin, bluish, hooked at the end
    streaks("HighObl_1Img", 340, 90, 5, 31, "#eaf2ff", 0.6, hook=0.8)
    streaks("HighObl_2Img", 260, 70, 4, 32, "#dfeaff", 0.55, hook=1.2)
    streaks("HighObl_3Img", 420, 60, 3, 33, "#f2f6ff", 0.5, hook=0.4)


def planet(svg, r, base, light, dark, alpha=0.7):
    g = svg.radial([(0, light), (0.55, base), (1, dark)], 0.35, 0.32, 0.8)
    svg.add('<circle r="%s" fill="%s" opacity="%s"/>' % (fmt(r), g, fmt(alpha)))


def space():
    # a ringed planet, far and pale
    svg = Art(-80, -46, 160, 92)
    svg.add('<ellipse rx="74" ry="15" fill="none" stroke="#cbb9e8" stroke-width="6" opacity="0.35" '
            'transform="rotate(-14)"/>')
    planet(svg, 30, "#a894cf", "#d8cdee", "#6d5e9c", 0.75)
    cid = svg.clip("M-90,-4 L90,-26 L90,60 L-90,60 Z")
    svg.add('<g clip-path="url(#%s)"><ellipse rx="74" ry="15" fill="none" stroke="#e1d6f4" stroke-width="6" '
            'opacity="0.5" transform="rotate(-14)"/></g>' % cid)
    svg.write(SUBJECT, "SpF5Img")
    # a spiral galaxy
    svg = Art(-90, -60, 180, 120)
    glow(svg, 0, 0, 60, "#d8e4ff", 0.35)
    for arm in range(2):
        pts_ = []
        for k in range(60):
            t = k / 59 * 3.2
            r = 6 + 22 * t
            a = t * 1.55 + arm * math.pi
            pts_.append((r * math.cos(a), r * 0.5 * math.sin(a)))
        d = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts_)
        svg.add('<path d="%s" fill="none" stroke="#c9d8ff" stroke-width="7" stroke-linecap="round" opacity="0.18"/>' % d)
        svg.add('<path d="%s" fill="none" stroke="#eef3ff" stroke-width="2" stroke-linecap="round" opacity="0.35"/>' % d)
    glow(svg, 0, 0, 14, "#fff4e0", 0.8)
    svg.write(SUBJECT, "SpF6Img")
    # a nebula: overlapping soft clouds
    rnd = random.Random(7)
    svg = Art(-120, -80, 240, 160)
    for c in ("#8a4bd8", "#2ec4c6", "#f2594b", "#8a4bd8", "#5b6ca0"):
        glow(svg, rnd.uniform(-55, 55), rnd.uniform(-30, 30), rnd.uniform(40, 62), c, 0.28)
    for _ in range(14):
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>'
                % (fmt(rnd.uniform(-100, 100)), fmt(rnd.uniform(-60, 60)), fmt(rnd.uniform(0.6, 1.4)),
                   fmt(rnd.uniform(0.4, 0.9))))
    svg.write(SUBJECT, "SpF7Img")
    # a small cratered moon
    svg = Art(-40, -40, 80, 80)
    planet(svg, 34, "#a7adc4", "#dde1ee", "#5f667f", 0.8)
    for cx, cy, r in ((-10, -8, 7), (12, 6, 5), (-4, 16, 4), (14, -14, 3)):
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="#5f667f" opacity="0.35"/>' % (cx, cy, r))
    svg.write(SUBJECT, "SpF8Img")


def mars():
    cumulus("Mf5Img", 320, 90, 5, 45, top="#ffe2b0", base="#e0a774", alpha=0.85)
    cumulus("Mfr7Img", 220, 70, 4, 47, top="#fbd3a0", base="#d4905f", alpha=0.9)
    cumulus("MN2Img", 460, 150, 6, 52, top="#f2b17a", base="#b8643f", alpha=0.85)
    streaks("Mf4Img", 460, 110, 4, 44, "#e8a66e", 0.55)
    streaks("Mf6Img", 320, 80, 4, 46, "#fff4e0", 0.55, hook=0.9)
    streaks("Mf7Img", 280, 70, 3, 48, "#d58652", 0.6)
    # the two small moons, lumpy and far
    for name, r, seed in (("Mfr6Img", 26, 61), ("Mfr8Img", 15, 62)):
        rnd = random.Random(seed)
        pts_ = [(r * rnd.uniform(0.8, 1.05) * math.cos(2 * math.pi * k / 9),
                 r * rnd.uniform(0.7, 0.9) * math.sin(2 * math.pi * k / 9)) for k in range(9)]
        svg = Art(-r - 4, -r - 4, 2 * r + 8, 2 * r + 8)
        g = svg.radial([(0, "#f0d2b4"), (0.55, "#c99a7c"), (1, "#8d6450")], 0.35, 0.32, 0.8)
        svg.add('<path d="%s" fill="%s" opacity="0.8"/>' % (smooth_d(pts_), g))
        for _ in range(3):
            cx, cy, cr = rnd.uniform(-0.4, 0.4) * r, rnd.uniform(-0.3, 0.3) * r, rnd.uniform(0.1, 0.2) * r
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="#8d6450" opacity="0.4"/>' % (fmt(cx), fmt(cy), fmt(cr)))
        svg.write(SUBJECT, name)


def main():
    sky()
    space()
    mars()


if __name__ == "__main__":
    main()
