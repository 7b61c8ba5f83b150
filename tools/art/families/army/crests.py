"""Horns, wings and feathers that stand out from behind any headgear, so that every kind shows its theme."""
from paper import WHITE, ellipse, flat, line, star

from .armour import FLAME, LEAF, SHARD, THORN
from .sketch import IVORY, crease, cut, dots, inlay, reshape, stick


def _pair(path, colour):
    """The left one as drawn and its twin, foreshortened, on the right."""
    return cut(reshape(path, -0.88, 1, y=-2), colour) + cut(path, colour)


def _spray(path, colour, angles, wide, tall, radius=34):
    return "".join(cut(reshape(reshape(path, wide, tall, y=-radius), turn=angle, y=-8), colour) for angle in angles)


def fan(theme):
    comb = "M26 -36L36 -60L18 -58L14 -76L-2 -64L-16 -78L-22 -60L-42 -66L-38 -48L-58 -44L-38 -22Z"
    return cut(comb, theme.trim) + crease("M10 -46L13 -64M-10 -46L-14 -64M-26 -40L-35 -56")


def small_wings(theme):
    return _pair("M-32 -20Q-62 -22 -64 -40L-56 -40Q-70 -50 -68 -62L-58 -57Q-64 -68 -58 -80Q-34 -62 -26 -36Z", WHITE)


def laurels(theme):
    return _spray(LEAF, theme.metal, (-88, -66, -44, 62, 42), 1.2, 0.95, 38)


def menhirs(theme):
    return _pair("M-30 -22L-54 -28L-60 -54L-46 -68L-36 -46L-24 -42Z", theme.metal)


def bull_horns(theme):
    return _pair("M-34 -16Q-72 -20 -66 -52Q-64 -66 -54 -74Q-56 -42 -26 -38Z", IVORY)


def prisms(theme):
    return _spray(SHARD, theme.edge, (-62, 48, -34, 22), 1.35, 1.3)


def antlers(theme):
    branch = "M-26 -34Q-50 -48 -48 -78M-42 -50L-64 -54M-47 -62L-34 -74"
    buds = "".join(inlay(reshape(LEAF, 1.1, 0.65, turn, x, y), theme.edge)
                   for turn, x, y in ((-70, -62, -54), (-10, -48, -76), (60, 54, -54)))
    return stick(branch + reshape(branch, -0.88, 1), theme.wood, 5) + buds


def icicles(theme):
    return _pair("M-32 -14L-66 -30L-52 -34L-70 -62L-50 -52L-50 -84L-24 -38Z", theme.edge)


def blaze(theme):
    tongues = ((-52, -28, -26, 1.35), (30, 24, -34, 1.15), (-16, -8, -38, 1.45))
    return "".join(cut(reshape(FLAME, size * 1.2, size, turn, x, y), theme.edge)
                   + flat(reshape(FLAME, size * 0.7, size * 0.7, turn, x, y), theme.glow)
                   for turn, x, y, size in tongues)


def swept_horns(theme):
    horn = "M-6 -42Q-34 -74 -74 -70Q-46 -58 -34 -28Z"
    frill = _spray(THORN, theme.trim, (-112, -88), 1.5, 1, 38)
    return frill + cut(reshape(horn, turn=26, x=4), IVORY) + cut(horn, IVORY)


def feathers(theme):
    return (_spray(LEAF, theme.glow, (-84, -42, 0, 42), 1.6, 1.5, 30)
            + _spray(LEAF, theme.trim, (-63, -21, 21), 1.5, 1.3, 28))


def great_horns(theme):
    return _pair("M-36 -10Q-80 -16 -76 -54L-68 -48Q-68 -78 -44 -92Q-60 -48 -26 -38Z", theme.trim)


def jackal_ears(theme):
    inner = "M-36 -46L-43 -72L-26 -52Z"
    return _pair("M-42 -28Q-54 -58 -48 -88Q-24 -70 -14 -42Z", theme.leather) + flat(inner + reshape(inner, -0.88, 1),
                                                                                   theme.metal)


def pheasant_plumes(theme):
    return stick("M-6 -48Q-24 -96 -70 -76M-14 -44Q-44 -74 -72 -48", theme.glow, 5) + crease(
        "M-24 -80L-28 -74M-44 -85L-44 -79M-44 -62L-44 -56", 0.7)


def halo(theme):
    return cut(star(-4, -20, 68, 52, 14, 2), theme.metal) + line(ellipse(-4, -20, 48), theme.trim, 4)


def demon_horns(theme):
    return _pair("M-38 -22Q-64 -40 -52 -66Q-46 -80 -30 -86Q-42 -58 -18 -42Z", theme.glow)


def ostrich_plume(theme):
    return cut("M-14 -40Q-22 -84 -58 -82Q-78 -78 -78 -56L-68 -62L-64 -48L-54 -56L-46 -30Z", theme.glow) + crease(
        "M-26 -44Q-38 -74 -66 -72")


def brambles(theme):
    branch = "M-28 -30Q-62 -36 -58 -62Q-56 -74 -68 -80M-58 -50L-72 -46"
    return stick(branch + reshape(branch, -0.85, 0.95), theme.wood, 6) + dots([(-69, -81), (58, -77)], 6, theme.glow, 3)


def coral(theme):
    return stick("M-24 -34Q-44 -46 -42 -72M-38 -48Q-58 -46 -62 -62M-42 -60L-28 -70M24 -36Q40 -46 38 -62M36 -48L50 -50",
                 theme.trim, 6)
