"""Shoulder guards (around the shoulder), skirts (around the hip), back pieces (from the nape) and shield outlines."""
from paper import blob, ellipse, flat, line, polygon, shade, star

from .sketch import DARK_LINEN, IVORY, LINEN, cloth, crease, cut, dots, inlay, reshape, stick

CAP = "M-16 7C-20 -20 20 -20 16 7Q0 12 -16 7Z"
LEAF = "M0 0Q-13 -14 0 -32Q13 -14 0 0Z"
SHARD = "M-6 0L-8 -18L0 -30L8 -18L6 0Z"
FLAME = "M-9 0Q-16 -14 -6 -24Q-5 -17 -1 -16Q-4 -30 6 -40Q5 -26 12 -16Q16 -6 9 0Z"
THORN = "M-6 0Q-6 -14 0 -24Q6 -14 6 0Z"

SHIELDS = {
    "tower": "M-27 -40Q0 -50 27 -40L27 26Q16 44 0 48Q-16 44 -27 26Z",
    "oval": ellipse(0, 0, 31, 47),
    "kite": "M0 -48Q16 -40 30 -40Q32 18 0 52Q-32 18 -30 -40Q-16 -40 0 -48Z",
    "slab": polygon([(-24, -44), (14, -48), (30, -34), (28, 38), (8, 47), (-29, 42), (-31, -4)], 5),
    "facet": polygon([(0, -52), (30, -26), (30, 24), (0, 52), (-30, 24), (-30, -26)], 2),
    "leaf": "M0 -52Q38 -26 30 10Q24 38 0 52Q-24 38 -30 10Q-38 -26 0 -52Z",
    "fanged": "M-32 -50L-14 -38L0 -48L14 -38L32 -50Q26 -10 32 18L16 30L0 53L-16 30L-32 18Q-26 -10 -32 -50Z",
    "coffin": polygon([(-16, -48), (16, -48), (31, -22), (18, 48), (-18, 48), (-31, -22)], 3),
    "waisted": "M0 -48Q36 -46 31 -12Q20 0 31 12Q36 46 0 48Q-36 46 -31 12Q-20 0 -31 -12Q-36 -46 0 -48Z",
    "arch": "M-28 46L-28 -20Q-28 -42 0 -52Q28 -42 28 -20L28 46Z",
    "shell": "M-14 48Q-40 10 -32 -24Q-28 -42 -14 -40Q0 -56 14 -40Q28 -42 32 -24Q40 10 14 48Z",
}


def nothing(_theme):
    return ""


def _fan(path, colour, angles, x=0, y=0, size=1):
    return "".join(inlay(reshape(path, size, size, angle, x, y), colour) for angle in angles)


def plate(theme):
    return cut(CAP, theme.metal) + dots([(0, 1)], 2.4, shade(theme.metal, 0.5))


def lames(theme):
    return cut(reshape(CAP, 0.92, 0.8, y=10), theme.trim) + cut(reshape(CAP, 1.12, 1), theme.metal)


def boulder(theme):
    return cut(polygon([(-19, 8), (-18, -9), (-4, -17), (14, -12), (19, 6), (2, 13)], 3), theme.metal) + crease(
        "M-4 -15L0 -4L-6 3")


def spiked(theme):
    return _fan(THORN, theme.trim, (-75, -30), -4, -5) + cut(reshape(CAP, 1.1, 1), theme.metal)


def crystals(theme):
    return _fan(SHARD, theme.edge, (-80, -38), -2, -2) + plate(theme)


def foliage(theme):
    return _fan(LEAF, theme.edge, (-125, 150, -170), 0, -12)


def pelt(_theme):
    return cut(star(0, 0, 20, 14, 8, 3), IVORY)


def embers(theme):
    return _fan(FLAME, theme.glow, (-45,), -4, -4, 0.8) + lames(theme)


def tassets(theme):
    return "".join(inlay(f"M{x} -8L{x + 15} -7L{x + 15} 7Q{x + 7} 13 {x - 1} 7Z", theme.metal) for x in (-33, 19))


def fringe(theme):
    return "".join(inlay(reshape(LEAF, 0.9, 0.75, 180 - x / 2, x, -9), theme.trim) for x in (-25, 26, -12))


def apron(theme):
    return inlay("M-2 -6L19 -6L21 16L9 23L-4 16Z", theme.trim) + crease("M-1 3L19 3M-2 11L19 11")


def cape(_theme):
    path = "M14 -6L-8 -8Q-38 30 -46 78Q-30 88 -14 82Q4 88 22 78Z"
    return cloth(cut(path, DARK_LINEN) + crease("M-14 20L-26 74", 0.25))


def rags(_theme):
    return cloth(cut("M14 -6L-8 -8Q-38 26 -50 74L-36 66L-32 84L-20 70L-8 86L20 70Z", DARK_LINEN))


def wings(theme):
    web = "M0 16Q-22 -30 -52 -44Q-82 -20 -84 22Q-68 10 -58 30Q-44 16 -32 36Q-18 24 0 36Z"
    return cloth(cut(web, LINEN) + crease("M-52 -42L-58 28M-52 -42L-32 34")) + stick(
        "M0 16Q-22 -30 -52 -44Q-78 -22 -83 14", theme.metal, 4)


def pennant(theme):
    flag = cloth(cut("M-44 -92L-88 -70L-70 -60L-80 -38L-32 -44Z", LINEN))
    return flag + stick("M-14 40L-45 -98", theme.wood, 4) + inlay(ellipse(-46, -102, 6), theme.trim)


def roots(theme):
    return (stick("M0 30Q-40 30 -44 0Q-46 -22 -62 -20M-8 40Q-40 56 -56 44", theme.wood, 7)
            + dots([(-64, -21), (-58, 43)], 7, theme.glow, 3.4))


def quiver(theme):
    shafts = "".join(stick(f"M-14 10L{x} {y}", theme.wood, 2) + inlay(reshape(LEAF, 1, 0.7, -36, x + 4, y + 5), IVORY)
                     for x, y in ((-44, -14), (-34, -22)))
    return shafts + cut(polygon([(-42, 4), (-20, -10), (14, 44), (-4, 56)], 5), theme.leather) + inlay(
        polygon([(-45, 3), (-19, -13), (-14, -5), (-40, 11)], 2), theme.trim)


def sack(theme):
    burlap = "#C9A56B"
    bag = "M-44 -6Q-72 24 -58 52Q-34 70 -2 56Q14 24 -12 -6Z"
    return (cut(bag, burlap) + cut("M-52 -14Q-28 -22 -4 -14L-10 0Q-28 5 -47 0Z", shade(burlap, 0.12))
            + inlay(polygon([(-54, 26), (-38, 23), (-35, 40), (-51, 43)], 2), theme.leather)
            + line("M-47 1Q-28 7 -10 1", theme.trim, 3.4))


def gold_load():
    nuggets = ((-48, -20, 12), (-14, -22, 12), (-42, -38, 11), (-29, -24, 14))
    return "".join(inlay(blob([(x - r, y - r * 0.6), (x, y - r * 1.4), (x + r * 1.3, y - r * 0.4), (x + r, y + r),
                               (x - r * 1.2, y + r)]), "#FFCB3D") for x, y, r in nuggets) + flat(
        star(-56, -46, 10, 2.6, 4), "#FFFBE8")
