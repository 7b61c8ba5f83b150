"""The headgear by which a kind is known in every skin, drawn around the middle of the head."""
from paper import WHITE, ellipse, flat, place, radial, rod

from .sketch import DARK_LINEN, IVORY, LINEN, cloth, crease, cut, dots, inlay, reshape

LAMP = "#FFE98A"


def _badge(theme, x, y, size):
    return "" if theme.name == "NONE" else place(theme.emblem(theme), x, y, size)


def miners_cap(theme):
    dome = cloth(cut("M-41 -12C-44 -58 40 -62 40 -16Z", LINEN) + crease("M-8 -47Q-16 -34 -15 -18", 0.25))
    brim = cut("M-46 -14Q0 -28 52 -22Q58 -16 50 -12Q0 -16 -44 -4Q-50 -8 -46 -14Z", theme.metal)
    glow = flat(ellipse(30, -36, 26), radial(30, -36, 26, 26, (0.3, LAMP, 0.7), (1, LAMP, 0)))
    lamp = cut(ellipse(27, -36, 12, 13), theme.trim) + inlay(ellipse(30, -36, 7, 8.5), LAMP)
    return dome + brim + glow + lamp + dots([(28, -39)], 2.4, WHITE) + _badge(theme, -14, -34, 0.7)


def hood(theme):
    cowl = ("M44 -8C44 -36 24 -50 -4 -49Q-36 -52 -70 -30Q-54 -26 -48 -12C-52 16 -40 36 -22 42Q-2 50 22 38"
            "Q-14 36 -17 8Q-18 -14 6 -18Q28 -22 44 -8Z")
    edging = "M42 -10Q28 -22 6 -18Q-18 -14 -17 8Q-14 34 14 38"
    feather = inlay(reshape("M0 0Q-14 -20 0 -46Q12 -20 0 0Z", turn=-38, x=-16, y=-30), IVORY)
    return (cloth(cut(cowl, LINEN) + crease("M-46 -14Q-38 -24 -28 -28", 0.3))
            + rod(edging, theme.trim, 4, 2.5)
            + (feather if theme.name == "NONE" else _badge(theme, 12, -33, 0.8)))


def wizards_hat(theme):
    cone = "M-31 -24Q-24 -62 -12 -80Q-26 -84 -42 -72Q-34 -104 -2 -102Q18 -84 33 -26Z"
    brim = "M-62 -6Q-50 -30 0 -32Q46 -36 60 -18Q44 -10 8 -16Q-30 -14 -62 -6Z"
    band = inlay("M-32 -26Q0 -22 33 -29L29 -42Q0 -36 -28 -39Z", theme.trim)
    return (cloth(cut(brim, DARK_LINEN) + cut(cone, LINEN) + crease("M-12 -80Q-4 -78 2 -72", 0.3)) + band
            + (_badge(theme, 8, -42, 0.9) or dots([(-43, -70)], 6, theme.trim, 3.4)))


def plume():
    """The spearman's tall crest, behind whatever helm he wears."""
    brush = "M22 -40L30 -68Q-2 -88 -36 -68Q-60 -50 -62 -14L-38 -18Z"
    return cloth(cut(brush, LINEN) + crease("M8 -50L10 -72M-10 -50L-16 -72M-26 -42L-40 -58M-36 -30L-54 -36", 0.28))


def ribbons():
    """The swordman's streamers, which show his side when a crowd hides his tunic."""
    upper = "M-28 -34Q-54 -46 -84 -26L-70 -21L-78 -6Q-54 -18 -34 -10Z"
    lower = "M-34 -20Q-62 -12 -70 20L-57 14L-52 28Q-48 6 -32 0Z"
    return cloth(cut(lower, DARK_LINEN) + cut(upper, LINEN))


def imps_cap(theme):
    cap = "M-34 -16Q-34 -48 -8 -52Q-26 -62 -40 -56Q-22 -80 8 -60Q34 -46 36 -18Q2 -28 -34 -16Z"
    return cloth(cut(cap, LINEN)) + dots([(-42, -55)], 6, theme.trim, 3.4) + _badge(theme, 12, -36, 0.7)


def topknot(theme):
    hair = cut("M-8 -34Q-26 -52 -18 -66Q-8 -58 -4 -60Q2 -70 14 -68Q6 -54 10 -34Z", theme.hair)
    return hair + cloth(cut("M-37 -10Q0 -24 38 -14L34 -27Q0 -38 -33 -23Z", LINEN))
