"""The obstacles of the upper sky and space: the saucers (each with a glow that pulses and a ring
of lamps that chase), the satellites, the stations and the asteroids. Called by obstacles.py,
which owns the clip file."""

import math
import random

from artkit import INK, box, fmt, line, poly_d, porthole, tone
from worldkit import Art, ellipse_d, glow, ink, lit, reduce_hull, ring, rrect_d, smooth_d

SUBJECT = "obstacles"

# name: hull tone, dome glass, lamp colour, glow colour, half width, top and belly depth, dome
SAUCERS = {
    "NLO1Img": ("silver", "teal", "amber", "#2ec4c6", 40, 9, 8, 17),
    "NLO2Img": ("coral", "cream", "lime", "#7ed957", 36, 11, 10, 15),
    "NLOImg": ("steel", "mist", "amber", "#8a4bd8", 60, 12, 11, 20),
    "MarsNLOImg": ("copper", "lime", "coral", "#f2594b", 42, 7, 8, 14),
    "NLOTargetImg": ("silver", "coral", "coral", "#f2594b", 40, 9, 8, 17),
}


def saucer(name):
    hull_t, glass, lamp, halo, rx, top, belly, dome = SAUCERS[name]
    stem = name[:-3]
    dome_h = dome * 0.95
    svg = Art(*box(-rx - 2, -top - dome_h - 6, rx + 2, belly + 8))
    if name == "NLO2Img":
        # three landing pods under the bell
        for x in (-20, 0, 20):
            line(svg, x * 0.7, belly - 2, x, belly + 5, INK, 1.4)
            svg.add('<circle cx="%d" cy="%s" r="3" fill="%s" stroke="%s" stroke-width="1.2"/>'
                    % (x, fmt(belly + 5), tone("cream", 2), INK))
    # the dome
    dome_d = "M%s,%s C%s,%s %s,%s 0,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(-dome), fmt(-top * 0.6), fmt(-dome), fmt(-top - dome_h * 0.9), fmt(-dome * 0.55), fmt(-top - dome_h),
        fmt(-top - dome_h), fmt(dome * 0.55), fmt(-top - dome_h), fmt(dome), fmt(-top - dome_h * 0.9),
        fmt(dome), fmt(-top * 0.6))
    g = svg.radial([(0, "#ffffff", 0.95), (0.35, tone(glass, 1)), (1, tone(glass, 2))], 0.35, 0.3, 0.85)
    svg.add('<path d="%s" fill="%s"/>' % (dome_d, g))
    if name == "NLO1Img":
        # the pilot
        cy = -top - dome_h * 0.45
        svg.add('<ellipse cx="0" cy="%s" rx="6.5" ry="7" fill="%s" stroke="%s" stroke-width="1"/>'
                % (fmt(cy), tone("lime"), INK))
        for sx in (-1, 1):
            svg.add('<ellipse cx="%s" cy="%s" rx="2.2" ry="2.8" fill="%s"/>' % (fmt(sx * 2.6), fmt(cy - 1), INK))
            line(svg, sx * 3, cy - 6.5, sx * 5, cy - 10, INK, 1)
            svg.add('<circle cx="%s" cy="%s" r="1.2" fill="%s"/>' % (fmt(sx * 5), fmt(cy - 10), tone("lime", 1)))
    if name == "NLOTargetImg":
        cy = -top - dome_h * 0.42
        for r, c in ((8, "cream"), (5.5, "coral"), (3, "cream"), (1.2, "coral")):
            svg.add('<circle cx="0" cy="%s" r="%s" fill="%s"/>' % (fmt(cy), fmt(r), tone(c)))
    svg.add('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#ffffff" stroke-width="1.8" '
            'stroke-linecap="round" opacity="0.85"/>'
            % (fmt(-dome * 0.65), fmt(-top - dome_h * 0.3), fmt(-dome * 0.6), fmt(-top - dome_h * 0.75),
               fmt(-dome * 0.35), fmt(-top - dome_h * 0.9), fmt(-dome * 0.1), fmt(-top - dome_h * 0.92)))
    ink(svg, dome_d)
    # the hull: a lens with a rim band
    hull_d = "M%s,0 C%s,%s %s,%s %s,0 C%s,%s %s,%s %s,0 Z" % (
        fmt(-rx), fmt(-rx * 0.55), fmt(-top * 1.35), fmt(rx * 0.55), fmt(-top * 1.35), fmt(rx),
        fmt(rx * 0.55), fmt(belly * 1.35), fmt(-rx * 0.55), fmt(belly * 1.35), fmt(-rx))
    lit(svg, hull_d, hull_t, -rx, rx, outline=False)
    cid = svg.clip(hull_d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    svg.add('<path d="M%s,-1 C%s,3 %s,3 %s,-1 L%s,3 C%s,7 %s,7 %s,3 Z" fill="%s" opacity="0.9"/>'
            % (fmt(-rx - 2), fmt(-rx * 0.5), fmt(rx * 0.5), fmt(rx + 2), fmt(rx + 2), fmt(rx * 0.5),
               fmt(-rx * 0.5), fmt(-rx - 2), tone("navy" if hull_t != "steel" else "dark")))
    if name == "NLOTargetImg":
        for k in range(-4, 5):
            svg.add('<path d="M%s,-12 l4,0 l-6,14 l-4,0 Z" fill="%s"/>' % (fmt(k * 10 - 2), tone("coral")))
    if name == "MarsNLOImg":
        for x in (-26, -13, 13, 26):
            line(svg, x, -6, x * 1.05, 0, tone("copper", 2), 1.2)
    svg.add('</g>')
    ink(svg, hull_d)
    if name == "MarsNLOImg":
        # rim spikes
        for sx in (-1, 1):
            svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'
                    % (poly_d([(sx * (rx - 2), -2), (sx * (rx + 6), 2), (sx * (rx - 4), 3)]), tone("copper", 2), INK))
    # the lamp under the belly
    svg.add('<ellipse cx="0" cy="%s" rx="%s" ry="2.4" fill="%s" stroke="%s" stroke-width="1"/>'
            % (fmt(belly * 0.95), fmt(rx * 0.22), tone(lamp, 1), INK))
    svg.write(SUBJECT, stem + "HullArt")

    # lamps along the rim: two pictures, alternate lamps lit, swapped to make them chase
    n = 7 if rx < 50 else 9
    for k, phase in enumerate((0, 1)):
        lp = Art(*box(-rx, -4, rx, 8))
        for i in range(n):
            t = (i + 0.5) / n
            x = -rx * 0.86 + 2 * rx * 0.86 * t
            y = 2.2 + 2.0 * math.sin(math.pi * t)
            on = (i + phase) % 2 == 0
            if on:
                glow(lp, x, y, 4.5, tone(lamp, 1), 0.9)
            lp.add('<circle cx="%s" cy="%s" r="1.7" fill="%s" stroke="%s" stroke-width="0.6"/>'
                   % (fmt(x), fmt(y), "#ffffff" if on else tone(lamp, 2), INK))
        lp.write(SUBJECT, "%sLamps%dArt" % (stem, k))
    h = Art(-rx * 1.5, -rx * 1.1, rx * 3, rx * 2)
    gr = h.radial([(0, halo, 0.55), (0.5, halo, 0.25), (1, halo, 0)])
    h.add('<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (fmt(-rx * 0.1), fmt(rx * 1.5), fmt(rx), gr))
    h.write(SUBJECT, stem + "GlowArt")

    children = [
        '    <child symbol="%sGlowArt" blend="add" alpha="0.6" ease="inOut">' % stem,
        '      <key frame="12" alpha="1" scale="1.12" ease="inOut"/>',
        '      <key frame="24" alpha="0.6" scale="1"/>',
        '    </child>',
        '    <child symbol="%sHullArt"/>' % stem,
        '    <child symbol="%sLamps0Art" from="1" to="6"/>' % stem,
        '    <child symbol="%sLamps1Art" from="7" to="12"/>' % stem,
        '    <child symbol="%sLamps0Art" from="13" to="18"/>' % stem,
        '    <child symbol="%sLamps1Art" from="19" to="24"/>' % stem,
    ]
    # Two outlines on the drawn curves: the lens of the hull, and the dome standing on it.
    lens = ([bezier((-rx, 0), (-rx * 0.55, -top * 1.35), (rx * 0.55, -top * 1.35), (rx, 0), t)
             for t in (0, 0.2, 0.5, 0.8)] +
            [bezier((rx, 0), (rx * 0.55, belly * 1.35), (-rx * 0.55, belly * 1.35), (-rx, 0), t)
             for t in (0, 0.2, 0.5, 0.8)])
    side = ((-dome, -top * 0.6), (-dome, -top - dome_h * 0.9), (-dome * 0.55, -top - dome_h), (0, -top - dome_h))
    cap = [bezier(*side, t) for t in (0, 0.45, 0.75)]
    cap = cap + [(0, -top - dome_h)] + [(-x, y) for x, y in reversed(cap)]
    return children, [lens, cap]


def bezier(p0, p1, p2, p3, t):
    """The point at `t` of a cubic curve."""
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


# ---------------------------------------------------------------- satellites and stations

def sputnik1():
    svg = Art(*box(-44, -18, 44, 36))
    for sx in (-1, 1):
        for a, ln in ((0.5, 44), (0.85, 40)):
            x1, y1 = sx * 10 * math.cos(a), 10 * math.sin(a)
            x2, y2 = sx * ln * math.cos(a), ln * math.sin(a) * 0.8
            line(svg, x1, y1, x2, y2, INK, 2)
            line(svg, x1, y1, x2, y2, tone("silver"), 0.8)
    d = ellipse_d(0, 0, 15, 15)
    g = svg.radial([(0, "#ffffff"), (0.35, tone("silver", 1)), (0.8, tone("silver")), (1, tone("silver", 2))],
                   0.35, 0.3, 0.8)
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    svg.add('<path d="M-15,0 C-8,4 8,4 15,0" fill="none" stroke="%s" stroke-width="1"/>' % tone("silver", 2))
    ink(svg, d)
    svg.write(SUBJECT, "Sputnik1BodyArt")
    lamp = Art(-5, -5, 10, 10)
    glow(lamp, 0, 0, 5, tone("coral", 1), 0.9)
    lamp.add('<circle r="1.4" fill="#ffffff"/>')
    lamp.write(SUBJECT, "SatLampArt")
    children = ['    <child symbol="Sputnik1BodyArt"/>',
                '    <child symbol="SatLampArt" x="6" y="-8" alpha="0" blend="add">',
                '      <key frame="40" alpha="0" ease="out"/>', '      <key frame="42" alpha="1"/>',
                '      <key frame="48" alpha="0"/>', '    </child>']
    return children, [ring(0, 0, 16, 16, 8)], 48


def solar_wing(svg, x0, x1, y0, y1):
    d = poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    g = svg.linear([(0, tone("teal", 1)), (0.3, tone("steel", 1)), (1, tone("navy"))], 0, 0, 1, 1)
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    step = 8 if abs(x1 - x0) > 20 else 5
    lo, hi = min(x0, x1), max(x0, x1)
    x = lo + step
    while x < hi - 1:
        line(svg, x, y0, x, y1, tone("teal", 1), 0.6, 0.7)
        x += step
    line(svg, lo, (y0 + y1) / 2, hi, (y0 + y1) / 2, tone("teal", 1), 0.6, 0.7)
    ink(svg, d, 1.4)


def sputnik2():
    svg = Art(*box(-55, -25, 55, 16))
    line(svg, -54, 0, 54, 0, INK, 3)
    line(svg, -54, 0, 54, 0, tone("silver"), 1.2)
    solar_wing(svg, -54, -11, -9, 9)
    solar_wing(svg, 11, 54, -9, 9)
    # the dish on its mast
    line(svg, 0, -14, 0, -19, INK, 1.4)
    dish = "M-9,-24 C-6,-17 6,-17 9,-24 Z"
    lit(svg, dish, "white", -9, 9)
    body = rrect_d(-12, -14, 24, 28, 3)
    lit(svg, body, "gold", -12, 12, outline=False)
    cid = svg.clip(body)
    svg.add('<g clip-path="url(#%s)">' % cid)
    for y in (-6, 2, 9):
        svg.add('<path d="M-14,%d L14,%d" stroke="%s" stroke-width="0.8" opacity="0.6"/>' % (y, y + 2, tone("gold", 2)))
    svg.add('</g>')
    ink(svg, body)
    svg.add('<rect x="-5" y="-4" width="10" height="6" rx="1" fill="%s" stroke="%s" stroke-width="0.8"/>'
            % (tone("navy"), INK))
    svg.write(SUBJECT, "Sputnik2BodyArt")
    children = ['    <child symbol="Sputnik2BodyArt"/>',
                '    <child symbol="SatLampArt" x="0" y="-24" alpha="0" blend="add">',
                '      <key frame="36" alpha="0" ease="out"/>', '      <key frame="38" alpha="1"/>',
                '      <key frame="44" alpha="0"/>', '    </child>']
    wings = [(-55, -10), (55, -10), (55, 10), (-55, 10)]
    # The body without its small dish, whose bowl would leave sky in any outline round both.
    core = [(-12, -14), (12, -14), (12, 15), (-12, 15)]
    return children, [wings, core], 44


def station1():
    svg = Art(*box(-90, -46, 90, 38))
    line(svg, -88, 0, 88, 0, INK, 4)
    line(svg, -88, 0, 88, 0, tone("silver"), 2)
    for sx in (-1, 1):
        solar_wing(svg, sx * 14, sx * 58, -11, 11)
        solar_wing(svg, sx * 58, sx * 88, -11, 11)
    # a stack of modules, cream with coral bands
    mods = [(-44, -30, 9), (-30, -10, 12), (-10, 22, 15), (22, 36, 11)]
    for y0, y1, hw in mods:
        d = rrect_d(-hw, y0, 2 * hw, y1 - y0, 3)
        lit(svg, d, "white", -hw, hw, outline=False)
        cid = svg.clip(d)
        svg.add('<g clip-path="url(#%s)"><rect x="-20" y="%s" width="40" height="3" fill="%s"/></g>'
                % (cid, fmt(y1 - 5), tone("coral")))
        ink(svg, d)
    for y in (-3, 6, 14):
        porthole(svg, -6, y, 2, "teal")
        porthole(svg, 6, y, 2, "teal")
    line(svg, 0, -44, 0, -50, INK, 1.2)
    svg.write(SUBJECT, "Station1BodyArt")
    children = ['    <child symbol="Station1BodyArt"/>',
                '    <child symbol="SatLampArt" x="0" y="-48" alpha="0" blend="add">',
                '      <key frame="30" alpha="0" ease="out"/>', '      <key frame="32" alpha="1"/>',
                '      <key frame="40" alpha="0"/>', '    </child>',
                '    <child symbol="SatLampArt" x="88" y="0" alpha="0" blend="add">',
                '      <key frame="10" alpha="0" ease="out"/>', '      <key frame="12" alpha="1"/>',
                '      <key frame="18" alpha="0"/>', '    </child>',
                '    <child symbol="SatLampArt" x="-88" y="0" alpha="0" blend="add">',
                '      <key frame="10" alpha="0" ease="out"/>', '      <key frame="12" alpha="1"/>',
                '      <key frame="18" alpha="0"/>', '    </child>']
    wings = [(-89, -12), (89, -12), (89, 12), (-89, 12)]
    stack = [(-9, -45), (9, -45), (15, -10), (15, 22), (11, 37), (-11, 37), (-15, 22), (-15, -10)]
    return children, [wings, stack], 40


def station2():
    svg = Art(*box(-104, -50, 104, 50))
    line(svg, -100, 0, 100, 0, INK, 4)
    line(svg, -100, 0, 100, 0, tone("silver"), 2)
    for sx in (-1, 1):
        solar_wing(svg, sx * 46, sx * 100, -9, 9)
    # the wheel: a rim with windows round a glazed deck, spokes, a hub
    rim_o, rim_i = ellipse_d(0, 0, 48, 48), ellipse_d(0, 0, 38, 38)
    deck = svg.radial([(0, tone("teal", 1)), (0.6, tone("navy")), (1, tone("navy", 2))], 0.4, 0.35, 0.75)
    svg.add('<path d="%s" fill="%s"/>' % (rim_i, deck))
    d = rim_o + " " + rim_i
    g = svg.radial([(0, "#ffffff"), (0.5, tone("white")), (1, tone("white", 2))], 0.35, 0.3, 0.8)
    svg.add('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, g))
    svg.add('<path d="%s" fill="%s" fill-rule="evenodd" opacity="0.35"/>'
            % (ellipse_d(4, 4, 48, 48) + " " + ellipse_d(0, 0, 48, 48), tone("white", 2)))
    for a in range(0, 360, 60):
        r = math.radians(a + 30)
        line(svg, 8 * math.cos(r), 8 * math.sin(r), 38 * math.cos(r), 38 * math.sin(r), INK, 3)
        line(svg, 8 * math.cos(r), 8 * math.sin(r), 38 * math.cos(r), 38 * math.sin(r), tone("silver"), 1.4)
    for k in range(16):
        r = 2 * math.pi * k / 16
        svg.add('<circle cx="%s" cy="%s" r="1.6" fill="%s"/>' % (fmt(43 * math.cos(r)), fmt(43 * math.sin(r)),
                                                                  tone("amber", 1)))
    ink(svg, rim_o)
    ink(svg, rim_i, 1.2)
    hub = ellipse_d(0, 0, 11, 11)
    lit(svg, hub, "coral", -11, 11)
    porthole(svg, 0, 0, 4, "teal")
    svg.write(SUBJECT, "Station2BodyArt")
    children = ['    <child symbol="Station2BodyArt"/>']
    for k, (x, y) in enumerate(((0, -48), (48, 0), (0, 48), (-48, 0))):
        f = 1 + 10 * k
        children += ['    <child symbol="SatLampArt" x="%d" y="%d" alpha="0" blend="add">' % (x, y),
                     '      <key frame="%d" alpha="1" ease="out"/>' % (f + 2),
                     '      <key frame="%d" alpha="0"/>' % (f + 8), '    </child>']
    return children, [ring(0, 0, 49, 49, 8, math.pi / 8), [(-101, -10), (101, -10), (101, 10), (-101, 10)]], 40


# ---------------------------------------------------------------- asteroids

ROCKS = {
    "Asteroid1Img": (48, 11, "rock"),
    "Asteroid2img": (38, 12, "rock"),
    "Asteroid3Img": (28, 13, "rock"),
    "AsteroidMImg": (30, 14, "marsrock"),
}


def asteroid(name):
    r, seed, t = ROCKS[name]
    rnd = random.Random(seed)
    n = 11
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n + rnd.uniform(-0.12, 0.12)
        rr = r * rnd.uniform(0.86, 1.04)
        pts.append((rr * math.cos(a), rr * 0.9 * math.sin(a)))
    d = smooth_d(pts)
    svg = Art(*box(-r * 1.05, -r, r * 1.05, r))
    lit(svg, d, t, -r, r, outline=False)
    cid = svg.clip(d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    craters = []
    while len(craters) < 2 + r // 16:
        a = rnd.uniform(0, 2 * math.pi)
        dist = rnd.uniform(0.1, 0.6) * r
        cx, cy = dist * math.cos(a), dist * math.sin(a) * 0.9
        cr = rnd.uniform(0.13, 0.24) * r
        if any(math.hypot(cx - x, cy - y) < cr + q + 2 for x, y, q in craters):
            continue
        craters.append((cx, cy, cr))
    for cx, cy, cr in craters:
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                % (fmt(cx), fmt(cy), fmt(cr), fmt(cr * 0.85), tone(t, 2)))
        svg.add('<path d="M%s,%s A%s,%s 0 0 0 %s,%s" fill="none" stroke="%s" stroke-width="1.4"/>'
                % (fmt(cx - cr), fmt(cy + 0.5), fmt(cr), fmt(cr * 0.85), fmt(cx + cr), fmt(cy + 0.5), tone(t, 1)))
    svg.add('</g>')
    ink(svg, d)
    svg.write(SUBJECT, name[:-3] + "RockArt")
    # the outline: the corners' midpoints lie on the drawn curve, so the hull of those hugs it
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    return ['    <child symbol="%sRockArt"/>' % name[:-3]], [reduce_hull(mids, 8)]


def draw(clips, write_clip, child):
    clips.comment("Saucers: the glow pulses and the lamps chase round the rim.")
    for name in SAUCERS:
        children, polys = saucer(name)
        write_clip(name, children, polys, frames=24)
    clips.comment("Satellites and stations, with lamps that blink now and then.")
    for name, fn in (("Sputnik1Img", sputnik1), ("Sputnik2Img", sputnik2), ("Station1Img", station1),
                     ("Station2Img", station2)):
        children, polys, frames = fn()
        write_clip(name, children, polys, frames=frames)
    clips.comment("Asteroids.")
    for name in ROCKS:
        children, polys = asteroid(name)
        write_clip(name, children, polys)
