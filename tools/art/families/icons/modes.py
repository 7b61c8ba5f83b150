"""The cards of the game's modes: an emblem over a landscape, and a plate for the title."""
from paper import INK, box, ellipse, flat, highlight, line, linear, mix, place, shade

from . import busts, features, gear, signs, treasure
from .kit import (BLUE, CREAM, GREEN, NAVY, NIGHT, ORANGE, PURPLE, RED, SILVER, TEAL, TIMBER, YELLOW, cut, enlarged,
                  halo, mirrored, solid, sticker, stroke, sunburst, twinkle)

WIDTH, HEIGHT = 420, 480


def landscape(sky, horizon, land):
    far = "M14 270L70 206L112 246L160 214L230 262L300 200L350 244L406 212V400H14Z"
    clouds = "".join(flat(box(x, y, width, 22, 11)
                          + ellipse(x + width * 0.45, y + 2, width * 0.26, 16), highlight(sky, 0.45))
                     for x, y, width in ((36, 70, 90), (296, 104, 84)))
    return (flat(box(14, 14, 392, 440, 24), linear(0, 14, 0, 290, (0, sky), (1, horizon))) + clouds
            + place(sunburst(196, CREAM, 0.7) + halo(150, CREAM, 0.6), 210, 208)
            + flat(far, mix(horizon, shade(sky), 0.45))
            + flat("M14 296Q110 256 220 292T406 280V420H14Z", mix(land, horizon, 0.3))
            + flat("M14 330Q210 280 406 330V456H14Z", linear(0, 300, 0, 456, (0, land), (1, shade(land, 0.45))))
            + flat(ellipse(210, 336, 150, 18), INK, 0.22))


def frame(colour):
    edge = box(14, 14, WIDTH - 28, HEIGHT - 28, 34)
    studs = "".join(cut(ellipse(x, y, 11), YELLOW) for x in (24, WIDTH - 24) for y in (24, HEIGHT - 24))
    plate = (solid(box(32, 368, 356, 84, 20), YELLOW)
             + solid(box(40, 376, 340, 68, 14),
                     linear(0, 376, 0, 444, (0, shade(colour, 0.2)), (1, shade(colour, 0.5))), 3))
    return line(edge, INK, 25) + line(edge, TIMBER, 16) + line(edge, highlight(TIMBER, 0.3), 3) + studs + plate


def quick_match():
    return (enlarged(gear.crossed_swords(BLUE, RED), 0, -58, 1.9)
            + enlarged(busts.swordman(), -92, 44, 1.55, 6, flip=True)
            + enlarged(busts.swordman(RED), 92, 44, 1.55, -6) + enlarged(gear.bolt(), 0, 66, 1.0))


def conquer():
    wall = cut("M-110 130V40H-90V54H-70V40H70V54H90V40H110V130Z", "#ABA4AC")
    return (wall + mirrored(enlarged(gear.tower(RED), 116, 50, 1.5)) + enlarged(gear.tower(), 0, -8, 2.6))


def tournament():
    pennant = stroke("M0 130V-100", TIMBER, 7) + cut("M4 -96H58V0L31 -22L4 0Z", RED) + cut(ellipse(0, -106, 9), YELLOW)
    return (mirrored(place(pennant, 118, 10, 0.92)) + cut(box(-92, 100, 184, 34, 6), SILVER)
            + enlarged(treasure.trophy(), 0, 0, 2) + enlarged(treasure.crown(), 0, -134, 0.8))


def endless():
    horde = mirrored(place(busts.archer(RED), 128, 62, 0.9) + place(busts.spearman(RED), 74, 72, 1.05))
    return enlarged(features.infinity(), 0, -92, 2.1) + horde + enlarged(busts.giant(), 0, 56, 1.35)


def daily_combat():
    return (mirrored(enlarged(gear.sword(), 96, -26, 1.9, 26))
            + enlarged(features.calendar(gear.crossed_swords()), 0, 22, 2)
            + enlarged(treasure.gold_star(), 0, -122, 0.7))


def daily_survival():
    moon = cut("M10 -40C-50 -40 -50 40 10 40Q28 38 36 24C-12 34 -22 -22 10 -40Z", CREAM)
    arrows = "".join(place(gear.dart(), x, y, 1.05, turn)
                     for x, y, turn in ((116, -58, 232), (132, 14, 250), (-126, 20, 116)))
    shield = enlarged(gear.shield(GREEN, place(gear.heart(), scale=0.48), SILVER), 0, 8, 2.2)
    return place(moon, -128, -118, 0.9) + shield + arrows + place(signs.hourglass(), 96, 88, 0.85, 10)


def cards():
    """Sky, horizon, land and emblem of each mode."""
    return {
        "quick_match": (BLUE, "#CDEFFB", GREEN, quick_match()),
        "conquer": (RED, "#FFD38A", "#A9793F", conquer()),
        "tournament": (PURPLE, "#FBC2DD", "#6F55A8", tournament()),
        "endless": (NIGHT, "#E8707A", "#5A4668", endless()),
        "daily_combat": (ORANGE, "#FFEDA8", "#8FB140", daily_combat()),
        "daily_survival": (NAVY, "#7FD8CB", shade(TEAL), daily_survival()),
    }


def build(out):
    for name, (sky, horizon, land, emblem) in cards().items():
        glints = twinkle(64, 150, 11) + twinkle(352, 62, 14)
        picture = landscape(sky, horizon, land) + glints + place(sticker(emblem), 210, 208) + frame(sky)
        out.sprite(f"modes/{name}", WIDTH, HEIGHT, picture)
