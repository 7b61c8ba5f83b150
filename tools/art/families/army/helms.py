"""Helms for those who fight hand to hand, drawn around the middle of the head. All leave the face open."""
from paper import INK, WHITE, box, ellipse, flat, line, place, polygon, shade, star

from .armour import LEAF, SHARD
from .sketch import IVORY, LINEN, cloth, crease, cut, dots, inlay, reshape

DOME = "M-42 -6C-46 -58 42 -62 42 -14Q0 -22 -42 -6Z"
SALLET = "M-46 22C-52 -30 -30 -51 0 -51C28 -51 44 -36 43 -12Q12 -20 -14 -12L-17 18Q-30 28 -46 22Z"
BAND = "M-44 -14Q0 -30 43 -23L44 -11Q0 -18 -44 -2Z"
CHEEK = "M-34 -10L-12 -13Q-16 6 -6 26Q-22 30 -34 14Z"


def _rivets(theme):
    return dots([(-32, -11), (-14, -16), (4, -18), (22, -18), (36, -17)], 1.9, shade(theme.metal, 0.6))


def _gleam():
    return line("M-26 -32Q-18 -42 -6 -43", WHITE, 3.4, 0.7)


def _front_badge(theme, y=-32, size=0.8):
    return place(theme.emblem(theme), 15, y, size)


def iron_cap(theme):
    ridge = inlay("M8 -20Q8 -40 0 -52L10 -51Q20 -40 19 -20Z", shade(theme.metal, 0.15))
    return cut(DOME, theme.metal) + _gleam() + ridge + inlay(BAND, shade(theme.metal, 0.15)) + _rivets(theme)


def cheeked(theme):
    cheek = cut(CHEEK, theme.metal) + dots([(-22, 4)], 4, theme.glow, 2.6)
    nasal = inlay("M9 -22L15 -34L21 -22L19 2L15 6L11 2Z", theme.trim)
    return cheek + cut(DOME, theme.metal) + _gleam() + inlay(BAND, theme.trim) + _rivets(theme) + nasal


def visored(theme):
    visor = inlay("M-24 -16Q4 -46 38 -44L54 -22Q30 -12 -22 -8Z", theme.edge)
    return (cut(SALLET, theme.metal) + _gleam() + visor + line("M14 -32L16 -22M24 -35L27 -23M34 -35L38 -24", INK, 3)
            + dots([(-22, -12)], 5.5, theme.trim, 2.6))


def crowned(theme):
    crown = "M-42 -6L-50 -44L-30 -32L-20 -58L-4 -36L14 -64L26 -38L46 -54L43 -13Q0 -21 -42 -6Z"
    return (cut(SALLET, theme.trim) + cut(crown, theme.metal) + dots([(14, -28)], 6, theme.glow, 2.6)
            + dots([(-18, -23), (36, -25)], 3.4, WHITE, 2))


def hewn(theme):
    rock = [(-46, 20), (-50, -24), (-30, -52), (16, -56), (44, -38), (47, -12), (-14, -12), (-18, 22)]
    moss = inlay("M-40 -38L-30 -53L10 -57Q12 -44 0 -46Q-6 -34 -16 -42Q-28 -30 -40 -38Z", theme.trim)
    return cut(polygon(rock, 5), theme.metal) + crease("M28 -46L22 -32L30 -24M-46 -8L-32 -4L-30 8", 0.6) + moss


def beast_skull(theme):
    cranium = "M-44 10C-52 -44 -16 -58 14 -52Q40 -46 56 -24Q58 -14 48 -14Q10 -18 -16 -12L-22 12Z"
    teeth = inlay("M-10 -14L-4 -1L1 -15ZM36 -16L42 -2L47 -15Z", WHITE)
    sockets = flat("M-4 -38Q10 -40 16 -27Q0 -22 -4 -38ZM28 -28Q30 -38 36 -37Q42 -28 28 -28Z", INK)
    return teeth + cut(cranium, IVORY) + sockets + crease("M-24 -44L-20 -32L-28 -24", 0.6)


def faceted(theme):
    shell = polygon([(-45, 20), (-48, -22), (-24, -48), (12, -58), (40, -40), (45, -13), (15, -9), (-14, -14),
                     (-20, 22)], 2)
    return (cut(shell, theme.metal) + line("M-44 -21L-14 -17L-22 -45M-14 -17L11 -53L40 -18", WHITE, 2.2, 0.7)
            + _front_badge(theme, -28))


def acorn(theme):
    scales = "".join(f"M{x} {y}Q{x + 7} {y + 9} {x + 14} {y}" for x, y in ((-28, -34), (-12, -40), (4, -42), (18, -36)))
    wreath = "".join(inlay(reshape(LEAF, 1.1, 0.85, -75, x, y), theme.edge)
                     for x, y in ((-22, -9), (-4, -14), (14, -17), (32, -17), (48, -16)))
    return cut("M-4 -46L-8 -64L2 -66L6 -46Z", theme.wood) + cut(DOME, theme.metal) + crease(scales) + wreath


def furred(theme):
    fur = ("M-48 -16Q-42 -28 -30 -24Q-20 -34 -8 -28Q4 -36 14 -29Q26 -35 34 -27Q50 -28 47 -13Q36 -8 28 -14Q16 -8 6 -14"
           "Q-6 -8 -16 -10Q-14 8 -20 20Q-34 32 -44 18Q-54 2 -48 -16Z")
    return inlay(reshape(SHARD, 1.2, 1, y=-46), theme.edge) + cut(DOME, theme.metal) + cut(fur, WHITE)


def forged(theme):
    brow = inlay("M-20 -10L-30 -40L-6 -28L15 -52L30 -30L50 -42L44 -12L15 -8Z", theme.trim)
    seam = line("M-40 -8L-32 0L-38 12", theme.edge, 3)
    return cut(SALLET, theme.metal) + seam + brow + _front_badge(theme, -26, 0.65)


def drake(theme):
    snout = "M-46 20C-54 -34 -26 -54 4 -51Q22 -50 30 -38L58 -34Q68 -24 58 -14Q14 -18 -14 -11L-18 20Z"
    teeth = inlay("M32 -17L37 -6L42 -16ZM46 -16L51 -4L56 -16ZM-12 -13L-7 -2L-2 -14Z", WHITE)
    scales = crease("M-38 -12Q-32 -4 -26 -12M-38 4Q-32 12 -26 4M-30 -28Q-24 -20 -18 -28")
    return (teeth + cut(snout, theme.metal) + flat("M2 -38Q16 -42 22 -29Q6 -26 2 -38Z", theme.glow, outline=2.6)
            + dots([(13, -33), (54, -27)], 2.2, INK) + scales)


def beaded(theme):
    zigzag = line("M-38 -8L-30 -17L-20 -11L-11 -21L-2 -14L8 -23", IVORY, 2.4)
    return (cut("M-45 -20Q0 -38 43 -28L44 -11Q0 -18 -44 -1Z", theme.metal) + zigzag + _front_badge(theme, -32, 1)
            + dots([(-30, 22)], 6, theme.trim, 3))


def barbute(theme):
    shell = "M-46 28L-48 -24L-22 -50L14 -56L42 -38L46 -10L20 -12L15 2L9 -12L-13 -10L-12 14L2 34Z"
    return (cut(shell, theme.metal) + line("M-42 -20L-16 -18L14 -22L41 -18", theme.trim, 3.4)
            + dots([(-34, 2), (-32, 16)], 2.6, theme.trim) + _front_badge(theme, -37, 0.62))


def headcloth(theme):
    drape = "M-58 34Q-58 -22 -32 -46Q4 -60 32 -44Q46 -32 43 -13Q12 -20 -14 -12L-14 42Z"
    stripes = "M-54 20L-17 24M-52 4L-17 8M-47 -12L-20 -8M-36 -34L-22 -20M-14 -47L-6 -24M10 -49L10 -25M30 -40L27 -24"
    circlet = inlay("M-16 -22Q12 -29 43 -23L44 -12Q12 -19 -15 -11Z", theme.metal)
    return cloth(cut(drape, LINEN)) + line(stripes, theme.metal, 5) + circlet + _front_badge(theme, -30, 0.75)


def conical(theme):
    flaps = cut("M-40 -14L-16 -14L-18 20L-50 24Z", theme.metal) + crease("M-43 -1L-18 -2M-46 11L-19 9")
    cone = cut("M-62 -8Q-24 -30 0 -58Q26 -34 62 -18Q0 -16 -62 -8Z", theme.metal)
    return (flaps + cone + line("M-50 -13Q0 -22 50 -21", theme.trim, 3.4) + inlay(ellipse(0, -59, 7), theme.trim)
            + crease("M0 -50L-18 -22M2 -50L18 -25", 0.3))


def spired(theme):
    onion = "M-42 -6C-52 -44 -12 -48 0 -76C12 -50 50 -50 42 -14Q0 -22 -42 -6Z"
    return (inlay(CHEEK, theme.metal) + cut(onion, theme.metal) + _gleam() + inlay(BAND, theme.trim) + _rivets(theme)
            + _front_badge(theme, -28, 0.75))


def flanged(theme):
    flange = cut("M-36 -20L-14 -14L-18 14L-60 22Q-56 -6 -36 -20Z", theme.metal)
    return (flange + line("M-50 4L-20 -1M-54 14L-21 8", theme.trim, 2.6) + cut(DOME, theme.metal)
            + inlay(BAND, theme.trim) + _front_badge(theme, -44, 1.25))


def tricorn(theme):
    hat = "M-60 -10Q-52 -38 -30 -40Q-12 -66 16 -60Q36 -58 42 -40Q58 -38 64 -18Q40 -20 16 -12Q-20 -22 -60 -10Z"
    return (cloth(inlay(BAND, LINEN)) + place(cut(hat, theme.leather) + _front_badge(theme, -33, 0.68)
            + line("M-52 -17Q-46 -33 -27 -35Q-10 -59 15 -54Q32 -52 38 -35Q52 -34 56 -24", theme.trim, 3), 0, -4))


def toadstool(theme):
    cap = "M-58 -6C-60 -66 52 -76 58 -18Q0 -22 -58 -6Z"
    spots = ellipse(-30, -28, 8, 7) + ellipse(2, -44, 10, 6) + ellipse(32, -32, 7, 6) + ellipse(-4, -25, 4)
    return cut(cap, theme.trim) + flat(spots, theme.glow)


def bandana(theme):
    return (cloth(cut("M-41 0C-48 -54 40 -56 41 -13Q0 -22 -41 0Z", LINEN))
            + dots([(-24, -22), (-6, -34), (-4, -21), (30, -24)], 3, IVORY)
            + inlay(star(16, -36, 14, 6.5, 5, 2), theme.trim) + inlay(box(-33, 16, 9, 11, 4), "#F5B832"))
