#!/usr/bin/env python3
"""Draws the world's backgrounds: the sky and Mars tile stacks, the two ground strips and the
launch site.

Tiles are 1600 by 700 and overlap their neighbours by 2 px, the upper one on top, so each tile's
bottom colour is the colour its lower neighbour ends with, and nothing is drawn within a few pixels
of an edge that the neighbour would cut. Ground strips repeat sideways, so everything on them is
drawn once per period and again one width to each side.

Writes assets/art/bg/*.svg (baked at their size) and the launch site in assets/art/site/."""

import math
import random

from artkit import INK, Svg, fmt, lit, outline, poly_d, tone

SUBJECT = "bg"
TILE_W, TILE_H = 1600, 700

# Colour at each tile boundary, bottom of the first sky tile first; the last one is deep space.
SKY = ["#ffe3c0", "#bfe1f4", "#93c8ef", "#6eade6", "#5590d8", "#4272c2", "#3456a3", "#283f80", "#1c2a5c"]
SPACE = "#1c2a5c"
MARS = ["#f6cf8a", "#eeb36c", "#dc9258", "#bd7050", "#93544c", "#663d4c", "#3f2c4c"]


def tile(bottom, top):
    svg = Svg(0, 0, TILE_W, TILE_H)
    g = svg.linear([(0, top), (1, bottom)], 0, 0, 0, 1)
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (TILE_W, TILE_H, g))
    return svg


def stars(svg, rnd, count, alpha, margin=8, big=0):
    for _ in range(count):
        x, y = rnd.uniform(0, TILE_W), rnd.uniform(margin, TILE_H - margin)
        r = rnd.choice([0.6, 0.8, 1.0, 1.0, 1.3])
        a = alpha * rnd.uniform(0.45, 1.0)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#fff4e0" opacity="%s"/>' % (fmt(x), fmt(y), r, fmt(a)))
    for _ in range(big):
        x, y = rnd.uniform(40, TILE_W - 40), rnd.uniform(30, TILE_H - 30)
        s = rnd.uniform(3, 6)
        g = svg.radial([(0, "#ffffff", alpha), (1, "#9fb0d6", 0)])
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(x), fmt(y), fmt(s * 2.2), g))
        svg.add('<path d="M%s,%s l%s,%s l%s,%s l%s,%s Z M%s,%s l%s,%s l%s,%s l%s,%s Z" fill="#ffffff" opacity="%s"/>'
                % (fmt(x - s), fmt(y), fmt(s), fmt(-0.5), fmt(s), fmt(0.5), fmt(-s), fmt(0.5),
                   fmt(x), fmt(y - s), fmt(0.5), fmt(s), fmt(-0.5), fmt(s), fmt(-0.5), fmt(-s), fmt(alpha)))


def haze_clouds(svg, rnd, count, color, alpha, ymin, ymax):
    """Far cloud banks: soft, flat and pale; they are scenery, so no outline."""
    for _ in range(count):
        cx, cy = rnd.uniform(100, TILE_W - 100), rnd.uniform(ymin, ymax)
        w = rnd.uniform(160, 320)
        g = svg.radial([(0, color, alpha), (0.6, color, alpha * 0.6), (1, color, 0)])
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(w), fmt(w * 0.12), g))
        for k in range(3):
            bx = cx + rnd.uniform(-0.5, 0.5) * w
            br = rnd.uniform(0.18, 0.3) * w
            g = svg.radial([(0, color, alpha * 0.8), (1, color, 0)])
            svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                    % (fmt(bx), fmt(cy - br * 0.2), fmt(br), fmt(br * 0.45), g))


def nebula(svg, rnd, colors, count):
    """Faint gas clouds, kept clear of the tile's top and bottom so the tile repeats without a
    seam."""
    for _ in range(count):
        r = rnd.uniform(150, 230)
        cx, cy = rnd.uniform(300, TILE_W - 300), rnd.uniform(r + 20, TILE_H - r - 20)
        c = rnd.choice(colors)
        g = svg.radial([(0, c, 0.24), (0.45, c, 0.1), (0.8, c, 0.03), (1, c, 0)], cx, cy, r, user=True)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(r), g))


def write_sky():
    rnd = random.Random(7)
    for i in range(8):
        svg = tile(SKY[i], SKY[i + 1])
        if i == 0:
            # the morning sun low on the right, and a warm band along the horizon
            g = svg.radial([(0, "#fff8ea", 0.95), (0.25, "#fff1d6", 0.7), (1, "#ffe3c0", 0)])
            svg.add('<circle cx="1000" cy="260" r="260" fill="%s"/>' % g)
            svg.add('<circle cx="1000" cy="260" r="46" fill="#fff8ea" opacity="0.9"/>')
        if i < 4:
            haze_clouds(svg, rnd, 4 - i, "#ffffff", 0.55 - 0.1 * i, 120, TILE_H - 120)
        if i >= 5:
            stars(svg, rnd, 12 * (i - 4) ** 2, 0.15 * (i - 4))
        svg.write(SUBJECT, "Sky%d_Img" % (i + 1))
    svg = tile(SPACE, SPACE)
    nebula(svg, rnd, ["#7a4fb0", "#3a7fd0", "#2ec4c6"], 3)
    stars(svg, rnd, 260, 0.9, big=5)
    svg.write(SUBJECT, "Space1_Img")


def write_mars():
    rnd = random.Random(11)
    # the list runs bottom first, Mars6_Img at the bottom
    for k in range(6):
        svg = tile(MARS[k], MARS[k + 1])
        if k < 3:
            haze_clouds(svg, rnd, 3 - k, "#fff1d0", 0.3, 160, TILE_H - 160)
        if k == 4:
            svg.add('<circle cx="560" cy="340" r="22" fill="#d9b49a" opacity="0.8"/>')
            svg.add('<circle cx="566" cy="334" r="22" fill="%s" opacity="0.6"/>' % MARS[5])
        if k == 5:
            stars(svg, rnd, 70, 0.55)
            svg.add('<circle cx="1040" cy="260" r="12" fill="#e8cfb8" opacity="0.85"/>')
        svg.write(SUBJECT, "Mars%d_Img" % (6 - k))


# ---------------------------------------------------------------- ground strips

GROUND_W, GROUND_H = 800, 340
SURFACE = 223   # the ground body's top edge, in picture rows


def ridge(period_terms, base, width=GROUND_W, step=8):
    """A periodic skyline y(x) for x in 0..width, built from whole-period sines so that it
    continues across the strip's ends."""
    out = []
    for x in range(0, width + step, step):
        y = base
        for amp, n, ph in period_terms:
            y += amp * math.sin(2 * math.pi * n * x / width + ph)
        out.append((x, y))
    return out


def filled(points, bottom):
    return poly_d(points + [(points[-1][0], bottom), (points[0][0], bottom)])


def conifer(svg, x, y, h, color, hi):
    for dx in (-GROUND_W, 0, GROUND_W):
        cx = x + dx
        if cx < -40 or cx > GROUND_W + 40:
            continue
        p = [(cx, y - h), (cx - h * 0.32, y - h * 0.35), (cx - h * 0.2, y - h * 0.38), (cx - h * 0.38, y),
             (cx + h * 0.38, y), (cx + h * 0.2, y - h * 0.38), (cx + h * 0.32, y - h * 0.35)]
        svg.add('<path d="%s" fill="%s"/>' % (poly_d(p), color))
        svg.add('<path d="%s" fill="%s"/>' % (poly_d([(cx, y - h), (cx - h * 0.32, y - h * 0.35),
                                                       (cx - h * 0.05, y - h * 0.4)]), hi))


def write_ground_sky():
    svg = Svg(0, 0, GROUND_W, GROUND_H)
    far = ridge([(26, 2, 0.4), (14, 5, 1.3), (6, 9, 2.0)], 128)
    svg.add('<path d="%s" fill="#b7c3e6" opacity="0.85"/>' % filled(far, GROUND_H))
    # snow on the far peaks
    for x, y in far:
        if y < 104 and x % 16 == 0:
            svg.add('<path d="%s" fill="#f4f6fb" opacity="0.9"/>'
                    % poly_d([(x - 10, y + 9), (x, y - 1), (x + 10, y + 9), (x + 4, y + 6), (x, y + 10), (x - 4, y + 6)]))
    mid = ridge([(12, 3, 2.2), (7, 7, 0.3)], 176)
    svg.add('<path d="%s" fill="#8fc07a"/>' % filled(mid, GROUND_H))
    rnd = random.Random(5)
    for k in range(14):
        x = k * GROUND_W / 14 + rnd.uniform(-15, 15)
        y = 176 + 12 * math.sin(2 * math.pi * 3 * x / GROUND_W + 2.2) + 7 * math.sin(2 * math.pi * 7 * x / GROUND_W + 0.3)
        conifer(svg, x, y + 10, rnd.uniform(20, 32), "#5f9e5e", "#7fb872")
    near = ridge([(6, 2, 1.0), (3, 6, 0.2)], 206)
    svg.add('<path d="%s" fill="#6fbf55"/>' % filled(near, GROUND_H))
    for k in range(9):
        x = k * GROUND_W / 9 + rnd.uniform(-25, 25)
        y = 206 + 6 * math.sin(2 * math.pi * 2 * x / GROUND_W + 1.0) + 3 * math.sin(2 * math.pi * 6 * x / GROUND_W + 0.2)
        conifer(svg, x, y + 8, rnd.uniform(26, 40), "#3f8a4a", "#5aa85a")
    # the field the rocket lands on: grass lip, then soil
    svg.add('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (SURFACE - 6, GROUND_W, GROUND_H, tone("lime")))
    svg.add('<rect x="0" y="%d" width="%d" height="3" fill="%s"/>' % (SURFACE - 6, GROUND_W, tone("lime", 1)))
    svg.add('<rect x="0" y="%d" width="%d" height="%d" fill="#8a5a3c"/>' % (SURFACE + 4, GROUND_W, GROUND_H))
    svg.add('<rect x="0" y="%d" width="%d" height="%d" fill="#6e4530"/>' % (SURFACE + 26, GROUND_W, GROUND_H))
    for k in range(40):
        x, y = rnd.uniform(0, GROUND_W), rnd.uniform(SURFACE + 8, GROUND_H - 6)
        for dx in (-GROUND_W, 0, GROUND_W):
            svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="2" fill="#5a3826" opacity="0.6"/>'
                    % (fmt(x + dx), fmt(y), fmt(rnd.uniform(3, 7)) if dx == 0 else "4"))
    svg.write(SUBJECT, "GroundskyImg")


def write_ground_mars():
    svg = Svg(0, 0, GROUND_W, GROUND_H)
    far = ridge([(10, 1, 0.5), (18, 3, 1.7), (5, 8, 0.2)], 150)
    # flat-topped mesas in the haze
    mesas = [(max(y, 140), x) for x, y in far]
    svg.add('<path d="%s" fill="#e2a774" opacity="0.8"/>' % filled([(x, y) for y, x in mesas], GROUND_H))
    mid = ridge([(8, 2, 2.0), (5, 5, 0.8)], 192)
    svg.add('<path d="%s" fill="#c9774a"/>' % filled(mid, GROUND_H))
    near = ridge([(5, 3, 0.4), (2, 9, 1.1)], 214)
    svg.add('<path d="%s" fill="#b25e3a"/>' % filled(near, GROUND_H))
    svg.add('<rect x="0" y="%d" width="%d" height="%d" fill="#a2512f"/>' % (SURFACE - 4, GROUND_W, GROUND_H))
    svg.add('<rect x="0" y="%d" width="%d" height="3" fill="#d0804f"/>' % (SURFACE - 4, GROUND_W))
    svg.add('<rect x="0" y="%d" width="%d" height="%d" fill="#7e3c25"/>' % (SURFACE + 24, GROUND_W, GROUND_H))
    rnd = random.Random(9)
    for k in range(10):
        x, y = rnd.uniform(0, GROUND_W), rnd.uniform(SURFACE + 2, SURFACE + 18)
        w = rnd.uniform(10, 26)
        for dx in (-GROUND_W, 0, GROUND_W):
            svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#7e3c25" opacity="0.7"/>'
                    % (fmt(x + dx), fmt(y), fmt(w), fmt(w * 0.22)))
            svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#d0804f" stroke-width="1.2" '
                    'opacity="0.7"/>' % (fmt(x + dx), fmt(y + 0.5), fmt(w), fmt(w * 0.22)))
    for k in range(30):
        x, y = rnd.uniform(0, GROUND_W), rnd.uniform(SURFACE + 6, GROUND_H - 6)
        r = rnd.uniform(2, 5)
        for dx in (-GROUND_W, 0, GROUND_W):
            svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#5e2a1a" opacity="0.5"/>'
                    % (fmt(x + dx), fmt(y), fmt(r), fmt(r * 0.6)))
    svg.write(SUBJECT, "GroundMarsImg")


# ---------------------------------------------------------------- launch site

def write_launcher():
    """The pad, registered at its body's centre (a 220 by 50 box); the rocket stands on its deck
    at y = -22, the service tower to the left."""
    svg = Svg(-124, -222, 248, 262)
    # tower
    tx, top = -100, -205
    for x in (tx - 9, tx + 9):
        svg.add('<rect x="%s" y="%d" width="4" height="%d" fill="%s" stroke="%s" stroke-width="1.2"/>'
                % (fmt(x - 2), top, -24 - top, tone("coral"), INK))
    for y in range(top + 8, -26, 14):
        svg.add('<path d="M%s,%d L%s,%d M%s,%d L%s,%d" stroke="%s" stroke-width="1.6"/>'
                % (fmt(tx - 9), y, fmt(tx + 9), y + 14, fmt(tx + 9), y, fmt(tx - 9), y + 14, tone("coral", 2)))
        svg.add('<rect x="%s" y="%d" width="18" height="2" fill="%s"/>' % (fmt(tx - 9), y, tone("coral")))
    svg.add('<rect x="%s" y="%d" width="28" height="6" rx="1" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (fmt(tx - 14), top - 4, tone("steel"), INK))
    # the service arm toward the rocket, and the beacon on top
    svg.add('<rect x="%s" y="-118" width="46" height="4" fill="%s" stroke="%s" stroke-width="1"/>'
            % (fmt(tx + 9), tone("steel"), INK))
    g = svg.radial([(0, tone("coral", 1), 0.9), (1, tone("coral"), 0)])
    svg.add('<circle cx="%s" cy="%d" r="12" fill="%s"/>' % (fmt(tx), top - 8, g))
    svg.add('<circle cx="%s" cy="%d" r="3" fill="%s" stroke="%s" stroke-width="1"/>' % (fmt(tx), top - 8, tone("amber"), INK))
    # the deck and its base
    base = poly_d([(-96, -10), (96, -10), (116, 25), (-116, 25)])
    lit(svg, base, "steel", -116, 116)
    deck = poly_d([(-110, -24), (110, -24), (110, -10), (-110, -10)])
    svg.add('<path d="%s" fill="%s"/>' % (deck, tone("amber")))
    cid = svg.clip(deck)
    svg.add('<g clip-path="url(#%s)">' % cid)
    for x in range(-130, 130, 16):
        svg.add('<path d="%s" fill="%s"/>' % (poly_d([(x, -10), (x + 8, -24), (x + 16, -24), (x + 8, -10)]), INK))
    svg.add('</g>')
    svg.add('<rect x="-110" y="-26" width="220" height="3" fill="%s"/>' % tone("mist", 1))
    outline(svg, poly_d([(-110, -26), (110, -26), (110, -10), (-110, -10)]))
    for x in (-60, 60):
        svg.add('<rect x="%d" y="-4" width="14" height="8" rx="2" fill="%s" stroke="%s" stroke-width="1"/>'
                % (x - 7, tone("navy"), INK))
    svg.write("site", "LauncherImg")

    # the apron under the pad, drawn behind it on the field
    svg = Svg(-170, -4, 340, 44)
    svg.add('<path d="%s" fill="#9fa6b8"/>' % poly_d([(-150, 6), (150, 6), (168, 38), (-168, 38)]))
    svg.add('<path d="%s" fill="#c3c9d8"/>' % poly_d([(-150, 6), (150, 6), (154, 12), (-154, 12)]))
    for x in (-150, -75, 75, 150):
        svg.add('<line x1="%d" y1="12" x2="%s" y2="38" stroke="#7f8699" stroke-width="1.2"/>' % (x, fmt(x * 1.12)))
    svg.write("site", "GroundLauncherImg")


def main():
    write_sky()
    write_mars()
    write_ground_sky()
    write_ground_mars()
    write_launcher()


if __name__ == "__main__":
    main()
