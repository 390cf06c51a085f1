#!/usr/bin/env python3
"""Draws the special world objects and writes their clips: the speed gate (chevrons run up between
two pylons; "off" dims it), the gravity wells (rings drawn in or thrown out), the black hole, the
challenge marks (a ring, a vertical beacon line and a target reticle; their "off" bursts and then
signals its end), and the speed-race markers with their edge pointers, which shrink and fade over
their frames as the marker lies farther off.

Writes assets/art/marks/*.svg and assets/clips/marks.xml."""

import math

from artkit import INK, box, fmt, line, poly_d, tone
from worldkit import Art, ClipFile, check_convex, ellipse_d, glow, ink, lit, markers, rrect_d

SUBJECT = "marks"
clips = ClipFile("marks", "The world's special objects and challenge marks.")

GATE_X = 110        # px, pylon axis; the gate fires within 100 px of its centre
PYLON_HW = 8
PYLON_TOP, PYLON_BOTTOM = -62, 50


def speed_gate():
    svg = Art(*box(-PYLON_HW - 2, PYLON_TOP - 8, PYLON_HW + 2, PYLON_BOTTOM + 2))
    d = rrect_d(-PYLON_HW, PYLON_TOP, 2 * PYLON_HW, PYLON_BOTTOM - PYLON_TOP, 4)
    lit(svg, d, "steel", -PYLON_HW, PYLON_HW, outline=False)
    cid = svg.clip(d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    for y in range(PYLON_TOP + 14, PYLON_BOTTOM - 8, 14):
        svg.add('<rect x="-10" y="%d" width="20" height="4" fill="%s"/>' % (y, tone("teal")))
    svg.add('<rect x="-10" y="%d" width="20" height="8" fill="%s"/>' % (PYLON_BOTTOM - 8, tone("coral")))
    svg.add('</g>')
    ink(svg, d)
    svg.add('<path d="M-6,%d L6,%d L4,%d L-4,%d Z" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (PYLON_TOP, PYLON_TOP, PYLON_TOP - 6, PYLON_TOP - 6, tone("coral"), INK))
    svg.write(SUBJECT, "GatePylonArt")
    for name, col, a in (("GateLampArt", tone("teal", 1), 0.95), ("GateLampOffArt", tone("mist", 2), 0.5)):
        lp = Art(-9, -9, 18, 18)
        if a > 0.9:
            glow(lp, 0, 0, 9, col, 0.9)
        lp.add('<circle r="3.2" fill="%s" stroke="%s" stroke-width="1"/>' % ("#ffffff" if a > 0.9 else col, INK))
        lp.write(SUBJECT, name)
    ch = Art(-40, -16, 80, 26)
    g = ch.linear([(0, tone("teal", 1)), (1, tone("teal"))], 0, 0, 0, 1)
    ch.add('<path d="M-36,8 L0,-12 L36,8 L36,-2 L0,-22 L-36,-2 Z" transform="translate(0 8)" fill="%s" '
           'opacity="0.9"/>' % g)
    ch.write(SUBJECT, "GateChevronArt")
    f = Art(-GATE_X, -60, 2 * GATE_X, 110)
    g = f.linear([(0, tone("teal"), 0), (0.5, tone("teal"), 0.3), (1, tone("teal"), 0)], 0, 0, 1, 0)
    f.add('<rect x="%d" y="-56" width="%d" height="104" fill="%s"/>' % (-GATE_X + 8, 2 * GATE_X - 16, g))
    f.write(SUBJECT, "GateFieldArt")

    c = clips
    c.comment("The speed gate: chevrons run up between the pylons; \"off\" dims it for good.")
    c.add('  <clip name="SpeedUPImg" frames="40">')
    c.add('    <frame n="24" do="gotoAndPlay 1"/>')
    c.add('    <frame n="25" label="off"/>')
    c.add('    <frame n="40" do="stop"/>')
    c.add('    <child symbol="GateFieldArt" blend="add" alpha="0.8" from="1" to="24">')
    c.add('      <key frame="12" alpha="1"/>')
    c.add('      <key frame="24" alpha="0.8"/>')
    c.add('    </child>')
    c.add('    <child symbol="GateFieldArt" blend="add" alpha="1" from="25" to="34" ease="in">')
    c.add('      <key frame="27" alpha="1" scaleY="1.2"/>')
    c.add('      <key frame="34" alpha="0" scaleY="0.2"/>')
    c.add('    </child>')
    # three chevrons a third of a loop apart, each rising and fading through the whole loop
    for k in range(3):
        offset = 8 * k
        for lo, hi in ((1, 24 - offset), (25 - offset, 24)):
            if lo > hi:
                continue
            def pose(f):
                t = ((f - 1 + offset) % 24) / 23
                return 'y="%s" alpha="%s"' % (fmt(40 - 80 * t), fmt(math.sin(math.pi * t)))
            c.add('    <child symbol="GateChevronArt" blend="add" from="%d" to="%d" %s>' % (lo, hi, pose(lo)))
            for f in range(lo + 4, hi, 4):
                c.add('      <key frame="%d" %s/>' % (f, pose(f)))
            if hi > lo:
                c.add('      <key frame="%d" %s/>' % (hi, pose(hi)))
            c.add('    </child>')
    for s in (-1, 1):
        c.add('    <child symbol="GatePylonArt" x="%d"/>' % (s * GATE_X))
        c.add('    <child symbol="GateLampArt" x="%d" y="%d" to="26"/>' % (s * GATE_X, PYLON_TOP - 10))
        c.add('    <child symbol="GateLampOffArt" x="%d" y="%d" from="27"/>' % (s * GATE_X, PYLON_TOP - 10))
    for k, s in enumerate((-1, 1)):
        x0, x1 = s * GATE_X - PYLON_HW, s * GATE_X + PYLON_HW
        p = [(x0, PYLON_TOP - 4), (x1, PYLON_TOP - 4), (x1, PYLON_BOTTOM), (x0, PYLON_BOTTOM)]
        check_convex("SpeedUPImg", p)
        c.add(markers("point" if k == 0 else "_1point", p))
    c.add('  </clip>')


def wells():
    for name, inner, outer in (("GravRingInArt", "#8a4bd8", "#2ec4c6"), ("GravRingOutArt", "#ffb93b", "#f2594b")):
        svg = Art(-62, -62, 124, 124)
        g = svg.radial([(0, inner, 0), (0.78, inner, 0), (0.9, outer, 0.55), (0.96, "#ffffff", 0.7), (1, outer, 0)])
        svg.add('<circle r="62" fill="%s"/>' % g)
        svg.write(SUBJECT, name)
    svg = Art(-26, -26, 52, 52)
    glow(svg, 0, 0, 26, "#8a4bd8", 0.8)
    svg.add('<circle r="10" fill="%s" stroke="#c9a6ff" stroke-width="2"/>' % INK)
    svg.add('<path d="M-6,-3 A7,7 0 0 1 5,-5" fill="none" stroke="#c9a6ff" stroke-width="1.4" stroke-linecap="round"/>')
    svg.write(SUBJECT, "GravCoreInArt")
    svg = Art(-26, -26, 52, 52)
    glow(svg, 0, 0, 26, tone("amber"), 0.85)
    svg.add('<circle r="9" fill="%s" stroke="%s" stroke-width="1.6"/>' % (tone("cream"), INK))
    svg.add('<circle r="5" fill="#ffffff"/>')
    svg.write(SUBJECT, "GravCoreOutArt")
    c = clips
    c.comment("Gravity wells: the pulling one draws rings in, the pushing one throws them out.")
    for name, ring, core, a, b in (("GravInImg", "GravRingInArt", "GravCoreInArt", 1.4, 0.15),
                                   ("GravOutImg", "GravRingOutArt", "GravCoreOutArt", 0.15, 1.4)):
        c.add('  <clip name="%s" frames="48">' % name)
        for k in range(3):
            f0 = 1 + 16 * k
            c.add('    <child symbol="%s" scale="%s" alpha="0" blend="add" rotation="%d">' % (ring, fmt(a), 40 * k))
            if f0 > 1:
                c.add('      <key frame="%d" scale="%s" alpha="0"/>' % (f0, fmt(a)))
            mid = f0 + 12
            c.add('      <key frame="%d" scale="%s" alpha="0.9"/>' % (min(mid, 48), fmt((a + b) / 2)))
            if f0 + 30 <= 48:
                c.add('      <key frame="%d" scale="%s" alpha="0"/>' % (f0 + 30, fmt(b)))
            c.add('    </child>')
        c.add('    <child symbol="%s" ease="inOut">' % core)
        c.add('      <key frame="24" scale="1.15" ease="inOut"/>')
        c.add('      <key frame="48" scale="1"/>')
        c.add('    </child>')
        c.add('  </clip>')


def black_hole():
    svg = Art(-56, -56, 112, 112)
    g = svg.radial([(0, "#000000", 0), (0.3, "#000000", 0), (0.42, "#ffb93b", 0.85), (0.5, "#f2594b", 0.55),
                    (0.75, "#8a4bd8", 0.25), (1, "#8a4bd8", 0)])
    svg.add('<circle r="56" fill="%s"/>' % g)
    for k in range(3):
        a = 120 * k
        svg.add('<path d="M0,-40 A40,40 0 0 1 34,-20" fill="none" stroke="#fff4e0" stroke-width="2.4" '
                'stroke-linecap="round" opacity="0.55" transform="rotate(%d)"/>' % a)
    svg.write(SUBJECT, "BlackHoleDiscArt")
    svg = Art(-20, -20, 40, 40)
    svg.add('<circle r="18" fill="#05060f" stroke="%s" stroke-width="1.6"/>' % tone("amber", 1))
    svg.write(SUBJECT, "BlackHoleCoreArt")
    c = clips
    c.comment("A black hole: its hot disc turns round a black core.")
    c.add('  <clip name="BlackHoleImg" frames="60">')
    # a turn in steps of less than half a turn, since a tween takes the short way round
    for sign, extra in ((1, ""), (-1, ' scale="0.7" alpha="0.7"')):
        c.add('    <child symbol="BlackHoleDiscArt"%s blend="add">' % extra)
        for f in (20, 40, 60):
            c.add('      <key frame="%d" rotation="%s"/>' % (f, fmt(sign * 354 * f / 60)))
        c.add('    </child>')
    c.add('    <child symbol="BlackHoleCoreArt"/>')
    c.add('  </clip>')


def challenge_marks():
    # a dashed ring with four flags
    svg = Art(-76, -76, 152, 152)
    glow(svg, 0, 0, 76, tone("amber"), 0.25)
    svg.add('<circle r="64" fill="none" stroke="%s" stroke-width="6" stroke-dasharray="18 10" opacity="0.95"/>' % INK)
    svg.add('<circle r="64" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="18 10"/>' % tone("amber"))
    for a in (0, 90, 180, 270):
        svg.add('<path d="M0,-72 L6,-64 L-6,-64 Z" fill="%s" stroke="%s" stroke-width="1.2" transform="rotate(%d)"/>'
                % (tone("cream"), INK, a))
    svg.write(SUBJECT, "MarkRingArt")
    svg = Art(-30, -30, 60, 60)
    glow(svg, 0, 0, 30, "#fff4c8", 0.9)
    svg.write(SUBJECT, "MarkFlashArt")
    # a beacon for the vertical line
    svg = Art(-12, -12, 24, 24)
    glow(svg, 0, 0, 12, tone("amber", 1), 0.8)
    svg.add('<path d="M0,-6 L6,0 L0,6 L-6,0 Z" fill="%s" stroke="%s" stroke-width="1.4"/>' % (tone("amber"), INK))
    svg.write(SUBJECT, "MarkBeaconArt")
    svg = Art(-4, -100, 8, 200)
    g = svg.linear([(0, tone("amber"), 0), (0.5, tone("amber", 1), 0.6), (1, tone("amber"), 0)], 0, 0, 0, 1)
    svg.add('<rect x="-2" y="-100" width="4" height="200" fill="%s"/>' % g)
    svg.write(SUBJECT, "MarkBeamArt")
    # the target reticle
    svg = Art(-50, -50, 100, 100)
    svg.add('<circle r="34" fill="none" stroke="%s" stroke-width="4.4"/>' % INK)
    svg.add('<circle r="34" fill="none" stroke="%s" stroke-width="2"/>' % tone("coral"))
    for a in (0, 90, 180, 270):
        br = "M-46,-30 L-46,-46 L-30,-46"
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" transform="rotate(%d)"/>' % (br, INK, a))
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.4" transform="rotate(%d)"/>' % (br, tone("coral"), a))
        svg.add('<path d="M0,-40 L0,-26" stroke="%s" stroke-width="2" transform="rotate(%d)"/>' % (tone("coral"), a))
    svg.write(SUBJECT, "TargeterArt")

    c = clips
    c.comment("Challenge marks: a \"loop\" pulse; \"off\" bursts, signals its end and plays on into the loop.")
    # The ring and the reticle share one timing: idle frames 1 to 18, the burst from 20, its end at 30.
    for name, idle, burst in (("CheckpointMarkImg", ring_idle, ring_burst),
                              ("TargeterImg", reticle_idle, reticle_burst)):
        c.add('  <clip name="%s" frames="30">' % name)
        c.add('    <frame n="1" label="loop"/>')
        c.add('    <frame n="19" do="gotoAndPlay loop"/>')
        c.add('    <frame n="20" label="off"/>')
        c.add('    <frame n="30" do="complete"/>')
        idle(c)
        burst(c)
        c.add('    <child symbol="MarkFlashArt" blend="add" scale="0.5" from="20" to="27" ease="out">')
        c.add('      <key frame="22" scale="3"/>')
        c.add('      <key frame="27" scale="3.6" alpha="0"/>')
        c.add('    </child>')
        c.add('  </clip>')
    # The beacon line: idle frames 1 to 11, the burst from 13, its end at 23.
    c.add('  <clip name="VertCheckpointsImg" frames="23">')
    c.add('    <frame n="1" label="loop"/>')
    c.add('    <frame n="12" do="gotoAndPlay 1"/>')
    c.add('    <frame n="13" label="off"/>')
    c.add('    <frame n="23" do="complete"/>')
    c.add('    <child symbol="MarkBeamArt" alpha="0.7" to="12" ease="inOut">')
    c.add('      <key frame="6" alpha="1" ease="inOut"/>')
    c.add('      <key frame="12" alpha="0.7"/>')
    c.add('    </child>')
    for k, y in enumerate((-80, -40, 0, 40, 80)):
        c.add('    <child symbol="MarkBeaconArt" y="%d" to="12" ease="inOut">' % y)
        c.add('      <key frame="%d" scale="1.3" ease="inOut"/>' % (2 + 2 * k))
        c.add('      <key frame="%d" scale="1"/>' % (4 + 2 * k))
        c.add('    </child>')
        c.add('    <child symbol="MarkBeaconArt" y="%d" from="13" to="22" ease="out">' % y)
        c.add('      <key frame="22" scale="2.4" alpha="0" tint="#7ed957" tintAmount="1"/>')
        c.add('    </child>')
    c.add('    <child symbol="MarkBeamArt" blend="add" from="13" to="22" ease="out">')
    c.add('      <key frame="22" scaleX="6" alpha="0"/>')
    c.add('    </child>')
    c.add('  </clip>')


def ring_idle(c):
    c.add('    <child symbol="MarkRingArt" to="19" ease="inOut">')
    c.add('      <key frame="10" scale="1.06" rotation="6" ease="inOut"/>')
    c.add('      <key frame="19" scale="1" rotation="12"/>')
    c.add('    </child>')


def ring_burst(c):
    c.add('    <child symbol="MarkRingArt" rotation="12" from="20" to="29" ease="out">')
    c.add('      <key frame="29" scale="1.9" alpha="0" tint="#7ed957" tintAmount="0.8"/>')
    c.add('    </child>')


def reticle_idle(c):
    # a quarter turn per loop: the reticle looks the same every 90 degrees
    c.add('    <child symbol="TargeterArt" to="19" ease="inOut">')
    c.add('      <key frame="10" rotation="45" scale="0.9" ease="inOut"/>')
    c.add('      <key frame="19" rotation="90" scale="1"/>')
    c.add('    </child>')


def reticle_burst(c):
    c.add('    <child symbol="TargeterArt" from="20" to="29" ease="out">')
    c.add('      <key frame="29" scale="1.8" alpha="0" tint="#7ed957" tintAmount="0.8"/>')
    c.add('    </child>')


def race_markers():
    for name, tn, up in (("SpeedRaceSpeedUpimg", "teal", True), ("SpeedRaceSpeedDownImg", "coral", False)):
        svg = Art(0, 0, 60, 60)
        glow(svg, 30, 30, 30, tone(tn, 1), 0.7)
        d = ellipse_d(30, 30, 21, 21)
        lit(svg, d, tn, 9, 51)
        for dy in (-6, 5):
            if up:
                p = [(19, 35 + dy), (30, 24 + dy), (41, 35 + dy), (41, 40 + dy), (30, 29 + dy), (19, 40 + dy)]
            else:
                p = [(19, 24 - dy), (30, 35 - dy), (41, 24 - dy), (41, 19 - dy), (30, 30 - dy), (19, 19 - dy)]
            svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'
                    % (poly_d(p), tone("cream"), INK))
        svg.write(SUBJECT, name)
    for name, tn, up in (("SpeedUpPointerArt", "teal", True), ("SpeedDownPointerArt", "coral", False)):
        svg = Art(*box(-34, -15, 36, 15))
        arrow = poly_d([(-32, -11), (18, -11), (18, -15), (36, 0), (18, 15), (18, 11), (-32, 11)])
        lit(svg, arrow, tn, -32, 36)
        p = ([(-20, 4), (-12, -4), (-4, 4)] if up else [(-20, -4), (-12, 4), (-4, -4)])
        svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (" ".join("%d,%d" % q for q in p), tone("cream")))
        svg.write(SUBJECT, name)
    c = clips
    c.comment("Edge pointers to a race marker beyond the view: 25 frames per 1000 px, farther is smaller.")
    for name, art in (("SpeedUpPointerImg", "SpeedUpPointerArt"), ("SpeedDownPointerImg", "SpeedDownPointerArt")):
        c.add('  <clip name="%s" frames="50">' % name)
        c.add('    <frame n="1" do="stop"/>')
        c.add('    <child symbol="%s" x="-8">' % art)
        c.add('      <key frame="50" scale="0.55" alpha="0.6"/>')
        c.add('    </child>')
        c.add('  </clip>')


def main():
    speed_gate()
    wells()
    black_hole()
    challenge_marks()
    race_markers()
    clips.write()


if __name__ == "__main__":
    main()
