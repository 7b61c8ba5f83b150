"""The pictures of the shop's offers."""
from paper import INK, ellipse, flat, highlight, place

from ..army.portraits import standing
from ..army.sketch import extent
from ..army.themes import THEMES
from . import features, gear, signs
from .kit import BLUE, GREEN, ICE, ORANGE, PURPLE, SILVER, YELLOW, enlarged, halo, sticker, sunburst, twinkle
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


# Where the kinds of a pack's army stand: x, the ground under each and its scale, the giant at the back first.
TROOP = (("GIANT", 72, 128, 0.9), ("ARCHER", -124, 134, 0.86), ("SWORD", -22, 146, 0.94))
TROOP_ROOM = 380  # the width of the picture that the army may take, weapons and all
TROOP_GROUND = 122  # on the shadow under the picture, and above the label that an offer button lays over it


def army(skin):
    """Kinds of the army that a skin pack dresses, in the pack's skin, centred and no wider than the room."""
    troop = "".join(place(standing(kind, THEMES[skin]), x, ground, scale) for kind, x, ground, scale in TROOP)
    left, _, right, bottom = extent(troop)
    scale = min(1, TROOP_ROOM / (right - left))
    return place(troop, -scale * (left + right) / 2, TROOP_GROUND - scale * bottom, scale)


def pictures():
    return {
        "starter": (YELLOW, starter()),
        "limited": (PURPLE, limited()),
        "no_ads": (BLUE, no_ads()),
        "fire": (ORANGE, army("FIRE")),
        "stone": (SILVER, army("STONE")),
        "leaf": (GREEN, army("LEAF")),
        "diamond": (ICE, army("DIAMOND")),
    }


def build(out):
    for name, (colour, picture) in pictures().items():
        light = sunburst(160, highlight(colour), 0.9) + halo(160, colour) + flat(ellipse(0, 130, 170, 16), INK, 0.2)
        glints = twinkle(-186, -10, 16) + twinkle(176, -30, 12) + twinkle(128, -128, 10)
        out.sprite(f"packs/{name}", 420, 320, place(light + sticker(picture) + glints, 210, 162))
