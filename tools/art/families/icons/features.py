"""The icons of the game's places and features."""
from paper import INK, WHITE, box, ellipse, flat, line, place, polygon, shade, star

from . import busts, gear, signs, treasure
from .kit import (BLUE, BRONZE, CREAM, GREEN, ICE, IRON, LEATHER, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SILVER,
                  TEAL, TIMBER, YELLOW, cut, gleam, mirrored, polar, solid, stroke, twinkle)

WHEEL_COLOURS = (RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE, TEAL, PINK)


def marked(picture, mark, size=0.52):
    """A picture with a smaller one at its lower right."""
    return place(picture, -6, -4, 0.92) + place(mark, 28, 28, size)


def shop():
    awning = "".join(solid(f"M{x * 0.8:g} -48H{(x + 22) * 0.8:g}L{x + 22} -14Q{x + 11} 4 {x} -14Z",
                           CREAM if i % 2 else RED, 3.5) for i, x in enumerate(range(-55, 55, 22)))
    return (solid(box(-43, -20, 86, 60), TIMBER) + flat(box(-33, -20, 66, 44), NIGHT)
            + place(treasure.coin(), -12, 14, 0.3) + place(treasure.gem(), 16, 12, 0.28)
            + cut(box(-49, 24, 98, 28, 5), TIMBER) + line("M-46 34H46", shade(TIMBER), 3) + awning)


def up_arrow(colour=GREEN):
    return place(signs.arrow(colour), rotation=-90)


def anvil():
    iron = "M-56 -2H46V16Q22 18 22 32L36 44V53H-32V44L-16 32Q-16 22 -28 20Q-48 16 -56 -2Z"
    hammer = stroke("M0 0H52", TIMBER, 8) + cut(box(-14, -21, 28, 42, 6), SILVER)
    return (cut(iron, IRON) + gleam("M-38 5H36", 3, 0.5) + place(hammer, -8, -30, 0.95, -18)
            + twinkle(-38, -20, 14, YELLOW))


def book():
    return (cut(box(-40, -20, 82, 72, 10), CREAM) + solid("M10 36H26V58L18 52L10 58Z", RED, 3)
            + cut(box(-42, -52, 86, 88, 10), PURPLE) + line("M-28 -50V34", INK, 3.5)
            + place(treasure.gold_star(), 8, -10, 0.46))


def potion(colour=PINK):
    flask = "M-12 -40H12V-22C56 -6 48 53 0 53C-48 53 -56 -6 -12 -22Z"
    return (cut(box(-10, -55, 20, 18, 4), TIMBER) + flat(flask, ICE)
            + flat("M-38 6Q-18 -4 0 5T38 6C44 30 28 53 0 53C-28 53 -44 30 -38 6Z", colour) + line(flask, INK, 4.5)
            + cut(box(-18, -43, 36, 11, 5), ICE) + flat(ellipse(12, 22, 6) + ellipse(-4, 36, 4), WHITE, 0.6)
            + gleam("M-28 16Q-28 -2 -16 -9"))


def conical_flask():
    glass = polygon([(-12, -46), (12, -46), (12, -16), (48, 52), (-48, 52), (-12, -16)], 10)
    return (flat(glass, ICE) + flat(polygon([(-25, 8), (25, 8), (48, 52), (-48, 52)], 10), GREEN)
            + line(glass, INK, 4.5)
            + cut(box(-19, -53, 38, 12, 5), ICE) + flat(ellipse(-10, 32, 6) + ellipse(4, 20, 4), WHITE, 0.7))


def helmet():
    return (cut("M-4 -30Q-10 -62 26 -55Q48 -48 50 -22Q30 -42 10 -28Z", RED)
            + cut("M-38 40V-2C-38 -48 38 -48 38 -2V40L0 55Z", SILVER) + flat("M-29 -2H29V12H6V40H-6V12H-29Z", INK)
            + solid(box(-41, -15, 82, 11, 4), YELLOW, 3.5))


def checklist():
    rows = "".join(line(f"M-2 {y}H22", SAND, 6) + line(f"M-24 {y}L-19 {y + 5}L-11 {y - 6}", shade(GREEN, 0.15), 5.5)
                   for y in (-16, 6, 28))
    return (cut(box(-43, -46, 86, 100, 9), TIMBER) + solid(box(-33, -35, 66, 79, 3), CREAM, 3) + rows
            + cut(box(-19, -54, 38, 20, 7), SILVER))


def calendar(mark=None, colour=RED):
    days = "".join(flat(box(x, y, 16, 16, 3), GREEN if (x, y) == (15, 22) else SAND) for x in (-31, -8, 15)
                   for y in (-2, 22))
    return (cut(box(-47, -42, 94, 94, 12), CREAM) + solid("M-47 -16V-30Q-47 -42 -35 -42H35Q47 -42 47 -30V-16Z", colour)
            + mirrored(solid(box(18, -54, 11, 24, 6), SILVER, 3.5)) + (place(mark, 0, 18, 0.58) if mark else days))


def infinity():
    return stroke("M0 0C-22 -38 -47 -24 -47 0S-22 38 0 0S47 -24 47 0S22 38 0 0", PURPLE, 13)


def chart():
    sheet = polygon([(-52, -36), (-18, -46), (18, -36), (52, -46), (52, 38), (18, 48), (-18, 38), (-52, 48)], 3)
    trail = "".join(flat(ellipse(x, y, 3.8), LEATHER)
                    for x, y in ((-38, 26), (-29, 16), (-17, 13), (-5, 17), (7, 14), (16, 4)))
    return (flat(sheet, "#F6DFA8") + flat("M-18 -46L18 -36V48L-18 38Z", SAND) + line(sheet, INK, 4.5) + trail
            + solid("M-43 -6L-31 -28L-19 -6Z", GREEN, 3) + line("M22 -26L40 -8M40 -26L22 -8", RED, 7))


def podium():
    return (cut(box(-54, 16, 38, 36, 4), SILVER) + cut(box(16, 26, 38, 26, 4), BRONZE)
            + cut(box(-20, -6, 40, 58, 4), YELLOW)
            + place(line(treasure.NUMERALS[1], LEATHER, 7), 0, 23) + place(treasure.gold_star(), 0, -33, 0.44))


def sector(radius, middle, half=22.5):
    """Path data of a slice of a disc."""
    return polygon([(0, 0)] + [polar(radius, middle - half + half * i / 6) for i in range(13)])


def wheel():
    slices = "".join(flat(sector(42, i * 45), colour, outline=2.5) for i, colour in enumerate(WHEEL_COLOURS))
    return (place(cut(ellipse(0, 0, 51), YELLOW) + slices + cut(ellipse(0, 0, 10), CREAM), 0, 3)
            + solid(polygon([(-13, -56), (13, -56), (0, -26)], 4), CREAM, 4))


def news():
    return (cut(box(-38, -44, 76, 88), CREAM) + cut(box(-48, -53, 96, 18, 9), SAND) + cut(box(-48, 35, 96, 18, 9), SAND)
            + line("M-24 -20H24", RED, 7) + line("M6 -4H25M6 8H25M6 20H18", IRON, 4)
            + flat(box(-27, -7, 24, 30, 3), BLUE))


def dice():
    pips = "".join(ellipse(x, y, 8) for x in (-22, 22) for y in (-22, 22))
    return place(cut(box(-44, -44, 88, 88, 20), WHITE) + flat(pips, INK) + flat(ellipse(0, 0, 9), RED), rotation=14)


def duel():
    return place(gear.shield(RED), 22, -8, 0.7, 12) + place(gear.shield(BLUE), -22, -8, 0.7, -12) + place(
        gear.crossed_swords(), 0, 14, 0.78)


def titan():
    return place(gear.horns() + busts.giant("#8FA0B8", RED), scale=0.94)


def unknown(picture):
    return marked(picture, signs.disc(NAVY, signs.question_mark(YELLOW)))


def flag(colour, design):
    return flat(box(-55, -38, 110, 76, 5), colour) + design + line(box(-55, -38, 110, 76, 7), INK, 5)


def union_flag():
    saltire, cross = "M-50 -33L50 33M50 -33L-50 33", "M-54 -{0}H-{0}V-37H{0}V-{0}H54V{0}H{0}V37H-{0}V{0}H-54Z"
    return flag(NAVY, line(saltire, WHITE, 12) + line(saltire, RED, 4) + flat(cross.format(12), WHITE)
                + flat(cross.format(7), RED))


def brazilian_flag():
    return flag("#2E9E4F", flat("M0 -30L46 0L0 30L-46 0Z", YELLOW) + flat(ellipse(0, 0, 17), NAVY)
                + line("M-15 -4Q2 -7 15 5", WHITE, 3.5))


def mexican_flag():
    eagle = (flat("M-9 -12Q2 -12 3 -6L7 -12L11 -8L7 -6Q8 4 0 7L-8 4L-4 -2Z", LEATHER)
             + line("M-12 4Q0 20 12 4", GREEN, 3.5))
    return flag(WHITE, flat(box(-54, -37, 36, 74), "#1F8A56") + flat(box(18, -37, 36, 74), RED) + eagle)


def white_flag():
    """The flag that a beaten opponent has raised."""
    cloth = "M-22 -46Q2 -56 22 -46T52 -40V6Q34 -4 14 4T-22 0Z"
    return (stroke("M-30 -52V54", TIMBER, 9) + solid(ellipse(-30, -54, 8), YELLOW, 3.5)
            + solid(cloth, WHITE) + line("M-8 -38Q8 -44 22 -36", shade(WHITE), 4))


def challenge_crest(colour, emblem):
    """A round crest of a challenger's house, with points about it, so that it may turn in place."""
    points = "".join(solid(polygon([polar(40, a - 9), polar(58, a), polar(40, a + 9)], 3), YELLOW, 3.5)
                     for a in range(0, 360, 30))
    return points + solid(ellipse(0, 0, 44), colour) + solid(ellipse(0, 0, 32), shade(colour), 3) + place(emblem, 0, 0, 0.5)


ICONS = {
    "shop": shop, "talent": book, "skin": helmet, "booster": potion, "tasks": checklist, "calendar": calendar,
    "endless": infinity, "campaign": chart, "leaderboard": podium, "wheel": wheel, "news": news, "dice": dice,
    "pvp": duel, "titan": titan, "flag_en": union_flag, "flag_br": brazilian_flag, "flag_mx": mexican_flag,
    "flag_id": lambda: flag(WHITE, flat(box(-54, -37, 108, 37), RED)),
    "flag_vi": lambda: flag(RED, flat(star(0, 2, 26, 10), YELLOW)),
    "upgrade": lambda: marked(anvil(), up_arrow(), 0.56),
    "technology": lambda: marked(conical_flask(), signs.cog(YELLOW)),
    "achievement": lambda: treasure.medal(YELLOW, PURPLE, solid(star(0, 1, 23, 11, radius=2), CREAM, 3)),
    "daily_challenge": lambda: calendar(treasure.gold_star(), PURPLE),
    "daily_combat": lambda: calendar(gear.crossed_swords()),
    "daily_survival": lambda: calendar(gear.ICONS["survival"](), TEAL),
    "conquer": lambda: gear.tower(RED),
    "tournament": lambda: gear.shield(PURPLE, place(treasure.trophy(), 0, -1, 0.55)),
    "hour_gift": lambda: marked(treasure.gift(BLUE), signs.clock(RED)),
    "free_gold": lambda: marked(treasure.sack(), signs.video(), 0.46),
    "random_booster": lambda: unknown(potion()),
    "random_shard": lambda: unknown(treasure.shard()),
    "white_flag": white_flag,
    "challenge_crest_0": lambda: challenge_crest(RED, gear.crossed_swords()),
    "challenge_crest_1": lambda: challenge_crest(BLUE, gear.shield(SILVER)),
    "challenge_crest_2": lambda: challenge_crest(PURPLE, treasure.crown()),
}
