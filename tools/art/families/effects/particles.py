"""Small pictures for particles. The white ones are tinted by whatever sprays them."""
from paper import (GOLD, INK, STONE, WHITE, blob, box, ellipse, flat, line, linear, mix, piece, place, polygon, radial,
                   star)

FIRE = "#FF7A2E"
EMBER = "#FFD84A"
MAGIC = "#B65CE0"
SOFT_INK = "#6E6278"
PUFF_SHADE = "#CFC8DA"


def puff(lobes):
    """A cloud of round `lobes` under one outline, shaded from below."""
    outline = "".join(flat(ellipse(x, y, r + 3), SOFT_INK) for x, y, r in lobes)
    under = "".join(flat(ellipse(x, y, r), PUFF_SHADE) for x, y, r in lobes)
    return outline + under + "".join(flat(ellipse(x - r * 0.1, y - r * 0.16, r * 0.8), WHITE) for x, y, r in lobes)


def flame():
    tongue = "M34 5C36 22 58 32 58 56C58 72 46 82 32 82C17 82 6 72 6 56C6 46 11 40 16 33C18 39 20 42 23 43C22 28 26 14 34 5Z"
    heart = "M33 38C36 50 47 54 47 65C47 73 40 78 32 78C24 78 17 73 17 65C17 55 29 50 33 38Z"
    return flat(tongue, FIRE, outline=4, ink="#A8321E") + flat(heart, EMBER) + flat(ellipse(32, 69, 7), "#FFF6CF")


def snowflake():
    arm = "M0 0V-26M-7 -21L0 -14L7 -21"
    return "".join(place(line(arm, colour, width), 32, 32, rotation=60 * i)
                   for colour, width in (("#5FA8D8", 9), (WHITE, 4.5)) for i in range(6))


def bubble():
    return (flat(ellipse(24, 24, 20), WHITE, 0.8, outline=4, ink=SOFT_INK) + line("M13 21Q15 14 22 12", WHITE, 4))


def orb():
    core = radial(27, 27, 30, 30, (0, WHITE), (0.35, mix(MAGIC, WHITE, 0.7)), (0.8, MAGIC))
    return flat(ellipse(32, 32, 26), core, outline=5, ink="#4A2470") + flat(star(30, 30, 19, 5, 4), WHITE)


def plus():
    arms = [(17, 4), (31, 4), (31, 17), (44, 17), (44, 31), (31, 31), (31, 44), (17, 44), (17, 31), (4, 31), (4, 17), (17, 17)]
    return flat(polygon(arms, 4), "#7BE06A", outline=4, ink="#1F6B34") + line("M22 11V22H11", "#DFFFD0", 3.5)


def rock(points):
    return piece(polygon(points, 5), STONE, outline=4.5)


def build(out):
    glow = radial(64, 64, 63, 63, (0, WHITE, 1), (0.3, WHITE, 0.6), (0.65, WHITE, 0.16), (1, WHITE, 0))
    halo = radial(64, 64, 63, 63, (0.5, WHITE, 0), (0.88, WHITE, 0.55), (0.9, WHITE, 1), (0.97, WHITE, 1), (1, WHITE, 0))
    tail = linear(0, 0, 64, 0, (0, WHITE, 0), (0.7, WHITE, 0.9), (1, WHITE, 1))
    pictures = {
        "glow": (128, 128, flat(ellipse(64, 64, 63), glow)),
        "ring": (128, 128, flat(ellipse(64, 64, 63), halo)),
        "sparkle": (64, 64, flat("M32 1Q36 28 63 32Q36 36 32 63Q28 36 1 32Q28 28 32 1Z", WHITE)),
        "streak": (64, 14, flat("M0 7L56 1Q63 1 63 7T56 13Z", tail)),
        "ribbon": (64, 16, flat(box(0, 2, 64, 12), tail)),
        "pow": (128, 128, flat(star(64, 64, 60, 33, 9, 3), WHITE)),
        "star": (56, 56, piece(star(28, 30, 27, 13, radius=4), mix(GOLD, EMBER, 0.6), outline=4.5)),
        "chip": (32, 32, flat(polygon([(5, 12), (20, 4), (28, 19), (12, 28)], 3), WHITE, outline=4.5)),
        "confetti": (24, 16, flat(box(1, 2, 22, 12, 3), WHITE)),
        "puff_0": (100, 90, puff([(30, 52, 24), (52, 32, 26), (72, 52, 22), (50, 62, 22)])),
        "puff_1": (100, 90, puff([(26, 42, 20), (56, 36, 29), (76, 58, 18), (42, 62, 22)])),
        "rock_0": (48, 48, rock([(5, 22), (17, 5), (38, 8), (44, 30), (28, 44), (9, 38)])),
        "rock_1": (48, 48, rock([(4, 34), (22, 4), (44, 20), (36, 42)])),
        "flame": (64, 88, flame()),
        "bubble": (48, 48, bubble()),
        "plus": (48, 48, plus()),
        "snowflake": (64, 64, snowflake()),
        "orb": (64, 64, orb()),
        "chevron": (48, 40, flat(polygon([(24, 3), (45, 23), (45, 37), (24, 19), (3, 37), (3, 23)], 3), WHITE, outline=4)),
        "buckler": (52, 60, piece("M26 4L48 11V29C48 43 37 52 26 56C15 52 4 43 4 29V11Z", "#8CC8FF")
                    + flat(star(26, 29, 13, 5, 4), WHITE)),
        "skull": (52, 52, flat(blob([(3, 2), (49, 2), (49, 38), (39, 36), (39, 52), (13, 52), (13, 36), (3, 38)]), WHITE,
                               outline=4) + flat(ellipse(18, 23, 6) + ellipse(34, 23, 6), INK)
                  + line("M22 40V46M30 40V46", width=3)),
    }
    for name, (width, height, shapes) in pictures.items():
        out.sprite(f"effects/{name}", width, height, shapes)
