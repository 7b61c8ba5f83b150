"""The plinth and its banners, drawn around the middle of its foot. It grows richer with the statue's level."""
from paper import GOLD, INK, WOOD, box, ellipse, flat, highlight, line, piece, place, polygon, radial, shade, star

from ..army.armour import FLAME
from ..army.sketch import IVORY, LINEN, cloth, crease, cut, dots, inlay, reshape, stick

TOP = 168
TIERS = 6
MASONRY = "#B7AFA8"
MOSS = "#7FB24E"


def _slab(half, top, height, depth, colour):
    """A course of stone whose upper face shows."""
    upper = polygon([(-half + 14, top - depth), (half - 14, top - depth), (half, top + 2), (-half, top + 2)], 4)
    front = box(-half, top, 2 * half, height, 6)
    return (flat(upper, highlight(colour, 0.45), outline=5) + flat(front, colour)
            + flat(box(half - 30, top, 30, height, 4) + box(-half, top + height - 7, 2 * half - 30, 7), shade(colour))
            + line(front, INK, 5))


def shadow():
    return flat(ellipse(10, -8, 210, 42), radial(10, -8, 210, 42, (0.6, INK, 0.32), (1, INK, 0)))


def plinth(tier):
    stone = MASONRY if tier < 3 else "#DAD3C8"
    joints = "M-104 -110L104 -110M-104 -82L104 -82M-70 -134L-70 -110M68 -134L68 -110M-84 -110L-84 -82M82 -110L82 -82"
    shapes = (_slab(152, -26, 30, 20, shade(stone, 0.1)) + crease("M-92 -24L-92 2M-10 -24L-10 2M78 -24L78 2", width=3)
              + _slab(128, -56, 24, 14, stone) + crease("M-56 -54L-56 -34M44 -54L44 -34", width=3)
              + _slab(104, -140, 80, 0, stone) + crease(joints, 0.3, 3) + flat(box(-102, -136, 204, 12), INK, 0.2)
              + _slab(122, -TOP + 10, 24, 24, stone))
    if tier == 0:
        shapes += inlay("M-154 -27L-104 -27Q-102 -12 -116 -16Q-124 -2 -134 -14Q-152 -6 -154 -27Z", MOSS)
    if tier >= 1:
        shapes += "".join(inlay(box(x - 9, -134, 18, 74, 3), GOLD if tier >= 4 else IVORY) for x in (-94, 94))
    if tier >= 2:
        shapes += inlay(box(-124, -150, 248, 10, 3), GOLD)
    if tier >= 3:
        shapes += dots([(x, -44) for x in (-108, -76, 76, 108)], 6, GOLD, 3)
    if tier >= 4:
        shapes += _brazier(-134) + _brazier(134)
    if tier >= 5:
        shapes += "".join(inlay(star(x, -11, 12, 8, 4), "#C77DF0") for x in (-122, -50, 34, 112))
    return shapes


def _brazier(x):
    fire = inlay(reshape(FLAME, 1.4, 1.2, y=-78), "#FF8A2B") + flat(reshape(FLAME, 0.7, 0.7, y=-80), "#FFDD55")
    return place(fire + stick("M0 -30L0 -66", GOLD, 7) + cut("M-22 -82L22 -82Q20 -60 0 -60Q-20 -60 -22 -82Z", GOLD), x)


def banner():
    """It hangs from the origin."""
    drape = cloth(cut("M-52 0L52 0L52 88L0 116L-52 88Z", LINEN))
    edging = line("M-42 6L-42 82L0 104L42 82L42 6", GOLD, 3.4)
    crown = inlay("M-22 68L-28 32L-12 46L0 24L12 46L28 32L22 68Z", GOLD)
    return drape + edging + crown + stick("M-60 0L60 0", WOOD, 6) + dots([(-62, 0), (62, 0)], 7, GOLD, 3.4)


def cracks():
    return line("M-70 -180L-62 -158L-78 -138L-66 -112L-86 -84L-78 -60M-66 -112L-50 -100M78 -158L66 -136L84 -108"
                "L72 -86M100 -54L90 -34L104 -20L98 2", INK, 4)


def rubble():
    rocks = ((-160, 6, 1.1, 10), (-118, 18, 0.7, 80), (168, 12, 0.9, 160), (-40, -172, 1.0, 30), (16, -168, 0.7, 200))
    rock = polygon([(-24, 12), (-20, -12), (2, -22), (24, -8), (20, 16)], 4)
    return "".join(piece(reshape(rock, size, size, turn, x, y - 10), MASONRY, 5) for x, y, size, turn in rocks)
