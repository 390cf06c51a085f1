#!/usr/bin/env python3
"""Draws the challenge widgets and the last odd pieces of the flight and the promotion page, and
writes their clips: the task list and its lines, the help button beside it, the gather bar, the
challenge timer, the speed race's ceiling warning, start banner and border line, the challenge
tiles and their icons, the end-of-flight rest count, the checkpoint arrow, the rocket's shadow
and the frame around the promotion page.

Pictures made on their own come out with their corner at the origin, so every widget the code
places by its centre is a clip holding its picture.

Writes assets/art/widgets/*.svg and assets/clips/widgets.xml."""

import math

from artkit import INK, fmt, poly_d, tone
from flight import label, star_pts
from worldkit import Art, ClipFile, ellipse_d, glow, ink, lit, rrect_d

SUBJECT = "widgets"
clips = ClipFile("widgets", "Challenge widgets, the rest count, arrows, shadow and the page frame.")

TASK_W = 158   # px, the task list's width; its help button sits at x 165
TASK_ROW_H = 22  # px, one task line; lines are 25 px apart
TASK_X = 4     # px, the list's inset from the screen's left edge, so its rim shows


def panel(svg, x, y, w, h, r, rim, alpha=0.88):
    """A navy glass panel with a coloured rim, the house highlight along its top."""
    d = rrect_d(x, y, w, h, r)
    g = svg.linear([(0, tone("navy", 1), alpha), (1, tone("navy", 2), alpha)])
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="2"/>'
            % (rrect_d(x + 2, y + 2, w - 4, h - 4, max(r - 2, 0)), rim))
    svg.add('<path d="M%s,%s H%s" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity="0.3"/>'
            % (fmt(x + r + 2), fmt(y + 5), fmt(x + w * 0.6)))
    ink(svg, d)


def tick_path(cx, cy, s):
    return "M%s,%s L%s,%s L%s,%s" % (fmt(cx - 5 * s), fmt(cy), fmt(cx - 1.5 * s), fmt(cy + 4 * s),
                                     fmt(cx + 6 * s), fmt(cy - 5 * s))


# ---------------------------------------------------------------------------------------------
# Task list


def task_art():
    svg = Art(-1, -1, TASK_W + 2, TASK_ROW_H + 2)
    panel(svg, 0, 0, TASK_W, TASK_ROW_H, 7, tone("steel"), 0.78)
    # the empty box the tick lands in
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>'
            % (rrect_d(TASK_W - 21, 4, 14, 14, 3), tone("navy", 2), tone("mist", 2)))
    svg.write(SUBJECT, "TaskRowArt")

    svg = Art(-10, -10, 20, 20)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
            % (tick_path(0, 0, 1), INK))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>'
            % (tick_path(0, 0, 1), tone("lime", 1)))
    svg.write(SUBJECT, "TaskTickArt")

    w, h = TASK_W, 26
    svg = Art(-1, -1, w + 2, h + 2)
    d = "M0,8 A8,8 0 0 1 8,0 H%s A8,8 0 0 1 %s,8 V%s H0 Z" % (fmt(w - 8), fmt(w), fmt(h))
    lit(svg, d, "coral", 0, w)
    svg.write(SUBJECT, "TaskHeadArt")

    svg = Art(-30, -13, 60, 26)
    d = rrect_d(-28, -11, 56, 22, 11)
    svg.add('<path d="%s" fill="%s" transform="rotate(-8)"/>' % (d, tone("lime")))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.6" transform="rotate(-8)"/>' % (d, INK))
    svg.add('<g transform="rotate(-8)">')
    label(svg, 0, 5, "DONE", 14, tone("cream"), width=1.2, spacing=1)
    svg.add('</g>')
    svg.write(SUBJECT, "TaskDoneArt")

    svg = Art(-1, -1, w + 2, 30)
    panel(svg, 0, 0, w, 28, 8, tone("coral"))
    label(svg, w / 2, 19, "FAILED", 15, tone("coral", 1), width=1.2, spacing=2)
    svg.write(SUBJECT, "TaskFailedArt")


def task_clips():
    c = clips
    c.comment("A task's mark: \"off\" is the empty box, \"on\" drops the tick in with a bounce.")
    c.add('  <clip name="TaskCheckMov" frames="9">')
    c.add('    <frame n="1" label="off" do="stop"/>')
    c.add('    <frame n="2" label="on"/>')
    c.add('    <frame n="9" do="stop"/>')
    c.add('    <child symbol="TaskTickArt" from="2" scale="2" alpha="0" ease="out">')
    c.add('      <key frame="6" scale="0.9" alpha="1" ease="inOut"/>')
    c.add('      <key frame="9" scale="1"/>')
    c.add('    </child>')
    c.add('  </clip>')
    c.add('  <clip name="TaskImg">')
    c.add('    <child symbol="TaskRowArt" x="%d"/>' % TASK_X)
    c.add('    <text name="txt" x="%d" y="3" width="%d" height="17" size="12" color="#fff4e0"/>'
          % (TASK_X + 8, TASK_W - 34))
    c.add('    <child name="complete" symbol="TaskCheckMov" x="%d" y="11"/>' % (TASK_X + TASK_W - 14))
    c.add('  </clip>')

    c.comment("The whole list done: a stamp slaps onto the title.")
    c.add('  <clip name="TaskListDoneMov" frames="12">')
    c.add('    <frame n="1" label="off" do="stop"/>')
    c.add('    <frame n="2" label="on"/>')
    c.add('    <frame n="12" do="stop"/>')
    c.add('    <child symbol="TaskDoneArt" from="2" scale="2.4" alpha="0" ease="in">')
    c.add('      <key frame="7" scale="0.92" alpha="1" ease="out"/>')
    c.add('      <key frame="12" scale="1"/>')
    c.add('    </child>')
    c.add('  </clip>')

    c.comment("The task list: the title tab above the lines (which the code lays 25 px apart from "
              "y 10); frame \"failed\" drops a failed panel in its place.")
    c.add('  <clip name="TaskListImg" frames="14">')
    c.add('    <frame n="1" do="stop"/>')
    c.add('    <frame n="2" label="failed"/>')
    c.add('    <frame n="14" do="stop"/>')
    c.add('    <child symbol="TaskHeadArt" x="%d" y="-18"/>' % TASK_X)
    c.add('    <text name="nameTxt" x="%d" y="-15" width="%d" height="18" size="13" color="#fff4e0"/>'
          % (TASK_X + 8, TASK_W - 16))
    c.add('    <child symbol="TaskFailedArt" x="%d" y="2" from="2" alpha="0" scaleY="0.2" ease="out">' % TASK_X)
    c.add('      <key frame="8" alpha="1" scaleY="1.1" ease="inOut"/>')
    c.add('      <key frame="12" scaleY="1"/>')
    c.add('    </child>')
    c.add('    <child name="complete" symbol="TaskListDoneMov" x="%d" y="-5"/>' % (TASK_X + TASK_W - 34))
    c.add('  </clip>')


# ---------------------------------------------------------------------------------------------
# Small buttons


def round_button(symbol, r, pressed, glyph):
    """A coral disc button; pressed, it sinks and darkens."""
    svg = Art(-r - 3, -r - 3, 2 * r + 6, 2 * r + 7)
    dy = 1.5 if pressed else 0
    if not pressed:
        svg.add('<circle cy="2" r="%s" fill="%s" opacity="0.45"/>' % (fmt(r), INK))
    d = ellipse_d(0, dy, r, r)
    lit(svg, d, "coral" if not pressed else "copper", -r, r)
    glyph(svg, dy)
    svg.write(SUBJECT, symbol)


def question(svg, dy):
    label(svg, 0, 6 + dy, "?", 17, tone("cream"), width=1.4)


def cross(svg, dy):
    for w, col in ((6, INK), (3.4, tone("cream"))):
        svg.add('<path d="M-6,%s L6,%s M6,%s L-6,%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                % (fmt(-6 + dy), fmt(6 + dy), fmt(-6 + dy), fmt(6 + dy), col, fmt(w)))


def hit_art(symbol, size):
    svg = Art(-size / 2, -size / 2, size, size)
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="#ffffff" opacity="0.01"/>'
            % (fmt(-size / 2), fmt(-size / 2), fmt(size), fmt(size)))
    svg.write(SUBJECT, symbol)


def buttons():
    # the code puts the button 3 px above the list's origin; its disc sits level with the title tab
    round_button("ChalHelpUpArt", 13, False, question)
    round_button("ChalHelpDownArt", 13, True, question)
    round_button("QuitNoUpArt", 17, False, cross)
    round_button("QuitNoDownArt", 17, True, cross)
    hit_art("WidgetHit44", 44)
    c = clips
    c.comment("The task list's help button and the page frame's close button, both hit 44 px square.")
    c.add('  <clip name="ChalHelpBtnUp"><child symbol="ChalHelpUpArt" x="15" y="-2"/></clip>')
    c.add('  <clip name="ChalHelpBtnDown"><child symbol="ChalHelpDownArt" x="15" y="-2"/></clip>')
    c.add('  <clip name="ChalHelpBtnHit"><child symbol="WidgetHit44" x="15" y="-2"/></clip>')
    c.add('  <button name="ChalHelpBtn" up="ChalHelpBtnUp" down="ChalHelpBtnDown" hit="ChalHelpBtnHit"/>')
    c.add('  <clip name="QuitNoUp"><child symbol="QuitNoUpArt"/></clip>')
    c.add('  <clip name="QuitNoDown"><child symbol="QuitNoDownArt"/></clip>')
    c.add('  <clip name="QuitNoHit"><child symbol="WidgetHit44"/></clip>')
    c.add('  <button name="QuitNoBtn" up="QuitNoUp" down="QuitNoDown" hit="QuitNoHit"/>')


# ---------------------------------------------------------------------------------------------
# Gather bar and timer

GATHER_W, GATHER_H = 120, 16  # px, the bar's trough
GATHER_DX = -66  # px: placed at x 300, the bar ends clear of the help and pause buttons
GATHER_FRAMES = 50


def gather_art():
    w, h = GATHER_W, GATHER_H
    svg = Art(-28, -2, w + 32, h + 6)
    d = rrect_d(0, 0, w, h, h / 2)
    svg.add('<path d="%s" fill="%s" opacity="0.85"/>' % (d, tone("navy", 2)))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.6"/>' % (d, INK))
    # a satellite dish on the left says "data"
    svg.add('<circle cx="-13" cy="%s" r="11" fill="%s" stroke="%s" stroke-width="1.6"/>'
            % (fmt(h / 2), tone("teal"), INK))
    svg.add('<path d="M-19,%s A7,7 0 0 0 -9,%s Z" fill="%s"/>' % (fmt(h / 2 - 4), fmt(h / 2 + 5), tone("cream")))
    svg.add('<path d="M-14,%s L-8,%s" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>'
            % (fmt(h / 2), fmt(h / 2 - 6), INK))
    svg.add('<circle cx="-7" cy="%s" r="1.8" fill="%s"/>' % (fmt(h / 2 - 7), tone("amber", 1)))
    svg.write(SUBJECT, "GatherTroughArt")

    # the fill is drawn full width and scaled from its left end
    svg = Art(0, 0, w, h)
    g = svg.linear([(0, tone("teal", 1)), (0.5, tone("teal")), (1, tone("teal", 2))])
    svg.add('<path d="%s" fill="%s"/>' % (rrect_d(2, 2, w - 4, h - 4, (h - 4) / 2), g))
    svg.add('<path d="M6,5 H%s" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.5"/>'
            % fmt(w - 8))
    svg.write(SUBJECT, "GatherFillArt")

    svg = Art(0, 0, w, h)
    for k in range(1, 10):
        x = w * k / 10
        svg.add('<path d="M%s,3 V%s" stroke="%s" stroke-width="1" opacity="0.45"/>' % (fmt(x), fmt(h - 3), INK))
    svg.write(SUBJECT, "GatherTicksArt")


TIMER_DX = 0   # px: the face is centred on the timer's x 280, midway between the task list's help
               # button and the round buttons
TIMER_DY = 88  # px: its y -58 lies behind the bar across the top; the face hangs in the sky below it
TIMER_PLUS_DY = 30  # px: "+TIME" drops out under the face, clear of the score in the bar above


def timer_art():
    w, h = 104, 36
    svg = Art(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24)
    panel(svg, -w / 2, -h / 2, w, h, h / 2, tone("amber"))
    # a stopwatch on the left
    cx = -w / 2 + 18
    svg.add('<rect x="%s" y="-15" width="6" height="4" rx="1" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (fmt(cx - 3), tone("amber"), INK))
    svg.add('<circle cx="%s" cy="1" r="11" fill="%s" stroke="%s" stroke-width="1.6"/>' % (fmt(cx), tone("cream"), INK))
    svg.add('<path d="M%s,1 V-6 M%s,1 L%s,5" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
            % (fmt(cx), fmt(cx), fmt(cx + 4), tone("coral", 2)))
    svg.write(SUBJECT, "TimerArt")

    svg = Art(-70, -30, 140, 60)
    glow(svg, 0, 0, 62, tone("lime"), 0.6)
    svg.write(SUBJECT, "TimerGlowArt")

    svg = Art(-22, -14, 44, 28)
    label(svg, 0, 8, "+TIME", 14, tone("lime", 1), width=1.4)
    svg.write(SUBJECT, "TimerPlusArt")


def gauge_clips():
    c = clips
    c.comment("The gather bar: frame N of %d shows N parts gathered; the code goes to its frame." % GATHER_FRAMES)
    c.add('  <clip name="ChallangeGatherImg" frames="%d">' % GATHER_FRAMES)
    c.add('    <frame n="1" do="stop"/>')
    c.add('    <child symbol="GatherTroughArt" x="%d"/>' % GATHER_DX)
    c.add('    <child symbol="GatherFillArt" x="%d" scaleX="%s">' % (GATHER_DX, fmt(1 / GATHER_FRAMES)))
    c.add('      <key frame="%d" scaleX="1"/>' % GATHER_FRAMES)
    c.add('    </child>')
    c.add('    <child symbol="GatherTicksArt" x="%d"/>' % GATHER_DX)
    c.add('  </clip>')

    c.comment('The challenge timer; played from frame 2 when time is added, it flashes and settles, and "+TIME" '
              "drops out under it. The flight puts its origin 58 px above the window's top edge, behind the bar "
              "across the top, so the face hangs 88 px below it: in the sky under the bar, midway between the "
              "task list's help button and the round buttons.")
    c.add('  <clip name="ChalTimerTxt">')
    c.add('    <text name="timeTxt" x="-22" y="-12" width="64" height="24" size="20" color="#fff4e0" align="center"/>')
    c.add('  </clip>')
    c.add('  <clip name="ChallangeTimerImg" frames="24">')
    c.add('    <frame n="1" do="stop"/>')
    c.add('    <frame n="24" do="gotoAndStop 1"/>')
    c.add('    <child symbol="TimerGlowArt" x="%d" y="%d" from="2" to="23" alpha="0" blend="add" ease="out">' % (TIMER_DX, TIMER_DY))
    c.add('      <key frame="5" alpha="1" ease="in"/>')
    c.add('      <key frame="23" alpha="0"/>')
    c.add('    </child>')
    c.add('    <child symbol="TimerArt" x="%d" y="%d">' % (TIMER_DX, TIMER_DY))
    c.add('      <key frame="2" scale="1" ease="out"/>')
    c.add('      <key frame="6" scale="1.15" ease="inOut"/>')
    c.add('      <key frame="14" scale="1"/>')
    c.add('    </child>')
    c.add('    <child name="txt" symbol="ChalTimerTxt" x="%d" y="%d"/>' % (TIMER_DX, TIMER_DY))
    c.add('    <child symbol="TimerPlusArt" x="%d" y="%d" from="2" to="23" alpha="0" ease="out">'
          % (TIMER_DX, TIMER_DY + TIMER_PLUS_DY))
    c.add('      <key frame="6" y="%d" alpha="1"/>' % (TIMER_DY + TIMER_PLUS_DY + 6))
    c.add('      <key frame="16" alpha="1" ease="in"/>')
    c.add('      <key frame="23" y="%d" alpha="0"/>' % (TIMER_DY + TIMER_PLUS_DY + 16))
    c.add('    </child>')
    c.add('  </clip>')


# ---------------------------------------------------------------------------------------------
# Speed race: the ceiling warning, the start banner and the border line

WARN_DX = -30  # px: placed at x 270, shown centred
WARN_FRAMES = 90  # ticks above the ceiling before the race is lost: three seconds
RACE_START_DROP = 48  # px: the banner hangs this far below its body, clear of the race clock


def race_art():
    w, h = 270, 62
    svg = Art(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8)
    d = rrect_d(-w / 2, -h / 2, w, h, 14)
    svg.add('<path d="%s" fill="%s"/>' % (d, tone("navy")))
    # hazard stripes along the top and bottom edges
    cid = svg.clip(d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    for y0 in (-h / 2, h / 2 - 8):
        svg.add('<rect x="%s" y="%s" width="%s" height="8" fill="%s"/>' % (fmt(-w / 2), fmt(y0), fmt(w), tone("amber")))
        for k in range(-12, 14):
            x = k * 12
            svg.add('<path d="%s" fill="%s"/>' % (poly_d([(x, y0), (x + 6, y0), (x - 2, y0 + 8), (x - 8, y0 + 8)]), INK))
    svg.add('</g>')
    ink(svg, d)
    label(svg, 0, 2, "TOO HIGH!", 22, tone("coral", 1), width=1.6, spacing=1)
    label(svg, 0, 19, "DROP BELOW THE RED LINE", 11, tone("cream"), stroke=None, spacing=0.8)
    svg.write(SUBJECT, "TooHighArt")

    svg = Art(0, 0, 220, 5)
    svg.add('<rect width="220" height="5" rx="2.5" fill="%s"/>' % tone("coral"))
    svg.write(SUBJECT, "TooHighFuseArt")

    # the start banner: two pylons with a chequered flag strung between them
    bw, bh = 170, 120
    svg = Art(-bw / 2 - 2, -bh / 2 - 2, bw + 4, bh + 12)
    for sx in (-1, 1):
        x = sx * (bw / 2 - 8)
        d = rrect_d(x - 6, -bh / 2 + 10, 12, bh - 10, 3)
        # the gate hovers: each pylon stands on a little thruster
        glow(svg, x, bh / 2 + 1, 9, tone("amber", 1), 0.8)
        lit(svg, d, "steel", x - 6, x + 6)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4"/>'
                % (poly_d([(x - 7, bh / 2 - 12), (x + 7, bh / 2 - 12), (x + 5, bh / 2 - 5), (x - 5, bh / 2 - 5)]),
                   tone("coral"), INK))
        svg.add('<circle cx="%s" cy="%s" r="6" fill="%s" stroke="%s" stroke-width="1.6"/>'
                % (fmt(x), fmt(-bh / 2 + 8), tone("lime", 1), INK))
    fx0, fy0, fw, fh = -bw / 2 + 14, -bh / 2 + 16, bw - 28, 40
    flag = rrect_d(fx0, fy0, fw, fh, 4)
    svg.add('<path d="%s" fill="%s"/>' % (flag, tone("cream")))
    cid = svg.clip(flag)
    svg.add('<g clip-path="url(#%s)">' % cid)
    cell = 10
    for j in range(4):
        for i in range(int(fw / cell) + 1):
            if (i + j) % 2 == 0:
                svg.add('<rect x="%s" y="%s" width="%d" height="%d" fill="%s"/>'
                        % (fmt(fx0 + i * cell), fmt(fy0 + j * cell), cell, cell, INK))
    svg.add('</g>')
    ink(svg, flag)
    plate = rrect_d(-44, fy0 + fh - 6, 88, 26, 8)
    lit(svg, plate, "coral", -44, 44)
    label(svg, 0, fy0 + fh + 13, "START", 16, tone("cream"), width=1.2, spacing=2)
    svg.write(SUBJECT, "RaceStartArt")

    # the ceiling, long enough to span the view wherever the rocket is
    lw = 960
    svg = Art(-lw / 2, -10, lw, 20)
    g = svg.linear([(0, tone("coral"), 0), (0.5, tone("coral"), 0.35), (1, tone("coral"), 0)])
    svg.add('<rect x="%s" y="-10" width="%d" height="20" fill="%s"/>' % (fmt(-lw / 2), lw, g))
    svg.add('<path d="M%s,0 H%s" stroke="%s" stroke-width="4" stroke-dasharray="22 12"/>'
            % (fmt(-lw / 2), fmt(lw / 2), tone("coral", 1)))
    svg.add('<path d="M%s,0 H%s" stroke="#ffffff" stroke-width="1.4" stroke-dasharray="22 12" opacity="0.7"/>'
            % (fmt(-lw / 2), fmt(lw / 2)))
    svg.write(SUBJECT, "RaceBorderArt")


def race_clips():
    c = clips
    c.comment("The ceiling warning: the code shows it and steps one frame per tick above the line; "
              "the fuse burns down to the frame on which the race is lost.")
    c.add('  <clip name="TooHighForSpeedRaceMov" frames="%d">' % WARN_FRAMES)
    c.add('    <child symbol="TooHighArt" x="%d" scale="0.4" alpha="0" ease="out">' % WARN_DX)
    c.add('      <key frame="6" scale="1.08" alpha="1" ease="inOut"/>')
    for f in range(10, WARN_FRAMES, 10):
        c.add('      <key frame="%d" scale="%s" ease="inOut"/>' % (f, "1" if f % 20 else "1.06"))
    c.add('    </child>')
    c.add('    <child symbol="TooHighFuseArt" x="%d" y="40">' % (WARN_DX - 110))
    c.add('      <key frame="%d" scaleX="0.02"/>' % WARN_FRAMES)
    c.add('    </child>')
    c.add('  </clip>')

    c.comment("The speed race's start banner, hung a little below the body that holds it, so that at"
              " lift-off it stands clear of the race clock at the top of the screen.")
    c.add('  <clip name="SpeedRaceStartImg"><child symbol="RaceStartArt" y="%d"/></clip>' % RACE_START_DROP)
    c.comment("The speed race's ceiling, a line through the container's origin.")
    c.add('  <clip name="SpeedRaceBorderLineImg" frames="30">')
    c.add('    <child symbol="RaceBorderArt" alpha="0.7" ease="inOut">')
    c.add('      <key frame="15" alpha="1" ease="inOut"/>')
    c.add('      <key frame="30" alpha="0.7"/>')
    c.add('    </child>')
    c.add('  </clip>')


# ---------------------------------------------------------------------------------------------
# Challenge tiles and icons

TILE_W, TILE_H = 104, 118
ICON_R = 30  # px, an icon's disc


def tile_art():
    w, h = TILE_W, TILE_H
    svg = Art(-w / 2 - 2, -h / 2 - 2, w + 4, h + 6)
    svg.add('<path d="%s" fill="%s" opacity="0.5"/>' % (rrect_d(-w / 2, -h / 2 + 3, w, h, 12), INK))
    panel(svg, -w / 2, -h / 2, w, h, 12, tone("steel", 1), 0.95)
    svg.add('<circle cy="-14" r="%s" fill="%s" opacity="0.6"/>' % (fmt(ICON_R + 6), tone("navy", 2)))
    svg.write(SUBJECT, "ChalTileArt")

    svg = Art(-w / 2, -h / 2, w, h)
    svg.add('<path d="%s" fill="%s" opacity="0.82"/>' % (rrect_d(-w / 2, -h / 2, w, h, 12), INK))
    # a padlock
    svg.add('<path d="M-10,-16 V-24 A10,10 0 0 1 10,-24 V-16" fill="none" stroke="%s" stroke-width="5"/>'
            % tone("mist"))
    lit(svg, rrect_d(-16, -18, 32, 26, 5), "mist", -16, 16)
    svg.add('<circle cy="-7" r="3.5" fill="%s"/>' % INK)
    svg.write(SUBJECT, "ChalCoverArt")

    svg = Art(-16, -16, 32, 32)
    svg.add('<circle r="14" fill="%s" stroke="%s" stroke-width="1.6"/>' % (tone("lime"), INK))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
            % (tick_path(0, 1, 1), tone("cream")))
    svg.write(SUBJECT, "ChalDoneArt")

    svg = Art(-16, -16, 32, 32)
    svg.add('<circle r="14" fill="%s" stroke="%s" stroke-width="1.6"/>' % (tone("amber"), INK))
    label(svg, 0, 6, "$", 17, tone("cream"), width=1.2)
    svg.write(SUBJECT, "ChalBoughtArt")


def icon_disc(svg, accent):
    g = svg.radial([(0, tone(accent, 1)), (0.7, tone(accent)), (1, tone(accent, 2))], 0.36, 0.32, 0.8)
    svg.add('<circle r="%d" fill="%s" stroke="%s" stroke-width="1.6"/>' % (ICON_R, g, INK))
    svg.add('<path d="M-20,-16 A26,26 0 0 1 -4,-26" fill="none" stroke="#ffffff" stroke-width="3" '
            'stroke-linecap="round" opacity="0.55"/>')


def mini_rocket(svg, x, y, rot, s=1.0):
    svg.add('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (fmt(x), fmt(y), fmt(rot), fmt(s)))
    svg.add('<path d="M-4,8 L-9,14 L-4,13 Z M4,8 L9,14 L4,13 Z" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (tone("coral"), INK))
    svg.add('<path d="M0,-14 C5,-9 6,-2 5,10 H-5 C-6,-2 -5,-9 0,-14 Z" fill="%s" stroke="%s" stroke-width="1.4"/>'
            % (tone("cream"), INK))
    svg.add('<circle cy="-3" r="2.4" fill="%s" stroke="%s" stroke-width="1"/>' % (tone("teal"), INK))
    svg.add('<path d="M-3,11 L0,18 L3,11 Z" fill="%s"/>' % tone("amber", 1))
    svg.add('</g>')


def draw_crate(svg, x, y, s):
    d = rrect_d(x - s, y - s, 2 * s, 2 * s, 2)
    lit(svg, d, "copper", x - s, x + s)
    svg.add('<path d="M%s,%s L%s,%s M%s,%s L%s,%s" stroke="%s" stroke-width="1.4"/>'
            % (fmt(x - s), fmt(y - s), fmt(x + s), fmt(y + s), fmt(x + s), fmt(y - s), fmt(x - s), fmt(y + s),
               tone("copper", 2)))


def draw_flag(svg, x, y):
    svg.add('<path d="M%s,%s V%s" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
            % (fmt(x), fmt(y + 16), fmt(y - 14), INK))
    fl = "M%s,%s H%s V%s H%s Z" % (fmt(x), fmt(y - 14), fmt(x + 18), fmt(y - 2), fmt(x))
    svg.add('<path d="%s" fill="%s"/>' % (fl, tone("cream")))
    for i in range(3):
        for j in range(2):
            if (i + j) % 2 == 0:
                svg.add('<rect x="%s" y="%s" width="6" height="6" fill="%s"/>'
                        % (fmt(x + 6 * i), fmt(y - 14 + 6 * j), INK))
    ink(svg, fl, 1.2)


def draw_dish(svg, x, y):
    svg.add('<path d="M%s,%s A11,11 0 0 0 %s,%s Z" fill="%s" stroke="%s" stroke-width="1.4"/>'
            % (fmt(x - 12), fmt(y - 6), fmt(x + 4), fmt(y + 10), tone("cream"), INK))
    svg.add('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="1.6"/>' % (fmt(x - 4), fmt(y + 2), fmt(x + 6), fmt(y - 8), INK))
    for r in (5, 9):
        svg.add('<path d="M%s,%s A%d,%d 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>'
                % (fmt(x + 8), fmt(y - 10 - r), r, r, fmt(x + 8 + r), fmt(y - 10), tone("cream")))


def draw_target(svg, x, y):
    for r, col in ((12, tone("coral")), (8, tone("cream")), (4, tone("coral"))):
        svg.add('<circle cx="%s" cy="%s" r="%d" fill="%s" stroke="%s" stroke-width="1.2"/>' % (fmt(x), fmt(y), r, col, INK))


def draw_hole(svg, x, y):
    g = svg.radial([(0, INK), (0.55, "#2a1748"), (0.8, "#6a3fb0"), (1, "#b48cff", 0)])
    svg.add('<circle cx="%s" cy="%s" r="18" fill="%s"/>' % (fmt(x), fmt(y), g))
    svg.add('<ellipse cx="%s" cy="%s" rx="17" ry="5" fill="none" stroke="%s" stroke-width="2" '
            'transform="rotate(-20 %s %s)"/>' % (fmt(x), fmt(y), tone("amber", 1), fmt(x), fmt(y)))


def draw_stars(svg):
    for sx, sy, r in ((-16, -12, 3), (14, -16, 2.2), (18, 12, 2.6), (-18, 14, 1.8)):
        svg.add('<path d="%s" fill="%s"/>' % (poly_d(star_pts(sx, sy, r, r * 0.35, 4)), tone("cream")))


ICONS = [
    # symbol, disc, drawing; "C" types are the same goal flown in space
    ("ChIconRace", "teal", lambda s: (draw_flag(s, 4, -4), mini_rocket(s, -10, 6, 20, 0.8))),
    ("ChIconCosmoRace", "navy", lambda s: (draw_stars(s), draw_flag(s, 4, -4), mini_rocket(s, -10, 6, 20, 0.8))),
    ("ChIconSpeedRace", "amber", lambda s: (
        [s.add('<path d="M%d,%d H%d" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
               % (-22, y, -8, tone("cream"))) for y in (-6, 0, 6)],
        mini_rocket(s, 6, 0, 90, 0.95))),
    ("ChIconCargo", "lime", lambda s: (mini_rocket(s, 0, -6, 0, 0.9), draw_crate(s, 0, 14, 7))),
    ("ChIconWeakCargo", "mist", lambda s: (mini_rocket(s, 0, -6, 0, 0.9), draw_crate(s, 0, 14, 5))),
    ("ChIconReturn", "steel", lambda s: (
        s.add('<path d="M-14,14 C-16,-14 14,-14 12,8" fill="none" stroke="%s" stroke-width="3" '
              'stroke-dasharray="4 3" stroke-linecap="round"/>' % tone("cream")),
        s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>'
              % (poly_d([(7, 6), (17, 6), (12, 14)]), tone("cream"), INK)),
        s.add('<path d="M-22,18 H22" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % tone("lime", 1)),
        mini_rocket(s, -14, 2, 0, 0.6))),
    ("ChIconInfo", "teal", lambda s: draw_dish(s, -2, 6)),
    ("ChIconCosmoInfo", "navy", lambda s: (draw_stars(s), draw_dish(s, -2, 6))),
    ("ChIconMissile", "coral", lambda s: (draw_target(s, 8, -8), mini_rocket(s, -8, 8, 45, 0.75))),
    ("ChIconCosmoMissile", "navy", lambda s: (draw_stars(s), draw_target(s, 8, -8), mini_rocket(s, -8, 8, 45, 0.75))),
    ("ChIconBlackHole", "dark", lambda s: (draw_stars(s), draw_hole(s, 0, 0), mini_rocket(s, 12, -12, 45, 0.5))),
]


def icon_art():
    for symbol, accent, draw in ICONS:
        svg = Art(-ICON_R - 1, -ICON_R - 1, 2 * ICON_R + 2, 2 * ICON_R + 2)
        icon_disc(svg, accent)
        draw(svg)
        svg.write(SUBJECT, symbol)


def tile_clips():
    c = clips
    c.comment("A challenge's tile in a list window: the icon goes into imgHolder; cover locks it.")
    c.add('  <clip name="ChalIconHolder"/>')
    c.add('  <clip name="ChalCoverMov"><child symbol="ChalCoverArt"/></clip>')
    c.add('  <clip name="ChalDoneMov"><child symbol="ChalDoneArt"/></clip>')
    c.add('  <clip name="ChalBoughtMov"><child symbol="ChalBoughtArt"/></clip>')
    c.add('  <clip name="ChallangeBgImg">')
    c.add('    <child symbol="ChalTileArt"/>')
    c.add('    <child name="imgHolder" symbol="ChalIconHolder" y="-14"/>')
    c.add('    <text name="nameTxt" x="%d" y="%d" width="%d" height="32" size="12" color="#fff4e0" '
          'align="center" multiline="true" wrap="true"/>' % (-TILE_W / 2 + 6, 22, TILE_W - 12))
    c.add('    <child name="wasCompleted" symbol="ChalDoneMov" x="%d" y="%d"/>' % (TILE_W / 2 - 14, -TILE_H / 2 + 14))
    c.add('    <child name="wasBought" symbol="ChalBoughtMov" x="%d" y="%d"/>' % (TILE_W / 2 - 14, -TILE_H / 2 + 14))
    c.add('    <child name="cover" symbol="ChalCoverMov"/>')
    c.add('  </clip>')


# ---------------------------------------------------------------------------------------------
# The rest count, the checkpoint arrow, the shadow and the page frame

REST_FRAMES = 45  # ticks at rest, after the grace, before the flight counts as landed
REST_R = 20       # px at the clip's own scale; the code doubles it
REST_SEGS = 15
REST_DX = 10      # px at its own scale: x 220 becomes the scene's centre


def rest_art():
    r = REST_R
    svg = Art(-r - 6, -r - 6, 2 * r + 12, 2 * r + 30)
    svg.add('<circle r="%s" fill="%s" opacity="0.85" stroke="%s" stroke-width="1.2"/>' % (fmt(r), tone("navy"), INK))
    svg.add('<circle r="%s" fill="none" stroke="%s" stroke-width="4"/>' % (fmt(r - 4), tone("steel")))
    # a landed rocket on its pad
    svg.add('<path d="M-9,10 H9" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % tone("mist", 1))
    mini_rocket(svg, 0, -2, 0, 0.62)
    label(svg, 0, r + 17, "LANDING", 9, tone("cream"), width=1, spacing=0.8)
    svg.write(SUBJECT, "RestDialArt")

    # one segment of the ring, at the top; the clip turns copies round
    a = math.pi / REST_SEGS * 0.8
    ro, ri = r - 1.5, r - 6.5
    p = [(ro * math.sin(-a), -ro * math.cos(-a)), (ro * math.sin(a), -ro * math.cos(a)),
         (ri * math.sin(a), -ri * math.cos(a)), (ri * math.sin(-a), -ri * math.cos(-a))]
    svg = Art(-6, -r, 12, 8)
    svg.add('<path d="%s" fill="%s"/>' % (poly_d(p), tone("lime", 1)))
    svg.write(SUBJECT, "RestSegArt")


def arrow_art():
    # an arrow pointing along +x, its tail 62 px out from the rocket's joint
    svg = Art(58, -14, 34, 28)
    d = poly_d([(62, -5), (76, -5), (76, -11), (90, 0), (76, 11), (76, 5), (62, 5)])
    glow(svg, 76, 0, 14, tone("amber"), 0.5)
    lit(svg, d, "amber", 62, 90)
    svg.write(SUBJECT, "ChpArrowArt")

    svg = Art(-60, -16, 120, 32)
    g = svg.radial([(0, INK, 0.55), (0.7, INK, 0.3), (1, INK, 0)])
    svg.add('<ellipse rx="58" ry="14" fill="%s"/>' % g)
    svg.add('<ellipse rx="26" ry="5" fill="%s" opacity="0.35"/>' % INK)
    svg.write(SUBJECT, "ShadowArt")


PAGE = (40, 45, 400, 720)  # the page's viewport on the scene, px
QUIT_NO_X, QUIT_NO_Y = 446, 22  # px: the close button, its 44 px hit clear of the page


def quit_art():
    x, y, w, h = PAGE
    svg = Art(0, 0, 480, 800)
    outer = rrect_d(x - 10, y - 10, w + 20, h + 20, 16)
    inner = rrect_d(x, y, w, h, 4)
    # the scene dims around the page; the page itself shows through
    svg.add('<path d="M0,0 H480 V800 H0 Z %s" fill="%s" fill-rule="evenodd" opacity="0.72"/>' % (inner, INK))
    g = svg.linear([(0, tone("steel", 1)), (0.5, tone("steel")), (1, tone("steel", 2))])
    svg.add('<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (outer, inner, g))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.4"/>' % (outer, INK))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="2"/>' % (inner, INK))
    svg.add('<path d="M%s,%s H%s" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.35"/>'
            % (fmt(x + 10), fmt(y - 5), fmt(x + w * 0.55)))
    svg.write(SUBJECT, "QuitFrameArt")


def misc_clips():
    c = clips
    c.comment("The rest count: shown at twice its size while the rocket sits still; the ring fills "
              "one segment at a time and the last frame lands the flight.")
    c.add('  <clip name="EndCountMov" frames="%d">' % REST_FRAMES)
    c.add('    <child symbol="RestDialArt" x="%d" scale="0.6" alpha="0" ease="out">' % REST_DX)
    c.add('      <key frame="5" scale="1" alpha="1"/>')
    c.add('      <key frame="%d" scale="1" ease="out"/>' % (REST_FRAMES - 3))
    c.add('      <key frame="%d" scale="1.12"/>' % REST_FRAMES)
    c.add('    </child>')
    step = REST_FRAMES / REST_SEGS
    for k in range(REST_SEGS):
        c.add('    <child symbol="RestSegArt" x="%d" rotation="%s" from="%d" scale="1.3" alpha="0" ease="out">'
              % (REST_DX, fmt(360 * k / REST_SEGS), 1 + round(step * k)))
        c.add('      <key frame="%d" scale="1" alpha="1"/>' % min(REST_FRAMES, 3 + round(step * k)))
        c.add('    </child>')
    c.add('  </clip>')

    c.comment("The checkpoint arrow round the rocket, pointing along +x before the code turns it; "
              "the distance rides in its child dist.")
    c.add('  <clip name="ChpArrowDist">')
    c.add('    <text name="txt" x="50" y="12" width="50" height="16" size="12" color="#fff4e0" align="center"/>')
    c.add('  </clip>')
    c.add('  <clip name="ChechpointArrowImg" frames="30">')
    c.add('    <child symbol="ChpArrowArt" ease="inOut">')
    c.add('      <key frame="15" x="6" ease="inOut"/>')
    c.add('      <key frame="30" x="0"/>')
    c.add('    </child>')
    c.add('    <child name="dist" symbol="ChpArrowDist"/>')
    c.add('  </clip>')

    c.comment("The rocket's shadow on the ground, centred under it.")
    c.add('  <clip name="RocketShadowImg"><child symbol="ShadowArt"/></clip>')

    c.comment("The frame round the promotion page, which shows through its window; window_no closes it.")
    c.add('  <clip name="QuitWindow">')
    c.add('    <child symbol="QuitFrameArt"/>')
    c.add('    <child name="window_no" symbol="QuitNoBtn" x="%d" y="%d"/>' % (QUIT_NO_X, QUIT_NO_Y))
    c.add('  </clip>')


def main():
    task_art()
    task_clips()
    buttons()
    gather_art()
    timer_art()
    gauge_clips()
    race_art()
    race_clips()
    tile_art()
    icon_art()
    tile_clips()
    rest_art()
    arrow_art()
    quit_art()
    misc_clips()
    clips.write()


if __name__ == "__main__":
    main()
