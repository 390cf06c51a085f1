#!/usr/bin/env python3
"""Draws an icon for every achievement, in two states (still to do, done), writes a clip per
achievement with its name text beneath, and draws the app icon.

An icon is a 64 px medal: its rim's colour tells the family (altitude teal, space violet, long
trips navy, launches amber, clean flights coral, Mars copper) and the pips under the motif its
rank. The still-to-do state is the same medal greyed, with a padlock.

Writes assets/art/achievements/*.svg, assets/art/icon/AppIconArt.svg and
assets/clips/badges.xml; the 256 px PNG of the app icon is rendered beside its SVG."""

import math
import os
import subprocess

from artkit import ART, INK, fmt, poly_d, tone
from flight import star_pts
from worldkit import Art, ClipFile, glow, lit, rrect_d

SUBJECT = "achievements"
clips = ClipFile("badges", "An icon per achievement.")

R = 29  # px, the medal's radius

# id: (rim tone, motif, pips)
ACHIEVEMENTS = {
    "ach_fisrt_steps": ("cream", "liftoff", 0),
    "ach_altitude1": ("teal", "altitude", 1),
    "ach_altitude2": ("teal", "altitude", 2),
    "ach_altitude3": ("teal", "altitude", 3),
    "ach_altitude4": ("teal", "altitude", 4),
    "ach_intospace": ("violet", "limb", 0),
    "ach_space1": ("violet", "helmet", 1),
    "ach_space2": ("violet", "helmet", 2),
    "ach_spacetrip1": ("silver", "trip", 1),
    "ach_spacetrip2": ("silver", "trip", 2),
    "ach_spacetrip3": ("silver", "trip", 3),
    "ach_experiensed": ("amber", "chevrons", 3),
    "ach_experiensed2": ("amber", "chevrons", 4),
    "ach_ace1": ("coral", "wings", 1),
    "ach_ace2": ("coral", "wings", 2),
    "ach_ace3": ("coral", "wings", 3),
    "ach_spaceace": ("gold", "wings", 5),
    "ach_marslanded": ("copper", "mars", 0),
    "ach_invincible": ("lime", "shield", 0),
}
VIOLET = ("#8a4bd8", "#b48cf0", "#5e2ea6")


def rim(name):
    return VIOLET if name == "violet" else (tone(name), tone(name, 1), tone(name, 2))


def small_rocket(svg, x, y, s, angle=0):
    svg.add('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (fmt(x), fmt(y), fmt(angle), fmt(s)))
    svg.add('<path d="M-3,6 C-4,12 -1,17 0,20 C1,17 4,12 3,6 Z" fill="%s"/>' % tone("amber", 1))
    svg.add('<path d="M0,-16 C5,-11 6,-4 5,6 L-5,6 C-6,-4 -5,-11 0,-16 Z" fill="%s" stroke="%s" stroke-width="1.3"/>'
            % (tone("cream"), INK))
    svg.add('<path d="M0,-16 C3,-13 4,-11 4.6,-8 L-4.6,-8 C-4,-11 -3,-13 0,-16 Z" fill="%s" stroke="%s" '
            'stroke-width="1.1"/>' % (tone("coral"), INK))
    svg.add('<path d="M-5,0 L-9,8 L-5,6 Z M5,0 L9,8 L5,6 Z" fill="%s" stroke="%s" stroke-width="1.1" '
            'stroke-linejoin="round"/>' % (tone("coral"), INK))
    svg.add('<circle cy="-3" r="2" fill="%s" stroke="%s" stroke-width="0.8"/>' % (tone("teal"), INK))
    svg.add('</g>')


def motif(svg, kind):
    if kind == "liftoff":
        svg.add('<path d="M-14,12 H14" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK)
        for x in (-9, 9):
            svg.add('<circle cx="%d" cy="10" r="5" fill="#ffffff" stroke="%s" stroke-width="1"/>' % (x, tone("mist")))
        small_rocket(svg, 0, -4, 0.95)
    elif kind == "altitude":
        svg.add('<path d="M-18,10 L-6,-4 L0,3 L8,-8 L18,10 Z" fill="%s" stroke="%s" stroke-width="1.3" '
                'stroke-linejoin="round"/>' % (tone("steel", 1), INK))
        svg.add('<path d="M8,-8 L4,-2 L8,0 L11,-3 Z" fill="#ffffff"/>')
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.3" stroke-linejoin="round"/>'
                % (poly_d([(-3, 8), (-3, -8), (-8, -8), (0, -18), (8, -8), (3, -8), (3, 8)]), tone("cream"), INK))
    elif kind == "limb":
        svg.add('<path d="M-22,16 Q0,0 22,16" fill="#3f7fd8" stroke="#9fe6ff" stroke-width="2"/>')
        svg.add('<path d="M-15,-12 L14,-9 L-14,-6 Z" fill="#ffffff" opacity="0.5"/>')
        small_rocket(svg, 2, -2, 0.85, 30)
    elif kind == "helmet":
        svg.add('<circle r="15" fill="%s" stroke="%s" stroke-width="1.4"/>' % (tone("white"), INK))
        svg.add('<path d="M-10,-2 C-10,-12 10,-12 10,-2 C10,7 -10,7 -10,-2 Z" fill="%s" stroke="%s" stroke-width="1.2"/>'
                % (tone("teal"), INK))
        svg.add('<ellipse cx="-4" cy="-6" rx="4" ry="1.8" fill="#ffffff" opacity="0.85" transform="rotate(-20 -4 -6)"/>')
        svg.add('<rect x="-9" y="12" width="18" height="5" rx="2" fill="%s" stroke="%s" stroke-width="1.1"/>'
                % (tone("coral"), INK))
    elif kind == "trip":
        for x, y, r in ((-12, -10, 3.5), (12, -14, 2.5), (14, 8, 3)):
            svg.add('<path d="%s" fill="#ffffff"/>' % poly_d(star_pts(x, y, r, r * 0.3, 4)))
        for k in range(3):
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>'
                    % (fmt(-8 - 4 * k), fmt(12 + 3 * k), fmt(2.4 - 0.5 * k), fmt(0.7 - 0.2 * k)))
        small_rocket(svg, 2, 0, 0.9, 40)
    elif kind == "chevrons":
        for k in range(3):
            y = 4 - 8 * k
            svg.add('<path d="M-13,%d L0,%d L13,%d" fill="none" stroke="%s" stroke-width="6.5" stroke-linejoin="round" '
                    'stroke-linecap="round"/>' % (y + 6, y - 2, y + 6, INK))
            svg.add('<path d="M-13,%d L0,%d L13,%d" fill="none" stroke="%s" stroke-width="3.5" stroke-linejoin="round" '
                    'stroke-linecap="round"/>' % (y + 6, y - 2, y + 6, tone("cream")))
    elif kind == "wings":
        for s in (-1, 1):
            w = poly_d([(s * 4, -2), (s * 22, -10), (s * 19, -4), (s * 23, -3), (s * 18, 2), (s * 20, 4), (s * 6, 6)])
            svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'
                    % (w, tone("cream"), INK))
        svg.add('<circle r="7" fill="%s" stroke="%s" stroke-width="1.3"/>' % (tone("coral"), INK))
        svg.add('<path d="%s" fill="#ffffff"/>' % poly_d(star_pts(0, 0.5, 4.6, 2, 5)))
    elif kind == "mars":
        g = svg.radial([(0, "#f2a877"), (0.7, "#c9582f"), (1, "#8f3522")], 0.38, 0.32, 0.7)
        svg.add('<circle cx="0" cy="3" r="14" fill="%s" stroke="%s" stroke-width="1.3"/>' % (g, INK))
        svg.add('<ellipse cx="-4" cy="6" rx="4" ry="2" fill="#8f3522" opacity="0.6"/>')
        svg.add('<path d="M2,-10 V-24" stroke="%s" stroke-width="1.8"/>' % INK)
        svg.add('<path d="M2.6,-24 L13,-21 L2.6,-17 Z" fill="%s" stroke="%s" stroke-width="1" stroke-linejoin="round"/>'
                % (tone("teal"), INK))
    elif kind == "shield":
        d = "M0,-17 L14,-11 C14,4 8,12 0,17 C-8,12 -14,4 -14,-11 Z"
        lit(svg, d, "cream", -14, 14)
        svg.add('<path d="M-6,0 L-1,5 L7,-5" fill="none" stroke="%s" stroke-width="3.2" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % tone("lime", 2))


def medal(svg, rim_name, kind, pips):
    base, hi, sh = rim(rim_name)
    svg.add('<circle r="%d" fill="%s" stroke="%s" stroke-width="1.6"/>' % (R, base, INK))
    svg.add('<path d="M%s,%s A%d,%d 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (fmt(-(R - 3) * 0.9), fmt(-(R - 3) * 0.42), R - 3, R - 3, fmt(-(R - 3) * 0.42), fmt(-(R - 3) * 0.9), hi))
    svg.add('<path d="M%s,%s A%d,%d 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (fmt((R - 3) * 0.9), fmt((R - 3) * 0.42), R - 3, R - 3, fmt((R - 3) * 0.42), fmt((R - 3) * 0.9), sh))
    g = svg.radial([(0, tone("navy", 1)), (1, tone("navy", 2))], 0.4, 0.35, 0.7)
    svg.add('<circle r="%d" fill="%s" stroke="%s" stroke-width="1.2"/>' % (R - 6, g, INK))
    cid = svg.clip("M%d,0 A%d,%d 0 1 0 %d,0 A%d,%d 0 1 0 %d,0 Z" % (-(R - 6), R - 6, R - 6, R - 6, R - 6, R - 6,
                                                                  -(R - 6)))
    svg.add('<g clip-path="url(#%s)"><g transform="translate(0 %s)">' % (cid, "-3" if pips else "0"))
    motif(svg, kind)
    svg.add('</g></g>')
    for k in range(pips):
        x = (k - (pips - 1) / 2) * 5.6
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.7"/>'
                % (poly_d(star_pts(x, R - 11, 2.9, 1.3)), tone("amber", 1), INK))


def icons():
    grey = ('<filter id="grey"><feColorMatrix type="saturate" values="0.05"/>'
            '<feComponentTransfer><feFuncR type="linear" slope="0.62" intercept="0.08"/>'
            '<feFuncG type="linear" slope="0.62" intercept="0.09"/><feFuncB type="linear" slope="0.62" '
            'intercept="0.14"/></feComponentTransfer></filter>')
    for ach, (rim_name, kind, pips) in ACHIEVEMENTS.items():
        stem = "AchIcon" + "".join(w.capitalize() for w in ach[4:].split("_"))
        svg = Art(-R - 8, -R - 8, 2 * R + 16, 2 * R + 16)
        glow(svg, 0, 0, R + 8, rim(rim_name)[1], 0.55)
        medal(svg, rim_name, kind, pips)
        svg.write(SUBJECT, stem + "Art")
        svg = Art(-R - 2, -R - 2, 2 * R + 4, 2 * R + 4)
        svg.defs.append(grey)
        svg.add('<g filter="url(#grey)" opacity="0.9">')
        medal(svg, rim_name, kind, pips)
        svg.add('</g>')
        # a padlock on the lower right
        svg.add('<path d="M13,12 V8 A5,5 0 0 1 23,8 V12" fill="none" stroke="%s" stroke-width="4"/>' % INK)
        svg.add('<path d="M13,12 V8 A5,5 0 0 1 23,8 V12" fill="none" stroke="%s" stroke-width="2"/>' % tone("silver"))
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4"/>' % (rrect_d(10, 11, 16, 13, 3), tone("amber"), INK))
        svg.add('<circle cx="18" cy="16.5" r="1.8" fill="%s"/>' % INK)
        svg.write(SUBJECT, stem + "LockedArt")
        clips.add('  <clip name="%sMov" frames="2">' % stem)
        clips.add('    <frame n="1 2" do="stop"/>')
        clips.add('    <child symbol="%sLockedArt" from="1" to="1"/>' % stem)
        clips.add('    <child symbol="%sArt" from="2" to="2"/>' % stem)
        clips.add('    <text name="nameTxt" x="-54" y="34" width="108" height="32" size="12" color="#fff4e0" '
                  'align="center" multiline="true" wrap="true"/>')
        clips.add('  </clip>')


def app_icon():
    s = 256
    svg = Art(0, 0, s, s)
    d = rrect_d(0, 0, s, s, 48)
    g = svg.linear([(0, "#2a3f8f"), (0.6, tone("navy")), (1, "#141b34")])
    svg.add('<path d="%s" fill="%s"/>' % (d, g))
    cid = svg.clip(d)
    svg.add('<g clip-path="url(#%s)">' % cid)
    for x, y, r in ((40, 50, 2), (200, 36, 1.6), (60, 190, 1.4), (220, 130, 2), (120, 28, 1.2), (30, 120, 1.5)):
        svg.add('<circle cx="%d" cy="%d" r="%s" fill="#ffffff"/>' % (x, y, fmt(r)))
    svg.add('<path d="%s" fill="#ffffff"/>' % poly_d(star_pts(176, 70, 7, 1.5, 4)))
    mg = svg.radial([(0, "#f2a877"), (0.65, "#c9582f"), (1, "#8f3522")], 0.35, 0.3, 0.7)
    svg.add('<circle cx="214" cy="214" r="92" fill="%s"/>' % mg)
    svg.add('<ellipse cx="190" cy="190" rx="14" ry="7" fill="#8f3522" opacity="0.5"/>')
    svg.add('<ellipse cx="230" cy="170" rx="9" ry="5" fill="#8f3522" opacity="0.5"/>')
    # smoke trail and the rocket, climbing to the upper right
    for k in range(6):
        t = k / 5
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>'
                % (fmt(96 - 70 * t), fmt(168 + 70 * t), fmt(10 + 12 * t), fmt(0.9 - 0.5 * t)))
    svg.add('<g transform="translate(118 142) rotate(40) scale(1.5)">')
    gf = svg.linear([(0, "#ffffff"), (0.35, tone("amber", 1)), (1, tone("coral"), 0)])
    svg.add('<path d="M-9,16 C-12,36 -4,56 0,74 C4,56 12,36 9,16 Z" fill="%s"/>' % gf)
    body = "M0,-58 C12,-46 16,-24 15,2 L14,16 L-14,16 L-15,2 C-16,-24 -12,-46 0,-58 Z"
    lit(svg, body, "cream", -16, 16)
    nose = "M0,-58 C7,-51 10,-44 12,-34 L-12,-34 C-10,-44 -7,-51 0,-58 Z"
    lit(svg, nose, "coral", -12, 12)
    for sx in (-1, 1):
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
                % (poly_d([(sx * 13, -6), (sx * 27, 16), (sx * 26, 24), (sx * 13, 12)]),
                   tone("coral", 2 if sx > 0 else 0), INK))
    svg.add('<circle cy="-18" r="7.5" fill="%s" stroke="%s" stroke-width="1.6"/>' % (tone("silver"), INK))
    svg.add('<circle cy="-18" r="5" fill="%s" stroke="%s" stroke-width="1"/>' % (tone("teal"), INK))
    svg.add('<ellipse cx="-1.6" cy="-20" rx="2" ry="1" fill="#ffffff" opacity="0.9"/>')
    svg.add('</g>')
    svg.add('</g>')
    svg.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.12"/>' % rrect_d(3, 3, s - 6, s - 6, 46))
    svg.write("icon", "AppIconArt")
    folder = os.path.join(ART, "icon")
    subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", "-o", os.path.join(folder, "velmorra-256.png"),
                    os.path.join(folder, "AppIconArt.svg")], check=True)


def main():
    clips.comment("Frame 1 still to do, frame 2 done; the achievement writes its name into nameTxt.")
    icons()
    clips.write()
    app_icon()


if __name__ == "__main__":
    main()
