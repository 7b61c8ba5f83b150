"""Money, prizes and honours."""
from paper import GEM, INK, box, ellipse, flat, highlight, line, mix, place, polygon, shade, star

from .kit import (AMBER, BLUE, BRONZE, CREAM, LEATHER, NAVY, RED, SAND, SILVER, TEAL, YELLOW, around, cut, gleam,
                  glossy, mirrored, polar, solid, stroke, twinkle)

NUMERALS = {1: "M-7 -8L2 -15V15", 2: "M-9 -8C-6 -20 12 -16 9 -5L-9 14H10", 3: "M-8 -14H8L-1 -3C14 -2 12 20 -9 13"}


def coin():
    stamp = polygon([(-19, 15), (-23, -14), (-10, -3), (0, -20), (10, -3), (23, -14), (19, 15)], 2)
    return (solid(ellipse(0, 3, 50), AMBER) + flat(ellipse(-1, -1, 46, 44), "#FFD94F") + flat(ellipse(0, 1, 35), AMBER)
            + flat(ellipse(1, 3, 32), "#FBB829") + place(flat(stamp, "#D67F17"), 1.5, 5)
            + place(flat(stamp, "#FFEB8F"), 0, 2)
            + line(ellipse(0, 3, 50), INK, 4.5) + gleam("M-38 -14Q-31 -32 -14 -38", 5, 0.9))


def gem(colour=GEM):
    body = polygon([(-30, -40), (30, -40), (55, -10), (0, 52), (-55, -10)], 3)
    facets = (("M-30 -40L-20 -10H-55Z", highlight(colour, 0.35)), ("M-30 -40H30L20 -10H-20Z", highlight(colour, 0.58)),
              ("M-20 -10H20L0 52Z", highlight(colour, 0.16)), ("M20 -10H55L0 52Z", shade(colour, 0.34)))
    return flat(body, colour) + "".join(flat(*facet) for facet in facets) + line(body, INK, 4.5) + twinkle(-22, -22, 14)


def shard(colour=TEAL):
    body = polygon([(14, -57), (40, -8), (20, 12), (22, 34), (-18, 56), (-40, 4), (-22, -14), (-20, -30)], 2)
    return (flat(body, colour) + flat("M14 -57L-4 2L-40 4L-22 -14L-20 -30Z", highlight(colour, 0.55))
            + flat("M-4 2L20 12L22 34L-18 56Z", shade(colour, 0.32))
            + flat("M-4 2L-18 56L-40 4Z", highlight(colour, 0.2)) + line(body, INK, 4.5) + twinkle(-4, -20, 12))


def gold_star():
    body = star(0, 4, 60, 31, radius=7)
    facet = flat(polygon([(0, 0), polar(54, 0), polar(29, 36)]), AMBER, 0.5)
    return glossy(body, YELLOW) + place(around(facet, 5), 0, 4) + line(body, INK, 4.5) + gleam("M-38 -10L-20 -13", 4)


def empty_star():
    return solid(star(0, 4, 60, 31, radius=7), "#6F6275") + flat(star(0, 6, 43, 22, radius=5), "#554A5E")


def crown():
    points = ((-48, -22), (0, -38), (48, -22))
    return (cut(polygon([(-40, 32), (-50, -24), (-22, 0), (0, -40), (22, 0), (50, -24), (40, 32)], 3), YELLOW)
            + "".join(cut(ellipse(x, y, 8), YELLOW) for x, y in points) + glossy(box(-44, 26, 88, 17, 7), AMBER, 26, 46)
            + solid("M0 -4L9 9L0 21L-9 9Z", RED, 3) + mirrored(solid(ellipse(27, 14, 4.5), BLUE, 2.5)))


def trophy():
    return (mirrored(stroke("M30 -36H49Q52 -4 22 0", AMBER, 6)) + cut("M-7 8H7L14 38H-14Z", AMBER)
            + cut("M-35 -48H35Q38 14 0 17Q-38 14 -35 -48Z", YELLOW) + glossy(box(-39, -53, 78, 11, 5), YELLOW)
            + cut(box(-30, 35, 60, 19, 5), LEATHER) + flat(box(-14, 41, 28, 7, 2), YELLOW)
            + flat(star(0, -16, 17, 8, radius=1), AMBER) + gleam("M-25 -33Q-25 -16 -19 -6"))


def medal(metal, cloth, mark):
    return (mirrored(cut("M10 -55H40L14 -6H-14Z", cloth)) + cut(ellipse(0, 16, 39), metal)
            + line(ellipse(0, 16, 29), shade(metal, 0.28), 3) + place(mark, 0, 16))


def place_medal(number, metal, cloth):
    return medal(metal, cloth, line(NUMERALS[number], shade(metal, 0.72), 7))


def rank():
    chevrons = "".join(solid(f"M-24 {y}L0 {y + 12}L24 {y}V{y + 12}L0 {y + 24}L-24 {y + 12}Z", YELLOW, 3)
                       for y in (-4, 14))
    return (cut(polygon([(-40, -52), (40, -52), (40, 32), (0, 57), (-40, 32)], 8), NAVY) + chevrons
            + solid(star(0, -24, 20, 9, radius=2), YELLOW, 3))


def gift_lid(colour, band):
    bow = mirrored(cut("M0 -26C10 -62 46 -56 36 -34Q28 -24 0 -26Z", band))
    return (bow + cut(box(-49, -27, 98, 25, 6), highlight(colour, 0.12)) + solid(box(-11, -27, 22, 25), band, 3.5)
            + solid(ellipse(0, -31, 9, 8), band, 4))


def gift_box(colour, band):
    return (cut(box(-41, -6, 82, 58, 6), colour) + solid(box(-10, -6, 20, 58), mix(band, AMBER, 0.2), 3.5)
            + flat(box(-39, -4, 78, 9), INK, 0.22))


def gift(colour=RED, band=YELLOW):
    return gift_box(colour, band) + gift_lid(colour, band)


def sack(colour=SAND, mark=None):
    return (cut("M-14 -26L-28 -50Q-12 -44 0 -53Q12 -44 28 -50L14 -26Z", colour)
            + cut("M-15 -28C-58 0 -62 53 0 53C62 53 58 0 15 -28Z", colour) + stroke("M-17 -27H17", RED, 5)
            + place(mark or coin(), 0, 17, 0.46))


def supply():
    def figure(colour):
        return cut("M-28 44Q-30 4 0 4Q30 4 28 44Z", colour) + cut(ellipse(0, -16, 21), CREAM)

    return mirrored(place(figure(NAVY), 31, -8, 0.82)) + place(figure(BLUE), 0, 4, 1.08)


ICONS = {
    "gold": coin, "gem": gem, "shard": shard, "star": gold_star, "star_empty": empty_star, "crown": crown,
    "trophy": trophy, "rank": rank, "gift": gift, "supply": supply,
    "medal_1": lambda: place_medal(1, YELLOW, RED),
    "medal_2": lambda: place_medal(2, SILVER, BLUE),
    "medal_3": lambda: place_medal(3, BRONZE, TEAL),
}
