"""The two great statues of the paintings. They stand on the origin, face right and are about 700 pixels tall."""
from paper import ENEMY, GOLD, INK, PLAYER, box, ellipse, flat, highlight, line, piece, place, polygon, rod, shade, star

from .brush import glow, shadow
from .buildings import banner, bricks

MARBLE = "#D5D6DE"
BASALT = "#8F8494"
HORN = "#EFE3C8"


def plinth(stone, cloth):
    def course(x, y, width, height):
        shape = box(x, y, width, height, 7)
        return (flat(shape, stone) + flat(box(x + width - 56, y, 56, height, 7), shade(stone))
                + flat(box(x, y, width, 10, 5), highlight(stone)) + flat(shape, "none", outline=4))

    return (shadow(220) + course(-136, -152, 272, 116) + bricks(-130, -150, 230, 110, stone)
            + course(-172, -42, 344, 42)
            + course(-158, -182, 316, 36) + line("M-104 -42L-94 -26L-108 -14M96 -146L84 -122L98 -104", INK, 3, 0.6)
            + place(banner(cloth), 0, -150, 1.2))


def leg(stone):
    return (piece(polygon([(-30, -150), (32, -150), (27, -40), (-27, -40)], 8), stone)
            + piece("M-34 0L-32 -58H30L31 -36Q64 -30 64 0Z", stone)
            + piece(ellipse(4, -84, 30, 25), highlight(stone, 0.2)))


def trunk(stone):
    return (piece(polygon([(-64, -205), (64, -205), (94, -116), (-90, -116)], 10), stone)
            + line("M-36 -190L-48 -120M4 -190V-120M42 -190L54 -120", INK, 3, 0.55)
            + piece("M-84 -335Q0 -360 84 -335Q96 -256 62 -195H-62Q-96 -256 -84 -335Z", stone)
            + line("M-40 -250Q-10 -232 14 -254Q40 -234 70 -254", INK, 3, 0.45)
            + piece(box(-70, -212, 140, 28, 7), GOLD) + piece(ellipse(12, -198, 22), GOLD))


def sword(stone):
    return (flat("M-21 -36V-232L0 -272L21 -232V-36Z", highlight(stone, 0.6))
            + flat("M0 -36V-272L21 -232V-36Z", shade(stone, 0.14))
            + flat("M-21 -36V-232L0 -272L21 -232V-36Z", "none", outline=4) + rod("M0 -30V36", shade(stone), 14)
            + piece(box(-52, -48, 104, 22, 10), GOLD) + piece(ellipse(0, 44, 14), GOLD))


def shield(stone, cloth):
    shape = "M0 -92Q40 -70 76 -72Q84 50 0 104Q-84 50 -76 -72Q-40 -70 0 -92Z"
    return piece(shape, stone) + place(piece(shape, cloth), scale=0.78) + piece(star(0, 0, 44, 17, 4, 3), GOLD, 3)


def head(stone, eyes, horned):
    """Centred on the face."""
    if horned:
        crest = piece("M44 -56Q96 -60 92 -134Q140 -60 62 -18Z", HORN)
    else:
        crest = piece("M42 -40Q52 -104 116 -128Q118 -104 102 -92Q116 -90 116 -84Q108 -64 92 -60Q100 -54 98 -48"
                      "Q80 -24 56 -20Z", GOLD)
    beard = ("M-56 4Q-64 66 -30 84L-20 74Q-4 108 16 116Q34 100 44 74L54 82Q72 50 62 4Q44 34 14 26Q-26 36 -56 4Z")
    moustache = "M14 26Q-14 16 -32 54Q0 58 14 40Q28 58 56 50Q42 16 14 26Z"
    return (crest + place(crest, flip=True) + piece(box(-56, -40, 118, 92, 24), shade(stone, 0.08))
            + flat(box(-54, -24, 114, 34), INK, 0.8) + piece(beard, stone)
            + line("M-24 62L-18 72M14 66V96M42 60L38 70", INK, 3, 0.45) + piece(moustache, highlight(stone, 0.3), 3)
            + glow(-14, -2, 36, eyes, 0.5) + glow(40, -2, 32, eyes, 0.5)
            + flat("M-34 -12L0 -4Q-6 8 -18 7Q-32 4 -34 -12ZM56 -12L28 -4Q32 8 42 7Q54 4 56 -12Z", highlight(eyes, 0.7))
            + piece("M-64 -26Q-66 -94 2 -104Q70 -94 68 -26Z", stone)
            + piece("M-70 -42Q2 -52 74 -42V-18L24 -14L22 22L14 28L6 22L4 -14L-70 -18Z", GOLD)
            + piece(star(14, -38, 17, 11, 4), eyes, 3))


def statue(hostile=False, sword_tilt=52):
    stone, cloth, eyes = (BASALT, ENEMY, "#FF8A4A") if hostile else (MARBLE, PLAYER, "#7FE0FF")
    cape = (piece("M-60 -340C-150 -310 -150 -170 -214 -58Q-172 -22 -134 -46Q-92 -6 -50 -34Q10 -14 60 -44V-320Z", cloth)
            + line("M-120 -170Q-124 -100 -136 -52", shade(cloth, 0.5), 4))
    pauldron = piece("M-48 22Q-52 -38 0 -40Q52 -38 48 22Q0 6 -48 22Z", stone) + rod("M-45 21Q0 6 45 21", GOLD, 8, 3)
    arm = (rod("M84 -306L128 -252L180 -290", shade(stone, 0.1), 46) + place(sword(stone), 184, -296, 1, sword_tilt)
           + piece(ellipse(184, -296, 31, 29), stone) + line("M186 -312L204 -298M176 -300L196 -284", INK, 3, 0.6))
    figure = (cape + place(leg(shade(stone, 0.08)), 52) + place(leg(stone), -52) + arm + trunk(stone)
              + place(pauldron, 88, -322, 0.95, 22) + place(pauldron, -86, -322, 1.05, -22)
              + place(head(stone, eyes, hostile), 4, -394) + place(shield(stone, cloth), -82, -196, 0.98, -6))
    return plinth(stone, cloth) + place(figure, 0, -182)
