"""Trees, rocks and small growing things. Each stands on the origin."""
from paper import WHITE, blob, ellipse, flat, highlight, line, mix, place, polygon, shade, star

from .brush import cut, edge, glow, shadow, slab

BARK = "#8A5E3C"
LEAF = "#5FAE4E"
SNOW = "#F4F9FF"
BONE = "#E9DFC6"


def foliage(puffs, colour):
    """Round clumps of leaves inside one outline."""
    def clumps(dx, dy, size):
        return [ellipse(x + r * dx, y + r * dy, r * size, r * size * 0.88) for x, y, r in puffs]

    shapes = "".join(flat(path, edge(colour), outline=6, ink=edge(colour)) for path in clumps(0, 0, 1))
    for dark, body, lit in zip(clumps(0, 0, 1), clumps(-0.08, -0.13, 0.86), clumps(-0.26, -0.38, 0.42)):
        shapes += flat(dark, shade(colour, 0.2)) + flat(body, colour) + flat(lit, highlight(colour, 0.2))
    return shapes


def oak(leaf=LEAF, bark=BARK):
    trunk = "M-36 0Q-14 -14 -16 -70L-48 -128L-26 -134L0 -100L24 -138L44 -126L17 -72Q14 -14 38 0Q0 8 -36 0Z"
    puffs = ((-4, -232, 58), (58, -204, 50), (-62, -196, 52), (86, -150, 42), (-88, -144, 40), (30, -152, 48),
             (-30, -160, 50))
    return shadow(86) + cut(trunk, bark) + line("M-3 -16Q2 -40 -4 -62", edge(bark), 3, 0.5) + foliage(puffs, leaf)


def birch(leaf):
    trunk = slab(polygon([(-11, 0), (-6, -170), (6, -170), (11, 0)], 3), "#EFE6D6")
    puffs = ((0, -272, 32), (18, -228, 40), (-20, -214, 38), (26, -166, 40), (-22, -152, 42))
    return shadow(50) + trunk + line("M-8 -26H0M2 -54H8M-7 -84H0", "#6B5A58", 4) + foliage(puffs, leaf)


def bush(leaf=LEAF):
    return shadow(66) + foliage(((0, -42, 34), (38, -22, 27), (-38, -22, 27), (2, -18, 26)), leaf)


def pine(leaf="#3E8A5C", snowy=False):
    shapes = shadow(60) + slab(polygon([(-11, 0), (-9, -50), (9, -50), (11, 0)], 3), BARK)
    for y, w in ((-36, 78), (-98, 62), (-156, 44)):
        shapes += slab(f"M0 {y - 104}Q{-w * .4} {y - 36} {-w} {y}Q0 {y + 22} {w} {y}Q{w * .4} {y - 36} 0 {y - 104}Z",
                       leaf)
        shapes += flat(f"M0 {y - 100}L{w * .25} {y + 9}L{w - 4} {y}Q{w * .4} {y - 34} 0 {y - 100}Z", shade(leaf))
        if snowy:
            shapes += flat(f"M0 {y - 104}Q{-w * .3} {y - 48} {-w * .78} {y - 16}Q{-w * .4} {y - 4} {-w * .2} {y - 24}"
                           f"Q{w * .1} {y - 8} {w * .5} {y - 38}Z", SNOW)
    return shapes


def palm(leaf="#4FA35B"):
    frond = slab("M0 0Q56 -62 136 8L104 -4L98 8L72 -8L62 4L42 -8Z", leaf) + line("M6 -4Q60 -40 116 -6", shade(leaf), 3)
    crown = "".join(place(frond, 36, -240, size, turn * side, side < 0)
                    for turn, size in ((-48, 0.75), (-10, 0.95), (28, 0.8)) for side in (1, -1))
    return (shadow(60) + slab("M-17 0Q-16 -140 28 -240L44 -236Q10 -130 17 0Z", "#B08654")
            + line("M-14 -40H12M-10 -84H14M-2 -128H18M8 -170H26", "#7E5A3A", 3) + crown
            + cut(ellipse(26, -228, 12), BARK) + cut(ellipse(47, -226, 12), BARK))


def dead_tree(bark="#5C4A55", moss=None):
    shapes = shadow(70) + cut(
        "M-52 0Q-14 -24 -22 -90Q-28 -130 -70 -146Q-112 -160 -112 -214Q-92 -176 -62 -172Q-70 -200 -54 -228"
        "Q-52 -186 -34 -160L-8 -140Q-18 -200 8 -236Q20 -260 4 -290Q44 -262 28 -222Q54 -226 70 -252Q66 -204 20 -196"
        "Q14 -160 24 -132Q84 -130 122 -186Q112 -116 28 -96Q14 -30 56 0Q0 10 -52 0Z", bark)
    shapes += flat(ellipse(0, -84, 8, 14), edge(bark))
    for x, y in ((-84, -164), (66, -126), (44, -216)) if moss else ():
        shapes += place(slab("M-20 -4Q0 -14 20 -6L15 44L7 18L0 70L-8 20L-15 36Z", moss, 2), x, y)
    return shapes


def cactus(colour="#6FA562"):
    return shadow(40) + cut("M-16 0V-48Q-54 -48 -54 -96Q-43 -114 -32 -96Q-32 -72 -16 -72V-138Q0 -164 16 -138V-92"
                            "Q32 -92 32 -116Q43 -134 54 -116Q54 -68 16 -68V0Z", colour) + line(
        "M0 -134V-12", shade(colour), 3)


def rock(colour="#A9A6A8", cap=None):
    outline = polygon([(-58, 2), (-48, -42), (-14, -66), (32, -56), (58, -18), (60, 2)], 9)
    return (shadow(66) + flat(outline, colour)
            + flat(polygon([(32, -56), (58, -18), (60, 2), (6, 2), (16, -34)], 5), shade(colour))
            + flat(polygon([(-48, -42), (-14, -66), (32, -56), (16, -34), (-20, -32)], 6),
                   cap or highlight(colour, 0.3))
            + flat(outline, "none", outline=3, ink=edge(colour))
            + cut(polygon([(-84, 6), (-74, -18), (-48, -20), (-36, 6)], 8), colour))


def peak(colour, cap=SNOW):
    shapes = flat(polygon([(-320, 0), (-170, -170), (-130, -160), (0, -340), (110, -200), (150, -206), (320, 0)], 12),
                  colour)
    if cap:
        shapes += flat(polygon([(0, -340), (86, -230), (44, -244), (20, -200), (-16, -246), (-56, -210), (-58, -244),
                                (-82, -226)], 6), cap)
    return shapes + flat(polygon([(0, -336), (110, -200), (150, -204), (320, 0), (40, 0), (70, -90), (4, -170),
                                  (26, -250)], 4), "#3A2F70", 0.17)


def mesa(colour):
    return (flat(polygon([(-220, 0), (-140, -80), (-120, -230), (-20, -240), (-6, -196), (110, -190), (130, -80),
                          (220, 0)], 12), colour)
            + flat(polygon([(60, -192), (110, -190), (130, -80), (220, 0), (90, 0), (56, -90)], 8), shade(colour, 0.16))
            + line("M-118 -170H40M-128 -124H-30M0 -110H120", highlight(colour, 0.25), 7))


def crag(colour):
    return (flat(polygon([(-130, 0), (-84, -150), (-56, -132), (-30, -330), (20, -300), (50, -170), (84, -214),
                          (130, 0)], 8), colour)
            + flat(polygon([(-8, -316), (20, -300), (50, -170), (84, -212), (130, 0), (20, 0), (-6, -150)], 6),
                   shade(colour, 0.22)))


def tuft(colour):
    return flat("M-16 0Q-16 -12 -24 -22Q-9 -18 -6 -7Q-6 -22 1 -32Q7 -20 6 -7Q11 -19 23 -22Q15 -10 16 0Z", colour)


def flower(colour=WHITE):
    bloom = (line("M0 0V-20", "#3F8443", 3) + flat(star(0, -25, 14, 6, 5, 6), colour)
             + flat(ellipse(0, -25, 3.5), "#F5B832"))
    return bloom + place(bloom, 24, 7, 0.75)


def pebble(colour):
    return flat(ellipse(1, 2, 13, 6), shade(colour, 0.2)) + flat(ellipse(0, -1, 11, 6), highlight(colour, 0.2))


def leaves(colour):
    leaf = flat("M-12 0Q0 -12 13 -1Q2 9 -12 0Z", colour)
    return leaf + place(leaf, 30, 9, 0.8, 40)


def toadstool(colour="#D9574A", shining=False):
    one = (slab("M-9 0L-6 -28H6L9 0Q0 4 -9 0Z", BONE, 2.5)
           + cut("M-30 -24Q-26 -56 0 -56Q26 -56 30 -24Q0 -16 -30 -24Z", colour)
           + flat(ellipse(-11, -39, 5) + ellipse(8, -45, 4) + ellipse(15, -31, 3.5), WHITE, 0.8))
    return (glow(6, -30, 86, colour, 0.45) if shining else shadow(30)) + one + place(one, 36, 6, 0.58, 10)


def reeds(colour="#6C8A4A"):
    return (line("M-10 0Q-12 -44 -24 -74M2 0V-96M12 0Q16 -36 28 -62", colour, 4)
            + line("M-20 -62L-27 -82M2 -82V-106M24 -54L32 -72", "#6B4632", 9) + place(tuft(colour), scale=1.5))


def pool(water, bank):
    shape = blob([(-170, 0), (-90, -34), (60, -30), (180, -8), (130, 30), (-70, 34)])
    return (flat(shape, water, outline=8, ink=bank) + line("M-90 -6H-30M10 10H80", highlight(water), 4, 0.7)
            + flat(ellipse(62, -10, 20, 7) + ellipse(-52, 14, 15, 5), mix(water, LEAF, 0.7)))


def starfish(colour="#EE8D6B"):
    return slab(star(0, -8, 22, 9, 5, 5), colour, 2.5) + flat(ellipse(0, -8, 3), highlight(colour))


def skull():
    return (cut("M-13 0V-9Q-25 -14 -24 -28Q-22 -48 0 -48Q22 -48 24 -28Q25 -14 13 -9V0Z", BONE, 2.5)
            + flat(ellipse(-9, -25, 6.5) + ellipse(9, -25, 6.5) + "M0 -19L4 -12H-4Z", "#3B2E40")
            + line("M-4 -6V-1M4 -6V-1", "#3B2E40", 2))


def ribs():
    rib = slab("M-10 0Q-34 -110 46 -160Q-6 -100 12 0Z", BONE)
    return shadow(130) + "".join(place(rib, x, 0, size) for x, size in ((-90, 1), (-34, 0.92), (20, 0.76), (68, 0.55)))
