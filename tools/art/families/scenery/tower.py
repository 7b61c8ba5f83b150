"""The keep that the player holds in the endless mode. It stands on the field, so it is outlined in ink.

Its wall is drawn in front of the troops and its deck behind them, so that archers stand between the two.
"""
from paper import INK, PLAYER, WOOD, box, flat, highlight, line, place, polygon, shade

from .brush import shadow
from .buildings import DOORWAY, LAMPLIGHT, MASONRY, TIMBER, arch, banner, bricks, pennant
from .nature import bush

WIDTH, HEIGHT, FOOT = 860, 880, (430, 840)
HALF = 376
DECK_FRONT, DECK_BACK = -490, -660


def course(x, y, width, height, stone=MASONRY):
    shape = box(x, y, width, height, 5)
    return (flat(shape, stone) + flat(box(x + width * 0.78, y, width * 0.22, height, 5), shade(stone))
            + flat(box(x, y, width, 8, 4), highlight(stone)) + flat(shape, "none", outline=4))


def merlons(top, height, stone=MASONRY):
    return "".join(course(x - 26, top, 52, height, stone) for x in range(-HALF + 26, HALF, 100))


def brazier(x, y):
    bowl = polygon([(x - 30, y - 52), (x + 30, y - 52), (x + 16, y - 26), (x - 16, y - 26)], 5)
    return line(f"M{x} {y}V{y - 30}", INK, 10) + flat(bowl, DOORWAY, outline=4)


def wall():
    top = DECK_FRONT + 40
    outline = polygon([(-HALF + 4, -30), (-HALF + 28, top), (HALF - 28, top), (HALF - 4, -30)])
    flank = polygon([(HALF - 110, top), (HALF - 28, top), (HALF - 4, -30), (HALF - 96, -30)])
    shaft = (flat(outline, MASONRY) + flat(flank, shade(MASONRY)) + bricks(-HALF + 30, top + 20, 610, 380, MASONRY)
             + flat(box(-HALF + 28, top, 2 * HALF - 56, 50), INK, 0.2) + flat(outline, "none", outline=4))
    door = (flat(arch(0, 0, 190, 230), shade(MASONRY, 0.14), outline=4) + flat(arch(0, 0, 146, 204), WOOD, outline=4)
            + line("M-37 -190V-2M0 -202V-2M37 -190V-2", INK, 3, 0.5) + line("M-70 -50H70M-70 -124H70", DOORWAY, 9))
    windows = flat("".join(arch(x, -290, 30, 72) for x in (-250, -40, 60, 140)), LAMPLIGHT, outline=4)
    corbels = "".join(course(x - 13, top + 10, 26, 36) for x in range(-330, 331, 66))
    battlements = corbels + merlons(DECK_FRONT - 52, 46) + course(-HALF, DECK_FRONT - 14, 2 * HALF, 70)
    banners = "".join(place(banner(PLAYER), x, -384, 1.5) for x in (-150, 250))
    return place(shadow(400) + shaft + course(-HALF - 10, -50, 2 * HALF + 20, 50) + place(door, 100, 0) + windows
                 + battlements + banners + place(bush(), -110, 10, 0.8) + place(bush(), 330, 12, 0.6), *FOOT)


def deck():
    stone = shade(MASONRY, 0.12)
    floor = flat(box(-HALF + 6, DECK_BACK, 2 * HALF - 12, DECK_FRONT - DECK_BACK), highlight(TIMBER, 0.25), outline=4)
    planks = "".join(line(f"M{-HALF + 10} {y}H{HALF - 10}", INK, 3, 0.25) for y in range(DECK_BACK + 34, DECK_FRONT, 34))
    parapet = merlons(DECK_BACK - 70, 44, stone) + course(-HALF, DECK_BACK - 34, 2 * HALF, 44, stone)
    fittings = brazier(-150, DECK_BACK - 66) + brazier(350, DECK_BACK - 66) + place(pennant(PLAYER), 50, -726, 1.3)
    return place(floor + planks + fittings + parapet, *FOOT)
