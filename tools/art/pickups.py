#!/usr/bin/env python3
"""Draws the pick-ups: money in amber (one coin, two, a stack of three, a full bag), fuel in teal
(a flask and a big can) and repair in lime (a kit). Each glows in its colour; the worth reads from
the count and the size even at half size. Pictures are centred on their origin, where the pick-up
sits; the body's circle is as wide as the picture.

Writes assets/art/pickups/*.svg."""

from artkit import INK, box, fmt, line, tone
from worldkit import Art, ellipse_d, glow, ink, lit, rrect_d

SUBJECT = "pickups"


def dollar(svg, cx, cy, s, color):
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s"
         % (fmt(cx + 3.6 * s), fmt(cy - 3.6 * s), fmt(cx + 3.2 * s), fmt(cy - 6.4 * s), fmt(cx - 4 * s),
            fmt(cy - 6.6 * s), fmt(cx - 4 * s), fmt(cy - 3.2 * s), fmt(cx - 4 * s), fmt(cy), fmt(cx + 4 * s),
            fmt(cy - 0.4 * s), fmt(cx + 4 * s), fmt(cy + 3.2 * s), fmt(cx + 4 * s), fmt(cy + 6.6 * s),
            fmt(cx - 3.6 * s), fmt(cy + 6.4 * s), fmt(cx - 3.8 * s), fmt(cy + 3.4 * s)))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (d, color, fmt(1.9 * s)))
    line(svg, cx, cy - 8.2 * s, cx, cy + 8.2 * s, color, 1.6 * s)


def coin(svg, cx, cy, r, face=True):
    """A coin seen face on: thick rim, bevel ring and the sign."""
    d = ellipse_d(cx, cy, r, r)
    lit(svg, d, "amber", cx - r, cx + r, outline=False)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.3"/>'
            % (fmt(cx), fmt(cy), fmt(r * 0.74), tone("amber", 2)))
    if face:
        dollar(svg, cx, cy, r / 11.5, "#9a5714")
    svg.add('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#ffffff" stroke-width="1.4" '
            'stroke-linecap="round" opacity="0.8"/>'
            % (fmt(cx - r * 0.62), fmt(cy - r * 0.25), fmt(r * 0.66), fmt(r * 0.66), fmt(cx - r * 0.2), fmt(cy - r * 0.62)))
    ink(svg, d)


def coin_edge(svg, cx, cy, rx, ry):
    """A coin lying flat in a stack: a shallow disc with its rim."""
    side = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
        fmt(cx - rx), fmt(cy), fmt(cx - rx), fmt(cy + 3), fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy + 3), fmt(cx + rx), fmt(cy))
    lit(svg, side, "amber", cx - rx, cx + rx, outline=False)
    top = ellipse_d(cx, cy, rx, ry)
    svg.add('<path d="%s" fill="%s"/>' % (top, tone("amber", 1)))
    ink(svg, side + " " + top, 1.3)


def money():
    # one coin
    svg = Art(*box(-17, -17, 17, 17, 0))
    glow(svg, 0, 0, 17, tone("amber"), 0.85)
    coin(svg, 0, 0, 11.5)
    svg.write(SUBJECT, "SMoneyImg")
    # two coins
    svg = Art(*box(-20, -19, 20, 19, 0))
    glow(svg, 0, 0, 20, tone("amber"), 0.85)
    coin(svg, 6, -4, 11.5)
    coin(svg, -6, 4, 11.5)
    svg.write(SUBJECT, "MMoneyImg")
    # a stack of three, one more leaning on it
    svg = Art(*box(-23, -22, 23, 22, 0))
    glow(svg, 0, 0, 23, tone("amber"), 0.9)
    for k in range(4):
        coin_edge(svg, -6, 13 - 5 * k, 11, 4.2)
    coin(svg, 7, 2, 11.5)
    coin(svg, -4, -7, 11)
    svg.write(SUBJECT, "BMoneyImg")
    # a full bag with coins spilling out
    svg = Art(*box(-27, -27, 27, 27, 0))
    glow(svg, 0, 0, 27, tone("amber", 1), 0.8)
    bag = ("M-6,-12 C-12,-10 -20,0 -20,9 C-20,17 -13,20 0,20 C13,20 20,17 20,9 C20,0 12,-10 6,-12 "
           "C9,-15 11,-19 8,-21 C4,-19 -4,-19 -8,-21 C-11,-19 -9,-15 -6,-12 Z")
    lit(svg, bag, "gold", -20, 20, outline=False)
    svg.add('<path d="M-7,-13 C-3,-11 3,-11 7,-13" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>'
            % tone("coral"))
    dollar(svg, 0, 5, 0.95, "#9a5714")
    ink(svg, bag)
    coin_edge(svg, -15, 19, 8, 3)
    coin(svg, 16, 14, 8.5, face=False)
    # a sparkle: the richest pick-up catches the light
    svg.add('<path d="M-14,-14 l1.5,-5 l1.5,5 l5,1.5 l-5,1.5 l-1.5,5 l-1.5,-5 l-5,-1.5 Z" fill="#ffffff"/>')
    svg.write(SUBJECT, "VBMoneyImg")


def fuel():
    # a flask
    svg = Art(*box(-17, -19, 17, 19, 0))
    glow(svg, 0, 0, 18, tone("teal"), 0.85)
    flask = ("M-4,-13 L4,-13 L4,-8 C9,-6 10,-3 10,1 L10,11 C10,13 8,14 6,14 L-6,14 C-8,14 -10,13 -10,11 "
             "L-10,1 C-10,-3 -9,-6 -4,-8 Z")
    lit(svg, flask, "teal", -10, 10)
    svg.add('<rect x="-5" y="-17" width="10" height="5" rx="1.5" fill="%s" stroke="%s" stroke-width="1.3"/>'
            % (tone("coral"), INK))
    drop = "M0,-3 C3,1 5,4 5,6 C5,9 3,11 0,11 C-3,11 -5,9 -5,6 C-5,4 -3,1 0,-3 Z"
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (drop, tone("cream"), INK))
    svg.write(SUBJECT, "SFuelImg")
    # the big can: wider, with a handle and two bands
    svg = Art(*box(-23, -24, 23, 24, 0))
    glow(svg, 0, 0, 24, tone("teal"), 0.9)
    can = "M-15,-12 L6,-12 L15,-5 L15,17 C15,19 14,20 12,20 L-12,20 C-14,20 -15,19 -15,17 Z"
    lit(svg, can, "teal", -15, 15, outline=False)
    cid = svg.clip(can)
    svg.add('<g clip-path="url(#%s)">' % cid)
    for y in (-2, 10):
        svg.add('<rect x="-20" y="%d" width="40" height="3" fill="%s"/>' % (y, tone("teal", 2)))
    svg.add('<path d="M-10,-6 L10,14 M10,-6 L-10,14" stroke="%s" stroke-width="2.2" opacity="0.35"/>' % tone("teal", 2))
    svg.add('</g>')
    ink(svg, can)
    svg.add('<path d="M-12,-12 L-12,-18 L2,-18 L2,-12" fill="none" stroke="%s" stroke-width="4.4" '
            'stroke-linejoin="round"/>' % INK)
    svg.add('<path d="M-12,-12 L-12,-18 L2,-18 L2,-12" fill="none" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round"/>' % tone("teal", 1))
    svg.add('<path d="M8,-11 L13,-19 L17,-17 L13,-8 Z" fill="%s" stroke="%s" stroke-width="1.3" '
            'stroke-linejoin="round"/>' % (tone("coral"), INK))
    drop = "M0,-3 C4,2 6,5 6,8 C6,12 3,14 0,14 C-3,14 -6,12 -6,8 C-6,5 -4,2 0,-3 Z"
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.1"/>' % (drop, tone("cream"), INK))
    svg.write(SUBJECT, "MFuelImg")


def repair():
    svg = Art(*box(-21, -21, 21, 21, 0))
    glow(svg, 0, 0, 21, tone("lime"), 0.9)
    svg.add('<path d="M-6,-12 L-6,-16 L6,-16 L6,-12" fill="none" stroke="%s" stroke-width="4.2"/>' % INK)
    svg.add('<path d="M-6,-12 L-6,-16 L6,-16 L6,-12" fill="none" stroke="%s" stroke-width="1.8"/>' % tone("lime", 2))
    kit = rrect_d(-14, -12, 28, 25, 5)
    lit(svg, kit, "lime", -14, 14)
    cross = ("M-3,-7 L3,-7 L3,-2 L8,-2 L8,4 L3,4 L3,9 L-3,9 L-3,4 L-8,4 L-8,-2 L-3,-2 Z")
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.1" stroke-linejoin="round"/>' % (cross, tone("cream"), INK))
    svg.write(SUBJECT, "RepairImg")


def main():
    money()
    fuel()
    repair()


if __name__ == "__main__":
    main()
