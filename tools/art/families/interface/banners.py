"""Title ribbons, and the heraldry that opens and ends a battle."""
from families.icons import gear, treasure
from families.icons.kit import (BLUE, CREAM, GREEN, IRON, ORANGE, PURPLE, RED, TIMBER, YELLOW, cut, enlarged, halo,
                                mirrored, polar, recoloured, solid, sticker, stroke, twinkle)
from paper import GOLD, INK, ellipse, flat, highlight, line, linear, place, shade, star

RIBBON_COLOURS = {"ribbon": "#3583D8", "ribbon_red": "#D63F38", "ribbon_gold": "#F2A51F", "ribbon_green": "#52AE3E",
                  "ribbon_purple": PURPLE}
MOURNING = "#6A5B86"


def ribbon(colour, half, sag=0):
    """A ribbon 120 high that reaches `half` each way from x = 0; its middle arches up by `sag`."""
    end = half - 56
    tail = (solid(f"M{end - 36} 32H{half - 4}L{half - 30} 73L{half - 4} 115H{end - 36}Z", shade(colour, 0.24))
            + line(f"M{end} 42H{half - 22}M{end - 26} 105H{half - 22}", GOLD, 2.5, 0.7)
            + solid(f"M{end} 96L{end - 36} 115V90Z", shade(colour, 0.6)))

    def edge(y, margin=0):
        return f"M{-end + margin} {y}Q0 {y - 2 * sag} {end - margin} {y}"

    band = f"{edge(4)}V96Q0 {96 - 2 * sag} {-end} 96Z"
    cloth = linear(0, -sag, 0, 96, (0, highlight(colour, 0.22)), (0.55, colour), (1, shade(colour, 0.12)))
    trim = line(edge(14, 4) + edge(86, 4), highlight(GOLD, 0.3), 3.5)
    return mirrored(tail) + flat(band, cloth) + trim + line(band, INK, 5)


def laurel(colour):
    leaf = cut("M0 0Q-19 -24 0 -54Q19 -24 0 0Z", colour) + line("M0 -6V-32", shade(colour, 0.35), 2.5)
    return "".join(place(leaf, *polar(160, at), rotation=at - 90 + side) for at in range(42, 112, 13)
                   for side in (-22, 42))


def standard(colour):
    cloth = "M0 -210Q50 -232 90 -204T176 -196L146 -158L176 -112Q130 -96 90 -120T0 -118Z"
    return (cut(cloth, colour) + flat(star(70, -165, 24, 11, radius=3), CREAM, 0.9) + stroke("M0 40V-216", TIMBER, 9)
            + cut("M0 -256L13 -226L0 -212L-13 -226Z", GOLD))


def wing():
    feather = "M0 0Q60 -44 200 -34Q186 14 110 18Q50 22 0 0Z"
    return "".join(place(cut(feather, colour), 0, 0, size * reach, turn)
                   for colour, reach in ((CREAM, 1), (YELLOW, 0.68))
                   for size, turn in ((1.15, 14), (1.35, -1), (1.5, -16), (1.55, -31)))


def crest(backing, emblem, colour):
    return place(sticker(backing + emblem + place(ribbon(colour, 340, 16), 0, 52, 1.22), 5), 450, 228)


def victory():
    shield = enlarged(gear.shield(BLUE, place(treasure.gold_star(), 0, -4, 0.55)), 0, -14, 2.1)
    backing = mirrored(place(wing(), 60, 40) + enlarged(gear.sword(), 92, -66, 2.1, 36))
    glints = twinkle(96, 90, 22, YELLOW) + twinkle(812, 170, 18, YELLOW) + twinkle(660, 36, 16, CREAM)
    return crest(backing, shield + enlarged(treasure.crown(), 0, -150, 1.35), RIBBON_COLOURS["ribbon_red"]) + glints


def defeat():
    rag = "M0 -210Q60 -214 130 -180L104 -166L136 -136L92 -136L104 -96L62 -120L40 -98L0 -118Z"
    torn = cut(rag, MOURNING) + flat(ellipse(52, -168, 11, 8), INK) + stroke("M0 40V-216", shade(TIMBER), 9)
    crack = line("M10 -50L-2 -36L8 -28M-38 8L-26 12L-24 24", INK, 3)
    shield = enlarged(gear.shield(shade(RED, 0.4), place(gear.skull(), 0, -2, 0.55) + crack, IRON), 0, -36, 2.3, -8)
    swords = recoloured(mirrored(enlarged(gear.sword(), 84, -66, 2.1, 32)), "#332A45", "#8A88A3", "#C9CADB")
    return crest(mirrored(place(torn, 130, 50, 1, 38)) + swords, shield, MOURNING)


def tie():
    standards = place(standard(RED), 110, 50, 0.95, 30) + place(standard(BLUE), -110, 50, 0.95, -30, flip=True)
    return crest(standards + mirrored(laurel(GREEN)), enlarged(gear.scales(), 0, -50, 2.1), RIBBON_COLOURS["ribbon"])


def versus():
    burst = cut(star(0, 0, 138, 92, 12, 6), ORANGE) + flat(star(0, 0, 104, 70, 12, 4), YELLOW) + halo(90)
    return place(sticker(burst + enlarged(gear.crossed_swords(BLUE, RED), 0, 0, 2.3)), 160, 160)


def build(out):
    for name, colour in RIBBON_COLOURS.items():
        out.sprite(f"ui/{name}", 480, 120, place(ribbon(colour, 240), 240), border=(130, 0, 130, 0))
    for name, banner in (("victory", victory), ("defeat", defeat), ("tie", tie)):
        out.sprite(f"ui/banner_{name}", 900, 440, banner())
    out.sprite("ui/versus", 320, 320, versus())
