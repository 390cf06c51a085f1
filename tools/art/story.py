#!/usr/bin/env python3
"""Draws the story's four scenes (a hangar far from town at night, the workshop, the climb through
the storms, the landing on Mars) and the comic that follows a landing on Mars, and writes the
comic's clip.

The scenes are whole 480 by 800 backdrops from their top-left corner; each keeps a calm band for
the story's words (the top 200 px in the first three, the bottom 240 px in the last). The comic is
stepped by taps: one frame a panel, the last one the flight time.

Writes assets/art/story/*.svg and assets/clips/story.xml."""

import math
import random

from artkit import INK, fmt, poly_d, tone
from flight import label, star_pts
from worldkit import Art, ClipFile, glow, ink, lit, rrect_d

SUBJECT = "story"
clips = ClipFile("story", "The story's scenes and the comic of the landing on Mars.")
W, H = 480, 800
# px from the scene's top to the flight's window, which holds the landing comic
WINDOW_Y = 60


def sky(svg, stops):
    g = svg.linear(stops)
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, g))


def starfield(svg, seed, n, y1, x0=0, x1=W, y0=0):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>'
                % (fmt(x), fmt(y), fmt(rnd.uniform(0.5, 1.4)), fmt(rnd.uniform(0.35, 1))))
        if rnd.random() < 0.06:
            svg.add('<path d="%s" fill="#ffffff" opacity="0.9"/>' % poly_d(star_pts(x, y, 4.5, 0.9, 4)))


def hills(svg, y, amp, color, seed, step=40):
    rnd = random.Random(seed)
    p = [(0, H)]
    x = 0
    while x <= W + step:
        p.append((x, y + rnd.uniform(-amp, amp)))
        x += step
    p.append((W, H))
    d = "M0,%s " % fmt(p[1][1])
    for i in range(1, len(p) - 2):
        mx = (p[i][0] + p[i + 1][0]) / 2
        my = (p[i][1] + p[i + 1][1]) / 2
        d += "Q%s,%s %s,%s " % (fmt(p[i][0]), fmt(p[i][1]), fmt(mx), fmt(my))
    d += "L%d,%d L0,%d Z" % (W, H, H)
    svg.add('<path d="%s" fill="%s"/>' % (d, color))


def rocket(svg, x, y, s=1.0, angle=0, flame=True, legs=False):
    """The hero rocket in the house manner: cream hull, coral nose and fins, teal porthole; its
    base at (x, y)."""
    svg.add('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (fmt(x), fmt(y), fmt(angle), fmt(s)))
    if flame:
        g = svg.linear([(0, "#ffffff"), (0.3, tone("amber", 1)), (0.7, tone("coral"), 0.8), (1, tone("coral"), 0)])
        svg.add('<path d="M-12,0 C-16,40 -5,80 0,120 C5,80 16,40 12,0 Z" fill="%s"/>' % g)
    body = ("M0,-150 C18,-128 24,-92 24,-50 L22,-8 C22,-3 18,0 14,0 L-14,0 C-18,0 -22,-3 -22,-8 "
            "L-24,-50 C-24,-92 -18,-128 0,-150 Z")
    lit(svg, body, "cream", -24, 24)
    nose = "M0,-150 C10,-138 16,-124 19,-108 L-19,-108 C-16,-124 -10,-138 0,-150 Z"
    lit(svg, nose, "coral", -19, 19)
    svg.add('<rect x="-23" y="-40" width="46" height="9" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (tone("coral"), INK))
    for sx in (-1, 1):
        fin = poly_d([(sx * 20, -44), (sx * 40, -6), (sx * 38, 8), (sx * 20, -4)])
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
                % (fin, tone("coral", 2 if sx > 0 else 0), INK))
        if legs:
            svg.add('<path d="M%s,-6 L%s,14 M%s,14 H%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                    % (fmt(sx * 14), fmt(sx * 30), fmt(sx * 24), fmt(sx * 36), INK))
    svg.add('<circle cy="-82" r="11" fill="%s" stroke="%s" stroke-width="1.6"/>' % (tone("silver"), INK))
    svg.add('<circle cy="-82" r="7.5" fill="%s" stroke="%s" stroke-width="1"/>' % (tone("teal"), INK))
    svg.add('<ellipse cx="-2.5" cy="-85" rx="3" ry="1.6" fill="#ffffff" opacity="0.85" transform="rotate(-35 -2.5 -85)"/>')
    svg.add('<path d="M-6,0 L-9,8 L9,8 L6,0 Z" fill="%s" stroke="%s" stroke-width="1.4"/>' % (tone("steel"), INK))
    svg.add('</g>')


def scene_hangar():
    svg = Art(0, 0, W, H)
    sky(svg, [(0, "#0b1030"), (0.55, "#1f2a5d"), (0.8, "#3b4a88"), (1, "#4a5a94")])
    starfield(svg, 1, 110, 560)
    glow(svg, 380, 170, 70, "#fff4e0", 0.35)
    svg.add('<circle cx="380" cy="170" r="30" fill="#fff4e0"/>')
    svg.add('<circle cx="368" cy="162" r="5" fill="#e6d5b8"/><circle cx="390" cy="182" r="7" fill="#e6d5b8"/>')
    # the far town, a faint glow on the horizon: the hangar is far from it
    glow(svg, 40, 520, 90, tone("amber"), 0.35)
    for k in range(7):
        svg.add('<rect x="%d" y="%d" width="6" height="%d" fill="#2a3568"/>' % (6 + 9 * k, 500 - 6 * (k % 3), 20 + 6 * (k % 3)))
    hills(svg, 520, 14, "#2a3568", 3)
    hills(svg, 590, 18, "#1d2650", 4)
    # the hangar: a round roof over a lit door, a rocket's nose inside
    hx, hy, hw, hh = 250, 540, 280, 150
    svg.add('<ellipse cx="%d" cy="%d" rx="150" ry="26" fill="%s" opacity="0.35"/>' % (hx, hy + hh + 6, tone("amber")))
    roof = "M%d,%d C%d,%d %d,%d %d,%d Z" % (hx - hw / 2, hy + hh, hx - hw / 2, hy - 20, hx + hw / 2, hy - 20,
                                               hx + hw / 2, hy + hh)
    lit(svg, roof, "steel", hx - hw / 2, hx + hw / 2, outline=False)
    for k in range(1, 6):
        x = hx - hw / 2 + k * hw / 6
        svg.add('<path d="M%s,%d Q%s,%d %s,%d" fill="none" stroke="%s" stroke-width="1.4" opacity="0.6"/>'
                % (fmt(x), hy + hh, fmt(x + (x - hx) * 0.05), hy + 10, fmt(x), hy + 6, tone("navy")))
    door = rrect_d(hx - 44, hy + 24, 88, hh - 24, 6)
    g = svg.linear([(0, "#ffe6a8"), (1, tone("amber"))])
    svg.add('<path d="%s" fill="%s"/>' % (door, g))
    cid = svg.clip(door)
    svg.add('<g clip-path="url(#%s)">' % cid)
    rocket(svg, hx, hy + hh + 70, 0.75, flame=False)
    svg.add('</g>')
    svg.add('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#ffd889" opacity="0.35"/>'
            % (hx - 44, hy + hh, hx + 44, hy + hh, hx + 90, H, hx - 90, H))
    svg.add('<rect x="%d" y="%d" width="14" height="10" fill="#ffd889" stroke="%s" stroke-width="1"/>'
            % (hx + 62, hy + 46, INK))
    hills(svg, 700, 6, "#141b34", 5, 60)
    # a track from the door, lamps along it, and a launch tower out on the plain
    svg.add('<path d="M210,690 L120,800 L200,800 L270,690 Z" fill="#232b4f"/>')
    for x, y, s in ((170, 735, 1.0), (120, 785, 1.3), (255, 735, 1.0), (245, 785, 1.3)):
        glow(svg, x, y - 12 * s, 12 * s, "#ffd889", 0.8)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#fff4e0"/>' % (fmt(x), fmt(y - 12 * s), fmt(2.2 * s)))
    svg.add('<path d="M60,690 V560 M84,690 V560 M60,560 H84" stroke="#141b34" stroke-width="4"/>')
    for y in range(570, 690, 20):
        svg.add('<path d="M60,%d L84,%d M84,%d L60,%d" stroke="#141b34" stroke-width="2"/>' % (y, y + 20, y, y + 20))
    svg.add('<circle cx="72" cy="552" r="3" fill="%s"/>' % tone("coral"))
    glow(svg, 72, 552, 10, tone("coral"), 0.8)
    svg.write(SUBJECT, "StoryHangarArt")


def scene_workshop():
    svg = Art(0, 0, W, H)
    sky(svg, [(0, "#1a2040"), (0.3, "#2a3358"), (1, "#3b4a78")])
    # a high window with the night outside
    svg.add('<rect x="300" y="230" width="130" height="100" rx="6" fill="#0e1430" stroke="%s" stroke-width="3"/>'
            % tone("steel", 2))
    starfield(svg, 7, 16, 330, 300, 430, 230)
    svg.add('<path d="M365,230 V330 M300,280 H430" stroke="%s" stroke-width="3"/>' % tone("steel", 2))
    # a lamp
    svg.add('<path d="M150,200 V250" stroke="%s" stroke-width="2"/>' % INK)
    glow(svg, 150, 280, 160, "#ffd889", 0.28)
    svg.add('<path d="M128,270 L172,270 L162,250 L138,250 Z" fill="%s" stroke="%s" stroke-width="1.6"/>'
            % (tone("amber"), INK))
    # the blueprint pinned on the wall
    svg.add('<g transform="rotate(-4 110 380)">')
    svg.add('<rect x="40" y="320" width="140" height="110" fill="#2f66b8" stroke="%s" stroke-width="1.6"/>' % INK)
    for k in range(1, 7):
        svg.add('<path d="M%d,320 V430 M40,%d H180" stroke="#ffffff" stroke-width="0.5" opacity="0.3"/>'
                % (40 + 20 * k, 320 + 16 * k))
    svg.add('<path d="M110,335 C122,350 124,380 122,410 L98,410 C96,380 98,350 110,335 Z M98,395 L86,414 L98,410 '
            'M122,395 L134,414 L122,410" fill="none" stroke="#ffffff" stroke-width="1.6"/>')
    svg.add('<circle cx="110" cy="323" r="3.5" fill="%s" stroke="%s"/>' % (tone("coral"), INK))
    svg.add('</g>')
    # the floor and the rocket half-built on its stand, a gantry beside it
    svg.add('<rect y="640" width="%d" height="160" fill="#232b4f"/>' % W)
    svg.add('<rect y="640" width="%d" height="6" fill="%s"/>' % (W, tone("steel", 1)))
    for k in range(8):
        svg.add('<path d="M%d,646 L%d,800" stroke="#1a2140" stroke-width="2"/>' % (k * 70 - 20, k * 110 - 160))
    glow(svg, 250, 560, 170, "#ffd889", 0.18)
    rocket(svg, 250, 640, 1.25, flame=False)
    # a booster tank waits on the hoist
    svg.add('<path d="M250,250 V318" stroke="%s" stroke-width="2"/>' % INK)
    tank = rrect_d(236, 318, 28, 70, 12)
    lit(svg, tank, "teal", 236, 264)
    svg.add('<rect x="236" y="340" width="28" height="6" fill="%s" stroke="%s" stroke-width="1"/>' % (tone("cream"), INK))
    for y in range(440, 650, 30):
        svg.add('<path d="M340,%d H380 M340,%d L380,%d" stroke="%s" stroke-width="3"/>' % (y, y, y + 30, tone("amber", 2)))
    svg.add('<path d="M340,430 V640 M380,430 V640" stroke="%s" stroke-width="5"/>' % tone("amber"))
    svg.add('<path d="M340,430 V640 M380,430 V640" stroke="%s" stroke-width="1" fill="none" opacity="0.6"/>' % INK)
    # parts waiting on the floor: an engine bell, a fin, a wrench, lying clear of the NEXT button
    svg.add('<g transform="translate(0 -44)">')
    bell = "M70,700 L110,700 L122,740 L58,740 Z"
    lit(svg, bell, "silver", 58, 122)
    svg.add('<rect x="76" y="688" width="28" height="12" fill="%s" stroke="%s" stroke-width="1.6"/>' % (tone("steel"), INK))
    fin = poly_d([(400, 740), (440, 690), (460, 700), (440, 740)])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (fin, tone("teal"), INK))
    svg.add('<g transform="rotate(-20 170 730)"><rect x="150" y="726" width="50" height="8" rx="3" fill="%s" '
            'stroke="%s" stroke-width="1.4"/><circle cx="150" cy="730" r="9" fill="%s" stroke="%s" stroke-width="1.4"/>'
            '<rect x="140" y="726" width="10" height="8" fill="#232b4f"/></g>'
            % (tone("silver"), INK, tone("silver"), INK))
    svg.add('</g>')
    svg.write(SUBJECT, "StoryWorkshopArt")


def cloud(svg, cx, cy, s, color="#ffffff", shade="#d7e2f5", opacity=1.0):
    svg.add('<g transform="translate(%s %s) scale(%s)" opacity="%s">' % (fmt(cx), fmt(cy), fmt(s), fmt(opacity)))
    svg.add('<path d="M-70,20 C-90,20 -90,-8 -66,-8 C-66,-34 -30,-40 -18,-20 C-8,-46 34,-46 40,-16 C60,-26 84,-8 74,20 Z" '
            'fill="%s"/>' % color)
    svg.add('<path d="M-70,20 C-80,16 -84,8 -78,2 C-40,14 30,14 78,6 C80,14 78,18 74,20 Z" fill="%s"/>' % shade)
    svg.add('</g>')


def scene_climb():
    svg = Art(0, 0, W, H)
    sky(svg, [(0, "#060920"), (0.28, "#141b45"), (0.55, "#2f57b0"), (0.8, "#6fa6e8"), (1, "#bfe0ff")])
    starfield(svg, 9, 90, 300)
    # a storm cloud with its bolt on the right, fair clouds below
    cloud(svg, 360, 420, 1.4, "#5b6a96", "#3b4a78")
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
            % (poly_d([(360, 440), (340, 500), (356, 500), (338, 560), (378, 486), (362, 486), (378, 440)]),
               tone("amber", 1), INK))
    glow(svg, 356, 500, 60, tone("amber", 1), 0.35)
    cloud(svg, 90, 650, 1.6)
    cloud(svg, 330, 720, 2.2)
    cloud(svg, 60, 330, 0.8, "#ffffff", "#d7e2f5", 0.6)
    # the rocket's trail of smoke and the rocket itself, climbing to the upper left
    for k in range(9):
        t = k / 8
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>'
                % (fmt(250 + 110 * t), fmt(470 + 300 * t), fmt(10 + 18 * t), fmt(0.85 - 0.5 * t)))
    rocket(svg, 240, 450, 0.95, angle=-16)
    svg.write(SUBJECT, "StoryClimbArt")


def scene_mars():
    svg = Art(0, 0, W, H)
    sky(svg, [(0, "#2a1a3a"), (0.3, "#a8573a"), (0.55, "#e8a25a"), (0.7, "#f5c27a")])
    starfield(svg, 12, 30, 160)
    # the Earth, small and far, below the caption
    svg.add('<circle cx="90" cy="200" r="12" fill="#3f7fd8" stroke="#9fe6ff" stroke-width="2"/>')
    svg.add('<path d="M82,194 C88,190 94,196 90,202 C86,204 82,200 82,194 Z" fill="#7ed957"/>')
    svg.add('<circle cx="380" cy="190" r="24" fill="#fff4e0" opacity="0.85"/>')
    hills(svg, 470, 22, "#c9693a", 21, 60)
    hills(svg, 520, 16, "#b5532c", 22, 50)
    hills(svg, 570, 10, "#8f3e22", 23, 45)
    svg.add('<rect y="600" width="%d" height="200" fill="#6e2c1a"/>' % W)
    rnd = random.Random(30)
    for _ in range(16):
        x, y = rnd.uniform(0, W), rnd.uniform(560, 790)
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#4e1e12" opacity="0.5"/>'
                % (fmt(x), fmt(y), fmt(rnd.uniform(8, 30)), fmt(rnd.uniform(3, 8))))
    # the rocket on its legs, dust settling, a flag beside it
    svg.add('<ellipse cx="230" cy="566" rx="90" ry="12" fill="#4e1e12" opacity="0.55"/>')
    rocket(svg, 230, 550, 1.0, flame=False, legs=True)
    for k, (x, r) in enumerate(((150, 26), (310, 30), (120, 16), (345, 18))):
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="#f2c594" opacity="%s"/>' % (x, 556 - k * 4, r, fmt(0.45 - 0.06 * k)))
    svg.add('<path d="M330,562 V480" stroke="%s" stroke-width="2.4"/>' % INK)
    svg.add('<path d="M331,482 L370,490 L331,500 Z" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
            % (tone("teal"), INK))
    svg.write(SUBJECT, "StoryMarsArt")


# ---------------------------------------------------------------------------------------------
# The comic of the landing on Mars

PANEL_W, PANEL_H = 440, 196
PANEL_TOP = (46, 258, 470)


def panel(symbol, draw, caption):
    svg = Art(0, 0, PANEL_W, PANEL_H)
    frame = rrect_d(2, 2, PANEL_W - 4, PANEL_H - 4, 10)
    cid = svg.clip(frame)
    svg.add('<g clip-path="url(#%s)">' % cid)
    draw(svg)
    svg.add('</g>')
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="4"/>' % (frame, INK))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (rrect_d(6, 6, PANEL_W - 12, PANEL_H - 12, 7),
                                                                          tone("cream")))
    # the caption in a cream box at the top left
    tw = 18 + 11 * len(caption)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % (rrect_d(14, 14, tw, 30, 4), tone("cream"), INK))
    label(svg, 14 + tw / 2, 35, caption, 17, INK, stroke=None)
    svg.write(SUBJECT, symbol)


def mars_sky(svg):
    g = svg.linear([(0, "#3a1f2c"), (0.5, "#c9693a"), (1, "#f5c27a")])
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (PANEL_W, PANEL_H, g))


def draw_descent(svg):
    mars_sky(svg)
    starfield(svg, 40, 20, 60, 0, PANEL_W)
    hills(svg, 160, 10, "#8f3e22", 41, 50)
    rocket(svg, 300, 110, 0.55, flame=True, legs=True)
    for k in range(5):
        svg.add('<path d="M%d,%d V%d" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.5"/>'
                % (250 + 24 * k, 30 + 9 * (k % 2), 62 + 9 * (k % 2)))


def draw_touchdown(svg):
    mars_sky(svg)
    hills(svg, 140, 8, "#8f3e22", 42, 50)
    svg.add('<rect y="150" width="%d" height="60" fill="#6e2c1a"/>' % PANEL_W)
    for k, (x, r) in enumerate(((150, 40), (290, 46), (110, 26), (330, 30), (220, 30))):
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="#f2c594" opacity="%s"/>' % (x, 150 - k * 3, r, fmt(0.6 - 0.07 * k)))
    rocket(svg, 220, 152, 0.62, flame=False, legs=True)
    label(svg, 360, 100, "THUD!", 30, tone("amber", 1), width=2.2)


def astronaut(svg, x, y, s):
    svg.add('<g transform="translate(%s %s) scale(%s)">' % (fmt(x), fmt(y), fmt(s)))
    svg.add('<path d="M-14,0 L-12,-34 L12,-34 L14,0 Z" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
            % (tone("white"), INK))
    svg.add('<path d="M12,-30 L30,-52" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % INK)
    svg.add('<path d="M12,-30 L30,-52" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % tone("white"))
    svg.add('<rect x="-20" y="-32" width="8" height="22" rx="3" fill="%s" stroke="%s" stroke-width="1.4"/>'
            % (tone("coral"), INK))
    svg.add('<circle cy="-46" r="15" fill="%s" stroke="%s" stroke-width="1.6"/>' % (tone("white"), INK))
    svg.add('<path d="M-10,-48 C-10,-56 10,-56 10,-48 C10,-40 -10,-40 -10,-48 Z" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (tone("teal"), INK))
    svg.add('<ellipse cx="-4" cy="-51" rx="3.5" ry="1.6" fill="#ffffff" opacity="0.85"/>')
    svg.add('<path d="M-10,0 V10 M10,0 V10" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % INK)
    svg.add('<path d="M-10,0 V10 M10,0 V10" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>' % tone("white"))
    svg.add('</g>')


def draw_flag(svg):
    mars_sky(svg)
    svg.add('<circle cx="370" cy="60" r="9" fill="#3f7fd8" stroke="#9fe6ff" stroke-width="1.6"/>')
    hills(svg, 140, 8, "#8f3e22", 43, 50)
    svg.add('<rect y="150" width="%d" height="60" fill="#6e2c1a"/>' % PANEL_W)
    rocket(svg, 90, 160, 0.6, flame=False, legs=True)
    astronaut(svg, 250, 160, 1.2)
    svg.add('<path d="M300,166 V70" stroke="%s" stroke-width="3"/>' % INK)
    svg.add('<path d="M301,72 L356,84 L301,98 Z" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
            % (tone("teal"), INK))


def comic_art():
    panel("ComicDescentArt", draw_descent, "DESCENT")
    panel("ComicTouchdownArt", draw_touchdown, "TOUCHDOWN")
    panel("ComicFlagArt", draw_flag, "FIRST ON MARS")

    svg = Art(0, 0, W, H)
    sky(svg, [(0, "#141b34"), (1, "#2a1a3a")])
    starfield(svg, 50, 60, H)
    svg.write(SUBJECT, "ComicPageArt")

    # the closing card: a ribbon title over the planet, a box for the flight time
    svg = Art(-220, -150, 440, 300)
    d = rrect_d(-216, -146, 432, 292, 16)
    g = svg.linear([(0, tone("navy", 1)), (1, tone("navy", 2))])
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    cid = svg.clip(d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    gg = svg.radial([(0, "#f2a877"), (0.7, "#c9582f"), (1, "#8f3522")], 0.4, 0.3, 0.7)
    svg.add('<circle cx="0" cy="300" r="250" fill="%s"/>' % gg)
    starfield(svg, 51, 30, 40, -216, 216, -146)
    svg.add('</g>')
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (rrect_d(-210, -140, 420, 280, 12), tone("amber")))
    ink(svg, d)
    label(svg, 0, -86, "WELCOME", 40, tone("cream"), width=2.4, spacing=3)
    label(svg, 0, -42, "TO MARS!", 40, tone("amber", 1), width=2.4, spacing=3)
    svg.write(SUBJECT, "ComicEndCardArt")

    svg = Art(-130, -34, 260, 68)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % (rrect_d(-128, -32, 256, 64, 12), tone("cream"), INK))
    label(svg, -112, -8, "FLIGHT TIME", 14, tone("steel"), stroke=None, anchor="start", spacing=1)
    label(svg, 108, 22, "SEC", 16, tone("steel"), stroke=None, anchor="end", spacing=1)
    svg.write(SUBJECT, "ComicScoreBoxArt")

    svg = Art(-150, -34, 300, 68)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % (rrect_d(-148, -32, 296, 64, 12), tone("coral"), INK))
    label(svg, 0, -5, "POWER MODE IS ON", 18, tone("cream"), width=1.4)
    label(svg, 0, 18, "THE FLIGHT TIME IS NOT SCORED", 13, tone("cream"), stroke=None)
    svg.write(SUBJECT, "ComicWarningArt")

    for name, tint, dy in (("ComicBtnArt", "coral", 0), ("ComicBtnDownArt", "coral", 3)):
        svg = Art(-110, -32, 220, 66)
        if not dy:
            svg.add('<path d="%s" fill="%s"/>' % (rrect_d(-106, -24, 212, 54, 14), INK))
        d = rrect_d(-106, -28 + dy, 212, 54, 14)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>'
                % (d, tone(tint, 2 if dy else 0), INK))
        if not dy:
            svg.add('<path d="%s" fill="%s" opacity="0.7"/>' % (rrect_d(-96, -23, 192, 12, 6), tone(tint, 1)))
        label(svg, 0, 8 + dy, "CONTINUE", 22, tone("cream"), width=1.6, spacing=1.5)
        svg.write(SUBJECT, name)


def comic_clips():
    c = clips
    c.comment("The comic of a landing on Mars, stepped by taps: each frame brings in one panel, the "
              "last the closing card, where the flight shows the flight time or the warning.")
    for k, art in enumerate(("ComicDescentArt", "ComicTouchdownArt", "ComicFlagArt")):
        c.add('  <clip name="ComicPanel%dMov" frames="12">' % (k + 1))
        c.add('    <frame n="12" do="stop"/>')
        c.add('    <child symbol="%s" x="%d" y="%d" alpha="0" ease="out">' % (art, (W - PANEL_W) // 2, PANEL_TOP[k] + 14))
        c.add('      <key frame="10" alpha="1" y="%d"/>' % PANEL_TOP[k])
        c.add('    </child>')
        c.add('  </clip>')
    c.add('  <clip name="ComicEndCardMov" frames="14">')
    c.add('    <frame n="14" do="stop"/>')
    c.add('    <child symbol="ComicEndCardArt" x="240" y="330" scale="0.6" alpha="0" ease="out">')
    c.add('      <key frame="9" scale="1.05" alpha="1" ease="inOut"/>')
    c.add('      <key frame="14" scale="1"/>')
    c.add('    </child>')
    c.add('  </clip>')
    c.add('  <clip name="ComicScore">')
    c.add('    <child symbol="ComicScoreBoxArt"/>')
    c.add('    <text name="score" x="-112" y="-4" width="170" height="34" size="28" color="#141b34" align="left"/>')
    c.add('  </clip>')
    c.add('  <clip name="ComicWarning">')
    c.add('    <child symbol="ComicWarningArt"/>')
    c.add('  </clip>')
    c.add('  <button name="ComicContinueBtn" up="ComicBtnArt" down="ComicBtnDownArt"/>')
    # The comic opens inside the flight's window, which sits WINDOW_Y below the scene's top; its
    # page is raised by as much, so that it covers the whole scene.
    top = -WINDOW_Y
    c.add('  <clip name="EndComicsWindow" frames="4">')
    c.add('    <frame n="1 2 3 4" do="stop"/>')
    c.add('    <child symbol="ComicPageArt" y="%d"/>' % top)
    c.add('    <child symbol="ComicPanel1Mov" y="%d" to="3"/>' % top)
    c.add('    <child symbol="ComicPanel2Mov" y="%d" from="2" to="3"/>' % top)
    c.add('    <child symbol="ComicPanel3Mov" y="%d" from="3" to="3"/>' % top)
    c.add('    <child symbol="ComicEndCardMov" y="%d" from="4"/>' % top)
    c.add('    <child name="score" symbol="ComicScore" x="240" y="%d"/>' % (top + 400))
    c.add('    <child name="warning" symbol="ComicWarning" x="240" y="%d"/>' % (top + 400))
    c.add('    <child name="btn" symbol="ComicContinueBtn" x="240" y="%d"/>' % (top + 730))
    c.add('  </clip>')


def main():
    scene_hangar()
    scene_workshop()
    scene_climb()
    scene_mars()
    comic_art()
    comic_clips()
    clips.write()


if __name__ == "__main__":
    main()
