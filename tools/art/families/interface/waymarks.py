"""The marks of the campaign map: the pole of each level, its banner, the sword of the level to play, the statue of a
chapter's end and the footprints between them. Poles are drawn pale, so that the map can grey them."""
from families.icons import gear
from families.icons.kit import GREEN, RED, YELLOW, cut, stroke
from paper import GOLD, INK, WHITE, ellipse, flat, place

PALE_WOOD = "#F2DEC0"
PALE_STONE = "#EDE8E4"


def pole(top):
    """A pole on a stone base, whose foot is at (60, 250)."""
    base = "M22 250Q22 222 60 222Q98 222 98 250Q60 262 22 250Z"
    return (flat(ellipse(60, 252, 50, 12), INK, 0.3) + cut(base, PALE_STONE) + stroke("M60 232V40", PALE_WOOD, 10)
            + top)


def pennant(colour):
    return cut("M66 44L112 58L66 74Z", colour) + cut(ellipse(60, 36, 11), GOLD)


def banner(colour):
    cloth = "M66 48Q92 40 112 47T154 46L146 84L154 120Q130 128 112 121T66 122Z"
    return cut(cloth, colour) + place(flat("M96 70L108 92L120 70L108 78Z", WHITE, 0.9), 4, 4)


def footprint():
    sole = "M0 -14Q9 -14 9 -2Q9 10 3 14Q-4 16 -7 8Q-9 -2 -6 -10Q-4 -14 0 -14Z"
    toes = "".join(ellipse(x, -21 + abs(x) * 0.35, 2.6) for x in (-6, -1.5, 3, 7))
    return flat(sole + toes, INK, 0.42)


def build(out):
    out.sprite("map/pole", 120, 270, pole(cut(ellipse(60, 36, 11), GOLD)), pivot=(60, 250))
    out.sprite("map/pole_red", 120, 270, pole(pennant(RED)), pivot=(60, 250))
    out.sprite("map/banner", 170, 270, banner(GREEN), pivot=(60, 250))
    out.sprite("map/sword", 160, 220, place(gear.sword(YELLOW), 80, 96, 1.6, 180)
               + flat(ellipse(80, 200, 40, 9), INK, 0.3), pivot=(80, 198))
    out.sprite("map/statue", 200, 260, place(gear.statue(), 100, 150, 1.9), pivot=(100, 250))
    out.sprite("map/footprint", 40, 50, place(footprint(), 20, 28))
