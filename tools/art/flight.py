#!/usr/bin/env python3
"""Draws the flight screen's animations and overlays and writes their clips: the start countdown,
the flight's messages (they swell in and fade away), the three stage transfers and the black
hole's teleport, the gravity and wind arrows, the checkpoint and record lines, and the radar disc.

The countdown is shown at twice its size at (220, 300) and the messages at (300, 240) of the
messages layer; both are drawn off their origin so that they appear centred in the 480 px scene.
The transfers cover the whole 480 by 800 window from its corner.

Writes assets/art/flight/*.svg and assets/clips/flight.xml."""

import math
import random

from artkit import INK, fmt, poly_d, tone
from worldkit import Art, ClipFile, glow, ink, lit, rrect_d

SUBJECT = "flight"
clips = ClipFile("flight", "The flight screen's animations and overlays.")

SCENE_W, SCENE_H = 480, 800
COUNT_DX = 10      # px at the countdown's own scale: its x 220 becomes the scene's centre, 240
MESSAGE_DX = -60   # px: the message holder's x 300 becomes 240
FONT = "Play, sans-serif"


def label(svg, x, y, text, size, fill, stroke=INK, width=None, anchor="middle", spacing=0):
    """Bold type with an ink rim laid under the fill, so it reads on any background."""
    w = width if width is not None else max(1.6, size * 0.16)
    common = ('x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" text-anchor="%s"%s'
              % (fmt(x), fmt(y), FONT, fmt(size), anchor,
                 (' letter-spacing="%s"' % fmt(spacing)) if spacing else ""))
    if stroke:
        svg.add('<text %s fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</text>'
                % (common, stroke, fmt(2 * w), text))
    svg.add('<text %s fill="%s">%s</text>' % (common, fill, text))


def star_pts(cx, cy, r_out, r_in, n=5, start=-math.pi / 2):
    return [(cx + (r_out if k % 2 == 0 else r_in) * math.cos(start + math.pi * k / n),
             cy + (r_out if k % 2 == 0 else r_in) * math.sin(start + math.pi * k / n)) for k in range(2 * n)]


# ---------------------------------------------------------------------------------------------
# Start countdown


COUNT_R = 34  # px, the disc's radius at its own scale


def countdown_art():
    r = COUNT_R
    svg = Art(-r - 8, -r - 8, 2 * r + 16, 2 * r + 16)
    glow(svg, 0, 0, r + 8, tone("amber"), 0.45)
    g = svg.radial([(0, tone("navy", 1)), (0.7, tone("navy")), (1, tone("navy", 2))], 0.38, 0.34, 0.75)
    svg.add('<circle r="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % (fmt(r), g, INK))
    svg.add('<circle r="%s" fill="none" stroke="%s" stroke-width="4.5"/>' % (fmt(r - 4), tone("steel")))
    svg.add('<circle r="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.6"/>' % (fmt(r - 7), INK))
    # a highlight crescent on the upper left, the house light
    svg.add('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#ffffff" stroke-width="2" '
            'stroke-linecap="round" opacity="0.35"/>'
            % (fmt(-(r - 12) * 0.94), fmt(-(r - 12) * 0.34), fmt(r - 12), fmt(r - 12),
               fmt(-(r - 12) * 0.34), fmt(-(r - 12) * 0.94)))
    svg.write(SUBJECT, "CountDiscArt")

    # the amber arc that sweeps once round the rim each second
    svg = Art(-r - 4, -r - 4, 2 * r + 8, 2 * r + 8)
    rr = r - 4
    for k, a in enumerate((0.35, 0.6, 1.0)):
        t0 = -math.pi / 2 + k * 0.45
        t1 = t0 + 0.5
        svg.add('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="5" '
                'stroke-linecap="round" opacity="%s"/>'
                % (fmt(rr * math.cos(t0)), fmt(rr * math.sin(t0)), fmt(rr), fmt(rr),
                   fmt(rr * math.cos(t1)), fmt(rr * math.sin(t1)), tone("amber", 1 if k == 2 else 0), fmt(a)))
    svg.add('<circle cx="%s" cy="%s" r="3.2" fill="#ffffff"/>'
            % (fmt(rr * math.cos(-math.pi / 2 + 1.4)), fmt(rr * math.sin(-math.pi / 2 + 1.4))))
    svg.write(SUBJECT, "CountSweepArt")

    for digit in "321":
        svg = Art(-22, -30, 44, 56)
        label(svg, 0, 17, digit, 46, tone("cream"), width=2.2)
        svg.write(SUBJECT, "CountDigit%sArt" % digit)
    svg = Art(-50, -22, 100, 40)
    label(svg, 0, 12, "GO!", 32, tone("amber", 1), width=2.2)
    svg.write(SUBJECT, "CountGoArt")
    svg = Art(-60, -60, 120, 120)
    svg.add('<circle r="52" fill="none" stroke="%s" stroke-width="6" opacity="0.9"/>' % tone("amber", 1))
    svg.add('<circle r="52" fill="none" stroke="#ffffff" stroke-width="2"/>')
    svg.write(SUBJECT, "CountBurstArt")


def countdown_clip():
    c = clips
    c.comment("The start countdown: the disc eases in, then 3, 2 and 1 each swell in on their beep "
              "(frames 11, 41, 71) while the arc sweeps the rim; the launch is frame 100.")
    c.add('  <clip name="StartCountMov" frames="100">')
    c.add('    <child symbol="CountDiscArt" x="%d" scale="0.2" alpha="0" ease="out">' % COUNT_DX)
    c.add('      <key frame="9" scale="1.08" alpha="1" ease="inOut"/>')
    c.add('      <key frame="12" scale="1"/>')
    c.add('      <key frame="94" scale="1" ease="in"/>')
    c.add('      <key frame="100" scale="1.3" alpha="0"/>')
    c.add('    </child>')
    c.add('    <child symbol="CountSweepArt" x="%d" from="11" to="99" alpha="0">' % COUNT_DX)
    c.add('      <key frame="13" alpha="1" turns="1"/>')
    c.add('      <key frame="41" rotation="0" turns="1"/>')
    c.add('      <key frame="71" rotation="0" turns="1"/>')
    c.add('      <key frame="96" rotation="-60" alpha="1"/>')
    c.add('      <key frame="99" rotation="-20" alpha="0"/>')
    c.add('    </child>')
    for digit, lo, hi in (("3", 11, 40), ("2", 41, 70), ("1", 71, 97)):
        c.add('    <child symbol="CountDigit%sArt" x="%d" from="%d" to="%d" scale="1.7" alpha="0" ease="out">'
              % (digit, COUNT_DX, lo, hi))
        c.add('      <key frame="%d" scale="1" alpha="1"/>' % (lo + 5))
        c.add('      <key frame="%d" scale="1" alpha="1" ease="in"/>' % (hi - 6))
        c.add('      <key frame="%d" scale="0.6" alpha="0"/>' % hi)
        c.add('    </child>')
    c.add('    <child symbol="CountBurstArt" x="%d" from="96" scale="0.5" alpha="0" blend="add" ease="out">'
          % COUNT_DX)
    c.add('      <key frame="97" alpha="1"/>')
    c.add('      <key frame="100" scale="1.4" alpha="0"/>')
    c.add('    </child>')
    c.add('    <child symbol="CountGoArt" x="%d" from="95" scale="0.4" alpha="0" ease="out">' % COUNT_DX)
    c.add('      <key frame="99" scale="1.15" alpha="1"/>')
    c.add('      <key frame="100" scale="1.2"/>')
    c.add('    </child>')
    c.add('  </clip>')


# ---------------------------------------------------------------------------------------------
# Messages

MSG_W, MSG_H = 300, 58


def icon(svg, kind, cx, cy):
    """A 32 px round badge at the banner's left end that says what happened at a glance."""
    colors = {"fuel": "teal", "checkpoint": "amber", "record": "gold", "lost": "mist",
              "complete": "lime", "failed": "coral"}
    name = colors[kind]
    svg.add('<circle cx="%s" cy="%s" r="20" fill="%s" stroke="%s" stroke-width="1.6"/>'
            % (fmt(cx), fmt(cy), tone(name), INK))
    svg.add('<path d="M%s,%s A16,16 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (fmt(cx - 15), fmt(cy - 4), fmt(cx - 4), fmt(cy - 15), tone(name, 1)))
    if kind == "fuel":
        can = rrect_d(cx - 8, cy - 9, 16, 19, 3)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4"/>' % (can, tone("cream"), INK))
        svg.add('<rect x="%s" y="%s" width="6" height="4" rx="1" fill="%s" stroke="%s" stroke-width="1.2"/>'
                % (fmt(cx - 3), fmt(cy - 13), tone("steel"), INK))
        # an empty gauge: a coral slash through the can
        svg.add('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                % (fmt(cx - 12), fmt(cy + 12), fmt(cx + 12), fmt(cy - 12), INK))
        svg.add('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>'
                % (fmt(cx - 12), fmt(cy + 12), fmt(cx + 12), fmt(cy - 12), tone("coral")))
    elif kind == "checkpoint":
        svg.add('<path d="M%s,%s V%s" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
                % (fmt(cx - 7), fmt(cy + 12), fmt(cy - 12), INK))
        flag = [(cx - 6, cy - 12), (cx + 10, cy - 7), (cx - 6, cy - 1)]
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
                % (poly_d(flag), tone("cream"), INK))
    elif kind == "record":
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
                % (poly_d(star_pts(cx, cy + 1, 13, 5.5)), "#ffffff", INK))
    elif kind == "lost":
        svg.add('<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="1.4"/>'
                % (fmt(cx), fmt(cy), "#6b3fb8", INK))
        for k in range(3):
            a = k * 2 * math.pi / 3
            svg.add('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                    % (fmt(cx + 7 * math.cos(a)), fmt(cy + 7 * math.sin(a)),
                       fmt(cx + 14 * math.cos(a + 0.6)), fmt(cy + 14 * math.sin(a + 0.6)),
                       fmt(cx + 13 * math.cos(a + 1.6)), fmt(cy + 13 * math.sin(a + 1.6)), tone("cream")))
    elif kind == "complete":
        svg.add('<path d="M%s,%s L%s,%s L%s,%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (fmt(cx - 9), fmt(cy + 1), fmt(cx - 2), fmt(cy + 8), fmt(cx + 10),
                                               fmt(cy - 8), INK))
        svg.add('<path d="M%s,%s L%s,%s L%s,%s" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (fmt(cx - 9), fmt(cy + 1), fmt(cx - 2), fmt(cy + 8), fmt(cx + 10),
                                               fmt(cy - 8)))
    elif kind == "failed":
        for s in (-1, 1):
            svg.add('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                    % (fmt(cx - 8), fmt(cy - 8 * s), fmt(cx + 8), fmt(cy + 8 * s), INK))
        for s in (-1, 1):
            svg.add('<path d="M%s,%s L%s,%s" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
                    % (fmt(cx - 8), fmt(cy - 8 * s), fmt(cx + 8), fmt(cy + 8 * s)))


def banner(symbol, kind, title, sub, accent):
    """A navy pill with a coloured rim, the badge at its left and the words beside it; drawn
    about its own centre, which the clip puts at the scene's centre line."""
    w, h = MSG_W, MSG_H
    svg = Art(-w / 2 - 14, -h / 2 - 14, w + 28, h + 28)
    glow_g = svg.radial([(0, accent, 0.45), (0.6, accent, 0.18), (1, accent, 0)])
    svg.add('<ellipse rx="%s" ry="%s" fill="%s"/>' % (fmt(w / 2 + 14), fmt(h / 2 + 14), glow_g))
    d = rrect_d(-w / 2, -h / 2, w, h, h / 2)
    g = svg.linear([(0, tone("navy", 1)), (0.55, tone("navy")), (1, tone("navy", 2))])
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>'
            % (rrect_d(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, h / 2 - 3), accent))
    svg.add('<path d="M%s,%s H%s" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.25"/>'
            % (fmt(-w / 2 + 34), fmt(-h / 2 + 9), fmt(w / 2 - 60)))
    ink(svg, d)
    icon(svg, kind, -w / 2 + 30, 0)
    tx = -w / 2 + 58
    if sub:
        label(svg, tx, 2, title, 22, tone("cream"), anchor="start", width=1.6, spacing=0.5)
        label(svg, tx, 20, sub, 13, accent, stroke=None, anchor="start", spacing=0.6)
    else:
        label(svg, tx, 8, title, 23, tone("cream"), anchor="start", width=1.6, spacing=0.5)
    svg.write(SUBJECT, symbol)


MESSAGES = [
    # clip, picture, icon, title, second line, accent
    ("OutOfFuelMov", "MsgOutOfFuelArt", "fuel", "OUT OF FUEL", "COASTING ON", tone("teal")),
    ("CheckpointReachedMov", "MsgCheckpointArt", "checkpoint", "CHECKPOINT!", "BONUS PAID", tone("amber")),
    ("NewRecordMov", "MsgNewRecordArt", "record", "NEW RECORD!", "HIGHER THAN EVER", tone("gold", 1)),
    ("LostInSpaceMov", "MsgLostInSpaceArt", "lost", "LOST IN SPACE", "THE VOID TOOK IT", tone("mist", 1)),
    ("MissionCompleteMsgMov", "MsgMissionCompleteArt", "complete", "MISSION COMPLETE", "", tone("lime")),
    ("MissionFailedMsg", "MsgMissionFailedArt", "failed", "MISSION FAILED", "", tone("coral")),
]
MESSAGE_FRAMES = 64  # shown from frame 2 to 64: a little over two seconds


def messages():
    for clip, art, kind, title, sub, accent in MESSAGES:
        banner(art, kind, title, sub, accent)
    svg = Art(-6, -6, 12, 12)
    svg.add('<path d="%s" fill="#ffffff"/>' % poly_d(star_pts(0, 0, 6, 1.6, 4)))
    svg.write(SUBJECT, "MsgSparkArt")
    c = clips
    c.comment("The flight's messages, one at a time from frame 2 (the queue never shows frame 1): each "
              "swells in with a little overshoot, rests, and fades as it drifts up.")
    for clip, art, _kind, _title, _sub, _accent in MESSAGES:
        c.add('  <clip name="%s" frames="%d">' % (clip, MESSAGE_FRAMES))
        c.add('    <child symbol="%s" x="%d" scale="0.3" alpha="0" ease="out">' % (art, MESSAGE_DX))
        c.add('      <key frame="7" scale="1.12" alpha="1" ease="inOut"/>')
        c.add('      <key frame="11" scale="1"/>')
        c.add('      <key frame="48" scale="1" y="0" ease="in"/>')
        c.add('      <key frame="%d" scale="1.06" y="-26" alpha="0"/>' % MESSAGE_FRAMES)
        c.add('    </child>')
        for k, (sx, sy, f0) in enumerate(((-110, -24, 6), (118, -20, 9), (96, 26, 12))):
            c.add('    <child symbol="MsgSparkArt" x="%d" y="%d" from="%d" to="%d" scale="0.2" alpha="0" '
                  'blend="add" ease="out">' % (MESSAGE_DX + sx, sy, f0, f0 + 14))
            c.add('      <key frame="%d" scale="1.4" alpha="1" rotation="45" ease="in"/>' % (f0 + 5))
            c.add('      <key frame="%d" scale="0.3" alpha="0" rotation="90"/>' % (f0 + 14))
            c.add('    </child>')
        c.add('  </clip>')


# ---------------------------------------------------------------------------------------------
# Stage transfers and the teleport


def stars(svg, rnd, n, x0, y0, w, h, big=0.08):
    for _ in range(n):
        x, y = rnd.uniform(x0, x0 + w), rnd.uniform(y0, y0 + h)
        r = rnd.uniform(0.5, 1.3)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>'
                % (fmt(x), fmt(y), fmt(r), fmt(rnd.uniform(0.4, 1))))
        if rnd.random() < big:
            svg.add('<path d="%s" fill="#ffffff" opacity="0.9"/>' % poly_d(star_pts(x, y, 4, 0.9, 4)))


def backdrop(symbol, stops, seed, star_count, bottom_glow=None):
    svg = Art(0, 0, SCENE_W, SCENE_H)
    g = svg.linear(stops)
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (SCENE_W, SCENE_H, g))
    if bottom_glow:
        gg = svg.radial([(0, bottom_glow, 0.7), (1, bottom_glow, 0)], 0.5, 1.0, 0.7)
        svg.add('<rect width="%d" height="%d" fill="%s"/>' % (SCENE_W, SCENE_H, gg))
    stars(svg, random.Random(seed), star_count, 0, 0, SCENE_W, SCENE_H * 0.75)
    return svg


def transfer_art():
    # into space: deep blue to black, the blue limb of the Earth below
    svg = backdrop("TransferSpaceBgArt", [(0, "#070a1c"), (0.55, "#141b45"), (1, "#2a4aa0")], 11, 90)
    g = svg.radial([(0, "#8fd3ff"), (0.82, "#3f7fd8"), (0.93, "#9fe6ff"), (1, "#9fe6ff", 0)], 0.5, 0.5, 0.5)
    svg.add('<ellipse cx="240" cy="1130" rx="620" ry="480" fill="%s"/>' % g)
    svg.add('<ellipse cx="240" cy="1130" rx="606" ry="466" fill="none" stroke="#ffffff" stroke-width="3" '
            'opacity="0.6"/>')
    for cx, cy, rx, ry in ((120, 700, 90, 16), (330, 720, 120, 20), (230, 760, 150, 18)):
        svg.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#ffffff" opacity="0.55"/>' % (cx, cy, rx, ry))
    svg.write(SUBJECT, "TransferSpaceBgArt")

    # back to Earth: re-entry glow from below, deep blue above
    svg = backdrop("TransferEarthBgArt", [(0, "#0d1330"), (0.45, "#27408f"), (1, "#7fb6ee")], 12, 40,
                   bottom_glow=tone("amber"))
    for k, (cx, cy, rx) in enumerate(((90, 640, 120), (360, 600, 150), (220, 720, 200))):
        svg.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#ffffff" opacity="%s"/>'
                % (cx, cy, rx, rx // 4, fmt(0.5 + 0.15 * k)))
    svg.write(SUBJECT, "TransferEarthBgArt")

    # to Mars: black above, the butterscotch haze and the rust planet below
    svg = backdrop("TransferMarsBgArt", [(0, "#0b0a1a"), (0.5, "#3a1f2c"), (1, "#d9824a")], 13, 70)
    g = svg.radial([(0, "#f2a877"), (0.7, "#c9582f"), (0.9, "#8f3522"), (1, "#ffcf8a", 0)], 0.42, 0.3, 0.55)
    svg.add('<circle cx="240" cy="1020" r="470" fill="%s"/>' % g)
    rnd = random.Random(5)
    for _ in range(14):
        x, y = rnd.uniform(40, 440), rnd.uniform(600, 790)
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#7a2c1c" opacity="0.35"/>'
                % (fmt(x), fmt(y), fmt(rnd.uniform(8, 26)), fmt(rnd.uniform(3, 8))))
    svg.write(SUBJECT, "TransferMarsBgArt")

    # streaks of speed and a rocket seen small, nose first, its flame a comet's tail
    svg = Art(-4, -60, 8, 120)
    g = svg.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.8), (1, "#ffffff", 0)])
    svg.add('<rect x="-1.5" y="-60" width="3" height="120" rx="1.5" fill="%s"/>' % g)
    svg.write(SUBJECT, "TransferStreakArt")

    svg = Art(-20, -46, 40, 150)
    g = svg.linear([(0, "#ffffff"), (0.25, tone("amber", 1)), (0.6, tone("coral"), 0.7), (1, tone("coral"), 0)])
    svg.add('<path d="M-7,22 C-9,50 -3,80 0,102 C3,80 9,50 7,22 Z" fill="%s"/>' % g)
    body = "M0,-44 C9,-34 11,-14 10,14 L12,26 L-12,26 L-10,14 C-11,-14 -9,-34 0,-44 Z"
    lit(svg, body, "cream", -11, 11)
    svg.add('<path d="M-10,-6 L-18,20 L-10,18 Z M10,-6 L18,20 L10,18 Z" fill="%s" stroke="%s" stroke-width="1.4" '
            'stroke-linejoin="round"/>' % (tone("coral"), INK))
    svg.add('<path d="M0,-44 C5,-39 7,-33 8,-27 L-8,-27 C-7,-33 -5,-39 0,-44 Z" fill="%s" stroke="%s" '
            'stroke-width="1.4"/>' % (tone("coral"), INK))
    svg.add('<circle cy="-12" r="4.2" fill="%s" stroke="%s" stroke-width="1.2"/>' % (tone("teal"), INK))
    svg.write(SUBJECT, "TransferRocketArt")

    # heat shield glow for the fall back to Earth and Mars
    svg = Art(-40, -70, 80, 100)
    g = svg.radial([(0, "#ffffff", 0.9), (0.4, tone("amber", 1), 0.7), (1, tone("coral"), 0)], 0.5, 0.25, 0.6)
    svg.add('<path d="M-30,-40 Q0,-80 30,-40 Q20,10 0,30 Q-20,10 -30,-40 Z" fill="%s"/>' % g)
    svg.write(SUBJECT, "TransferHeatArt")

    for name, title, sub, accent in (("TransferSpaceTitleArt", "SPACE", "LEAVING THE SKY", tone("teal", 1)),
                                     ("TransferEarthTitleArt", "THE SKY", "BACK INTO THE AIR", tone("amber", 1)),
                                     ("TransferMarsTitleArt", "MARS", "DESCENT BEGINS", "#ffcf8a")):
        svg = Art(-200, -50, 400, 90)
        label(svg, 0, 6, title, 52, tone("cream"), width=2.6, spacing=4)
        label(svg, 0, 32, sub, 16, accent, width=1.4, spacing=3)
        svg.write(SUBJECT, name)

    # the black hole's grip: a violet swirl that spins shut over the screen and opens again
    svg = Art(-300, -300, 600, 600)
    g = svg.radial([(0, "#000000"), (0.12, "#0b0618"), (0.3, "#3a1b6e", 0.9), (0.55, "#8a4bd8", 0.55),
                    (0.8, "#2ec4c6", 0.18), (1, "#2ec4c6", 0)])
    svg.add('<circle r="300" fill="%s"/>' % g)
    for k in range(6):
        a = k * math.pi / 3
        p = []
        for s in range(0, 41):
            t = s / 40
            r = 30 + 260 * t
            th = a + 3.2 * t
            p.append((r * math.cos(th), r * math.sin(th)))
        svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                'opacity="0.55"/>' % (" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in p),
                                      "#c9a6ff" if k % 2 else tone("teal", 1), fmt(8 - k % 2 * 3)))
    svg.write(SUBJECT, "TeleportSwirlArt")
    svg = Art(-60, -60, 120, 120)
    g = svg.radial([(0, "#ffffff"), (0.3, "#e6d6ff", 0.9), (1, "#8a4bd8", 0)])
    svg.add('<circle r="60" fill="%s"/>' % g)
    svg.write(SUBJECT, "TeleportFlashArt")
    svg = Art(0, 0, SCENE_W, SCENE_H)
    svg.add('<rect width="%d" height="%d" fill="#0b0618"/>' % (SCENE_W, SCENE_H))
    svg.write(SUBJECT, "TransferDarkArt")


def transfer_clip(name, frames, done, bg, title, direction, heat):
    """A cut that covers the screen within a few frames, shows the passage, and uncovers it again
    by the completion frame, when the handler takes it away."""
    c = clips
    reveal = done - 10
    c.add('  <clip name="%s" frames="%d">' % (name, frames))
    c.add('    <frame n="%d" do="complete"/>' % done)
    c.add('    <child symbol="%s" alpha="0" ease="out">' % bg)
    c.add('      <key frame="7" alpha="1"/>')
    c.add('      <key frame="%d" alpha="1" ease="in"/>' % reveal)
    c.add('      <key frame="%d" alpha="0"/>' % done)
    c.add('    </child>')
    rnd = random.Random(len(name))
    span = reveal - 4
    for k in range(9):
        x = 30 + k * 52 + rnd.uniform(-14, 14)
        f0 = 4 + (k * 5) % 12
        y0, y1 = (-80, 900) if direction > 0 else (900, -80)
        c.add('    <child symbol="TransferStreakArt" x="%s" y="%d" from="%d" to="%d" alpha="0.7" scaleY="%s">'
              % (fmt(x), y0, f0, min(f0 + span // 2, reveal), fmt(rnd.uniform(0.6, 1.4))))
        c.add('      <key frame="%d" y="%d" alpha="0.2"/>' % (min(f0 + span // 2, reveal), y1))
        c.add('    </child>')
    # the rocket rises through the frame
    if direction > 0:
        c.add('    <child symbol="TransferRocketArt" x="240" y="880" from="4" to="%d" ease="out">' % reveal)
        c.add('      <key frame="%d" y="430" ease="inOut"/>' % (reveal // 2 + 4))
        c.add('      <key frame="%d" y="-140" scale="0.7"/>' % reveal)
        c.add('    </child>')
    else:
        # falling in tail first on a braking flame, the air glowing under it
        c.add('    <child symbol="TransferRocketArt" x="240" y="-160" scale="0.7" from="4" to="%d" ease="out">' % reveal)
        c.add('      <key frame="%d" y="380" scale="1" ease="inOut"/>' % (reveal // 2 + 4))
        c.add('      <key frame="%d" y="900" scale="1.2"/>' % reveal)
        c.add('    </child>')
    if heat:
        c.add('    <child symbol="TransferHeatArt" x="240" y="-90" scaleX="0.7" scaleY="-0.7" blend="add" from="4" '
              'to="%d" ease="out">' % reveal)
        c.add('      <key frame="%d" y="480" scaleX="1.3" scaleY="-1.3" ease="inOut"/>' % (reveal // 2 + 4))
        c.add('      <key frame="%d" y="1000" scaleX="1.5" scaleY="-1.5" alpha="0"/>' % reveal)
        c.add('    </child>')
    c.add('    <child symbol="%s" x="240" y="300" from="8" to="%d" alpha="0" scale="0.7" ease="out">' % (title, done))
    c.add('      <key frame="16" alpha="1" scale="1"/>')
    c.add('      <key frame="%d" alpha="1" scale="1.04" ease="in"/>' % (reveal - 4))
    c.add('      <key frame="%d" alpha="0" scale="1.3"/>' % reveal)
    c.add('    </child>')
    c.add('  </clip>')


def transfers():
    c = clips
    c.comment("Stage transfers: each covers the window, shows the passage and uncovers it by its "
              "completion frame, where the flight takes it away. Left alone they loop.")
    transfer_clip("OutOfEarthMov", 80, 79, "TransferSpaceBgArt", "TransferSpaceTitleArt", 1, False)
    transfer_clip("IntoEarthMov", 80, 79, "TransferEarthBgArt", "TransferEarthTitleArt", -1, True)
    transfer_clip("IntoMarsMov", 50, 49, "TransferMarsBgArt", "TransferMarsTitleArt", -1, True)
    c.comment("The black hole's teleport: the flight keeps running under it, so it veils rather than "
              "covers; completion at 55.")
    c.add('  <clip name="TeleportMov" frames="56">')
    c.add('    <frame n="55" do="complete"/>')
    c.add('    <child symbol="TransferDarkArt" alpha="0" ease="in">')
    c.add('      <key frame="22" alpha="0.85" ease="out"/>')
    c.add('      <key frame="30" alpha="0.85" ease="in"/>')
    c.add('      <key frame="55" alpha="0"/>')
    c.add('    </child>')
    c.add('    <child symbol="TeleportSwirlArt" x="240" y="330" scale="2.2" alpha="0">')
    c.add('      <key frame="2" rotation="10" alpha="0.1" turns="2" ease="in"/>')
    c.add('      <key frame="24" scale="0.9" alpha="1" turns="1"/>')
    c.add('      <key frame="30" scale="0.05" ease="out"/>')
    c.add('      <key frame="31" turns="-2"/>')
    c.add('      <key frame="55" scale="2.4" alpha="0"/>')
    c.add('    </child>')
    c.add('    <child symbol="TeleportFlashArt" x="240" y="330" from="27" to="44" scale="0.3" blend="add" ease="out">')
    c.add('      <key frame="31" scale="4" alpha="1"/>')
    c.add('      <key frame="44" scale="6" alpha="0"/>')
    c.add('    </child>')
    c.add('  </clip>')


# ---------------------------------------------------------------------------------------------
# Overlays around the rocket and across the world

GRAV_R = 96  # px from the rocket's joint: clear of a 150 px rocket


def overlays():
    svg = Art(-GRAV_R - 8, -GRAV_R - 8, 2 * GRAV_R + 16, 2 * GRAV_R + 16)
    g = svg.radial([(0, "#8a4bd8", 0), (0.82, "#8a4bd8", 0), (0.93, "#c9a6ff", 0.35), (1, "#c9a6ff", 0)])
    svg.add('<circle r="%d" fill="%s"/>' % (GRAV_R + 8, g))
    svg.add('<circle r="%d" fill="none" stroke="#e6d6ff" stroke-width="1.6" stroke-dasharray="6 8" '
            'opacity="0.8"/>' % GRAV_R)
    for k in range(4):
        a = k * math.pi / 2
        x, y = GRAV_R * math.cos(a), GRAV_R * math.sin(a)
        svg.add('<circle cx="%s" cy="%s" r="2.4" fill="#ffffff"/>' % (fmt(x), fmt(y)))
    svg.write(SUBJECT, "GravCircleImg")

    for name, col in (("GravArrowInArt", "#b48cf0"), ("GravArrowOutArt", tone("amber"))):
        svg = Art(-16, -12, 32, 24)
        d = poly_d([(-13, -5), (2, -5), (2, -10), (14, 0), (2, 10), (2, 5), (-13, 5)])
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (d, col, INK))
        svg.add('<path d="M-11,-2.5 H1" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity="0.6"/>')
        svg.write(SUBJECT, name)

    # wind: one to five chevrons, paler streaks behind them
    svg = Art(-9, -11, 18, 22)
    d = poly_d([(-7, -9), (-1, -9), (7, 0), (-1, 9), (-7, 9), (1, 0)])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
            % (d, tone("cream"), INK))
    svg.write(SUBJECT, "WindChevronArt")
    svg = Art(-30, -2, 60, 4)
    g = svg.linear([(0, "#ffffff", 0), (0.7, "#ffffff", 0.7), (1, "#ffffff", 0)], 0, 0, 1, 0)
    svg.add('<rect x="-30" y="-1.2" width="60" height="2.4" rx="1.2" fill="%s"/>' % g)
    svg.write(SUBJECT, "WindStreakArt")

    for name, col, tag in (("CheckpointLineArt", tone("amber"), "CHECKPOINT"),
                           ("RecordLineArt", tone("coral", 1), "RECORD")):
        half = 480
        svg = Art(-half, -22, 2 * half, 30)
        svg.add('<line x1="%d" y1="0" x2="%d" y2="0" stroke="%s" stroke-width="4" stroke-dasharray="14 10" '
                'opacity="0.8"/>' % (-half, half, INK))
        svg.add('<line x1="%d" y1="0" x2="%d" y2="0" stroke="%s" stroke-width="2.2" stroke-dasharray="14 10"/>'
                % (-half, half, col))
        for x0 in (-226, 254):
            label(svg, x0, -7, tag, 12, col, width=1.3, anchor="start", spacing=1.5)
        svg.write(SUBJECT, name)

    # the radar: a dark glass disc with range rings; a sweep turns over it
    r = 50
    svg = Art(-r - 8, -r - 8, 2 * r + 16, 2 * r + 16)
    svg.add('<circle r="%d" fill="%s" stroke="%s" stroke-width="1.6"/>' % (r + 6, tone("steel"), INK))
    svg.add('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
            % (fmt(-(r + 3) * 0.9), fmt(-(r + 3) * 0.44), r + 3, r + 3, fmt(-(r + 3) * 0.44), fmt(-(r + 3) * 0.9),
               tone("steel", 1)))
    g = svg.radial([(0, "#15324a"), (0.8, "#0e1d36"), (1, "#0a1328")], 0.45, 0.42, 0.6)
    svg.add('<circle r="%d" fill="%s" stroke="%s" stroke-width="1.2"/>' % (r, g, INK))
    for rr in (r / 3, 2 * r / 3, r - 1):
        svg.add('<circle r="%s" fill="none" stroke="%s" stroke-width="0.9" opacity="0.45"/>' % (fmt(rr), tone("teal")))
    svg.add('<path d="M-%d,0 H%d M0,-%d V%d" stroke="%s" stroke-width="0.8" opacity="0.35"/>' % (r, r, r, r, tone("teal")))
    svg.add('<path d="M-3,4 L0,-5 L3,4 Z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (tone("cream"), INK))
    svg.write(SUBJECT, "RadarDiscArt")
    svg = Art(-r, -r, 2 * r, 2 * r)
    for k in range(8):
        a0 = -0.9 + k * 0.1
        svg.add('<path d="M0,0 L%s,%s A%d,%d 0 0 1 %s,%s Z" fill="%s" opacity="%s"/>'
                % (fmt(r * math.cos(a0)), fmt(r * math.sin(a0)), r, r, fmt(r * math.cos(a0 + 0.11)),
                   fmt(r * math.sin(a0 + 0.11)), tone("teal", 1), fmt(0.04 + 0.05 * k)))
    svg.add('<line x1="0" y1="0" x2="%s" y2="%s" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>'
            % (fmt(r * math.cos(-0.1)), fmt(r * math.sin(-0.1)), tone("teal", 1)))
    svg.write(SUBJECT, "RadarSweepArt")
    svg = Art(-r - 2, -r - 2, 2 * r + 4, 2 * r + 4)
    svg.add('<path d="M%s,%s A%d,%d 0 0 1 %s,%s" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
            'opacity="0.18"/>' % (fmt(-(r - 6) * 0.9), fmt(-(r - 6) * 0.42), r - 6, r - 6, fmt(-(r - 6) * 0.42),
                                  fmt(-(r - 6) * 0.9)))
    svg.write(SUBJECT, "RadarGlassArt")


def overlay_clips():
    c = clips
    c.comment("Gravity arrows: the arrow stands on the ring, pointing along +x; the code turns it and "
              "scales the inner clip. \"in\" pulls towards the well, \"out\" pushes away.")
    c.add('  <clip name="GravArrowHead" frames="40">')
    c.add('    <frame n="1" label="in"/>')
    c.add('    <frame n="20" do="gotoAndPlay in"/>')
    c.add('    <frame n="21" label="out"/>')
    c.add('    <frame n="40" do="gotoAndPlay out"/>')
    c.add('    <child symbol="GravArrowInArt" x="-6" to="20" alpha="0.6" ease="inOut">')
    c.add('      <key frame="10" x="6" alpha="1" ease="inOut"/>')
    c.add('      <key frame="20" x="-6" alpha="0.6"/>')
    c.add('    </child>')
    c.add('    <child symbol="GravArrowOutArt" x="6" rotation="180" from="21" alpha="0.6" ease="inOut">')
    c.add('      <key frame="30" x="-6" alpha="1" ease="inOut"/>')
    c.add('      <key frame="40" x="6" alpha="0.6"/>')
    c.add('    </child>')
    c.add('  </clip>')
    c.add('  <clip name="GravArrowImg">')
    c.add('    <child name="arrow" symbol="GravArrowHead" x="%d" frame="in" play="true"/>' % GRAV_R)
    c.add('  </clip>')

    c.comment("The wind arrow beside the rocket: frame N shows a gust of strength N tenths; the code "
              "turns it by 180 degrees for a wind to the left.")
    c.add('  <clip name="WindFlow" frames="18">')
    c.add('    <child symbol="WindStreakArt" x="10" y="-12" alpha="0">')
    c.add('      <key frame="6" alpha="0.8"/>')
    c.add('      <key frame="18" x="40" alpha="0"/>')
    c.add('    </child>')
    c.add('    <child symbol="WindStreakArt" x="0" y="12" alpha="0.5">')
    c.add('      <key frame="12" x="30" alpha="0"/>')
    c.add('      <key frame="13" x="-4" alpha="0"/>')
    c.add('      <key frame="18" x="0" alpha="0.5"/>')
    c.add('    </child>')
    c.add('  </clip>')
    c.add('  <clip name="WindChevrons" frames="18">')
    c.add('    <child symbol="WindChevronArt" alpha="0.55" ease="inOut">')
    c.add('      <key frame="9" x="5" alpha="1" ease="inOut"/>')
    c.add('      <key frame="18" x="0" alpha="0.55"/>')
    c.add('    </child>')
    c.add('  </clip>')
    c.add('  <clip name="WindArrowImg" frames="5">')
    c.add('    <frame n="1 2 3 4 5" do="stop"/>')
    c.add('    <child symbol="WindFlow" x="70" from="2"/>')
    for k in range(5):
        c.add('    <child symbol="WindChevrons" x="%d" from="%d"/>' % (52 + 12 * k, k + 1))
    c.add('  </clip>')

    c.comment("Height lines across the world at the next checkpoint and at the best altitude so far.")
    for name, art in (("CheckpointLineImg", "CheckpointLineArt"), ("RecordLineImg", "RecordLineArt")):
        c.add('  <clip name="%s" frames="40">' % name)
        c.add('    <child symbol="%s" alpha="0.75" ease="inOut">' % art)
        c.add('      <key frame="20" alpha="1" ease="inOut"/>')
        c.add('      <key frame="40" alpha="0.75"/>')
        c.add('    </child>')
        c.add('  </clip>')

    c.comment("The radar disc, centred on its origin like the blips' container; radius 50 px.")
    c.add('  <clip name="RadarDiscMov" frames="60">')
    c.add('    <child symbol="RadarDiscArt"/>')
    c.add('    <child symbol="RadarSweepArt" blend="add">')
    c.add('      <key frame="60" rotation="354"/>')
    c.add('    </child>')
    c.add('    <child symbol="RadarGlassArt"/>')
    c.add('  </clip>')


def main():
    countdown_art()
    countdown_clip()
    messages()
    transfer_art()
    transfers()
    overlays()
    overlay_clips()
    clips.write()


if __name__ == "__main__":
    main()
