#!/usr/bin/env python3
"""Draws the flight's effects: engine smoke, the debris of a broken rocket and the explosion, and
writes the explosion's clip.

Writes assets/art/fx/*.svg and assets/clips/effects.xml."""

import math
import os
import random

from artkit import CLIPS, INK, Svg, fmt, lit, poly_d, tone

SUBJECT = "fx"


def write_smoke():
    svg = Svg(-14, -14, 28, 28)
    g = svg.radial([(0, "#ffffff", 0.9), (0.55, "#e4e9f4", 0.6), (1, "#c8d4ef", 0)], 0.42, 0.4, 0.6)
    svg.add('<circle cx="0" cy="0" r="14" fill="%s"/>' % g)
    svg.write(SUBJECT, "SmokeImg")


DEBRIS = [
    ("coral", [(-7, -4), (3, -6), (8, 1), (1, 6), (-6, 3)]),
    ("cream", [(-8, -2), (6, -5), (7, 2), (-3, 5)]),
    ("steel", [(-9, -1.5), (9, -3), (9, 1.5), (-9, 3)]),
    ("silver", [(-5, -6), (5, -4), (6, 5), (-4, 6), (-7, 0)]),
    ("amber", [(-6, -5), (6, -3), (2, 6), (-5, 3)]),
]


def write_debris():
    for i, (name, p) in enumerate(DEBRIS):
        svg = Svg(-11, -8, 22, 16)
        d = poly_d(p)
        lit(svg, d, name, -9, 9)
        # a bent seam or a bolt, so the pieces read as torn hull rather than rocks
        if i in (0, 1, 4):
            svg.add('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="0.8" opacity="0.6"/>'
                    % (fmt(p[0][0] + 2), fmt(p[0][1] + 2), fmt(p[2][0] - 2), fmt(p[2][1]), INK))
        else:
            svg.add('<circle cx="0" cy="0" r="1.2" fill="%s"/>' % INK)
        svg.write(SUBJECT, "DebrisImg_%d" % i)


def write_explosion_art():
    svg = Svg(-40, -40, 80, 80)
    g = svg.radial([(0, "#ffffff"), (0.3, "#fff4c8", 0.95), (0.65, tone("amber"), 0.6), (1, tone("coral"), 0)])
    svg.add('<circle r="40" fill="%s"/>' % g)
    svg.write(SUBJECT, "BlastFlashArt")

    svg = Svg(-40, -40, 80, 80)
    svg.add('<circle r="36" fill="none" stroke="#fff4e0" stroke-width="4" opacity="0.9"/>')
    svg.add('<circle r="36" fill="none" stroke="%s" stroke-width="1.5" opacity="0.8"/>' % tone("amber"))
    svg.write(SUBJECT, "BlastRingArt")

    # a fireball: lumpy, lit from the upper left, hot core
    rnd = random.Random(3)
    svg = Svg(-24, -24, 48, 48)
    lumps = []
    for k in range(10):
        a = 2 * math.pi * k / 10
        r = 17 + rnd.uniform(-3, 3)
        lumps.append((r * math.cos(a), r * math.sin(a)))
    d = "M" + " ".join("Q%s,%s %s,%s" % (fmt(x * 1.25), fmt(y * 1.25),
                                        fmt((x + lumps[(k + 1) % 10][0]) / 2), fmt((y + lumps[(k + 1) % 10][1]) / 2))
                       for k, (x, y) in enumerate(lumps))
    start = ((lumps[-1][0] + lumps[0][0]) / 2, (lumps[-1][1] + lumps[0][1]) / 2)
    d = "M%s,%s " % (fmt(start[0]), fmt(start[1])) + d[1:] + " Z"
    g = svg.radial([(0, "#fffbe8"), (0.35, tone("amber", 1)), (0.7, tone("amber")), (1, tone("coral"))], 0.4, 0.38, 0.7)
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    svg.write(SUBJECT, "BlastFireArt")

    svg = Svg(-24, -24, 48, 48)
    svg.add('<path d="%s" fill="%s" opacity="0.95"/>' % (d, tone("mist", 2)))
    svg.add('<path d="%s" fill="%s" opacity="0.55" transform="translate(4 4) scale(0.75)"/>' % (d, tone("steel")))
    svg.add('<path d="%s" fill="%s" opacity="0.8" transform="translate(-6 -6) scale(0.5)"/>' % (d, tone("mist", 1)))
    svg.write(SUBJECT, "BlastSmokeArt")

    svg = Svg(-2, -9, 4, 18)
    g = svg.linear([(0, "#ffffff"), (0.4, tone("amber", 1)), (1, tone("coral"), 0)], 0, 0, 0, 1)
    svg.add('<path d="M0,-9 L1.6,-6 L0,9 L-1.6,-6 Z" fill="%s"/>' % g)
    svg.write(SUBJECT, "BlastSparkArt")


def write_explosion_clip():
    rnd = random.Random(21)
    lines = ['  <!-- The explosion: a flash and a shock ring, fireballs that swell and burn out, sparks and',
             '       torn plates thrown wide, and smoke that rises and thins. Its last frame is empty. -->',
             '  <clip name="RocketExplosionnMov" frames="40">',
             '    <frame n="40" do="stop"/>']
    # smoke first, behind the fire
    for k in range(6):
        a = 2 * math.pi * k / 6 + rnd.uniform(-0.3, 0.3)
        x, y = 14 * math.cos(a), 14 * math.sin(a)
        lines.append('    <child symbol="BlastSmokeArt" x="%s" y="%s" scale="0.4" alpha="0" from="4" to="40" ease="out">'
                     % (fmt(x), fmt(y)))
        lines.append('      <key frame="8" alpha="0.9" scale="0.9"/>')
        lines.append('      <key frame="40" x="%s" y="%s" alpha="0" scale="%s" rotation="%d"/>'
                     % (fmt(x * 2.6), fmt(y * 2 - 36), fmt(rnd.uniform(1.6, 2.1)), rnd.randint(-60, 60)))
        lines.append('    </child>')
    lines.append('    <child symbol="BlastRingArt" scale="0.2" blend="add" from="1" to="14" ease="out">')
    lines.append('      <key frame="14" scale="2.4" alpha="0"/>')
    lines.append('    </child>')
    for k in range(5):
        a = 2 * math.pi * k / 5 + rnd.uniform(-0.4, 0.4)
        rr = rnd.uniform(6, 16)
        x, y = rr * math.cos(a), rr * math.sin(a)
        f0 = 1 + k % 3
        lines.append('    <child symbol="BlastFireArt" x="%s" y="%s" scale="0.3" rotation="%d" from="%d" to="26" ease="out">'
                     % (fmt(x), fmt(y), rnd.randint(0, 359), f0))
        lines.append('      <key frame="%d" scale="%s" x="%s" y="%s"/>' % (f0 + 8, fmt(rnd.uniform(1.1, 1.5)),
                                                                             fmt(x * 1.8), fmt(y * 1.8 - 6)))
        lines.append('      <key frame="26" scale="%s" alpha="0" tint="#3b4a78" tintAmount="0.8" y="%s"/>'
                     % (fmt(rnd.uniform(0.7, 1.0)), fmt(y * 1.8 - 18)))
        lines.append('    </child>')
    lines.append('    <child symbol="BlastFlashArt" scale="0.5" blend="add" from="1" to="10" ease="out">')
    lines.append('      <key frame="3" scale="1.7"/>')
    lines.append('      <key frame="10" scale="2" alpha="0"/>')
    lines.append('    </child>')
    for k in range(10):
        a = 2 * math.pi * k / 10 + rnd.uniform(-0.2, 0.2)
        dist = rnd.uniform(60, 90)
        deg = math.degrees(a) + 90
        lines.append('    <child symbol="BlastSparkArt" rotation="%s" blend="add" from="1" to="16" ease="out">' % fmt(deg))
        lines.append('      <key frame="16" x="%s" y="%s" alpha="0" scaleY="0.4"/>'
                     % (fmt(dist * math.cos(a)), fmt(dist * math.sin(a))))
        lines.append('    </child>')
    for k in range(5):
        a = 2 * math.pi * k / 5 + rnd.uniform(-0.5, 0.5)
        dist = rnd.uniform(50, 80)
        lines.append('    <child symbol="DebrisImg_%d" from="2" to="34" ease="out">' % k)
        lines.append('      <key frame="16" x="%s" y="%s" turns="%d"/>'
                     % (fmt(dist * math.cos(a)), fmt(dist * math.sin(a) - 10), rnd.choice([-1, 1])))
        lines.append('      <key frame="34" x="%s" y="%s" alpha="0" rotation="%d"/>'
                     % (fmt(dist * 1.25 * math.cos(a)), fmt(dist * math.sin(a) + 40), rnd.randint(0, 359)))
        lines.append('    </child>')
    lines.append('  </clip>')
    path = os.path.join(CLIPS, "effects.xml")
    with open(path, "w") as f:
        f.write("<!-- The flight's effects. Written by tools/art/effects.py. -->\n<clips>\n")
        f.write("\n".join(lines) + "\n</clips>\n")


def main():
    write_smoke()
    write_debris()
    write_explosion_art()
    write_explosion_clip()


if __name__ == "__main__":
    main()
