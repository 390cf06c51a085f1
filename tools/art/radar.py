#!/usr/bin/env python3
"""Draws the radar's blips, one per kind of object, and writes their clips. The radar disc is
50 px across its radius, so a blip is a few pixels: each kind keys its colour (amber money, teal
fuel, lime repair, coral danger) and a shape of its own; the challenge blips pulse.

Writes assets/art/radar/*.svg and assets/clips/radar.xml."""

from artkit import INK, fmt, poly_d, tone
from worldkit import Art, ClipFile, glow

SUBJECT = "radar"
clips = ClipFile("radar", "The radar's blips.")


def dot(name, color, r=2.6, shape="circle"):
    svg = Art(-6, -6, 12, 12)
    glow(svg, 0, 0, 6, color, 0.6)
    if shape == "circle":
        svg.add('<circle r="%s" fill="%s" stroke="%s" stroke-width="0.8"/>' % (fmt(r), color, INK))
    elif shape == "diamond":
        svg.add('<path d="M0,-3.4 L3.4,0 L0,3.4 L-3.4,0 Z" fill="%s" stroke="%s" stroke-width="0.8"/>' % (color, INK))
    elif shape == "cross":
        svg.add('<path d="M-1.2,-3.4 H1.2 V-1.2 H3.4 V1.2 H1.2 V3.4 H-1.2 V1.2 H-3.4 V-1.2 H-1.2 Z" fill="%s" '
                'stroke="%s" stroke-width="0.6"/>' % (color, INK))
    elif shape == "drop":
        svg.add('<path d="M0,-3.6 C2,-1 3,0.6 3,1.6 C3,3.2 1.6,3.8 0,3.8 C-1.6,3.8 -3,3.2 -3,1.6 C-3,0.6 -2,-1 0,-3.6 Z" '
                'fill="%s" stroke="%s" stroke-width="0.6"/>' % (color, INK))
    elif shape == "chevron":
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.6" stroke-linejoin="round"/>'
                % (poly_d([(-3.6, 1.6), (0, -2.4), (3.6, 1.6), (3.6, 3.6), (0, -0.4), (-3.6, 3.6)]), color, INK))
    elif shape == "bolt":
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.6" stroke-linejoin="round"/>'
                % (poly_d([(1, -4), (-2.4, 0.6), (0, 0.6), (-1, 4), (2.4, -0.8), (0, -0.8)]), color, INK))
    elif shape == "ring":
        svg.add('<circle r="3" fill="none" stroke="%s" stroke-width="2.2"/>' % INK)
        svg.add('<circle r="3" fill="none" stroke="%s" stroke-width="1.2"/>' % color)
    elif shape == "flag":
        svg.add('<path d="M-2.2,4 V-4 L3.6,-2 L-1.2,0 V4 Z" fill="%s" stroke="%s" stroke-width="0.7" '
                'stroke-linejoin="round"/>' % (color, INK))
    elif shape == "arrow":
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.7" stroke-linejoin="round"/>'
                % (poly_d([(-3, -3), (4, 0), (-3, 3), (-1.4, 0)]), color, INK))
    svg.write(SUBJECT, name)


def main():
    blips = [
        ("MoneyRadarObj", tone("amber"), "circle", False),
        ("FuelRadarObj", tone("teal"), "drop", False),
        ("RepairRadarObj", tone("lime"), "cross", False),
        ("ObstacleRadarObj", tone("coral"), "diamond", False),
        ("SpeedUpRadarObj", tone("teal", 1), "chevron", False),
        ("AnomalyRadarInObj", "#b48cf0", "ring", "in"),
        ("AnomalyRadarOutObj", tone("amber", 1), "ring", "out"),
        ("CheckpointRadarObj", tone("cream"), "flag", "pulse"),
        ("CheckpointArrowRadarObj", tone("cream"), "arrow", False),
        ("ShtormRadarObj", tone("amber", 1), "bolt", False),
    ]
    clips.comment("Each blip is centred on the object's place on the disc; the arrow points along +x.")
    for name, color, shape, motion in blips:
        art = name.replace("RadarObj", "BlipArt").replace("RadarInObj", "InBlipArt").replace("RadarOutObj", "OutBlipArt")
        dot(art, color, shape=shape)
        if not motion:
            clips.add('  <clip name="%s"><child symbol="%s"/></clip>' % (name, art))
            continue
        a, b = {"in": (1.5, 0.7), "out": (0.7, 1.5), "pulse": (1, 1.4)}[motion]
        clips.add('  <clip name="%s" frames="20">' % name)
        clips.add('    <child symbol="%s" scale="%s" ease="inOut">' % (art, fmt(a)))
        if motion == "pulse":
            clips.add('      <key frame="10" scale="%s" ease="inOut"/>' % fmt(b))
            clips.add('      <key frame="20" scale="%s"/>' % fmt(a))
        else:
            clips.add('      <key frame="20" scale="%s" alpha="0.5"/>' % fmt(b))
        clips.add('    </child>')
        clips.add('  </clip>')
    clips.write()


if __name__ == "__main__":
    main()
