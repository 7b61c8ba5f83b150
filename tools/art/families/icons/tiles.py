"""The coloured backings of power-ups (squares), technologies (octagons) and talents (discs)."""
from paper import box, ellipse, flat, highlight, linear, place, polygon, radial, shade

from .kit import polar, sticker, sunburst

SIZE = 160


def square(radius):
    return box(-radius, -radius, 2 * radius, 2 * radius, radius * 0.36)


def octagon(radius):
    return polygon([polar(radius * 1.08, 22.5 + 45 * i) for i in range(8)], 8)


def disc(radius):
    return ellipse(0, 0, radius)


def tile(outline, rim, colour, picture):
    metal = linear(-40, -76, 40, 76, (0, highlight(rim, 0.55)), (0.5, rim), (1, shade(rim, 0.3)))
    ground = radial(0, -6, 88, 88, (0, highlight(colour, 0.4)), (0.6, colour), (1, shade(colour, 0.4)))
    backing = flat(outline(76), metal, outline=4.5) + flat(outline(67), ground, outline=3) + sunburst(70, opacity=0.45)
    return place(backing + sticker(picture, 2.5), SIZE / 2, SIZE / 2)
