"""Castles, camps, farms and ruins. Each stands on the origin."""
from paper import GOLD, PARCHMENT, PLAYER, WOOD, box, ellipse, flat, highlight, line, place, polygon, shade, star

from .brush import block, cut, edge, glow, shadow, slab

MASONRY = "#CFC6BC"
TIMBER = "#A9754A"
DOORWAY = "#3E3049"
LAMPLIGHT = "#FFD873"


def arch(x, y, width, height):
    """Path data of a round-topped opening whose sill is centred on (x, y)."""
    half, spring = width / 2, y - height + width / 2
    crown = spring - half * 1.33
    return f"M{x - half} {y}V{spring}C{x - half} {crown} {x + half} {crown} {x + half} {spring}V{y}Z"


def bricks(left, top, width, height, colour):
    spots = [(left + 8 + (row * 37 + column * 83) % max(1, width - 42), top + 16 + row * 34)
             for row in range(int(height - 20) // 34) for column in range(max(1, int(width) // 90))]
    return "".join(flat(box(x, y, 26, 13, 3), shade(colour, 0.15)) for x, y in spots)


def pennant(colour, height=70):
    cloth = place(slab("M0 0Q18 -8 32 2T66 6Q46 28 28 22T0 28Z", colour, 2.5), 0, -height)
    return line(f"M0 0V{-height}", edge(WOOD), 4) + cloth + flat(ellipse(0, -height - 3, 4.5), GOLD)


def banner(colour):
    """Hangs from the origin."""
    return (slab("M-32 0H32V104L0 84L-32 104Z", colour) + flat("M18 2H30V100L18 93Z", shade(colour))
            + slab(star(0, 42, 19, 9, 4, 2), GOLD, 2) + block(-40, -6, 80, 11, GOLD))


def wall(width, height, stone=MASONRY):
    count = max(3, round(width / 46))
    pitch = (width + 16) / (count - 0.4)
    merlons = "".join(block(-width / 2 - 8 + i * pitch, -height - 42, pitch * 0.6, 30, stone) for i in range(count))
    return (block(-width / 2, -height, width, height, stone) + bricks(-width / 2, -height, width, height, stone)
            + flat(box(-width / 2, -height, width, 16), edge(stone), 0.25)
            + merlons + block(-width / 2 - 8, -height - 20, width + 16, 24, stone))


def turret(height, roof=PLAYER, stone=MASONRY, window=DOORWAY):
    cone = (slab("M-66 0Q-22 -50 0 -124Q22 -50 66 0Q0 16 -66 0Z", roof)
            + flat("M0 -120Q22 -48 62 -1L22 6Z", shade(roof))
            + line("M-36 -28Q-10 -22 14 -24M-19 -60H8", highlight(roof), 3))
    return (block(-48, -height, 96, height, stone) + bricks(-48, -height + 70, 96, height - 70, stone)
            + slab(arch(-4, -height + 74, 24, 44), window) + place(pennant(roof, 46), 0, -height - 116)
            + place(cone, 0, -height))


def castle(roof=PLAYER, stone=MASONRY):
    return (place(turret(370, roof, stone), 40) + place(turret(300, roof, stone), -86) + wall(420, 140, stone)
            + place(turret(220, roof, stone), -230) + place(turret(220, roof, stone), 230) + wall(160, 180, stone)
            + slab(arch(0, 0, 112, 134), shade(stone)) + slab(arch(0, 0, 88, 120), WOOD)
            + line("M0 -118V0M-22 -110V0M22 -110V0", edge(WOOD), 3)
            + "".join(place(banner(roof), x, -124, 0.72) for x in (-132, 132)))


def cottage(roof="#C9694A", walls=PARCHMENT):
    return (shadow(100) + block(34, -156, 24, 60, MASONRY) + block(-72, -78, 144, 78, walls)
            + line("M-70 -14H70M-6 -76V-2", TIMBER, 5) + slab(arch(-38, 0, 32, 54), WOOD)
            + slab(box(18, -56, 30, 28, 4), LAMPLIGHT) + line("M33 -56V-28M18 -42H48", WOOD, 3)
            + slab(polygon([(-92, -68), (-54, -140), (54, -140), (92, -68)], 9), roof)
            + line("M-66 -94H20M-20 -116H56", shade(roof), 4))


def windmill():
    sail = line("M0 0V-132", WOOD, 6) + slab(box(3, -132, 32, 100, 2), PARCHMENT) + line(
        "M3 -107H35M3 -82H35M3 -57H35", TIMBER, 2)
    return (shadow(80) + cut(polygon([(-58, 0), (-36, -180), (36, -180), (58, 0)], 5), "#EADDC4")
            + cut("M-48 -174Q-30 -226 0 -236Q30 -226 48 -174Z", "#C9694A") + slab(arch(0, 0, 32, 52), WOOD)
            + "".join(place(sail, 0, -180, 1, 28 + 90 * i) for i in range(4)) + cut(ellipse(0, -180, 10), TIMBER))


def tent(colour=PLAYER):
    stripes = "M0 -170L-70 -84L-78 0H-44L-38 -84Z M0 -170L70 -84L78 0H44L38 -84Z"
    body = "M0 -170Q-40 -116 -100 -86L-114 0H114L100 -86Q40 -116 0 -170Z"
    hem = "M-104 -88H104" + "".join(f"Q{87 - i * 34.7:.0f} -54 {69.3 - i * 34.7:.0f} -84" for i in range(6)) + "Z"
    return (shadow(130) + place(pennant(colour, 44), 0, -164) + flat(body, PARCHMENT) + flat(stripes, colour)
            + flat("M0 -170Q40 -116 100 -86L114 0H60L52 -86Z", DOORWAY, 0.16) + flat(body, "none", 1, 3, edge(TIMBER))
            + slab("M0 -84Q-8 -30 -32 0H32Q8 -30 0 -84Z", DOORWAY) + slab(hem, colour))


def fence(colour=TIMBER):
    posts = "".join(slab(polygon([(x - 7, 0), (x - 7, -50), (x, -60), (x + 7, -50), (x + 7, 0)], 2), colour)
                    for x in (-64, 0, 64))
    return (slab(box(-84, -44, 168, 9, 2), shade(colour, 0.1)) + slab(box(-84, -23, 168, 9, 2), shade(colour, 0.1))
            + posts)


def haystack():
    return shadow(56) + cut("M-52 0Q-54 -78 0 -88Q54 -78 52 0Q0 8 -52 0Z", "#EBC766") + line(
        "M-26 -20V-36M2 -48V-66M20 -14V-32", "#C0953F", 3)


def barrel():
    return shadow(32) + cut("M-22 0Q-34 -32 -22 -62H22Q34 -32 22 0Z", TIMBER) + line(
        "M-26 -16H26M-26 -46H26", "#5A5566", 5)


def crate():
    return shadow(38) + block(-30, -56, 60, 56, TIMBER) + line("M-22 -48H22V-8H-22ZL22 -8", shade(TIMBER, 0.4), 3)


def flame(colour="#FF9A3C"):
    tongue = "M0 0C-34 -2 -30 -34 -16 -50Q-14 -38 -7 -36Q-12 -62 6 -80Q6 -58 20 -44C32 -28 30 -2 0 0Z"
    return (glow(0, -30, 130, colour, 0.55) + flat(tongue, colour)
            + place(flat(tongue, highlight(colour, 0.7)), scale=0.55))


def brazier(colour="#FF9A3C"):
    return (line("M-22 0L6 -70M22 0L-6 -70", "#4A4152", 7) + place(flame(colour), 0, -80)
            + cut("M-38 -90H38Q32 -58 0 -58Q-32 -58 -38 -90Z", "#6A6074"))


def lantern(light=LAMPLIGHT):
    return (line("M0 0V-150H42V-134", edge(WOOD), 7) + glow(42, -116, 96, light, 0.65)
            + flat(box(30, -134, 24, 32, 5), light, outline=4, ink=edge(WOOD)))


def column(stone, height=200, whole=True):
    top = -height
    shaft = polygon([(-26, 0), (-24, top), (-8, top + 14), (6, top - 10), (24, top + 16), (26, 0)])
    return (shadow(50) + slab(shaft, stone) + flat(box(10, top + 18, 14, height - 20), shade(stone, 0.2))
            + line(f"M-12 {top + 30}V-24M1 {top + 30}V-24", shade(stone, 0.2), 3) + block(-38, -22, 76, 22, stone)
            + (block(-38, top - 12, 76, 30, stone) if whole else ""))


def ruin(stone):
    lintel = slab(polygon([(-128, -210), (-128, -254), (70, -254), (88, -238), (118, -232), (124, -210)], 4), stone)
    carving = flat("".join(star(x, -232, 11, 6, 4) for x in range(-96, 70, 38)), shade(stone))
    return (place(column(stone), -80) + place(column(stone), 80) + lintel + carving
            + place(column(stone, 110, False), 190))


def pyramid(stone):
    return (flat("M-260 0L0 -260L260 0Z", stone) + flat("M0 -260L260 0H70Z", shade(stone, 0.2))
            + line("M-190 -60H50M-130 -120H34M-70 -180H18", shade(stone, 0.12), 4)
            + flat("M-36 -224L0 -260L36 -224Z", GOLD))


def stilt_hut(roof="#7E8450", walls="#8A7358"):
    return (line("M-56 0V-70M56 0V-70M0 0V-70M-56 -10L56 -62", edge(walls), 8) + glow(30, -110, 90, LAMPLIGHT, 0.4)
            + place(cottage(roof, walls), 0, -70) + block(-92, -74, 184, 12, walls))


def gravestone(stone="#8E93A0"):
    return shadow(36) + place(cut(arch(0, 2, 52, 76), stone) + line("M-12 -46H12M-12 -32H8", edge(stone), 4),
                              rotation=6)


def gold_heap():
    nugget = cut(polygon([(-20, 0), (-22, -20), (-4, -34), (18, -26), (24, 0)], 5), GOLD)
    spots = ((0, -38, 1), (-22, -16, 1.1), (24, -16, 1), (-46, 2, 0.9), (0, 4, 1.15), (46, 2, 0.85))
    return shadow(70) + "".join(place(nugget, *spot) for spot in spots) + flat(star(-14, -62, 16, 4, 4), "#FFFFFF")
