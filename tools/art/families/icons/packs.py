"""The pictures of the shop's offers."""
from paper import INK, STONE, ellipse, flat, highlight, line, place, polygon, shade

from . import features, gear, rewards, signs, treasure
from .kit import (BLUE, GREEN, ICE, ORANGE, PURPLE, RED, SILVER, YELLOW, cut, enlarged, halo, mirrored, recoloured,
                  sticker, sunburst, twinkle)
from .rewards import CHESTS, coin_stack, heap, one_coin, one_gem, open_chest


def starter():
    contents = (enlarged(gear.sword(), 52, -58, 1.2, 24) + place(features.potion(), -50, -46, 0.8, -18)
                + heap(one_coin, 0, -2, (2, 4, 5)))
    return (place(open_chest(*CHESTS["wood"], contents), 0, 14, 1.1) + coin_stack(128, 130, 5) + one_gem(92, 116, 1.3, 10)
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


def armoury(motif, dark, middle, light):
    """A suit of arms in one material, before a fan of its `motif`."""
    fan = mirrored(enlarged(motif, 128, 46, 1.2, 34) + enlarged(motif, 62, -62, 1.4, 18)) + enlarged(motif, 0, -72, 1.35)
    arms = (enlarged(gear.sword(), -104, -8, 1.75, -26) + enlarged(gear.spear(), 104, -8, 1.75, 26)
            + enlarged(gear.breastplate(), 0, 62, 1.4) + enlarged(features.helmet(), 0, -34, 1.25))
    shield = enlarged(gear.shield(shade(middle, 0.5), place(motif, 0, -2, 0.52), light), 92, 84, 1.0, 10)
    return fan + recoloured(arms, dark, middle, light) + shield + heap(one_gem, -92, 112, (1, 2))


def pictures():
    return {
        "starter": (YELLOW, starter()),
        "limited": (PURPLE, limited()),
        "no_ads": (BLUE, no_ads()),
        "fire": (ORANGE, armoury(gear.flame(), "#3A1420", RED, "#FF8A4A")),
        "stone": (SILVER, armoury(boulder(), "#3D3840", "#8B7F72", "#DCCDB4")),
        "leaf": (GREEN, armoury(leaf(), "#3B2A16", "#8C8A34", "#D8EC86")),
        "diamond": (ICE, armoury(treasure.shard("#6FA8F5"), "#27589C", "#55CDF0", "#E6FDFF")),
    }


def build(out):
    for name, (colour, picture) in pictures().items():
        light = sunburst(160, highlight(colour), 0.9) + halo(160, colour) + flat(ellipse(0, 130, 170, 16), INK, 0.2)
        glints = twinkle(-170, -70, 16) + twinkle(176, -30, 12) + twinkle(128, -128, 10)
        out.sprite(f"packs/{name}", 420, 320, place(light + sticker(picture) + glints, 210, 162))
