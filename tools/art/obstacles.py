#!/usr/bin/env python3
"""Draws the world's obstacles and writes their clips: the aircraft of the lower sky (weather
probe, helicopter, plane, airship, each but the probe also facing left), the storm cloud and its
strike, the saucers, the satellites and stations, and the asteroids.

Every obstacle is registered at its middle, which is where its body sits. Its collision outline
is written as markers from the numbers that draw it: "point0".. for the main outline and
"_1point0".. for a second part (a tail, a gondola, a solar wing).

Writes assets/art/obstacles/*.svg and assets/clips/obstacles.xml."""

from artkit import INK, TONES, box, fmt, line, poly_d, tone
from worldkit import (Art, ClipFile, check_convex, ellipse_d, glow, ink, lit, markers, reduce_hull,
                      ring, rrect_d, vlit)

SUBJECT = "obstacles"
TONES.setdefault("rock", ("#8d8aa3", "#b6b3c9", "#65627c"))
TONES.setdefault("marsrock", ("#b8674a", "#dc916b", "#86432f"))
TONES.setdefault("storm", ("#55618f", "#7d89b5", "#3a4470"))

clips = ClipFile("obstacles", "The world's obstacles.")


def write_clip(name, children, polys, frames=None, frame_lines=(), flip=False):
    """One obstacle clip: picture and tween children (already written lines), then its outline."""
    head = '  <clip name="%s"%s>' % (name, (' frames="%d"' % frames) if frames else "")
    clips.add(head)
    for f in frame_lines:
        clips.add("    " + f)
    for c in children:
        clips.add(c)
    for k, p in enumerate(polys):
        p = reduce_hull(p, 8)
        check_convex(name, p)
        clips.add(markers("point" if k == 0 else "_%dpoint" % k, p, flip))
    clips.add("  </clip>")


def child(symbol, x=0.0, y=0.0, flip=False, extra="", keys=()):
    sx = -x if flip else x
    attrs = 'symbol="%s"' % symbol
    if sx or y:
        attrs += ' x="%s" y="%s"' % (fmt(sx), fmt(y))
    if not keys:
        return '    <child %s%s/>' % (attrs, extra)
    out = ['    <child %s%s>' % (attrs, extra)]
    out += ['      <key %s/>' % k for k in keys]
    out.append('    </child>')
    return "\n".join(out)


def suffix(flip):
    return "R" if flip else ""


# ---------------------------------------------------------------- aircraft (drawn facing right)

def helicopter(flip):
    s = suffix(flip)
    svg = Art(*box(-68, -28, 47, 24), flip=flip)
    # tail boom and fin behind the cabin
    boom = poly_d([(-14, -10), (-58, -6), (-60, -1), (-14, 6)])
    lit(svg, boom, "coral", -60, -14)
    fin = poly_d([(-52, -6), (-62, -21), (-67, -21), (-62, -1)])
    lit(svg, fin, "coral", -67, -52)
    svg.add('<circle cx="-58" cy="-4" r="2.2" fill="%s" stroke="%s" stroke-width="1"/>' % (tone("steel"), INK))
    # skids
    for x0, x1 in ((2, -2), (28, 32)):
        line(svg, x0, 13, x1, 21, INK, 2.6)
        line(svg, x0, 13, x1, 21, tone("steel", 1), 1.2)
    skid = "M-14,21 L38,21 C42,21 44,19 45,16"
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="3.4" stroke-linecap="round"/>' % (skid, INK))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (skid, tone("silver")))
    # mast
    svg.add('<rect x="6" y="-24" width="6" height="8" fill="%s" stroke="%s" stroke-width="1.2"/>' % (tone("steel"), INK))
    cabin = ("M45,2 C45,-10 35,-17 20,-17 L-6,-17 C-13,-17 -18,-11 -18,-3 L-18,8 "
             "C-18,12 -14,14 -10,14 L31,14 C40,14 45,9 45,2 Z")
    lit(svg, cabin, "coral", -18, 45, outline=False)
    cid = svg.clip(cabin)
    svg.add('<g clip-path="url(#%s)"><rect x="-30" y="3" width="80" height="5" fill="%s"/></g>'
            % (cid, tone("cream")))
    glass = "M43,0 C42,-9 34,-14 22,-14 L15,-14 L15,0 Z"
    g = svg.linear([(0, tone("teal", 1)), (0.5, tone("teal")), (1, tone("teal", 2))], 0, 0, 1, 1)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (glass, g, INK))
    svg.add('<path d="M20,-11 C27,-11 33,-9 36,-5" fill="none" stroke="#ffffff" stroke-width="1.6" '
            'stroke-linecap="round" opacity="0.8"/>')
    svg.add('<rect x="-2" y="-13" width="11" height="10" rx="2" fill="%s" stroke="%s" stroke-width="1"/>'
            % (tone("teal"), INK))
    line(svg, 0, -11, 4, -5, "#ffffff", 1.1, 0.7)
    ink(svg, cabin)
    svg.write(SUBJECT, "HelicBodyArt" + s)
    if not flip:
        # main rotor seen from the side: one long blade with its hub
        r = Art(*box(-56, -4, 56, 3, 0.5))
        r.add('<path d="M-56,-1 C-30,-3 30,-3 56,-1 L56,0.6 C30,1.6 -30,1.6 -56,0.6 Z" fill="%s" stroke="%s" '
              'stroke-width="1"/>' % (tone("navy", 1), INK))
        r.add('<rect x="-4" y="-3" width="8" height="5" rx="1.5" fill="%s" stroke="%s" stroke-width="1"/>'
              % (tone("steel", 1), INK))
        r.write(SUBJECT, "HelicRotorArt")
        blur = Art(*box(-56, -4, 56, 4, 0.5))
        blur.add('<ellipse cx="0" cy="0" rx="56" ry="3.5" fill="%s" opacity="0.28"/>' % tone("mist", 1))
        blur.write(SUBJECT, "HelicRotorBlurArt")
        t = Art(*box(-10, -10, 10, 10, 0.5))
        t.add('<path d="M-10,-1 L10,-1 L10,1 L-10,1 Z M-1,-10 L1,-10 L1,10 L-1,10 Z" fill="%s" stroke="%s" '
              'stroke-width="0.6"/>' % (tone("navy", 1), INK))
        t.add('<circle r="8" fill="%s" opacity="0.25"/>' % tone("mist", 1))
        t.write(SUBJECT, "HelicTailRotorArt")
    children = [
        child("HelicRotorBlurArt", 9, -25, flip),
        child("HelicTailRotorArt", -58, -4, flip, ' from="1" to="6"',
              ['frame="%d" rotation="%d"' % (f, (-60 if flip else 60) * (f - 1)) for f in (3, 5, 6)]),
        child("HelicBodyArt" + s, 0, 0),
        child("HelicRotorArt", 9, -25, flip, ' from="1" to="6"',
              ['frame="2" scaleX="0.35"', 'frame="3" scaleX="-0.35"', 'frame="4" scaleX="-1"',
               'frame="5" scaleX="-0.35"', 'frame="6" scaleX="0.35"']),
    ]
    # The outlines leave out the thin skids and the top of the fin: an outline round them would take
    # in the sky between the skids and above the boom.
    cabin_p = [(-18, -8), (-8, -17), (20, -17), (38, -11), (45, 2), (38, 13), (-10, 15), (-18, 10)]
    tail_p = [(-14, -10), (-54.7, -10), (-64.25, -10), (-62, -1), (-14, 6)]
    write_clip("HelicImg" + s, children, [cabin_p, tail_p], frames=6, flip=flip)


def plane(flip):
    s = suffix(flip)
    svg = Art(*box(-60, -28, 57, 12), flip=flip)
    tail = poly_d([(-34, -7), (-50, -27), (-58, -27), (-55, -3)])
    lit(svg, tail, "coral", -58, -34)
    body = "M50,0 C50,-7 44,-10 34,-10 L-30,-8 L-56,-5 L-56,1 L-30,5 L36,8 C45,8 50,5 50,0 Z"
    canopy = "M10,-9 C13,-18 27,-18 32,-9 Z"
    g = svg.linear([(0, tone("teal", 1)), (0.5, tone("teal")), (1, tone("teal", 2))], 0, 0, 1, 1)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4"/>' % (canopy, g, INK))
    svg.add('<path d="M15,-12 C18,-15 23,-15.5 27,-14" fill="none" stroke="#ffffff" stroke-width="1.4" '
            'stroke-linecap="round" opacity="0.85"/>')
    vlit(svg, body, "cream", -10, 8, outline=False)
    cid = svg.clip(body)
    svg.add('<g clip-path="url(#%s)"><rect x="-60" y="-2" width="120" height="3.5" fill="%s"/></g>'
            % (cid, tone("coral")))
    for x in (-18, -10, -2, 6):
        svg.add('<circle cx="%d" cy="-5" r="1.8" fill="%s" stroke="%s" stroke-width="0.7"/>' % (x, tone("teal"), INK))
    # the cowling at the nose and the spinner
    svg.add('<path d="M42,-9 C48,-8 50,-4 50,0 C50,5 47,7 42,8 Z" fill="%s" stroke="%s" stroke-width="1"/>'
            % (tone("steel"), INK))
    ink(svg, body)
    svg.add('<path d="M50,-4 C55,-3 57,-1 57,0 C57,1 55,3 50,4 Z" fill="%s" stroke="%s" stroke-width="1"/>'
            % (tone("coral"), INK))
    # the wing and the tailplane, in front
    wing = "M-10,2 C-6,-1 20,-1 26,2 C20,6 -6,6 -10,2 Z"
    vlit(svg, wing, "coral", -1, 6)
    tp = "M-56,-1 C-52,-3 -40,-3 -36,-1 C-40,1 -52,1 -56,-1 Z"
    vlit(svg, tp, "coral", -3, 1)
    svg.write(SUBJECT, "PlaneBodyArt" + s)
    if not flip:
        p = Art(*box(-2, -19, 2, 19, 0.5))
        p.add('<path d="M0,-19 C2,-10 2,10 0,19 C-2,10 -2,-10 0,-19 Z" fill="%s" stroke="%s" stroke-width="0.8"/>'
              % (tone("navy", 1), INK))
        p.write(SUBJECT, "PlanePropArt")
        b = Art(*box(-3, -19, 3, 19, 0.5))
        b.add('<ellipse rx="2.6" ry="19" fill="%s" opacity="0.3"/>' % tone("mist", 1))
        b.write(SUBJECT, "PlanePropBlurArt")
    children = [
        child("PlaneBodyArt" + s),
        child("PlanePropBlurArt", 57, 0, flip),
        child("PlanePropArt", 57, 0, flip, ' from="1" to="4"',
              ['frame="2" scaleY="0.3"', 'frame="3" scaleY="-1"', 'frame="4" scaleY="-0.3"']),
    ]
    body_p = [(57, 0), (44, -9), (28, -15), (14, -15), (-30, -8), (-56, -5), (-56, 1), (40, 8)]
    tail_p = [(-34, -7), (-50, -27), (-58, -27), (-55, -3)]
    write_clip("PlaneImg" + s, children, [body_p, tail_p], frames=4, flip=flip)


def airship(flip):
    s = suffix(flip)
    svg = Art(*box(-84, -42, 74, 34), flip=flip)
    for sign in (-1, 1):
        fin = poly_d([(-48, -6 + sign * 16), (-74, -6 + sign * 34), (-82, -6 + sign * 34), (-72, -6 + sign * 6)])
        lit(svg, fin, "coral", -82, -48)
    # gondola struts and car
    for x in (-6, 12):
        line(svg, x, 16, x - 2, 22, INK, 1.2)
    car = rrect_d(-16, 21, 36, 11, 4)
    lit(svg, car, "navy", -16, 20)
    for x in (-10, -2, 6, 14):
        svg.add('<rect x="%d" y="24" width="4.5" height="4" rx="1" fill="%s"/>' % (x - 2, tone("amber", 1)))
    env = ellipse_d(0, -6, 72, 26)
    vlit(svg, env, "cream", -32, 20, outline=False)
    lit(svg, env, "cream", -72, 72, outline=False)
    cid = svg.clip(env)
    svg.add('<g clip-path="url(#%s)">' % cid)
    svg.add('<path d="M-80,-10 C-30,-2 30,-2 80,-10 L80,-1 C30,7 -30,7 -80,-1 Z" fill="%s"/>' % tone("amber"))
    svg.add('<path d="M-80,-2 C-30,6 30,6 80,-2 L80,1 C30,9 -30,9 -80,1 Z" fill="%s"/>' % tone("amber", 2))
    for x in (-40, -14, 14, 40):
        svg.add('<path d="M%d,-32 C%d,-15 %d,5 %d,20" fill="none" stroke="%s" stroke-width="0.8" opacity="0.5"/>'
                % (x, x + x // 8, x + x // 8, x, tone("cream", 2)))
    svg.add('</g>')
    ink(svg, env)
    # the side fin, in front
    side = poly_d([(-50, -8), (-78, -8), (-80, -4), (-50, -2)])
    lit(svg, side, "coral", -80, -50)
    svg.write(SUBJECT, "AirshipBodyArt" + s)
    if not flip:
        p = Art(*box(-2, -8, 2, 8, 0.5))
        p.add('<path d="M0,-8 C1.6,-4 1.6,4 0,8 C-1.6,4 -1.6,-4 0,-8 Z" fill="%s" stroke="%s" stroke-width="0.7"/>'
              % (tone("navy", 1), INK))
        p.write(SUBJECT, "AirshipPropArt")
    children = [
        child("AirshipBodyArt" + s),
        child("AirshipPropArt", -19, 26.5, flip, ' from="1" to="8"',
              ['frame="3" scaleY="0.2"', 'frame="5" scaleY="-1"', 'frame="7" scaleY="-0.2"', 'frame="8" scaleY="0.5"']),
    ]
    env_p = [(72, -6), (52, 12), (0, 20), (-52, 12), (-80, -6), (-52, -24), (0, -32), (52, -24)]
    car_p = [(-16, 20), (20, 20), (20, 32), (-16, 32)]
    write_clip("AirshipImg" + s, children, [env_p, car_p], frames=8, flip=flip)


def probe():
    svg = Art(*box(-23, -47, 23, 42))
    line(svg, 0, 2, 0, 27, INK, 1)
    chute = "M-8,13 C-8,6 8,6 8,13 Z"
    lit(svg, chute, "coral", -8, 8)
    line(svg, -8, 13, -1, 27, INK, 0.6)
    line(svg, 8, 13, 1, 27, INK, 0.6)
    ball = "M0,2 C-6,2 -22,-8 -22,-24 C-22,-38 -12,-46 0,-46 C12,-46 22,-38 22,-24 C22,-8 6,2 0,2 Z"
    lit(svg, ball, "white", -22, 22)
    svg.add('<ellipse cx="-9" cy="-33" rx="6" ry="3.5" fill="#ffffff" transform="rotate(-40 -9 -33)"/>')
    svg.add('<path d="M-2,1 L2,1 L1.5,4 L-1.5,4 Z" fill="%s" stroke="%s" stroke-width="0.8"/>' % (tone("mist", 2), INK))
    crate = rrect_d(-10, 27, 20, 14, 2)
    lit(svg, crate, "amber", -10, 10)
    svg.add('<rect x="-6" y="31" width="12" height="5" rx="1" fill="%s" stroke="%s" stroke-width="0.7"/>'
            % (tone("navy"), INK))
    line(svg, -4, 33.5, 4, 33.5, tone("teal", 1), 1)
    line(svg, 7, 27, 12, 20, INK, 1)
    svg.write(SUBJECT, "ZondBodyArt")
    lamp = Art(-5, -5, 10, 10)
    glow(lamp, 0, 0, 5, tone("coral", 1), 0.9)
    lamp.add('<circle r="1.6" fill="#ffffff"/>')
    lamp.write(SUBJECT, "ZondLampArt")
    children = [child("ZondBodyArt"),
                child("ZondLampArt", 12, 20, extra=' alpha="0" blend="add" from="1" to="30"',
                      keys=['frame="24" alpha="0" ease="out"', 'frame="26" alpha="1"', 'frame="30" alpha="0"'])]
    ball_p = [(x, y) for x, y in ring(0, -22, 22, 24, 8)]
    crate_p = [(-10, 27), (10, 27), (10, 41), (-10, 41)]
    write_clip("ZondImg", children, [ball_p, crate_p], frames=30)


# ---------------------------------------------------------------- storm cloud

STORM = ("M-96,34 C-110,34 -112,10 -94,6 C-98,-14 -76,-28 -58,-18 C-52,-42 -18,-50 -2,-32 "
         "C10,-50 46,-48 52,-24 C70,-34 96,-22 92,-2 C110,2 110,34 94,34 Z")


def storm():
    svg = Art(*box(-110, -48, 108, 40))
    g = svg.linear([(0, tone("storm", 1)), (0.45, tone("storm")), (1, tone("storm", 2))], 0, 0, 0, 1)
    svg.add('<path d="%s" fill="%s"/>' % (STORM, g))
    cid = svg.clip(STORM)
    svg.add('<g clip-path="url(#%s)">' % cid)
    # lit lobe tops and a dark rain-heavy belly
    for cx, cy, r in ((-62, -10, 20), (-18, -26, 22), (30, -22, 20), (74, -6, 14)):
        svg.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="0.55"/>'
                % (cx - 4, cy - 4, r, r * 0.55, tone("mist", 1)))
    svg.add('<path d="M-120,22 C-60,12 60,12 120,22 L120,40 L-120,40 Z" fill="%s"/>' % tone("navy"))
    for cx in (-70, -30, 12, 54):
        svg.add('<path d="M%d,12 C%d,2 %d,2 %d,12" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>'
                % (cx - 16, cx - 8, cx + 8, cx + 16, tone("storm", 2)))
    svg.add('</g>')
    ink(svg, STORM)
    svg.write(SUBJECT, "ShtormCloudArt")

    bolt = [(4, -4), (-6, 16), (2, 17), (-8, 40), (12, 12), (4, 11), (12, -4)]
    b = Art(*box(-10, -6, 14, 42))
    b.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
          % (poly_d(bolt), tone("cream"), tone("amber")))
    b.add('<path d="M6,-2 L0,14 L6,14 L-2,32" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-linejoin="round"/>')
    b.write(SUBJECT, "ShtormBoltArt")
    f = Art(-60, -60, 120, 120)
    glow(f, 0, 0, 60, "#fff4c8", 0.85)
    f.write(SUBJECT, "ShtormFlashArt")
    clips.add('  <!-- A charge that glimmers now and then inside the cloud, also while it rests. -->')
    clips.add('  <clip name="ShtormGlimmerMov" frames="70">')
    clips.add('    <child symbol="ShtormFlashArt" x="-20" y="-4" scale="0.5" alpha="0" blend="add">')
    clips.add('      <key frame="52" alpha="0" ease="out"/>')
    clips.add('      <key frame="55" alpha="0.35"/>')
    clips.add('      <key frame="57" alpha="0.05"/>')
    clips.add('      <key frame="59" alpha="0.3"/>')
    clips.add('      <key frame="66" alpha="0"/>')
    clips.add('    </child>')
    clips.add('  </clip>')
    children = [
        child("ShtormFlashArt", 0, 10, extra=' scale="0.6" alpha="0" blend="add" from="2" to="20"',
              keys=['frame="3" scale="2.2" alpha="0.9" ease="out"', 'frame="6" alpha="0.3"', 'frame="7" alpha="0.8"',
                    'frame="20" scale="2.6" alpha="0"']),
        child("ShtormCloudArt", extra=' tint="#fff4e0" tintAmount="0"',
              keys=['frame="2" tintAmount="0.55"', 'frame="5" tintAmount="0.1"', 'frame="7" tintAmount="0.45"',
                    'frame="14" tintAmount="0"']),
        child("ShtormGlimmerMov"),
        child("ShtormBoltArt", -34, 30, extra=' scale="1.6" from="2" to="11"',
              keys=['frame="5" alpha="1" ease="none"', 'frame="6" alpha="0" ease="none"', 'frame="8" alpha="1"',
                    'frame="11" alpha="0"']),
        child("ShtormBoltArt", 40, 30, extra=' scaleX="-1.5" scaleY="1.9" from="6" to="14"',
              keys=['frame="9" alpha="1" ease="none"', 'frame="10" alpha="0.2" ease="none"', 'frame="11" alpha="1"',
                    'frame="14" alpha="0"']),
        child("ShtormBoltArt", 4, 30, extra=' scale="1.2" rotation="12" from="3" to="7"',
              keys=['frame="7" alpha="0"']),
    ]
    frames = ['<frame n="1" do="stop"/>', '<frame n="2" label="strike"/>', '<frame n="24" do="gotoAndStop 1"/>']
    poly = [(-112, 22), (-100, 2), (-62, -28), (-12, -44), (30, -46), (80, -28), (108, 16), (96, 34)]
    poly = reduce_hull(poly + [(-96, 34)], 8)
    write_clip("ShtormImg", children, [poly], frames=24, frame_lines=frames)


def main():
    helicopter(False)
    helicopter(True)
    plane(False)
    plane(True)
    airship(False)
    airship(True)
    probe()
    storm()
    import space
    space.draw(clips, write_clip, child)
    clips.write()


if __name__ == "__main__":
    main()
