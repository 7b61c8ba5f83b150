"""Pointers, map flags, and the plain white shapes that screens tint."""
from families.icons import gear, signs
from families.icons.kit import BLUE, GREEN, RED, TIMBER, YELLOW, cut, halo, polar, sticker, stroke, sunburst, twinkle
from paper import GOLD, INK, STONE, WHITE, box, ellipse, flat, line, place, polygon, radial, shade, star

from .panels import TAN

GLOVE = "#FFFBF2"
ARROW_TURNS = {"right": 0, "down": 90, "left": 180, "up": 270}


def hand():
    """A glove whose finger tip is on the origin."""
    glove = ("M-13 14Q-13 0 0 0Q13 0 13 14V48Q24 38 34 52Q46 44 53 59Q68 54 70 72V92Q70 112 56 124H4Q-12 112 -32 84"
             "Q-39 72 -30 67Q-22 63 -13 78Z")
    creases = line("M13 48V68M34 52V70M53 59V74", INK, 3.5) + line("M18 88L20 104M34 88V104M50 88L48 104", "#C9BFCB", 4)
    return sticker(cut(glove, GLOVE) + creases + cut(box(-3, 120, 66, 22, 9), BLUE))


def spinner():
    return "".join(flat(ellipse(*polar(36, i * 36), 4 + i * 0.55), WHITE, 0.19 + i * 0.09) for i in range(10))


def divider():
    taper = polygon([(0, 10), (180, 7), (180, 13)]) + polygon([(400, 10), (220, 7), (220, 13)])
    return flat(taper + star(200, 10, 10, 6, 4), TAN)


def level_flag(colour, emblem=""):
    cloth = "M24 20Q48 12 68 19T114 18L106 54L114 88Q90 96 68 89T24 90Z"
    return (flat(ellipse(30, 140, 28, 8), INK, 0.3) + cut("M6 140Q6 124 24 124Q42 124 42 140Q24 146 6 140Z", STONE)
            + stroke("M24 130V14", TIMBER, 6) + cut(cloth, colour) + cut(ellipse(24, 12, 8), GOLD) + emblem)


def build_flags(out):
    flags = {"open": level_flag(BLUE),
             "cleared": level_flag(GREEN),
             "locked": level_flag("#9A94A0", place(signs.lock(), 68, 54, 0.46)),
             "boss": level_flag(shade(RED, 0.15), place(gear.skull(), 68, 54, 0.52))}
    for name, flag in flags.items():
        out.sprite(f"ui/level_flag_{name}", 120, 150, flag, pivot=(24, 140))


def build_plain_shapes(out):
    def centred(name, size, shapes):
        out.sprite(f"ui/{name}", size, size, place(shapes, size / 2, size / 2))

    out.sprite("ui/white", 8, 8, flat(box(-2, -2, 12, 12), WHITE))
    out.sprite("ui/rounded", 64, 64, flat(box(0, 0, 64, 64, 20), WHITE), border=(20, 20, 20, 20))
    centred("circle", 128, flat(ellipse(0, 0, 63), WHITE))
    centred("ring", 128, line(ellipse(0, 0, 58), WHITE, 10))
    centred("rays", 600, sunburst(300, opacity=0.95, count=14) + halo(170))
    centred("glow", 256, halo(128, opacity=1))
    centred("sparkle", 64, halo(22) + twinkle(0, 0, 32))
    centred("spinner", 96, spinner())
    soft = radial(100, 30, 100, 30, (0, INK, 0.5), (0.6, INK, 0.35), (1, INK, 0))
    out.sprite("ui/shadow", 200, 60, flat(ellipse(100, 30, 100, 30), soft))


def build(out):
    build_plain_shapes(out)
    build_flags(out)
    out.sprite("ui/divider", 400, 20, divider())
    out.sprite("ui/hand", 150, 170, place(hand(), 22, 14, 0.98, -22), pivot=(22, 14))
    for name, turn in ARROW_TURNS.items():
        out.sprite(f"ui/arrow_{name}", 96, 96, place(sticker(signs.arrow(YELLOW)), 48, 48, 0.8, turn))
