"""The pictures of the shop's offers."""
from paper import ENEMY, INK, STONE, box, ellipse, flat, highlight, line, place, polygon, shade

from . import features, gear, signs, treasure
from .kit import (BLUE, CREAM, GREEN, ICE, ORANGE, PURPLE, SAND, SILVER, TIMBER, YELLOW, cut, enlarged, halo, mirrored,
                  sticker, stroke, sunburst, twinkle)
from .rewards import CHESTS, coin_stack, heap, one_coin, one_gem, open_chest


def starter():
    contents = (enlarged(gear.sword(), 52, -58, 1.2, 24) + place(features.potion(), -50, -46, 0.8, -18)
                + heap(one_coin, 0, -2, (2, 4, 5)))
    return (place(open_chest(*CHESTS["wood"], contents), 0, 14, 1.1) + coin_stack(128, 130, 5)
            + one_gem(92, 116, 1.3, 10)
            + place(gear.ICONS["defend"](), -122, 78, 1.05, -12))


def limited():
    chest = place(open_chest(*CHESTS["gold"], heap(one_gem, 0, -2, (2, 3, 4, 5))), 0, 10, 1.15)
    return (chest + enlarged(signs.hourglass(), -128, 64, 1.15, -12) + coin_stack(130, 130, 6)
            + heap(one_coin, 84, 116, (1, 2)))


def no_ads():
    return (enlarged(signs.no_ads(), 0, -10, 2.2) + coin_stack(-122, 130, 5) + heap(one_coin, -76, 116, (1, 2))
            + heap(one_gem, 112, 112, (1, 2, 3)))


def leaf():
    return cut("M0 56C-52 26 -40 -26 0 -58C40 -26 52 26 0 56Z", GREEN) + line(
        "M0 54V-30M0 28L-18 10M0 28L18 10M0 2L-14 -14M0 2L14 -14", shade(GREEN, 0.45), 3.5)


def boulder():
    body = polygon([(-38, 52), (-44, -4), (-14, -52), (24, -40), (44, 8), (34, 52)], 6)
    return (flat(body, STONE) + flat("M-42 -4L-14 -50L22 -39L2 -6Z", highlight(STONE))
            + flat("M2 -6L43 8L33 51H-4Z", shade(STONE)) + line(body, INK, 4.5))


def champion(metal, trim, crest):
    """A knight from the waist up, who wears `crest` on helm and chest."""
    eyes = mirrored(flat("M7 -28L25 -33Q25 -21 15 -21Q8 -21 7 -28Z", CREAM))
    pauldron = (cut("M46 44Q92 36 94 84Q56 88 46 44Z", shade(metal, 0.12))
                + cut("M30 22Q86 2 92 62Q44 68 30 22Z", metal) + stroke("M33 28Q48 64 90 61", trim, 4))
    return (cut("M-62 30H62L88 132H-88Z", shade(ENEMY)) + cut("M-52 18H52Q58 84 44 132H-44Q-58 84 -52 18Z", metal)
            + cut(box(-50, 114, 100, 18, 5), trim) + mirrored(pauldron) + place(crest, 0, 76, 0.5)
            + mirrored(place(crest, 50, -78, 0.62, 42)) + place(crest, 0, -108, 0.72)
            + cut("M-46 14V-40C-46 -102 46 -102 46 -40V14L0 36Z", metal)
            + flat("M-36 -38H36V-16L7 -10V22H-7V-10L-36 -16Z", INK)
            + eyes + cut("M-50 -54L-10 -50L0 -68L10 -50L50 -54V-40L0 -32L-50 -40Z", trim))


def armoury(motif, metal, trim, blade):
    """A champion with sword and shield, all in the manner of one `motif`."""
    sword = enlarged(gear.sword(trim, blade), -122, 4, 1.85, -14) + cut(ellipse(-103, 82, 19, 16), metal)
    shield = enlarged(gear.shield(shade(metal, 0.45), place(motif, 0, -2, 0.52), trim), 112, 62, 1.35, 8)
    return champion(metal, trim, motif) + sword + shield


def pictures():
    return {
        "starter": (YELLOW, starter()),
        "limited": (PURPLE, limited()),
        "no_ads": (BLUE, no_ads()),
        "fire": (ORANGE, armoury(gear.flame(), "#C8372F", YELLOW, "#FF9A3C")),
        "stone": (SILVER, armoury(boulder(), "#8F8890", SAND, "#BDB4AC")),
        "leaf": (GREEN, armoury(leaf(), "#3F9447", TIMBER, "#B9E56E")),
        "diamond": (ICE, armoury(treasure.shard("#6FA8F5"), "#6FD6F2", CREAM, ICE)),
    }


def build(out):
    for name, (colour, picture) in pictures().items():
        light = sunburst(160, highlight(colour), 0.9) + halo(160, colour) + flat(ellipse(0, 130, 170, 16), INK, 0.2)
        glints = twinkle(-186, -10, 16) + twinkle(176, -30, 12) + twinkle(128, -128, 10)
        out.sprite(f"packs/{name}", 420, 320, place(light + sticker(picture) + glints, 210, 162))
