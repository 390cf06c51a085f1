#!/usr/bin/env python3
"""Draws the rocket's parts and writes their clips.

Every part is drawn around the joint between head and body (the origin): the head above, the body
below. Body geometry depends on the body's type (0..5), which also places the fins and engines;
the boosters hang at the head's flanks and so follow the head's type. The collision outline of a
part is written as markers taken from the same numbers that draw it.

Writes assets/art/rocket/*.svg and assets/clips/rocket.xml."""

import math
import os

import zlib

from artkit import (CLIPS, INK, OUTLINE, Profile, Svg, banded_group, box, damage, fmt, line, lit,
                    outline, poly_d, porthole, rivets, tone)

SUBJECT = "rocket"
DAMAGE_FRAMES = 4

# Per body type: half width and the y where the tube ends and the boat-tail begins (px).
BODY_HW = [16, 17, 18, 19, 20, 21]
BODY_L = [88, 90, 92, 94, 96, 98]
BODY_TAIL = 5      # boat-tail depth, px
NOZZLE_EXIT = 13   # the central nozzle's exit, this far below the tube's end, px
NOZZLE_RIM = 1.5   # half height of the exit's rim; the rocket stands on the rim's lower edge
ENGINE_UP = 20     # engine pods hang from this far above the tube's end
FIN_UP = 26        # fin roots start this far above the tube's end

# Per head type: half width of the head's base and the x of the boosters' axes.
HEAD_HB = [15, 15, 16, 16.5, 17, 18]
BOOSTER_X = [23, 23, 24, 24.5, 25, 26]

HEADS = {"0": 0, "1": 1, "1_1": 1, "2": 2, "3": 3, "3_1": 3, "4": 4, "5": 5}
BODIES = {"0": 0, "1": 1, "1_1": 1, "2": 2, "3": 3, "3_1": 3, "4": 4, "5": 5}
ENGINES = ["0", "2", "3", "3_1", "4", "4_1", "5", "5_1"]
BOOSTERS = ["0", "1", "1_1", "2", "2_1", "3", "3_1", "4"]

clips = []   # clip file lines


def seed(name, level):
    return zlib.crc32(("%s/%d" % (name, level)).encode())


def markers(points):
    return '    <markers prefix="point" at="%s"/>' % " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def damage_children(art):
    return ('    <child symbol="%s" from="{d + 1}" to="{d + 1}" repeat="d=0..%d"/>'
            % (art, DAMAGE_FRAMES - 1))


# ---------------------------------------------------------------- heads

def head_profile(img, hb):
    """Left half of each head's outline, from the base centre up to the nose."""
    if img == "0":      # plain cone with a soft shoulder
        h = 46
        return h, Profile((0, 0), [("L", -hb, 0), ("C", -hb, -14, -9, -34, 0, -h)])
    if img == "1":      # ogive
        h = 50
        return h, Profile((0, 0), [("L", -hb, 0), ("C", -hb - 1, -22, -10, -40, 0, -h)])
    if img == "1_1":    # slim light-alloy ogive
        h = 54
        return h, Profile((0, 0), [("L", -hb, 0), ("C", -hb + 1, -26, -7, -44, 0, -h)])
    if img == "2":      # capsule with a dome
        h = 54
        return h, Profile((0, 0), [("L", -hb, 0), ("L", -hb, -24), ("C", -hb, -44, -8, -h, 0, -h)])
    if img == "3":      # armoured frustum with a blunt cap
        h = 50
        return h, Profile((0, 0), [("L", -hb - 1.5, 0), ("L", -hb - 1.5, -10), ("L", -8, -42),
                                    ("C", -7, -47, -3, -h, 0, -h)])
    if img == "3_1":    # needle nose
        h = 58
        return h, Profile((0, 0), [("L", -hb, 0), ("C", -hb, -20, -5, -46, 0, -h)])
    if img == "4":      # waisted next-generation nose
        h = 56
        return h, Profile((0, 0), [("L", -hb, 0), ("C", -hb - 2, -10, -hb + 3, -20, -hb + 2, -28),
                                    ("C", -hb + 1, -40, -6, -52, 0, -h)])
    # "5": broad flagship capsule
    h = 60
    return h, Profile((0, 0), [("L", -hb, 0), ("C", -hb - 3, -16, -hb - 1, -30, -hb + 3, -40),
                                ("C", -10, -52, -5, -h, 0, -h)])


def head_markers(img, hb, h):
    """Collision outline of a head: base, two points up each flank, the nose."""
    side = {
        "0": [(-hb, 0), (-hb + 1, -14), (-7, -34)],
        "1": [(-hb, 0), (-hb, -20), (-7, -40)],
        "1_1": [(-hb, 0), (-hb + 1.5, -24), (-5, -45)],
        "2": [(-hb, 0), (-hb, -24), (-8, -48)],
        "3": [(-hb - 1.5, 0), (-hb - 1.5, -10), (-8, -42)],
        "3_1": [(-hb, 0), (-hb + 2, -22), (-5, -46)],
        "4": [(-hb, 0), (-hb + 1, -28), (-6, -50)],
        "5": [(-hb - 1, 0), (-hb - 1, -28), (-8, -52)],
    }[img]
    right = [(-x, y) for x, y in reversed(side)]
    return side + [(0, -h)] + right


def head_art(img, t, level):
    hb = HEAD_HB[t]
    h, prof = head_profile(img, hb)
    d = prof.d()
    spike = {"2": 8, "3_1": 12, "5": 8}.get(img, 0)
    canard = img in ("4", "5")
    wx = hb + (9 if canard else 3)
    svg = Svg(*box(-wx, -h - spike, wx, 3))
    left, right = -hb - 3, hb + 3
    scheme = {
        "0": ("cream", "coral"), "1": ("cream", "teal"), "1_1": ("silver", "amber"),
        "2": ("white", "coral"), "3": ("steel", "coral"), "3_1": ("cream", "amber"),
        "4": ("white", "navy"), "5": ("white", "gold"),
    }[img]
    if spike:
        line(svg, 0, -h + 1, 0, -h - spike + 1, INK, 2.6)
        line(svg, 0, -h + 1, 0, -h - spike + 1.6, tone("silver"), 1.1)
        svg.add('<circle cx="0" cy="%s" r="1.6" fill="%s" stroke="%s" stroke-width="0.8"/>'
                % (fmt(-h - spike + 1), tone("coral") if img != "5" else tone("teal", 1), INK))
    if canard:
        # small winglets at the base, behind the shell
        for s in (-1, 1):
            fin = [(s * (hb - 2), -4), (s * (hb + 8), 2), (s * (hb + 8), 4), (s * (hb - 2), 3)]
            svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                    % (poly_d(fin), tone(scheme[1], 0 if s < 0 else 2), INK, fmt(OUTLINE)))
    lit(svg, d, scheme[0], left, right, outline=False)
    # the nose cap in the second colour
    cap_from = {"0": -30, "1": -34, "1_1": -40, "2": -44, "3": -38, "3_1": -42, "4": -40, "5": -44}[img]
    banded_group(svg, d, left, right, -h - 2, cap_from, scheme[1])
    line_c = INK
    # collar at the base
    banded_group(svg, d, left, right, -5, 0, "steel" if img != "3" else "dark")
    if img == "0":
        porthole(svg, 0, -18, 5)
    elif img == "1":
        banded_group(svg, d, left, right, -10, -7.5, "coral")
        porthole(svg, 0, -21, 5.5)
    elif img == "1_1":
        for y in (-12, -16, -20):
            line(svg, -hb + 3, y, -4, y, tone("mist", 2), 1.0)
        porthole(svg, 3, -27, 4, "teal")
        banded_group(svg, d, left, right, -8, -6.5, "amber")
    elif img == "2":
        # a wraparound window band with two panes
        banded_group(svg, d, left, right, -22, -14, "navy")
        for x in (-9, 1):
            svg.add('<rect x="%s" y="-21" width="7" height="6" rx="1.5" fill="%s" stroke="%s" '
                    'stroke-width="0.7"/>' % (fmt(x), tone("teal"), INK))
            line(svg, x + 1.5, -20, x + 3.5, -16.5, "#ffffff", 0.9, 0.8)
        banded_group(svg, d, left, right, -28, -26, "coral")
    elif img == "3":
        for y in (-10, -22):
            line(svg, -hb - 1, y, hb + 1, y, INK, 0.7, 0.6)
        rivets(svg, [(x, -8) for x in range(-14, 15, 4)] + [(x, -20) for x in range(-11, 12, 4)],
               0.6, tone("mist", 1))
        porthole(svg, -5, -15, 3.2, "amber")
        porthole(svg, 5, -15, 3.2, "amber")
        porthole(svg, 0, -29, 3.4, "teal")
    elif img == "3_1":
        for y0, y1 in ((-12, -9), (-20, -17), (-28, -25)):
            banded_group(svg, d, left, right, y0, y1, "amber")
        porthole(svg, 0, -33, 3.6)
    elif img == "4":
        # a teal canopy on the front face
        can = Profile((0, -8), [("C", -8, -8, -9, -22, -7, -30), ("C", -5, -36, -2, -38, 0, -38)]).d()
        g = svg.linear([(0, tone("teal", 1)), (0.6, tone("teal")), (1, tone("teal", 2))], 0, 0, 1, 1)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (can, g, INK))
        svg.add('<path d="M-5,-30 C-5,-33 -3,-35 -1,-36" fill="none" stroke="#ffffff" '
                'stroke-width="1.4" stroke-linecap="round" opacity="0.85"/>')
        line(svg, 0, -8, 0, -38, INK, 0.6, 0.5)
    else:  # "5"
        banded_group(svg, d, left, right, -12, -8, "gold")
        can = Profile((0, -18), [("C", -10, -18, -12, -30, -8, -38), ("C", -5, -42, -2, -43, 0, -43)]).d()
        g = svg.radial([(0, "#e8fffd"), (0.4, tone("teal", 1)), (1, tone("teal", 2))], 0.35, 0.3, 0.9)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (can, g, INK))
        svg.add('<path d="M-7,-31 C-6,-36 -4,-39 -1,-40" fill="none" stroke="#ffffff" '
                'stroke-width="1.6" stroke-linecap="round" opacity="0.9"/>')
        rivets(svg, [(x, -10) for x in range(-15, 16, 5)], 0.6, tone("gold", 2))
    damage(svg, d, level, (-hb, -h, hb, 0), seed("head" + img, level))
    outline(svg, d)
    svg.write(SUBJECT, "HeadArt%d_%s" % (level, img))
    return h


def head_engine():
    """The head's own engine: a short nozzle that slides out of the head's base."""
    svg = Svg(*box(-8, -2, 8, 11))
    bell = Profile((0, -1), [("L", -5, -1), ("L", -5, 3), ("C", -5, 6, -7.5, 8, -7.5, 10), ("L", 0, 10)]).d()
    lit(svg, bell, "steel", -7.5, 7.5)
    svg.add('<ellipse cx="0" cy="10" rx="6.5" ry="1.4" fill="%s" stroke="%s" stroke-width="0.8"/>'
            % (tone("amber", 2), INK))
    line(svg, -5, 2, 5, 2, tone("mist", 1), 0.9)
    svg.write(SUBJECT, "HeadNozzleArt")
    # the doors that fold aside as it comes out
    svg = Svg(*box(-9, -1, 0, 3, 0.5))
    door = poly_d([(-9, -1), (0, -1), (0, 2), (-9, 2)])
    lit(svg, door, "dark", -9, 0)
    svg.write(SUBJECT, "HeadDoorArt")


def write_heads():
    clips.append('  <!-- Heads: four damage frames; the head engine folded away behind the shell. -->')
    for img, t in HEADS.items():
        hs = [head_art(img, t, lv) for lv in range(DAMAGE_FRAMES)]
        h = hs[0]
        hb = HEAD_HB[t]
        clips.append('  <clip name="Head_%s" frames="%d">' % (img, DAMAGE_FRAMES))
        clips.append('    <frame n="1" do="stop"/>')
        clips.append('    <child name="engineHolder" symbol="HeadEngineHolderImg" y="%s"/>'
                     % fmt(-1 if hb < 17 else -2))
        clips.append(damage_children("HeadArt{d}_%s" % img))
        clips.append(markers(head_markers(img, hb, h)))
        clips.append('  </clip>')
    head_engine()
    clips.append('''
  <!-- Unfolds the head engine: doors swing aside, the nozzle slides out, then it rests. -->
  <clip name="HeadEngineImg">
    <child symbol="HeadNozzleArt"/>
    <child name="fire" symbol="HeadFlameMov" y="10"/>
  </clip>
  <clip name="HeadEngineHolderImg" frames="20">
    <frame n="1" do="stop"/>
    <frame n="20" do="stop"/>
    <child name="engine" symbol="HeadEngineImg" y="-10" scaleX="0.6" ease="out">
      <key frame="4" y="-10" scaleX="0.6" ease="out"/>
      <key frame="16" y="1" scaleX="1" ease="inOut"/>
      <key frame="18" y="0"/>
    </child>
    <child symbol="HeadDoorArt" x="0" y="-3" ease="inOut">
      <key frame="5" rotation="-70" x="-3" y="-1"/>
      <key frame="20" rotation="-70" x="-3" y="-1"/>
    </child>
    <child symbol="HeadDoorArt" x="0" y="-3" scaleX="-1" ease="inOut">
      <key frame="5" rotation="70" x="3" y="-1"/>
      <key frame="20" rotation="70" x="3" y="-1"/>
    </child>
  </clip>''')


# ---------------------------------------------------------------- bodies

def body_outline(t):
    hw, L = BODY_HW[t], BODY_L[t]
    return Profile((0, L + BODY_TAIL), [("L", -(hw - 3), L + BODY_TAIL), ("L", -hw, L), ("L", -hw, 6),
                                        ("C", -hw, 2, -hw + 1, 0, -15, 0), ("L", 0, 0)]).d()


def nozzle_half_width(img):
    return 9.5 if img == "5" else 8.5


def body_foot(t):
    """The y of the nozzle rim's lower edge: the lowest point of the body's outline."""
    return BODY_L[t] + NOZZLE_EXIT + NOZZLE_RIM


def body_markers(img, t):
    """Collision outline of a body: the tube and the central nozzle below it, so that the rocket
    stands on the nozzle's rim at the picture's bottom edge."""
    hw, L = BODY_HW[t], BODY_L[t]
    rim = nozzle_half_width(img) - 1
    foot = body_foot(t)
    return [(-hw, 3), (hw, 3), (hw, L), (rim, foot), (-rim, foot), (-hw, L)]


def painted_v(svg, cy, s, color):
    """The maker's V, painted on the hull."""
    p = [(-5 * s, cy - 5 * s), (-2.6 * s, cy - 5 * s), (0, cy + 2 * s), (2.6 * s, cy - 5 * s),
         (5 * s, cy - 5 * s), (1.2 * s, cy + 5 * s), (-1.2 * s, cy + 5 * s)]
    svg.add('<path d="%s" fill="%s"/>' % (poly_d(p), color))


def body_art(img, t, level):
    hw, L = BODY_HW[t], BODY_L[t]
    d = body_outline(t)
    nb = nozzle_half_width(img)
    # the picture ends on the first whole pixel below the rim, its outline included
    svg = Svg(*box(-hw, -1, hw, math.ceil(body_foot(t)) - 1))
    # the central nozzle, behind the hull's tail
    ex = L + NOZZLE_EXIT
    bell = Profile((0, L), [("L", -5, L), ("L", -5, L + 4), ("C", -5, L + 7, -nb, ex - 4, -nb, ex),
                            ("L", 0, ex)]).d()
    lit(svg, bell, "steel", -nb, nb)
    svg.add('<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="0.8"/>'
            % (fmt(ex), fmt(nb - 1), fmt(NOZZLE_RIM), tone("amber", 2), INK))
    scheme = {"0": "cream", "1": "cream", "1_1": "mist", "2": "white", "3": "steel", "3_1": "cream",
              "4": "navy", "5": "white"}[img]
    lit(svg, d, scheme, -hw, hw, outline=False)
    band = lambda y0, y1, name: banded_group(svg, d, -hw, hw, y0, y1, name)
    band(0, 5, "steel" if scheme != "steel" else "dark")
    band(L - 3, L + BODY_TAIL + 1, "steel" if scheme != "steel" else "dark")
    if img == "0":
        band(12, 18, "coral")
        painted_v(svg, 38, 1.1, tone("coral"))
        band(L - 14, L - 9, "coral")
    elif img == "1":
        band(10, 13, "teal")
        band(15, 18, "teal")
        painted_v(svg, 40, 1.1, tone("teal", 2))
        band(L - 12, L - 8, "teal")
    elif img == "1_1":
        # hazard chevrons of a hot-running body
        cid = svg.clip(d)
        svg.add('<g clip-path="url(#%s)">' % cid)
        for k in range(-4, 6):
            x = k * 8
            svg.add('<path d="%s" fill="%s"/>' % (poly_d([(x, 12), (x + 4, 12), (x - 2, 20), (x - 6, 20)]),
                                                   tone("amber")))
        svg.add('</g>')
        line(svg, -hw, 12, hw, 12, INK, 0.7, 0.7)
        line(svg, -hw, 20, hw, 20, INK, 0.7, 0.7)
        painted_v(svg, 42, 1.1, tone("navy"))
        rivets(svg, [(-hw + 3, y) for y in range(26, L - 14, 6)] + [(hw - 3, y) for y in range(26, L - 14, 6)])
        band(L - 13, L - 9, "amber")
    elif img == "2":
        # roll pattern: checks in navy
        cid = svg.clip(d)
        svg.add('<g clip-path="url(#%s)">' % cid)
        for row, (y0, y1) in enumerate(((12, 20), (20, 28))):
            for k in range(-3, 3):
                if (k + row) % 2 == 0:
                    svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                            % (fmt(k * hw / 2.5), y0, fmt(hw / 2.5), y1 - y0, tone("navy")))
        svg.add('</g>')
        painted_v(svg, 46, 1.1, tone("coral"))
        band(L - 14, L - 9, "coral")
    elif img == "3":
        for y in range(14, L - 4, 14):
            line(svg, -hw, y, hw, y, INK, 0.8, 0.7)
            rivets(svg, [(x, y + 2.2) for x in range(-hw + 3, hw - 1, 4)], 0.55, tone("mist", 1))
        band(28, 34, "coral")
        painted_v(svg, 52, 1.0, tone("cream"))
    elif img == "3_1":
        band(11, 14, "amber")
        band(16, 18, "teal")
        painted_v(svg, 40, 1.1, tone("amber", 2))
        band(L - 16, L - 13, "teal")
        band(L - 11, L - 8, "amber")
    elif img == "4":
        for x in (-hw + 5, hw - 5):
            svg.add('<rect x="%s" y="10" width="2.4" height="%s" rx="1.2" fill="%s"/>'
                    % (fmt(x - 1.2), L - 22, tone("teal")))
            svg.add('<rect x="%s" y="10" width="1" height="%s" fill="%s"/>'
                    % (fmt(x - 0.5), L - 22, tone("teal", 1)))
        band(14, 17, "teal")
        painted_v(svg, 40, 1.1, tone("teal", 1))
    else:  # "5"
        band(10, 16, "gold")
        band(18, 20, "coral")
        painted_v(svg, 44, 1.25, tone("gold", 2))
        band(L - 18, L - 15, "coral")
        band(L - 13, L - 7, "gold")
        rivets(svg, [(x, 13) for x in range(-hw + 3, hw - 1, 4)], 0.6, tone("gold", 2))
    damage(svg, d, level, (-hw, 0, hw, L), seed("body" + img, level))
    outline(svg, d)
    svg.write(SUBJECT, "BodyArt%d_%s" % (level, img))


def write_bodies():
    clips.append('\n  <!-- Bodies: the main tank and its central engine. -->')
    for img, t in BODIES.items():
        for lv in range(DAMAGE_FRAMES):
            body_art(img, t, lv)
        clips.append('  <clip name="Body_%s" frames="%d">' % (img, DAMAGE_FRAMES))
        clips.append('    <frame n="1" do="stop"/>')
        clips.append('    <child name="fire" symbol="%s" y="%s"/>'
                     % ("BigFlameMov" if img == "5" else "BodyFlameMov", fmt(BODY_L[t] + NOZZLE_EXIT)))
        clips.append(damage_children("BodyArt{d}_%s" % img))
        clips.append(markers(body_markers(img, t)))
        clips.append('  </clip>')


# ---------------------------------------------------------------- engines

# img: (pod half width, pod length, bell exit half width, hull, trim, flame)
ENGINE_LOOK = {
    "0": (5, 20, 5.5, "silver", "coral", "EngFlameMov"),
    "2": (5.5, 22, 6, "cream", "coral", "EngFlameMov"),
    "3": (6, 24, 6.5, "teal", "cream", "EngFlameMov"),
    "3_1": (6.5, 24, 7.5, "amber", "steel", "EngFlameMov"),
    "4": (6, 26, 6.5, "navy", "teal", "EngFlameMov"),
    "4_1": (6, 26, 6.5, "navy", "amber", "EngFlameMov"),
    "5": (6.5, 28, 7, "white", "gold", "PlasmaFlameMov"),
    "5_1": (7, 28, 7.5, "steel", "teal", "PlasmaFlameMov"),
}


def engine_art(img, level):
    r, lp, be, hull, trim, _ = ENGINE_LOOK[img]
    twin = img == "3_1"
    nose = {"0": 4, "2": 7, "3": 5, "3_1": 4, "4": 8, "4_1": 8, "5": 9, "5_1": 6}[img]
    bw = be * (1.35 if twin else 1)
    svg = Svg(*box(-max(r, bw), -nose, max(r, bw), lp + 7))
    # nozzle bells
    centres = [-3.6, 3.6] if twin else [0]
    for cx in centres:
        e = be * (0.62 if twin else 1)
        bell = Profile((0, lp - 2), [("L", -e * 0.6, lp - 2), ("C", -e * 0.6, lp + 2, -e, lp + 4, -e, lp + 7),
                                     ("L", 0, lp + 7)], cx=cx).d()
        lit(svg, bell, "dark", cx - e, cx + e)
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="1.2" fill="%s" stroke="%s" stroke-width="0.7"/>'
                % (fmt(cx), fmt(lp + 7), fmt(e - 0.6), tone("amber", 2), INK))
    pod = Profile((0, lp), [("L", -r + 1, lp), ("L", -r, lp - 3), ("L", -r, 2),
                            ("C", -r, -nose * 0.5, -r * 0.5, -nose, 0, -nose)]).d()
    lit(svg, pod, hull, -r, r, outline=False)
    band = lambda y0, y1, name: banded_group(svg, pod, -r, r, y0, y1, name)
    band(-nose - 1, -nose * 0.35, trim)
    band(lp - 4, lp + 1, "steel" if hull != "steel" else "dark")
    if img == "2":
        band(8, 11, trim)
    elif img == "3":
        band(7, 10, trim)
        band(14, 16, trim)
    elif img == "3_1":
        for y in (6, 10, 14):
            line(svg, -r, y, r, y, INK, 0.7, 0.6)
    elif img == "4":
        svg.add('<rect x="-1.2" y="2" width="2.4" height="%s" rx="1.2" fill="%s"/>' % (fmt(lp - 8), tone("teal")))
    elif img == "4_1":
        for y in (5, 9, 13, 17):
            svg.add('<rect x="%s" y="%s" width="%s" height="2" rx="1" fill="%s" stroke="%s" stroke-width="0.5"/>'
                    % (fmt(-r - 0.6), y, fmt(2 * r + 1.2), tone("copper"), INK))
    elif img == "5":
        band(6, 8, "gold")
        band(lp - 8, lp - 6, "teal")
    elif img == "5_1":
        for y in (5, 11, 17):
            svg.add('<rect x="%s" y="%s" width="%s" height="2.2" fill="%s"/>'
                    % (fmt(-r + 0.8), y, fmt(2 * r - 1.6), tone("teal", 1)))
    damage(svg, pod, level, (-r, -nose, r, lp), seed("engine" + img, level))
    outline(svg, pod)
    svg.write(SUBJECT, "EngineArt%d_%s" % (level, img))
    return r, lp, nose, centres, be


def write_engines():
    clips.append('\n  <!-- Engine pods: one drawing serves both sides; the body type places them. -->')
    clips.append('  <list name="bodyHalfWidth" values="%s"/>' % " ".join(fmt(v) for v in BODY_HW))
    clips.append('  <list name="bodyLength" values="%s"/>' % " ".join(fmt(v) for v in BODY_L))
    for img in ENGINES:
        r, lp, nose, centres, be = [engine_art(img, lv) for lv in range(DAMAGE_FRAMES)][0]
        flame = ENGINE_LOOK[img][5]
        clips.append('  <clip name="Engine_%s" frames="%d">' % (img, DAMAGE_FRAMES))
        clips.append('    <frame n="1" do="stop"/>')
        for i, cx in enumerate(centres):
            name = "fire" if i == 0 else "fire%d" % i
            sc = ' scale="0.7"' if len(centres) > 1 else ""
            clips.append('    <child name="%s" symbol="%s" x="%s" y="%s"%s/>' % (name, flame, fmt(cx), fmt(lp + 7), sc))
        clips.append(damage_children("EngineArt{d}_%s" % img))
        clips.append(markers([(-r, 0), (-r * 0.45, -nose), (r * 0.45, -nose), (r, 0), (r, lp), (-r, lp)]))
        clips.append('  </clip>')
    clips.append('''  <template name="Engines" params="img type">
    <clip name="Engines_{img}_{type}">
      <child name="left" symbol="Engine_{img}" x="{-bodyHalfWidth[type]}" y="{bodyLength[type] - %d}"/>
      <child name="right" symbol="Engine_{img}" x="{bodyHalfWidth[type]}" y="{bodyLength[type] - %d}"/>
    </clip>
  </template>
  <use template="Engines" repeat="img=%s; type=0..5"/>''' % (ENGINE_UP, ENGINE_UP, ",".join(ENGINES)))


# ---------------------------------------------------------------- fins

FIN = [(0, 0), (-15, 22), (-16, 34), (-13, 36), (0, 30)]
FIN_MARKERS = [(0, 0), (-15, 22), (-16, 34), (0, 30)]


def fin_art(side, level):
    s = 1 if side == "L" else -1
    p = [(s * x, y) for x, y in FIN]
    d = "M0,0 C%s,6 %s,14 %s,22 L%s,34 Q%s,37 %s,36 L0,30 Z" % (
        fmt(s * -6), fmt(p[1][0]), fmt(p[1][0]), fmt(p[2][0]), fmt(p[2][0]), fmt(p[3][0]))
    xs = [x for x, _ in p]
    svg = Svg(*box(min(xs), 0, max(xs), 37))
    lit(svg, d, "coral", min(xs), max(xs), outline=False)
    banded_group(svg, d, min(xs), max(xs), 27, 40, "steel")
    damage(svg, d, level, (min(xs), 0, max(xs), 34), seed("fin" + side, level))
    outline(svg, d)
    svg.write(SUBJECT, "Fin%sArt%d_0" % (side, level))


def fin_middle():
    svg = Svg(*box(-3.5, 0, 3.5, 30))
    d = poly_d([(-2.5, 0), (2.5, 0), (3.5, 24), (0, 30), (-3.5, 24)])
    lit(svg, d, "coral", -3.5, 3.5)
    svg.write(SUBJECT, "FinMArt_0")


def write_fins():
    for lv in range(DAMAGE_FRAMES):
        fin_art("L", lv)
        fin_art("R", lv)
    fin_middle()
    mirrored = [(-x, y) for x, y in reversed(FIN_MARKERS)]
    clips.append('\n  <!-- Fins: left and right at the body\'s flanks, the middle one seen edge-on. -->')
    for side, pts_ in (("L", FIN_MARKERS), ("R", mirrored)):
        clips.append('  <clip name="Fin%s_0" frames="%d">' % (side, DAMAGE_FRAMES))
        clips.append('    <frame n="1" do="stop"/>')
        clips.append(damage_children("Fin%sArt{d}_0" % side))
        clips.append(markers(pts_))
        clips.append('  </clip>')
    clips.append('''  <template name="Fins" params="img type">
    <clip name="BodyFins_{img}_{type}">
      <child name="left" symbol="FinL_{img}" x="{-bodyHalfWidth[type]}" y="{bodyLength[type] - %d}"/>
      <child name="right" symbol="FinR_{img}" x="{bodyHalfWidth[type]}" y="{bodyLength[type] - %d}"/>
    </clip>
    <clip name="BodyFinsM_{img}_{type}">
      <child symbol="FinMArt_{img}" y="{bodyLength[type] - %d}"/>
    </clip>
  </template>
  <use template="Fins" img="0" repeat="type=0..5"/>''' % (FIN_UP, FIN_UP, FIN_UP - 2))


# ---------------------------------------------------------------- boosters

# img: (radius, top, tube end, hull, trim, nose kind). A booster stands beside the head and no lower
# than the head's base: when the body parts, the head takes its boosters with it, and they must neither
# reach down beside the body (where they would catch on it) nor make the head stage taller than its head.
BOOSTER_END = -6
BOOSTER_LOOK = {
    "0": (7, -40, BOOSTER_END, "cream", "coral", "cone"),
    "1": (7, -40, BOOSTER_END, "teal", "cream", "cone"),
    "1_1": (8, -36, BOOSTER_END, "amber", "navy", "blunt"),
    "2": (7, -43, BOOSTER_END, "white", "coral", "ogive"),
    "2_1": (7, -42, BOOSTER_END, "teal", "steel", "ogive"),
    "3": (7.5, -43, BOOSTER_END, "steel", "amber", "cone"),
    "3_1": (8, -40, BOOSTER_END, "steel", "coral", "blunt"),
    "4": (7.5, -44, BOOSTER_END, "navy", "teal", "ogive"),
}


def booster_outline(img):
    r, top, end, _, _, kind = BOOSTER_LOOK[img]
    cone = 16 if kind != "blunt" else 10
    if kind == "cone":
        nose = [("L", -r, top + cone), ("C", -r + 1, top + cone * 0.5, -2, top + 1, 0, top)]
    elif kind == "ogive":
        nose = [("L", -r, top + cone), ("C", -r, top + 5, -3, top, 0, top)]
    else:
        nose = [("L", -r, top + cone), ("L", -r * 0.55, top + 1), ("C", -r * 0.4, top, -1, top, 0, top)]
    return Profile((0, end), [("L", -r + 1, end), ("L", -r, end - 2)] + nose), cone


def booster_art(img, level):
    r, top, end, hull, trim, kind = BOOSTER_LOOK[img]
    prof, cone = booster_outline(img)
    d = prof.d()
    be = r * 0.85
    svg = Svg(*box(-r - 1, top, r + 1, end + 8))
    bell = Profile((0, end - 1), [("L", -r * 0.5, end - 1), ("C", -r * 0.5, end + 2, -be, end + 4, -be, end + 7),
                                  ("L", 0, end + 7)]).d()
    lit(svg, bell, "dark", -be, be)
    svg.add('<ellipse cx="0" cy="%s" rx="%s" ry="1.3" fill="%s" stroke="%s" stroke-width="0.7"/>'
            % (fmt(end + 7), fmt(be - 0.6), tone("amber", 2), INK))
    lit(svg, d, hull, -r, r, outline=False)
    band = lambda y0, y1, name: banded_group(svg, d, -r, r, y0, y1, name)
    band(top - 1, top + cone * 0.7, trim)
    band(end - 5, end + 1, "dark" if hull == "steel" else "steel")
    body = top + cone   # where the nose meets the tube
    if img == "0":
        band(body + 6, body + 9, trim)
    elif img == "1":
        band(body + 3, body + 6, trim)
        band(end - 11, end - 8, trim)
    elif img == "1_1":
        cid = svg.clip(d)
        svg.add('<g clip-path="url(#%s)">' % cid)
        for y in range(int(body) - 2, int(end), 8):
            svg.add('<path d="%s" fill="%s"/>' % (poly_d([(-r, y), (0, y - 4), (r, y), (r, y + 3), (0, y - 1),
                                                            (-r, y + 3)]), tone("navy")))
        svg.add('</g>')
    elif img == "2":
        for y in range(int(body) + 2, int(end) - 8, 7):
            band(y, y + 2.5, trim)
    elif img == "2_1":
        for y in range(int(body) + 1, int(end) - 6, 5):
            svg.add('<rect x="%s" y="%s" width="%s" height="2" rx="1" fill="%s" stroke="%s" stroke-width="0.5"/>'
                    % (fmt(-r - 1), y, fmt(2 * r + 2), tone("silver"), INK))
    elif img == "3":
        band(body + 3, body + 6, trim)
        band(end - 12, end - 9, trim)
        line(svg, 0, top + cone, 0, end - 6, INK, 0.6, 0.4)
    elif img == "3_1":
        for y in range(top + cone + 2, end - 6, 10):
            line(svg, -r, y, r, y, INK, 0.7, 0.6)
            rivets(svg, [(x, y + 2) for x in (-5, -2, 1, 4)], 0.55, tone("mist", 1))
    else:  # "4"
        svg.add('<rect x="-1.2" y="%s" width="2.4" height="%s" rx="1.2" fill="%s"/>'
                % (fmt(top + cone + 2), fmt(end - top - cone - 10), tone("teal")))
        band(end - 14, end - 11, "lime")
    damage(svg, d, level, (-r, top, r, end), seed("booster" + img, level))
    outline(svg, d)
    svg.write(SUBJECT, "BoosterArt%d_%s" % (level, img))
    return r, top, end, cone


def write_boosters():
    clips.append('\n  <!-- Boosters: strapped at the head\'s flanks, so the head type places them. -->')
    clips.append('  <list name="boosterX" values="%s"/>' % " ".join(fmt(v) for v in BOOSTER_X))
    for img in BOOSTERS:
        r, top, end, cone = [booster_art(img, lv) for lv in range(DAMAGE_FRAMES)][0]
        clips.append('  <clip name="BoosterL_%s" frames="%d">' % (img, DAMAGE_FRAMES))
        clips.append('    <frame n="1" do="stop"/>')
        clips.append('    <child name="fire" symbol="BoostFlameMov" y="%s"/>' % fmt(end + 7))
        clips.append(damage_children("BoosterArt{d}_%s" % img))
        nx = r * 0.45
        clips.append(markers([(-r, top + cone), (-nx, top + 3), (nx, top + 3), (r, top + cone), (r, end),
                              (-r, end)]))
        clips.append('  </clip>')
    clips.append('''  <template name="Boosters" params="img type">
    <clip name="Boosters_{img}_{type}">
      <child name="left" symbol="BoosterL_{img}" x="{-boosterX[type]}"/>
      <child name="right" symbol="BoosterL_{img}" x="{boosterX[type]}"/>
    </clip>
  </template>
  <use template="Boosters" repeat="img=%s; type=0..5"/>''' % ",".join(BOOSTERS))


# ---------------------------------------------------------------- flames, joint, misc

def flame_art(name, outer, mid, core):
    """A flame hanging from its nozzle (the origin): a long outer tongue, a brighter middle, a
    white-hot core."""
    svg = Svg(-8, 0, 16, 60)
    d_out = "M-6,0 C-8,12 -5,30 0,60 C5,30 8,12 6,0 Z"
    d_mid = "M-4.4,0 C-5.6,9 -3.6,22 0,42 C3.6,22 5.6,9 4.4,0 Z"
    d_core = "M-2.6,0 C-3.3,5 -2,12 0,21 C2,12 3.3,5 2.6,0 Z"
    g = svg.linear([(0, outer[0]), (0.5, outer[1], 0.9), (1, outer[1], 0)], 0, 0, 0, 1)
    svg.add('<path d="%s" fill="%s"/>' % (d_out, g))
    g = svg.linear([(0, mid[0]), (0.7, mid[1], 0.9), (1, mid[1], 0)], 0, 0, 0, 1)
    svg.add('<path d="%s" fill="%s"/>' % (d_mid, g))
    svg.add('<path d="%s" fill="%s"/>' % (d_core, core))
    svg.write(SUBJECT, name)


def glow_art(name, color):
    svg = Svg(-16, -10, 32, 32)
    g = svg.radial([(0, color, 0.85), (0.5, color, 0.35), (1, color, 0)])
    svg.add('<ellipse cx="0" cy="6" rx="16" ry="16" fill="%s"/>' % g)
    svg.write(SUBJECT, name)


def write_flames():
    flame_art("FlameArt", (tone("amber"), tone("coral")), (tone("amber", 1), tone("amber")), "#fffbe8")
    flame_art("PlasmaFlameArt", (tone("teal"), "#3b7cff"), (tone("teal", 1), tone("teal")), "#f2ffff")
    glow_art("FlameGlowArt", tone("amber"))
    glow_art("PlasmaGlowArt", tone("teal", 1))
    clips.append('''
  <!-- Flames: "off" is empty so that a cold engine adds nothing to the rocket's size; "on" flickers. -->
  <template name="Flame" params="name art glow s">
    <clip name="{name}" frames="9">
      <frame n="1" label="off" do="stop"/>
      <frame n="2" label="on"/>
      <frame n="9" do="gotoAndPlay on"/>
      <child symbol="{glow}" scale="{s}" alpha="0.8" blend="add" from="2">
        <key frame="4" alpha="1" scale="{s * 1.1}"/>
        <key frame="6" alpha="0.7" scale="{s}"/>
        <key frame="8" alpha="0.95" scale="{s * 1.05}"/>
        <key frame="9" alpha="0.8" scale="{s}"/>
      </child>
      <child symbol="{art}" scaleX="{s}" scaleY="{s}" from="2">
        <key frame="3" scaleX="{s * 0.92}" scaleY="{s * 1.12}"/>
        <key frame="5" scaleX="{s * 1.04}" scaleY="{s * 0.9}"/>
        <key frame="7" scaleX="{s * 0.95}" scaleY="{s * 1.08}"/>
        <key frame="9" scaleX="{s}" scaleY="{s}"/>
      </child>
      <child symbol="{art}" scaleX="{s * 0.7}" scaleY="{s * 0.8}" alpha="0.6" blend="add" from="2">
        <key frame="4" scaleY="{s * 0.6}" alpha="0.9"/>
        <key frame="6" scaleY="{s * 0.85}" alpha="0.5"/>
        <key frame="8" scaleY="{s * 0.7}" alpha="0.8"/>
        <key frame="9" scaleY="{s * 0.8}" alpha="0.6"/>
      </child>
    </clip>
  </template>
  <use template="Flame" name="BodyFlameMov" art="FlameArt" glow="FlameGlowArt" s="0.9"/>
  <use template="Flame" name="BigFlameMov" art="FlameArt" glow="FlameGlowArt" s="1.1"/>
  <use template="Flame" name="EngFlameMov" art="FlameArt" glow="FlameGlowArt" s="0.75"/>
  <use template="Flame" name="PlasmaFlameMov" art="PlasmaFlameArt" glow="PlasmaGlowArt" s="0.8"/>
  <use template="Flame" name="BoostFlameMov" art="FlameArt" glow="FlameGlowArt" s="0.85"/>
  <use template="Flame" name="HeadFlameMov" art="FlameArt" glow="FlameGlowArt" s="0.7"/>''')


def write_joint():
    svg = Svg(0, 0, 30, 4)
    d = "M0.8,0.8 H29.2 V3.2 H0.8 Z"
    lit(svg, d, "dark", 0, 30)
    svg.write(SUBJECT, "JointBmp")


def write_power_mode():
    """The PowerMode kit: a glowing power cell on a bracket."""
    svg = Svg(-22, -26, 44, 52)
    g = svg.radial([(0, tone("lime"), 0.9), (1, tone("lime"), 0)])
    svg.add('<circle cx="0" cy="0" r="22" fill="%s"/>' % g)
    body = "M-11,-18 H11 Q14,-18 14,-15 V15 Q14,18 11,18 H-11 Q-14,18 -14,15 V-15 Q-14,-18 -11,-18 Z"
    lit(svg, body, "steel", -14, 14)
    win = "M-8,-13 H8 V13 H-8 Z"
    gw = svg.linear([(0, tone("lime", 1)), (1, tone("lime", 2))], 0, 0, 0, 1)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (win, gw, INK))
    bolt = poly_d([(2, -11), (-5, 2), (0, 2), (-2, 11), (5, -2), (0, -2)])
    svg.add('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="1" stroke-linejoin="round"/>' % (bolt, INK))
    for y in (-22, 18):
        svg.add('<rect x="-6" y="%s" width="12" height="4" rx="1" fill="%s" stroke="%s" stroke-width="%s"/>'
                % (y, tone("amber"), INK, fmt(OUTLINE)))
    svg.write(SUBJECT, "Misc_pushEngine")


def write_clip_file():
    path = os.path.join(CLIPS, "rocket.xml")
    os.makedirs(CLIPS, exist_ok=True)
    with open(path, "w") as f:
        f.write("<!-- The rocket's parts, flames and head engine. Written by tools/art/rocket.py. -->\n")
        f.write("<clips>\n" + "\n".join(clips) + "\n</clips>\n")


def main():
    write_joint()
    write_flames()
    write_heads()
    write_bodies()
    write_engines()
    write_fins()
    write_boosters()
    write_power_mode()
    write_clip_file()


if __name__ == "__main__":
    main()
