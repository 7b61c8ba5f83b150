"""The logo, whose letters are hewn by hand, and the window icon."""
from paper import (ENEMY, GOLD, INK, PLAYER, WHITE, box, flat, highlight, line, linear, piece, place, polygon, radial,
                   shade, star)

from . import statue

# A letter is its advance and its contours, 150 high with the baseline at y = 0. A second contour is a hole.
LETTERS = {
    "P": (90, [(-4, 0), (4, -16), (4, -134), (-4, -150), (64, -150), (88, -126), (88, -76), (64, -52), (40, -52),
               (40, -16), (48, 0)], [(38, -122), (38, -80), (51, -80), (58, -88), (58, -114), (51, -122)]),
    "L": (82, [(-3, 0), (4, -16), (4, -134), (-3, -150), (47, -150), (40, -134), (40, -34), (62, -34), (78, -46),
               (78, 0)]),
    "I": (48, [(-3, 0), (4, -16), (4, -134), (-3, -150), (47, -150), (40, -134), (40, -16), (47, 0)]),
    "N": (102, [(-3, 0), (4, -16), (4, -134), (-3, -150), (38, -150), (64, -82), (64, -134), (58, -150), (102, -150),
                (95, -134), (95, 0), (62, 0), (35, -70), (35, -16), (42, 0)]),
    "T": (92, [(20, 0), (27, -16), (27, -116), (12, -116), (0, -106), (0, -150), (90, -150), (90, -106), (78, -116),
               (63, -116), (63, -16), (70, 0)]),
    "H": (102, [(-3, 0), (4, -16), (4, -134), (-3, -150), (42, -150), (38, -134), (38, -94), (60, -94), (60, -134),
                (56, -150), (101, -150), (94, -134), (94, -16), (101, 0), (56, 0), (60, -16), (60, -60), (38, -60),
                (38, -16), (42, 0)]),
    "F": (72, [(-3, 0), (4, -16), (4, -134), (-3, -150), (84, -150), (84, -108), (70, -118), (40, -118), (40, -90),
               (68, -90), (68, -58), (40, -58), (40, -16), (47, 0)]),
    "A": (108, [(-5, 0), (4, -16), (30, -136), (26, -150), (74, -150), (100, -16), (109, 0), (64, 0), (64, -30),
                (38, -30), (38, 0)], [(51, -116), (39, -56), (63, -56)]),
}
STONE_FACE = ("#FFFFFF", "#DDE1EC", "#A9AEC6")
GOLD_FACE = ("#FFF2A8", "#FBC93E", "#EE8F22")
CRACKS = {0: "M6 -60L20 -52L16 -38L28 -30", 3: "M94 -100L82 -92L86 -78L76 -70", 5: "M6 -112L18 -104L14 -90",
          7: "M92 -44L80 -50L78 -64", 9: "M6 -96L22 -86L16 -72L30 -62"}
DEPTH = 13


def hewn(letter, tones, crack):
    """The backing and the face of a letter, apart, so that no backing covers a neighbour's face."""
    _, contour, *holes = LETTERS[letter]
    solid = polygon(contour, 3)
    backing = "".join(place(flat(solid, INK, outline=20), 0, drop) for drop in (0, DEPTH))
    side = "".join(place(flat(solid, shade(tones[2], 0.42)), 0, drop) for drop in (DEPTH, DEPTH / 2))
    paint = linear(0, -150, 0, 0, (0, tones[0]), (0.48, tones[1]), (0.52, shade(tones[1], 0.07)), (1, tones[2]))
    face = flat(solid, paint, outline=2.5, ink=highlight(tones[1], 0.7))
    face += "".join(flat(polygon(hole, 3), INK) for hole in holes)
    return backing, side + face + (line(crack, shade(tones[2], 0.55), 3) if crack else "")


def title():
    """PLINTH stands firm in stone; FALL, in gold, begins to topple."""
    sizes = (1.14, 1, 1, 1, 1, 1, 1.14, 1, 1, 1)
    tilts = (0, 0, 0, 0, 0, 0, 0, 0, 2, 9)
    backings, faces, x = "", "", 0
    for i, letter in enumerate("PLINTHFALL"):
        backing, face = hewn(letter, STONE_FACE if i < 6 else GOLD_FACE, CRACKS.get(i))
        pose = (x, -tilts[i] * 1.2, sizes[i], tilts[i])
        backings += place(backing, *pose)
        faces += place(face, *pose)
        x += LETTERS[letter][0] * sizes[i] + 8
    return backings + faces


def logo():
    def swallowtail(colour):
        return piece(polygon([(0, 0), (-430, 0), (-404, 21), (-430, 42), (0, 42)], 3), colour, 6)

    def course(x, y, width, height):
        return (flat(box(x, y, width, height, 7), "#A9A6B8", outline=7)
                + flat(box(x + 5, y + 4, width - 10, 8, 4), "#DDE1EC"))

    plinth = (place(swallowtail(PLAYER), 500, 236) + place(swallowtail(ENEMY), 500, 236, flip=True)
              + course(270, 240, 460, 50) + line("M370 256V288M630 256V288", INK, 4, 0.5) + course(22, 218, 956, 32))
    glints = flat(star(688, 40, 24, 5, 4) + star(960, 66, 15, 4, 4) + star(42, 46, 18, 4, 4), WHITE)
    return (plinth + place(title(), 42, 206, 0.965)
            + piece(star(500, 264, 32, 15, 4, 3), GOLD, 5) + glints)


def icon():
    tile = flat(box(3, 3, 122, 122, 28), radial(64, 56, 80, 80, (0, highlight(PLAYER)), (1, shade(PLAYER))), outline=5)
    return tile + place(statue.head(statue.MARBLE, "#7FE0FF", False), 63, 67, 0.46)
