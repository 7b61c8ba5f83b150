"""Technologies and talents."""
from paper import place, rod

from . import features, gear, signs, tiles, treasure
from .features import marked
from .kit import BLUE, BRONZE, CREAM, GREEN, ICE, NAVY, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, YELLOW


def discount():
    return marked(treasure.coin(), place(signs.arrow(GREEN), rotation=90), 0.62)


def statue_income():
    return marked(gear.statue(), treasure.coin())


def technologies():
    return {
        "AtkTech": (RED, marked(gear.tilted(gear.sword()), features.up_arrow())),
        "HpTech": (GREEN, marked(gear.heart(), features.up_arrow(YELLOW))),
        "ReceivedTech": (BLUE, gear.breastplate()),
        "PriceTech": (PURPLE, discount()),
        "PlayingGoldTech": (TEAL, marked(gear.crossed_swords(), treasure.coin(), 0.58)),
        "AtkSpeedTech": (ORANGE, gear.swift_sword()),
        "MiningSpeedTech": (YELLOW, marked(gear.tilted(gear.pick()), gear.bolt(ICE))),
        "GoldBagSizeTech": (PINK, treasure.sack()),
        "BonusGoldTech": (NAVY, statue_income()),
    }


NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X")
LETTERS = {"I": (0, ("M0 -30V30",)), "V": (40, ("M-20 -30L0 30L20 -30",)),
           "X": (40, ("M-20 -30L20 30", "M20 -30L-20 30"))}  # the width between a letter's outer strokes, and them
NUMERAL_WIDTH = 96  # the most that a tier's number takes across its crest
NUMERAL_GAP = 26


def numeral(text):
    """A number in Roman letters of thick strokes, centred on the origin and no wider than a crest holds."""
    widths = [LETTERS[letter][0] for letter in text]
    span = sum(widths) + NUMERAL_GAP * (len(text) - 1)
    strokes, left = "", -span / 2
    for letter, width in zip(text, widths):
        strokes += place("".join(rod(path, CREAM, 12) for path in LETTERS[letter][1]), left + width / 2)
        left += width + NUMERAL_GAP
    return place(strokes, scale=min(1, NUMERAL_WIDTH / (span + 20)))


def talents():
    """Ten crests, one for each place in a type's group of talents, which says how far along the group the talent
    comes and nothing of what it does (a place holds a different effect for each type): the tier's number, on rims of
    bronze for the first four, silver for the next three and gold for the last three."""
    rims = (BRONZE,) * 4 + (SILVER,) * 3 + (YELLOW,) * 3
    colours = (TEAL, BLUE, GREEN, PURPLE, NAVY, GREEN, RED, BLUE, RED, PURPLE)
    return [(rim, colour, numeral(text)) for rim, colour, text in zip(rims, colours, NUMERALS)]


def build(out):
    for name, (colour, picture) in technologies().items():
        out.sprite(f"technologies/{name}", tiles.SIZE, tiles.SIZE, tiles.tile(tiles.octagon, SILVER, colour, picture))
    for position, (rim, colour, picture) in enumerate(talents()):
        out.sprite(f"talents/crest{position}", tiles.SIZE, tiles.SIZE,
                   tiles.tile(tiles.disc, rim, colour, place(picture, scale=0.9)))
