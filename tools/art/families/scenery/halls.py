"""The built places behind the menus: the duelling arena and the quiet hall."""
import random

from paper import (ENEMY, GOLD, PLAYER, WHITE, box, ellipse, flat, highlight, line, linear, mix, place, radial, shade,
                   star)

from . import buildings, nature, statue
from .brush import block, glow, hazed, mist, slab, wash
from .buildings import DOORWAY, arch, banner, brazier, bricks
from .paintings import CENTRE, HEIGHT, WIDTH, heavens

SKIN_TONES = ("#F2C29B", "#D9A074", "#A9714B")


def bowl(x):
    """How far the arena's tiers dip at x as they curve toward the viewer."""
    return 130 * ((x - CENTRE) / CENTRE) ** 2


def tier(top, height, colour):
    rim = f"M0 {top + 130}Q{CENTRE} {top - 130} {WIDTH} {top + 130}"
    return (flat(f"{rim}V{top + 130 + height}Q{CENTRE} {top - 130 + height} 0 {top + 130 + height}Z", colour)
            + line(rim, shade(colour, 0.4), 16) + line(rim, highlight(colour), 10))


def side_colour(x):
    return PLAYER if x < CENTRE else ENEMY


def crowd(rng, level):
    shapes = ""
    for seat in range(0, WIDTH, 38):
        x, skin = seat + rng.randint(-6, 6), rng.choice(SKIN_TONES)
        cloth = mix(side_colour(x), rng.choice((WHITE, GOLD, DOORWAY)), rng.uniform(0, 0.35))
        arms = line("M-12 -20L-20 -46M12 -20L20 -46", skin, 6) if rng.random() < 0.3 else ""
        fan = (arms + flat(arch(0, 12, 32, 40), cloth) + flat(ellipse(0, -36, 12), skin)
               + flat("M-13 -38Q0 -62 13 -38Z", shade(cloth))
               + flat(ellipse(-4, -34, 1.7) + ellipse(4, -34, 1.7), DOORWAY))
        shapes += place(fan, x, round(level + bowl(x) + rng.randint(-4, 4)))
    return shapes


def arena():
    rng, stone, sand, air = random.Random("arena"), "#D9BE98", "#EBCF94", "#FFE9C0"
    arcade = tier(200, 170, stone) + "".join(
        flat(arch(x, 310 + bowl(x), 56, 84), shade(stone, 0.42))
        + place(buildings.pennant(side_colour(x), 64), x, 194 + bowl(x))
        for x in range(60, WIDTH, 160))
    stands = "".join(crowd(rng, level) + tier(level, 80, shade(stone, 0.14)) for level in (370, 430, 490))
    barrier = crowd(rng, 550) + tier(550, 182, shade(stone, 0.2)) + tier(550, 156, "#BF9470") + "".join(
        place(banner(side_colour(x)), x, 566 + bowl(x), 0.95) for x in range(140, WIDTH, 320))
    bars = "".join(f"M{x} {abs(x) // 2 - 164}V-4" for x in range(-48, 49, 24)) + "M-66 -116H66"
    portcullis = slab(arch(0, 0, 140, 170), DOORWAY) + line(bars, "#8A8296", 6)
    gate = place(buildings.wall(250, 220, stone) + portcullis, CENTRE, 736)
    rose = f'<g transform="scale(1 0.2)">{flat(star(0, 0, 420, 130, 8), highlight(sand, 0.4))}</g>'
    ring = place(line(ellipse(0, 0, 620, 120), highlight(sand, 0.5), 12)
                 + flat(ellipse(0, 0, 560, 100), shade(sand, 0.06)) + rose, CENTRE, 900)
    fires = ((1070, 756, 0.8), (1450, 756, 0.8), (330, 960, 1.5), (2190, 960, 1.5))
    return (heavens(("#3F86D0", "#9CCBEE", air), WHITE, 360) + wash(WIDTH, 640, HEIGHT + 8, sand, shade(sand, 0.14))
            + hazed(arcade + stands, air, 0.24) + hazed(barrier + gate, air, 0.08) + ring
            + place(statue.statue(sword_tilt=20), 700, 820, 0.74)
            + place(statue.statue(True, 20), WIDTH - 700, 820, 0.74, flip=True)
            + "".join(place(brazier(), *fire) for fire in fires)
            + mist(WIDTH, 900, HEIGHT + 4, "#5A3440", 0.35))


def window(stone):
    """Its sill is on the origin."""
    daylight = linear(0, -400, 0, 0, (0, "#7FB4E6"), (1, "#FFE9BC"))
    return (slab(arch(0, 14, 236, 434), highlight(stone, 0.14)) + flat(arch(0, 0, 190, 396), daylight, outline=3)
            + hazed(place(nature.peak("#6C93C4"), 0, -2, 0.29), "#FFE9BC", 0.3)
            + line("M0 -394V0M-94 -150H94M-94 -290H94", shade(stone, 0.4), 9) + block(-132, 0, 264, 26, stone))


def pillar(stone):
    return (block(-56, -820, 112, 820, stone) + line("M-26 -660V-70M4 -660V-70", shade(stone, 0.2), 5)
            + block(-76, -54, 152, 54, stone) + block(-76, -720, 152, 40, stone))


def hall():
    stone, floor, level = "#8C8096", "#8A6248", 790
    bays, piers = range(CENTRE - 1120, WIDTH, 560), range(CENTRE - 840, WIDTH, 560)
    boards = "".join(f"M{CENTRE + i * 130} {level}L{CENTRE + i * 230} {HEIGHT}" for i in range(-10, 11))
    sunlight = linear(0, 560, 0, 1020, (0, "#FFE9BC", 0.2), (1, "#FFE9BC", 0))
    carpet = f"M{CENTRE - 170} {level}H{CENTRE + 170}L{CENTRE + 340} {HEIGHT + 20}H{CENTRE - 340}Z"
    arms = (place(statue.sword(statue.MARBLE), -92, 104, 1.1, 42)
            + place(statue.sword(statue.MARBLE), 92, 104, 1.1, -42)
            + statue.shield(statue.MARBLE, PLAYER))
    stores = ((buildings.barrel(), 600, 830, 1.7), (buildings.crate(), 710, 826, 1.5),
              (buildings.gold_heap(), 1880, 836, 1.2),
              (buildings.barrel(), 2280, 836, 1.7), (buildings.crate(), 220, 836, 1.8))
    vignette = radial(CENTRE, 540, 1500, 820, (0.35, "#1A1228", 0.12), (1, "#1A1228", 0.72))
    return (wash(WIDTH, -8, level, shade(stone, 0.5), shade(stone, 0.14))
            + "".join(bricks(x - 230, 30, 460, 720, shade(stone, 0.45)) for x in bays)
            + "".join(place(window(stone), x, 560) for x in bays if x != CENTRE)
            + slab(arch(CENTRE, level, 340, 660), shade(stone, 0.55)) + glow(CENTRE, 420, 240, GOLD, 0.3)
            + place(arms, CENTRE, 440, 0.95)
            + wash(WIDTH, level, HEIGHT + 8, floor, shade(floor, 0.3)) + line(boards, shade(floor, 0.45), 4)
            + flat(carpet, shade(PLAYER, 0.4), outline=10, ink=shade(GOLD))
            + flat(box(-8, level - 22, WIDTH + 16, 26), shade(stone, 0.4))
            + "".join(place(pillar(stone), x, level + 16) + place(banner(shade(PLAYER, 0.15)), x, 150, 1.7)
                      + place(brazier(), x, level + 70, 1.35) for x in piers)
            + "".join(place(*store) for store in stores)
            + "".join(flat(f"M{x - 95} 560H{x + 95}L{x + 330} 1020H{x + 20}Z", sunlight) for x in bays if x != CENTRE)
            + flat(box(-8, -8, WIDTH + 16, HEIGHT + 16), vignette))
