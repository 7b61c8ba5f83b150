"""The surfaces that stretch: panels, cards, slots, plates and bubbles."""
from families.icons.kit import BLUE, CREAM, GREEN, IRON, NIGHT, PURPLE, RED, SAND, TIMBER, YELLOW, sunburst
from paper import (GOLD, INK, PARCHMENT, WHITE, WOOD, box, ellipse, flat, highlight, line, linear, mix, piece, place,
                   polygon, radial, shade)

FRAME = "#9A5F33"
BOARD = "#5E3A28"
WELL = "#E6D0A3"
TAN = "#C9A56E"
PANEL_SIZE = 480
SLOT_COLOURS = {"slot": SAND, "slot_gold": YELLOW, "slot_purple": PURPLE, "slot_blue": BLUE, "slot_green": GREEN,
                "slot_red": RED}


def inner(width, height, margin, radius, lip=0):
    """Path data of a rounded box `margin` inside a sprite, and `lip` further from its bottom."""
    return box(margin, margin, width - 2 * margin, height - 2 * margin - lip, radius)


def rivet(x, y, radius=5, colour=GOLD):
    glint = flat(ellipse(x - radius * 0.3, y - radius * 0.3, radius * 0.35), WHITE, 0.8)
    return flat(ellipse(x, y, radius), colour, outline=2.5) + glint


def at_corners(shapes, size):
    """Repeats shapes drawn in the upper left corner of a square in all four."""
    return "".join(place(shapes, x, y, rotation=turn)
                   for x, y, turn in ((0, 0, 0), (size, 0, 90), (size, size, 180), (0, size, 270)))


def corner_fitting():
    plate = "M3 22Q3 3 22 3H60Q68 3 68 11L62 19L68 27Q68 35 60 35H46Q35 35 35 46V60Q35 68 27 68L19 62L11 68Q3 68 3 60Z"
    metal = linear(4, 4, 44, 44, (0, highlight(GOLD)), (0.55, GOLD), (1, "#D98E22"))
    return (flat(plate, metal, outline=4.5) + line("M10 40V23Q10 10 23 10H40", CREAM, 3, 0.8)
            + rivet(23, 23, 6.5, "#C97F22") + flat(ellipse(50, 19, 3) + ellipse(19, 50, 3), "#9C5A18"))


def framed(face):
    size = PANEL_SIZE
    grain = line("M80 17H190M220 17H250M300 17H400M110 24H150M180 24H340", shade(FRAME, 0.35), 2, 0.55)
    return (flat(inner(size, size, 7, 22), FRAME, outline=5) + line(inner(size, size, 12, 18), highlight(FRAME, 0.3), 3)
            + at_corners(grain, size) + face + line(inner(size, size, 31, 12), INK, 4)
            + at_corners(corner_fitting(), size))


def parchment_face():
    size = PANEL_SIZE
    paper = radial(size / 2, size * 0.42, size * 0.7, size * 0.7, (0.35, "#FCF3DC"), (1, "#EFDAB0"))
    return (flat(inner(size, size, 31, 12), paper) + line(inner(size, size, 36, 10), TAN, 8, 0.35)
            + flat(box(31, 31, size - 62, 11), WOOD, 0.2))


def plank_face():
    size, planks = PANEL_SIZE, 6
    height = (size - 62) / planks
    boards = "".join(flat(box(31, 31 + i * height, size - 62, height + 1), mix(BOARD, WOOD, 0.22 * (i % 2)))
                     + line(f"M33 {31 + i * height:g}H{size - 33}", INK, 1.6, 0.35) for i in range(planks))
    return boards + line(inner(size, size, 37, 10), INK, 10, 0.25)


def sunken(colour, edge, size=96):
    return (flat(box(2, 5, size - 4, size - 6, 20), WHITE, 0.3)
            + flat(inner(size, size, 2, 20, 2), mix(colour, edge, 0.55))
            + flat(box(3, 9, size - 6, size - 14, 18), colour) + line(inner(size, size, 2, 20, 2), edge, 3))


def card(face, rim, size=160):
    paper = linear(0, 0, 0, size, (0, highlight(face, 0.5)), (1, face))
    return (flat(inner(size, size, 3, 26), shade(rim, 0.28)) + flat(inner(size, size, 3, 26, 8), rim)
            + flat(inner(size, size, 11, 18, 7), paper, outline=2, ink=shade(rim, 0.2))
            + line(inner(size, size, 3, 26), INK, 4))


def slot(colour, size=144):
    light = radial(size / 2, size / 2, size * 0.6, size * 0.6, (0, highlight(colour, 0.6)), (1, colour))
    return (flat(inner(size, size, 3, 24), shade(colour, 0.36))
            + flat(inner(size, size, 3, 24, 6), highlight(colour, 0.42))
            + flat(inner(size, size, 11, 16, 4), light, outline=3, ink=shade(colour, 0.2))
            + line(inner(size, size, 3, 24), INK, 4))


def plate(face, rim, size=150):
    ground = linear(0, 0, 0, size, (0, shade(face, 0.15)), (1, highlight(face, 0.1)))
    return (flat(inner(size, size, 3, 24), shade(rim, 0.35)) + flat(inner(size, size, 3, 24, 5), rim)
            + line(f"M24 8H{size - 24}", highlight(rim), 3) + flat(inner(size, size, 13, 15, 3), ground, outline=3)
            + line(inner(size, size, 3, 24), INK, 4.5))


def studs(size):
    return "".join(rivet(x, y, 5.5) for x in (15, size - 15) for y in (15, size - 18))


def avatar_frame(size=160):
    rim = inner(size, size, 9, 24)
    corner = piece(polygon([(3, 3), (38, 3), (30, 17), (17, 17), (17, 30), (3, 38)], 7), GOLD, 3.5)
    return line(rim, INK, 16) + line(rim, TIMBER, 9) + line(rim, highlight(TIMBER), 2) + at_corners(corner, size)


def portrait_backdrop(size=160):
    """What fills a picture frame behind the picture: warm parchment lit from the middle, with soft rays, so that a
    small round picture sits at the heart of it and a large square one on a mat."""
    middle = size / 2
    glow = radial(middle, middle * 0.9, size * 0.75, size * 0.75, (0, "#FFFBEF"), (0.55, CREAM), (1, "#E9CF9B"))
    return flat(box(0, 0, size, size), glow) + place(sunburst(size * 0.72, "#E2BD78", 0.5, 16), middle, middle)


def speech(outline):
    return flat(outline, linear(0, 0, 0, 130, (0, "#FFFDF4"), (1, PARCHMENT)), outline=5)


def build(out):
    def square(name, size, shapes, border):
        out.sprite(f"ui/{name}", size, size, shapes, border=(border,) * 4)

    square("panel", PANEL_SIZE, framed(parchment_face()), 72)
    square("panel_dark", PANEL_SIZE, framed(plank_face()), 72)
    square("inset", 96, sunken(WELL, "#B8935C"), 24)
    square("inset_dark", 96, sunken("#472C22", INK), 24)
    square("field", 96, sunken("#FFFDF5", "#9C7B4E"), 24)
    square("card", 160, card("#FBF0D6", "#D9B67C"), 32)
    square("card_selected", 160, card("#FFEFB0", "#FFB925"), 32)
    square("card_locked", 160, card("#BDB5B0", "#958C90"), 32)
    for name, colour in SLOT_COLOURS.items():
        square(name, 144, slot(colour), 28)
    square("slot_empty", 144, sunken("#D6BF94", "#A5834F", 144), 28)
    square("hud_plate", 150, plate(BOARD, FRAME) + studs(150), 30)
    square("train_button", 150, plate("#9CCBEA", TIMBER) + studs(150), 34)
    square("highlight", 150, line(inner(150, 150, 7, 30), INK, 13) + line(inner(150, 150, 7, 30), "#FFF3B0", 7), 40)
    square("tooltip", 150, plate(NIGHT, mix(IRON, GOLD, 0.85)), 28)
    square("bubble", 130, speech(inner(130, 130, 3, 28)), 32)
    tailed = "M31 3H169Q197 3 197 31V101Q197 129 169 129H80L36 156L46 129H31Q3 129 3 101V31Q3 3 31 3Z"
    out.sprite("ui/speech", 200, 160, speech(tailed), border=(84, 32, 32, 60))
    out.sprite("ui/avatar_frame", 160, 160, avatar_frame())
    out.sprite("ui/avatar_backdrop", 160, 160, portrait_backdrop())
