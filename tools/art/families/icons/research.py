"""Technologies and talents."""
from paper import place

from . import features, gear, signs, tiles, treasure
from .features import marked
from .kit import BLUE, BRONZE, GREEN, ICE, NAVY, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, YELLOW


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


def talents():
    """Ten crests, one for each place in a type's group of talents, grander as the talents unlock later: bronze rims
    for the first four, silver for the next three and gold for the last three."""
    return [
        (BRONZE, TEAL, gear.target()),
        (BRONZE, BLUE, features.helmet()),
        (BRONZE, GREEN, gear.shield(RED)),
        (BRONZE, PURPLE, gear.bolt()),
        (SILVER, NAVY, gear.flame()),
        (SILVER, GREEN, gear.war_horn()),
        (SILVER, RED, treasure.gold_star()),
        (YELLOW, BLUE, treasure.gem()),
        (YELLOW, RED, treasure.trophy()),
        (YELLOW, PURPLE, treasure.crown()),
    ]


def build(out):
    for name, (colour, picture) in technologies().items():
        out.sprite(f"technologies/{name}", tiles.SIZE, tiles.SIZE, tiles.tile(tiles.octagon, SILVER, colour, picture))
    for position, (rim, colour, picture) in enumerate(talents()):
        out.sprite(f"talents/crest{position}", tiles.SIZE, tiles.SIZE,
                   tiles.tile(tiles.disc, rim, colour, place(picture, scale=0.9)))
