"""Arms and armour, and the signs of orders and stats that are made of them."""
from paper import INK, STONE, WHITE, box, ellipse, flat, line, place, polygon, shade, star

from . import signs
from .kit import (BLUE, CREAM, GREEN, ICE, IRON, LEATHER, NIGHT, ORANGE, PURPLE, RED, SAND, SILVER, SKIN, TIMBER,
                  YELLOW, cut, gleam, glossy, mirrored, solid, stroke)

SHIELD = "M0 -54Q22 -42 46 -42C50 6 36 38 0 56C-36 38 -50 6 -46 -42Q-22 -42 0 -54Z"


def sword(hilt=YELLOW, steel=SILVER):
    """A sword that points up; like the other long tools, it fits an icon when it is tilted."""
    blade = polygon([(0, -68), (13, -50), (11, 26), (-11, 26), (-13, -50)], 2)
    return (flat(blade, steel) + flat("M0 -68L13 -50L11 26H0Z", shade(steel, 0.22)) + gleam("M-6 -47L-5 4", 3, 0.9)
            + line(blade, INK, 4) + solid(box(-6, 30, 12, 24), LEATHER, 4)
            + glossy(box(-26, 22, 52, 13, 7), hilt, 20, 36)
            + glossy(ellipse(0, 57, 8.5), hilt, 48, 66))


def tilted(tool):
    return place(tool, rotation=45)


def crossed_swords(left=YELLOW, right=YELLOW):
    return place(sword(right), rotation=-42, scale=0.96) + place(sword(left), rotation=42, scale=0.96)


def pick():
    return (stroke("M0 -44V56", TIMBER, 9)
            + cut("M-52 -20Q-34 -54 0 -54Q34 -54 52 -20Q28 -35 0 -34Q-28 -35 -52 -20Z", SILVER)
            + cut(box(-10, -58, 20, 29, 4), IRON))


def dart():
    return (solid("M0 24L16 38V62L0 52L-16 62V38Z", RED, 4) + stroke("M0 -36V50", SAND, 5.5)
            + solid("M0 -66L18 -28L0 -35L-18 -28Z", SILVER, 4))


def bow_stave():
    return (line("M-52 8L0 32L52 8", INK, 6) + line("M-52 8L0 32L52 8", CREAM, 2)
            + stroke("M-56 10Q-46 8 -40 -4Q0 -48 40 -4Q46 8 56 10", TIMBER, 9))


def bow():
    return bow_stave() + place(dart(), 0, -6, 0.9)


def spear():
    return (stroke("M0 -24V64", TIMBER, 7) + solid("M0 -22Q-20 -16 -22 4Q-8 0 0 -12Z", RED, 3.5)
            + cut("M0 -72Q24 -38 6 -24H-6Q-24 -38 0 -72Z", SILVER) + solid(box(-9, -26, 18, 9, 3), YELLOW, 3.5))


def staff():
    return (stroke("M0 -16V62", TIMBER, 8) + cut(ellipse(0, -42, 20), PURPLE) + gleam("M-10 -45Q-8 -52 -2 -53", 4)
            + cut("M-23 -42Q-14 -24 0 -26Q14 -24 23 -42Q26 -14 0 -10Q-26 -14 -23 -42Z", YELLOW))


def club():
    spikes = mirrored(solid("M18 -50L37 -44L20 -32Z M16 -22L33 -13L13 -5Z", SILVER, 3.5))
    return (spikes + cut("M-7 58L-10 14Q-24 -20 -23 -42Q-20 -62 0 -62Q20 -62 23 -42Q24 -20 10 14L7 58Q0 64 -7 58Z",
                         TIMBER)
            + solid(box(-12, 16, 24, 10, 3), IRON, 3.5) + solid(ellipse(-3, -40, 5) + ellipse(2, -14, 5), SILVER, 3))


def shield(colour=BLUE, emblem="", rim=YELLOW):
    half = "M0 -54Q22 -42 46 -42C50 6 36 38 0 56Z"
    field = flat(SHIELD, colour) + flat(half, shade(colour, 0.18)) + line(SHIELD, INK, 4)
    return cut(SHIELD, rim) + place(field, scale=0.78) + emblem


def heart(colour=RED):
    return (cut("M0 50C-72 4 -54 -46 -24 -44Q-8 -43 0 -26Q8 -43 24 -44C54 -46 72 4 0 50Z", colour)
            + gleam("M-37 -16Q-36 -29 -25 -31", 7))


def breastplate():
    body = "M-18 -46Q0 -30 18 -46L38 -38L34 4L28 26L34 46Q0 58 -34 46L-28 26L-34 4L-38 -38Z"
    return (cut(body, SILVER) + line("M0 -34V22M-26 -2Q-12 8 0 -2Q12 8 26 -2", IRON, 3.5)
            + solid(box(-31, 22, 62, 12, 3), LEATHER, 3.5) + solid(box(-8, 19, 16, 18, 3), YELLOW, 3.5)
            + mirrored(cut("M24 -44Q56 -48 56 -10Q30 -10 24 -44Z", YELLOW)))


def boot():
    wing = "M-8 2Q-44 6 -44 -10Q-56 -14 -52 -26Q-62 -34 -56 -48Q-16 -36 -8 2Z"
    return (cut("M-22 -38H18L17 4Q54 10 54 40H-26Z", TIMBER) + solid(box(-28, 36, 84, 13, 5), shade(LEATHER))
            + cut(box(-28, -48, 52, 19, 6), SAND) + line("M6 -16H16M6 -4H16", INK, 3.5)
            + place(cut(wing, WHITE), 4, 12))


def bolt(colour=YELLOW):
    return glossy(polygon([(-6, -56), (32, -56), (12, -14), (38, -14), (-20, 60), (-6, 8), (-34, 8)], 3), colour)


def swift_sword():
    return stroke("M-50 -4L-22 -32M-40 -34L-26 -48", ICE, 5) + tilted(sword()) + place(bolt(), 32, 28, 0.5)


def target():
    rings = cut(ellipse(-4, 4, 48), RED) + flat(ellipse(-4, 4, 35), CREAM) + flat(ellipse(-4, 4, 23), RED)
    return rings + flat(ellipse(-4, 4, 11), YELLOW) + place(dart(), 21, -21, 0.62, 225)


def fist(colour=SKIN):
    fingers = "".join(cut(box(x, top, 21, 44, 10), colour) for x, top in ((20, -40), (0, -47), (-20, -50), (-40, -45)))
    return (cut("M-40 -14H41Q44 22 22 34H-22Q-44 22 -40 -14Z", colour) + fingers
            + cut("M-44 -10Q-42 -18 -30 -17L4 -14Q14 -6 4 4L-14 6Q-12 16 -22 22Q-46 14 -44 -10Z", colour)
            + cut(box(-28, 32, 56, 22, 6), RED))


def flame(outer=ORANGE, core=YELLOW):
    tongue = "M0 54C-50 54 -56 8 -34 -22Q-30 -8 -20 -6Q-24 -40 8 -58Q4 -32 24 -18Q30 -24 30 -34C60 0 52 54 0 54Z"
    return solid(tongue, outer) + place(flat(tongue, core), 0, 19, 0.58)


def skull(bone=CREAM, eyes=INK):
    head = "M0 -50C52 -50 60 8 30 24V40Q30 48 22 48H-22Q-30 48 -30 40V24C-60 8 -52 -50 0 -50Z"
    socket = flat("M7 -6L32 -16Q38 10 20 11Q8 11 7 -6Z", eyes, outline=3)
    return cut(head, bone) + mirrored(socket + line("M10 35V47", INK, 4)) + flat("M0 12L7 25H-7Z", INK)


def horns():
    return mirrored(cut("M22 -30Q44 -32 44 -56Q66 -22 36 -4Z", SAND))


def scales():
    pan = line("M38 -30L22 10M38 -30L54 10", INK, 3) + cut("M18 10H58Q54 27 38 27Q22 27 18 10Z", YELLOW)
    return (mirrored(pan) + stroke("M0 -42V44", YELLOW, 6) + stroke("M-39 -31Q0 -42 39 -31", YELLOW, 5)
            + cut("M-24 54Q-18 38 0 38Q18 38 24 54Z", YELLOW) + cut(ellipse(0, -44, 9), RED))


def tower(flag=BLUE):
    wall = "M-36 -26H-20V-15H-8V-26H8V-15H20V-26H36V2L28 8L33 54H-33L-28 8L-36 2Z"
    bricks = "".join(box(x, y, 11, 6, 2) for x, y in ((-29, -9), (14, -6), (-8, -4), (-26, 22), (15, 28), (-28, 42)))
    return (stroke("M0 -24V-54", TIMBER, 2) + solid("M2 -57L34 -47L2 -36Z", flag, 4) + cut(wall, "#C3BDBF")
            + flat("M-27 8H27L28 14H-28Z", INK, 0.2) + flat(bricks, shade(STONE, 0.1), 0.7)
            + solid("M-12 54V34Q0 16 12 34V54Z", NIGHT, 3.5))


def war_horn():
    return (line("M-36 14Q-4 66 24 22", INK, 9) + line("M-36 14Q-4 66 24 22", RED, 4)
            + cut("M-54 -8Q-6 18 12 -40L52 -6Q10 56 -56 6Z", CREAM) + stroke("M-1 -14L25 19M-54 -8L-55 6", YELLOW, 5)
            + place(cut(ellipse(0, 0, 32, 14), YELLOW) + flat(ellipse(0, -1, 23, 7), NIGHT), 32, -24, rotation=41))


def statue():
    marble = "#D3CFD6"
    return (cut("M-20 -22H20L27 32H-27Z", marble) + mirrored(cut(ellipse(20, -16, 10, 9), marble))
            + cut("M-15 -26V-42Q0 -66 15 -42V-26Q0 -16 -15 -26Z", marble) + line("M-8 -38H8M0 -38V-28", INK, 4)
            + place(sword(), 0, 6, 0.42, 180) + cut(box(-31, 30, 62, 16, 2), STONE)
            + cut(box(-42, 43, 84, 13, 3), STONE))


def sacrifice():
    return flame(PURPLE, "#E7B4FF") + place(skull(), 0, 16, 0.58)


ICONS = {
    "attack": crossed_swords, "sacrifice": sacrifice, "heart": heart, "armour": breastplate, "boots": boot,
    "attack_speed": swift_sword, "range": target, "skull": skull, "horn": war_horn, "statue": statue,
    "defend": lambda: shield(BLUE, flat(star(0, -2, 24, 11, radius=2), CREAM)),
    "retreat": lambda: place(tower(), 14, 0, 0.98) + place(signs.arrow(YELLOW), -24, 24, 0.64, flip=True),
    "damage": lambda: tilted(sword()),
    "power": lambda: flame(RED, ORANGE) + place(fist(), 0, 16, 0.68),
    "boss": lambda: horns() + place(skull(eyes=RED), 0, 8, 0.92),
    "survival": lambda: shield(GREEN, place(heart(), 0, 0, 0.48), SILVER),
    "rush_hour": lambda: place(signs.clock(RED), -6, 0, 0.94) + place(bolt(), 32, 16, 0.66),
    "difficulty_normal": lambda: shield(GREEN, place(sword(), 0, 0, 0.58), SILVER),
    "difficulty_hard": lambda: shield(ORANGE, place(crossed_swords(), 0, -2, 0.64), SILVER),
    "difficulty_insane": lambda: horns() + place(shield(RED, place(skull(), 0, -2, 0.56), NIGHT), 0, 4, 0.92),
}
