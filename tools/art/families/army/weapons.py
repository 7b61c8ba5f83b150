"""What the hands hold, upright with the grip at the origin. A theme's blade gives its shape to all of its arms."""
from paper import INK, WHITE, box, ellipse, flat, highlight, line, place, radial, star

from .armour import SHIELDS
from .skeleton import BOW_TIP
from .sketch import IVORY, LINEN, cloth, crease, cut, dots, inlay, reshape, stick

STAFF_TOP = -104

# From the guard at the origin to the point, 90 above it; the cutting edge is on the right.
BLADES = {
    "plain": "M-10 0L-11 -70L0 -90L11 -70L10 0Z",
    "lance": "M-5 0L-14 -28L0 -100L14 -28L5 0Z",
    "willow": "M-7 0Q-6 -24 -13 -50Q-14 -72 0 -92Q14 -72 13 -50Q6 -24 7 0Z",
    "long": "M-12 0L-8 -12L-8 -80L0 -102L8 -80L8 -12L12 0Z",
    "flared": "M-8 0L-10 -56L-18 -68L0 -98L18 -68L10 -56L8 0Z",
    "flint": "M-9 0L-16 -22L-12 -38L-18 -58L-4 -88L12 -76L18 -50L13 -36L17 -18L9 0Z",
    "jaw": "M-8 0Q-16 -50 -4 -92L16 -74L7 -66L20 -54L8 -46L20 -34L8 -27L17 -15L8 0Z",
    "crystal": "M-6 0L-17 -22L-10 -30L-15 -66L0 -98L15 -66L10 -30L17 -22L6 0Z",
    "leaf": "M-4 0Q-26 -24 -16 -58Q-10 -80 4 -96Q6 -78 16 -58Q26 -24 4 0Z",
    "icicle": "M-10 0L-21 -34L-10 -28L-13 -62L-6 -56L0 -104L8 -48L17 -56L12 -20L20 -24L10 0Z",
    "flame": "M-9 0Q-20 -16 -11 -30Q-22 -48 -9 -62Q-12 -82 4 -100Q2 -80 13 -66Q18 -54 11 -44Q22 -26 9 0Z",
    "fang": "M-9 0L-10 -20L-20 -34L-10 -38L-18 -56L-8 -58Q-8 -80 -16 -98Q28 -70 12 0Z",
    "toothed": "M-8 0L-9 -14L-19 -22L-10 -32L-20 -42L-11 -52L-21 -62L-11 -72L0 -92L11 -72L21 -62L11 -52L20 -42"
               "L10 -32L19 -22L9 -14L8 0Z",
    "cleaver": "M-9 0L-11 -56L-22 -64L-12 -72L-12 -98L22 -76L16 -48L22 -36L12 -28L10 0Z",
    "sickle": "M-6 0L-6 -34Q12 -46 8 -64Q4 -78 -12 -82L-6 -96Q28 -88 27 -60Q26 -38 7 -26L6 0Z",
    "dao": "M-7 0Q-4 -40 -12 -70L-6 -74L-14 -98Q22 -82 18 -50Q12 -24 8 0Z",
    "ray": "M-7 0L-16 -14L-8 -26L-13 -60L0 -104L13 -60L8 -26L16 -14L7 0Z",
    "crescent": "M-7 0Q10 -52 -22 -98Q34 -74 19 -26L24 -16L9 0Z",
    "cutlass": "M-7 0Q0 -40 -12 -66Q-4 -76 -8 -96Q26 -70 9 0Z",
    "thorn": "M-9 0L-9 -20L-22 -36L-8 -36Q-10 -70 4 -98Q4 -76 9 -62L22 -66L10 -44L10 -28L20 -28L9 0Z",
    "harpoon": "M-6 0L-6 -30L-18 -24L-6 -50L-6 -62L-20 -56L0 -98L20 -56L6 -62L6 0Z",
}


def blade(theme, wide=1, tall=1, turn=0, x=0, y=0, shape=None):
    def fit(path):
        return reshape(path, wide, tall, turn, x, y)

    ridge = "M13 -36Q24 -58 10 -80" if theme.blade == "sickle" else "M3 -8Q6 -40 3 -66"
    gleam = line(fit(ridge), highlight(theme.edge, 0.7), 2.6 * abs(wide))
    return cut(fit(BLADES[shape or theme.blade]), theme.edge) + gleam


def _guard(theme, y):
    if theme.name == "NONE":
        return cut(box(-19, y - 5, 38, 10, 4), theme.trim)
    quillons = reshape("M-23 -10Q-12 -3 0 -6Q12 -3 23 -10Q22 6 0 6Q-22 6 -23 -10Z", y=y)
    return cut(quillons, theme.trim) + dots([(0, y)], 4.2, theme.glow, 2.4)


def sword(theme, length=1):
    hilt = stick("M0 -12L0 14", theme.leather, 6) + inlay(ellipse(0, 18, 6), theme.trim)
    return hilt + blade(theme, 1, length, y=-16) + _guard(theme, -16)


def spear(theme):
    streamer = cloth(inlay("M0 -100Q14 -100 32 -90L21 -86L27 -73Q10 -76 0 -84Z", LINEN))
    return (streamer + stick("M0 66L0 -106", theme.wood, 5.5) + blade(theme, 1.1, 0.56, y=-106, shape=theme.point)
            + inlay(box(-8, -110, 16, 10, 3), theme.trim))


def shield(theme):
    outline = SHIELDS[theme.shield]
    face = cloth(inlay(reshape(outline, 0.76, 0.84), LINEN))
    return place(cut(outline, theme.metal) + face + place(theme.emblem(theme), 0, -3, 1.05), 4, 6)


def pick(theme):
    if theme.pick_is_plain:
        head = cut("M-42 -56Q-24 -82 0 -81Q28 -82 48 -52Q24 -66 0 -64Q-22 -66 -42 -56Z", "#AEB9C8")
    else:
        head = blade(theme, -0.7, 0.4, -102, -2, -72) + blade(theme, 0.8, 0.55, 104, 2, -72)
    socket = inlay(box(-8, -85, 16, 25, 4), "#77808F" if theme.pick_is_plain else theme.trim)
    return stick("M0 24L0 -80", theme.wood, 6.5) + head + socket


def bow(theme):
    x, y = BOW_TIP
    stave = f"M{x} {-y}Q8 -40 3 -10L3 10Q8 40 {x} {y}"
    if theme.name == "NONE":
        horns = stick(f"M{x} {-y}L{x + 1} {-y - 7}M{x} {y}L{x + 1} {y + 7}", theme.wood, 4)
    else:
        horns = blade(theme, 0.62, 0.44, -8, -2, -32) + blade(theme, 0.62, -0.44, 8, -2, 32)
    return horns + stick(stave, theme.wood, 6) + dots([(1, -30), (1, 30)], 5, theme.trim, 2.8)


def bowstring():
    return line(f"M0 0L0 {BOW_TIP[1]}", INK, 4) + line(f"M0 0L0 {BOW_TIP[1]}", IVORY, 1.6)


def arrow(theme):
    """From the nock at the origin to the point, 100 to the right."""
    vanes = inlay("M-2 -9L14 -8L24 0L14 8L-2 9L5 0Z", IVORY if theme.name == "NONE" else theme.glow)
    head = inlay(reshape(BLADES[theme.point], 0.62, 0.3, 90, 72), theme.edge)
    return line("M2 0L76 0", INK, 8.5) + line("M2 0L76 0", highlight(theme.wood, 0.25), 3.4) + vanes + head


def staff(theme):
    pole = stick("M0 70L0 -20Q-4 -50 0 -82", theme.wood, 6)
    if theme.name == "NONE":
        crook = stick("M0 -80Q-22 -92 -16 -114Q-8 -128 8 -124", theme.wood, 6)
        return pole + crook + cut(ellipse(3, STAFF_TOP, 13), theme.glow) + dots([(-1, STAFF_TOP - 4)], 3.6, WHITE)
    cradle = blade(theme, -0.55, 0.42, -32, -2, -80) + blade(theme, 0.55, 0.42, 32, 2, -80)
    collar = inlay(box(-8, -84, 16, 10, 3), theme.trim)
    return pole + cradle + collar + place(theme.emblem(theme), 0, STAFF_TOP - 4, 1.25)


def spell(theme):
    halo = radial(0, STAFF_TOP, 46, 46, (0, WHITE, 0.95), (0.35, theme.glow, 0.7), (1, theme.glow, 0))
    return flat(ellipse(0, STAFF_TOP, 46), halo) + flat(star(0, STAFF_TOP, 36, 6, 4), WHITE, 0.9)


def _haft(theme, top):
    return stick(f"M0 44L0 {top}", theme.wood, 15) + cut(ellipse(0, 48, 13, 10), theme.trim)


def cudgel(theme):
    spikes = "".join(blade(theme, 0.75, 0.3, turn, x, y)
                     for turn, x, y in ((-80, -24, -122), (80, 24, -132), (95, 18, -92), (-8, 0, -156)))
    log = "M-10 46Q0 52 10 46L13 -30Q36 -100 33 -140Q28 -168 0 -168Q-30 -166 -32 -136Q-32 -96 -13 -30Z"
    return (spikes + cut(log, theme.wood) + crease("M-12 -146Q-16 -120 -10 -104M12 -138L10 -108", width=3)
            + cut("M-24 -76Q0 -68 25 -76L21 -60Q0 -52 -20 -60Z", theme.metal))


def maul(theme):
    block = "M-50 -164Q0 -154 50 -164Q60 -128 50 -92Q0 -102 -50 -92Q-60 -128 -50 -164Z"
    return (_haft(theme, -110) + blade(theme, 1.1, 0.4, y=-156) + cut(block, theme.metal)
            + inlay(box(-44, -164, 11, 72, 4) + box(33, -164, 11, 72, 4), theme.trim)
            + place(theme.emblem(theme), 0, -128, 1.5))


def axe(theme):
    bit = "M4 -146Q30 -146 46 -176Q92 -124 48 -68Q32 -104 4 -104Z"
    return (_haft(theme, -160) + blade(theme, -1.2, 0.6, -90, -6, -126) + cut(bit, theme.edge)
            + line("M52 -156Q74 -124 53 -88", highlight(theme.edge, 0.7), 4)
            + cut(box(-16, -152, 32, 54, 8), theme.metal) + place(theme.emblem(theme), 0, -125, 1.2))


def mace(theme):
    spikes = "".join(blade(theme, 1.15, 0.68, turn, 0, -122) for turn in (-112, -56, 0, 56, 112))
    return (_haft(theme, -110) + spikes + cut(ellipse(0, -122, 32), theme.metal)
            + place(theme.emblem(theme), 0, -122, 1.4))


def greatsword(theme):
    guard = cut("M-42 -50Q0 -36 42 -50Q40 -24 0 -24Q-40 -24 -42 -50Z", theme.trim)
    return _haft(theme, -30) + blade(theme, 1.9, 1.6, y=-36) + guard + place(theme.emblem(theme), 0, -42, 1.1)


def anchor(theme):
    flukes = "M0 -178Q50 -166 60 -118L70 -122L58 -88L34 -112L44 -114Q34 -146 0 -150Q-34 -146 -44 -114L-34 -112" \
             "L-58 -88L-70 -122L-60 -118Q-50 -166 0 -178Z"
    return (stick(ellipse(0, 54, 13), theme.metal, 6) + stick("M0 40L0 -156M-28 -44L28 -44", theme.metal, 15)
            + cut(flukes, theme.metal) + dots([(24, -158), (33, -149), (-3, -96)], 4.5, theme.glow, 2.4))
