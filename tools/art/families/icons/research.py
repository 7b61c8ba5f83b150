"""Technologies and talents."""
from paper import ellipse, place

from . import busts, features, gear, signs, tiles, treasure
from .features import marked
from .kit import (BLUE, BRONZE, CREAM, GREEN, ICE, IRON, NAVY, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, YELLOW, solid,
                  sticker)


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
    stats = {
        "HP": (GREEN, gear.heart()),
        "ATK": (RED, gear.tilted(gear.sword())),
        "ATKSPEED": (ORANGE, gear.swift_sword()),
        "MOVEMENTSPEED": (TEAL, gear.boot()),
        "DAMAGERECEIVED": (BLUE, gear.breastplate()),
    }
    for_minions = {f"MINION{effect}": (colour, place(busts.minion(), -20, -12, 0.88) + place(picture, 22, 16, 0.7))
                   for effect, (colour, picture) in stats.items()}
    return stats | for_minions | {
        "NONE": (IRON, signs.question_mark()),
        "TRAINCOST": (PURPLE, discount()),
        "UNITSTART": (YELLOW, marked(treasure.supply(), signs.plus())),
        "EXTRAMINION": (PINK, marked(busts.minion(), signs.plus())),
        "EXTRAGOLD": (NAVY, marked(treasure.sack(), signs.plus())),
    }


def kind_marks():
    tools = {"MINER": gear.pick, "SWORD": gear.sword, "ARCHER": gear.bow, "SPEAR": gear.spear, "MAGE": gear.staff,
             "GIANT": gear.club}
    pictures = {kind: gear.tilted(tool()) for kind, tool in tools.items()} | {"GOAL": gear.statue()}
    return {kind: place(sticker(solid(ellipse(0, 0, 31), CREAM, 3) + place(picture, scale=0.52), 2), 35, 124)
            for kind, picture in pictures.items()}


def build(out):
    for name, (colour, picture) in technologies().items():
        out.sprite(f"technologies/{name}", tiles.SIZE, tiles.SIZE, tiles.tile(tiles.octagon, SILVER, colour, picture))
    marks = kind_marks()
    for effect, (colour, picture) in talents().items():
        talent = tiles.tile(tiles.disc, BRONZE, colour, place(picture, scale=0.9))
        out.sprite(f"talents/{effect}", tiles.SIZE, tiles.SIZE, talent)
        for kind, mark in marks.items():
            out.sprite(f"talents/{kind}/{effect}", tiles.SIZE, tiles.SIZE, talent + mark)
