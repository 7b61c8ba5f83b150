"""Each theme's badge, about 30 across around the origin: on chests, shields, hats, staves and shards."""
from paper import INK, WHITE, ellipse, flat, line, polygon, star

from .armour import FLAME, LEAF
from .sketch import IVORY, crease, dots, inlay, reshape


def chevron(theme):
    return inlay("M-13 -1L0 -13L13 -1L13 11L0 0L-13 11Z", IVORY)


def stud(theme):
    return inlay(ellipse(0, 0, 14), theme.metal) + inlay(ellipse(0, 0, 6), theme.trim)


def compass(theme):
    return inlay(star(0, 0, 18, 6.5, 4), theme.edge)


def crown(theme):
    return inlay("M-13 11L-16 -10L-7 -2L0 -15L7 -2L16 -10L13 11Z", theme.metal) + dots([(0, 4)], 3, theme.glow)


def rune(theme):
    stone = polygon([(-13, -9), (0, -16), (14, -8), (12, 12), (-11, 14)], 3)
    return inlay(stone, theme.metal) + line("M-3 8L-3 -8L6 -3L-3 2L5 8", theme.glow, 2.8)


def skull(theme):
    bone = "M-14 -2C-14 -19 14 -19 14 -2Q14 6 8 7L7 14L-7 14L-8 7Q-14 6 -14 -2Z"
    return inlay(bone, IVORY) + dots([(-5.5, -1), (5.5, -1)], 3.8, INK) + crease("M-2.5 9L-2.5 13M2.5 9L2.5 13", 1, 1.6)


def gem(theme):
    return inlay("M-16 -4L-9 -13L9 -13L16 -4L0 16Z", theme.edge) + line("M-13 -4L13 -4M-5 -4L0 11L5 -4", WHITE, 1.8)


def leaf(theme):
    return inlay(reshape(LEAF, 1.8, 1.1, 25, -7, 16), theme.edge) + crease("M-6 14L4 -9M-2 4L6 1M-2 4L-5 -4", 0.5, 2)


def snowflake(theme):
    return inlay(star(0, 0, 18, 8, 6), WHITE) + dots([(0, 0)], 4, theme.glow)


def flame(theme):
    return inlay(reshape(FLAME, 1.1, 0.85, y=15), theme.edge) + flat(reshape(FLAME, 0.55, 0.45, y=13), theme.glow)


def slit_eye(theme):
    return inlay("M-17 0Q0 -22 17 0Q0 22 -17 0Z", theme.glow) + flat(ellipse(0, 0, 3, 9), INK)


def mask(theme):
    return (inlay("M-12 -14L12 -14Q16 6 0 17Q-16 6 -12 -14Z", theme.trim)
            + line("M-8 -5L-3 -3M8 -5L3 -3M-4 7L4 7", INK, 3))


def horned_star(theme):
    return inlay(star(0, 0, 18, 8, 5), theme.trim) + dots([(0, 0)], 4.5, theme.glow, 2)


def scarab(theme):
    return (inlay("M-18 -8Q0 -2 18 -8Q16 8 0 8Q-16 8 -18 -8Z", theme.metal) + dots([(0, -10)], 4.5, theme.metal, 2.6)
            + inlay(ellipse(0, 3, 7, 10), theme.glow))


def coin(theme):
    return inlay(ellipse(0, 0, 14), theme.glow) + flat("M-4 -4L4 -4L4 4L-4 4Z", theme.trim, outline=2.4)


def sun(theme):
    return inlay(star(0, 0, 18, 11, 8), theme.metal) + inlay(ellipse(0, 0, 7), theme.trim)


def moon(theme):
    return inlay("M6 -15C-22 -16 -22 18 4 16Q13 14 16 5C0 12 -8 -6 6 -15Z", theme.glow)


def crossbones(theme):
    bones = "M-15 -11L15 15M15 -11L-15 15"
    return line(bones, INK, 8) + line(bones, IVORY, 3.6) + skull(theme)


def spore(theme):
    return (inlay("M-4 0L4 0L6 15L-6 15Z", IVORY) + inlay("M-16 3C-16 -20 16 -20 16 3Z", theme.trim)
            + dots([(-6, -4), (5, -7)], 2.6, theme.glow))


def scallop(theme):
    ribs = crease("M0 10L0 -12M-3 9L-9 -8M3 9L9 -8")
    return inlay("M-5 14L-16 -2Q-14 -14 0 -15Q14 -14 16 -2L5 14Z", theme.trim) + ribs
