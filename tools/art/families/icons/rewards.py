"""Heaps of gold and gems, chests and gift boxes. Each is drawn around the origin and stands on y = 100."""
import random

from paper import GEM, INK, box, ellipse, flat, line, linear, place, shade

from . import treasure
from .kit import (AMBER, BLUE, CREAM, GREEN, IRON, LEATHER, NAVY, NIGHT, PINK, PURPLE, RED, SAND, SILVER, TIMBER,
                  YELLOW, cut, enlarged, halo, mirrored, solid, sticker, stroke, sunburst, twinkle)

SIZE = 256
CHESTS = {"wood": (TIMBER, IRON), "silver": ("#4E7FC4", SILVER), "gold": ("#C2372F", YELLOW)}
GIFTS = {"red": (RED, YELLOW), "blue": (BLUE, CREAM), "green": (GREEN, RED), "purple": (PURPLE, YELLOW),
         "gold": (YELLOW, RED)}


def one_coin(x, y, size=1, turn=0):
    face = (solid(ellipse(0, 0, 20), "#FFD94F", 3.5) + flat(ellipse(0, 0, 13), AMBER)
            + flat(ellipse(1, 1.5, 11), "#FBB829"))
    return place(face + line("M-15 -5Q-12 -13 -5 -15", CREAM, 2.5), x, y, size, turn / 3)


def one_gem(x, y, size=1, turn=0):
    jewel = treasure.gem(PINK if turn > 22 else GEM).replace('stroke-width="4.5"', 'stroke-width="8"')
    return place(jewel, x, y, 0.45 * size, turn)


def heap(item, x, base, rows, seed=1):
    """A mound of `item`; `rows` gives the number in each row, from the top down."""
    chance = random.Random(seed)
    return "".join(item(x + (i - (count - 1) / 2) * 29 + chance.uniform(-3, 3),
                        base - (len(rows) - 1 - row) * 19 + chance.uniform(-4, 4), 1, chance.uniform(-35, 35))
                   for row, count in enumerate(rows) for i in chance.sample(range(count), count))


def coin_stack(x, base, count):
    coin = (solid("M-34 0V12C-34 30 34 30 34 12V0Z", AMBER, 3.5)
            + line("M-20 14V19M-6 17V22M8 17V21M22 14V18", LEATHER, 2, 0.6)
            + solid(ellipse(0, 0, 34, 13), "#FFD94F", 3.5) + flat(ellipse(0, 0, 22, 7), "#FBB829"))
    return "".join(place(coin, x + (0, 3, -2)[i % 3], base - 24 - 14 * i) for i in range(count))


def chest_body(wood, metal):
    return (cut("M-88 8H88L82 98H-82Z", wood) + line("M-84 44H84M-82 70H82", shade(wood, 0.45), 3)
            + cut(box(-88, 84, 176, 16, 5), metal) + mirrored(cut("M64 8H90L85 100H62Z", metal))
            + cut(box(-94, 2, 188, 18, 6), metal)
            + mirrored(flat(ellipse(75, 38, 3.5) + ellipse(74, 80, 3.5), shade(metal, 0.6))))


def clasp(y):
    keyhole = flat(ellipse(0, 18, 6), INK) + line("M0 18V31", INK, 5)
    return place(cut("M-20 0H20V28Q18 42 0 48Q-18 42 -20 28Z", YELLOW) + keyhole, 0, y)


def closed_chest(wood, metal):
    lid = (cut("M-90 4C-94 -46 -76 -68 -56 -68H56C76 -68 94 -46 90 4Z", wood)
           + line("M-84 -22H84M-74 -47H74", shade(wood, 0.45), 3)
           + mirrored(cut("M64 4Q66 -50 44 -70H62Q96 -62 92 4Z", metal)) + cut(box(-95, -11, 190, 16, 6), metal))
    return chest_body(wood, metal) + lid + clasp(-12)


def open_chest(wood, metal, contents=""):
    lid = (cut("M-80 -14L-94 -76Q-92 -100 -64 -100H64Q92 -100 94 -76L80 -14Z", metal)
           + solid("M-66 -16L-77 -72Q-76 -85 -60 -85H60Q76 -85 77 -72L66 -16Z", shade(wood, 0.4), 3.5))
    mouth = solid("M-80 -18H80L92 6H-92Z", metal) + flat("M-70 -12H70L78 4H-78Z", NIGHT)
    shine = place(halo(92, "#FFE680", 0.95) + sunburst(112, CREAM, 0.9), 0, -8)
    return lid + mouth + shine + contents + chest_body(wood, metal) + clasp(4)


def open_sack(item, cloth, emblem):
    return (cut("M-48 -18C-104 30 -92 100 0 100C92 100 104 30 48 -18Z", cloth) + heap(item, 0, -36, (1, 2, 3))
            + cut("M-62 -36Q0 -16 62 -36Q72 -20 54 -10Q0 8 -54 -10Q-72 -20 -62 -36Z", cloth)
            + place(emblem, 0, 48, 0.6))


def barrel(item):
    staves = line("M-34 -6Q-42 50 -32 98M0 -4V100M34 -6Q42 50 32 98", shade(TIMBER, 0.45), 3)
    return (heap(item, 0, -22, (1, 2, 3, 4))
            + cut("M-68 -14Q0 0 68 -14Q84 44 62 94Q0 108 -62 94Q-84 44 -68 -14Z", TIMBER)
            + staves + stroke("M-70 -4Q0 12 70 -4M-70 68Q0 84 70 68", IRON, 9))


def cart(item):
    wheel = cut(ellipse(54, 78, 25), IRON) + solid(ellipse(54, 78, 9), YELLOW, 3.5)
    return (heap(item, 0, -16, (2, 3, 4, 5, 6)) + cut("M-100 -6H100L82 76H-82Z", NAVY)
            + mirrored(cut("M74 0H100L83 78H62Z", YELLOW)) + cut(box(-108, -12, 216, 20, 7), YELLOW)
            + place(treasure.crown(), 0, 38, 0.5) + mirrored(wheel))


def hoards(item, cloth, emblem):
    """The four larger amounts, which gold and gems share."""
    spill = item(-84, 84, 1, -20) + item(88, 84, 1, 25) + item(62, 92, 0.9, -10)
    return [open_sack(item, cloth, emblem) + item(76, 84, 1, 15), barrel(item) + spill,
            open_chest(*CHESTS["gold"], heap(item, 0, -2, (2, 3, 4, 5))) + spill, cart(item) + item(0, 90, 0.9, 10)]


def gold_amounts():
    few = coin_stack(-26, 84, 4) + place(treasure.coin(), 30, 48, 0.82)
    more = (coin_stack(0, 66, 8) + coin_stack(-54, 88, 5) + coin_stack(56, 84, 4)
            + place(treasure.coin(), 8, 62, 0.72))
    return [place(few, 0, -28, 1.25), place(more, 0, -6, 1.08)] + hoards(one_coin, SAND, treasure.coin())


def gem_amounts():
    def gem(x, y, scale, turn=0, colour=GEM):
        return enlarged(treasure.gem(colour), x, y, scale, turn)

    few = gem(42, 48, 0.8, 20, PINK) + gem(-16, 26, 1.25, -10)
    more = (gem(0, -14, 1.3) + gem(-54, 36, 0.9, -24) + gem(56, 36, 0.9, 24) + gem(-20, 66, 0.66, -8, PINK)
            + gem(32, 74, 0.52, 14))
    return [few, more] + hoards(one_gem, TIMBER, treasure.gem())


def open_gift(colour, band):
    beam = flat("M-62 4L-104 -110H104L62 4Z", linear(0, 4, 0, -110, (0, "#FFE680", 0.95), (1, "#FFE680", 0)))
    stars = "".join(place(treasure.gold_star(), x, y, size, x) for x, y, size in ((-52, -52, 0.4), (-14, -12, 0.34)))
    return (beam + stars + enlarged(treasure.gift_box(colour, band), 0, 14, 1.65)
            + enlarged(treasure.gift_lid(colour, band), 36, -26, 1.45, 24))


def pictures():
    found = {f"{name}_{i}": picture for name, amounts in (("gold", gold_amounts()), ("gem", gem_amounts()))
             for i, picture in enumerate(amounts, 1)}
    for name, colours in CHESTS.items():
        found |= {f"chest_closed_{name}": closed_chest(*colours), f"chest_open_{name}": open_chest(*colours)}
    for name, colours in GIFTS.items():
        found |= {f"gift_closed_{name}": enlarged(treasure.gift(*colours), 0, 6, 1.8),
                  f"gift_open_{name}": open_gift(*colours)}
    return found | {"chest_closed": found["chest_closed_wood"], "chest_open": found["chest_open_wood"]}


def build(out):
    for name, picture in pictures().items():
        glints = twinkle(-88, -50, 15) + twinkle(92, -24, 11) if name.startswith(("gold", "gem")) else ""
        shadow = flat(ellipse(0, 100, 104, 14), INK, 0.2)
        out.sprite(f"rewards/{name}", SIZE, SIZE, place(shadow + sticker(picture) + glints, SIZE / 2, SIZE / 2 + 4))
