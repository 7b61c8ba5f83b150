"""What lies on the ground: cracks, the things that fallen soldiers leave, and the small details of a map."""
import math
import random

from paper import GO, GOLD, INK, STEEL, STONE, WHITE, WOOD, box, ellipse, flat, line, piece, place, polygon, rod, star

CRACK = "#3B2A2C"
CRACK_LIP = "#F3DDB0"
SHELL = "#F7D9C4"


def fissure(dice, bearing):
    """A jagged wedge from the middle of a crack outwards, seen at the ground's slant."""
    reach, sides = dice.uniform(95, 140), ([], [])
    for step in range(5):
        distance, half = reach * step / 4, 13 * (1 - step / 4)
        angle = bearing + dice.uniform(-0.2, 0.2)
        for side, sign in zip(sides, (1, -1)):
            x = distance * math.cos(angle) - sign * half * math.sin(angle)
            y = distance * math.sin(angle) + sign * half * math.cos(angle)
            side.append((150 + x, 55 + y * 0.36))
    return polygon(sides[0] + sides[1][-2::-1])


def crack(seed):
    dice = random.Random(seed)
    wedges = [ellipse(150, 55, 34, 12)] + [fissure(dice, (i + dice.uniform(-0.3, 0.3)) * math.tau / 8) for i in range(8)]
    return (place("".join(flat(wedge, CRACK_LIP) for wedge in wedges), y=2.5, opacity=0.6)
            + "".join(flat(wedge, CRACK) for wedge in wedges))


def shadow(width=32):
    return flat(ellipse(40, 70, width, 6), INK, 0.18)


def planted_sword():
    blade = piece(polygon([(-6, -36), (6, -36), (5, 0), (-5, 0)], 1), STEEL, 3)
    hilt = rod("M0 -38V-52", WOOD, 5, 2.5) + rod("M-12 -37H12", GOLD, 5, 2.5)
    return shadow(22) + place(blade + hilt, 38, 68, rotation=14) + piece("M22 71Q38 58 56 71Z", WOOD, 3)


def lost_helmet():
    dome = piece("M16 62C16 30 64 30 64 62Z", STEEL, 3) + piece(box(12, 59, 56, 10, 4), STONE, 3)
    return shadow() + dome


def pebbles(*stones):
    return shadow() + "".join(piece(ellipse(x, 71 - r * 0.7, r, r * 0.72), STONE, 2.5) for x, r in stones)


def flowers(colour):
    heads = ((26, 46), (44, 36), (57, 52))
    stems = "".join(line(f"M40 70Q{x} 64 {x} {y}", GO, 3.5) for x, y in heads)
    return shadow(18) + stems + "".join(flat(star(x, y, 12, 6, radius=9), colour, outline=2) + flat(ellipse(x, y, 3), GOLD)
                                        for x, y in heads)


def toadstool(colour):
    spots = flat(ellipse(32, 43, 3.5) + ellipse(46, 40, 3) + ellipse(51, 48, 2.5), WHITE)
    return (shadow(18) + piece(box(34, 48, 12, 23, 5), SHELL, 2.5)
            + piece("M20 54C18 26 62 26 60 54Z", colour, 2.5) + spots)


def seashell():
    ribs = line("M40 68L28 50M40 68V45M40 68L52 50", "#C99A86", 2)
    return shadow(22) + piece("M34 70L20 56C24 34 56 34 60 56L46 70Z", SHELL, 2.5) + ribs


def build(out):
    for seed in range(4):
        out.sprite(f"effects/crack_{seed}", 300, 112, crack(seed))
    details = {
        "effects/planted_sword": planted_sword(),
        "effects/lost_helmet": lost_helmet(),
        "details/pebbles_0": pebbles((32, 15), (53, 9)),
        "details/pebbles_1": pebbles((22, 7), (58, 8), (40, 11)),
        "details/twig": shadow() + rod("M12 68L44 63L68 66M44 63L56 53", WOOD, 4, 2.2),
        "details/daisies": flowers(WHITE),
        "details/poppies": flowers("#F27D8E"),
        "details/toadstool": toadstool("#E0574B"),
        "details/nightcap": toadstool("#9A6BD0"),
        "details/seashell": seashell(),
        "details/starfish": shadow(22) + place(piece(star(0, 0, 22, 9, radius=6), "#F28A54", 2.5), 40, 58, rotation=20),
    }
    for name, shapes in details.items():
        out.sprite(name, 80, 80, shapes, pivot=(40, 70))
