"""The twenty power-ups."""
from paper import WHITE, ellipse, flat, line, place

from . import busts, features, gear, signs, tiles, treasure
from .kit import (BLUE, CREAM, GREEN, ICE, NIGHT, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, YELLOW, around,
                  cut, gilded, halo, mirrored, stroke, twinkle)

SKY = "#62B8F0"
WINE = "#A52F4A"
FOREST = "#2F8F57"
STORM = "#4A4A8C"


def gold_rush():
    coins = "".join(place(treasure.coin(), x, y, 0.34) for x, y in ((46, 24), (22, 46), (46, 46)))
    return place(gear.pick(), 26, -8, 0.8, 24) + place(busts.miner(), -18, 6, 0.94) + coins


def rage():
    return place(gear.flame(), 0, -2, 1.15) + place(gear.sword(), 0, 0, 0.92, 20)


def arrow_rain():
    return "".join(place(gear.dart(), x, y, size, 160) for x, y, size in ((-38, 12, 0.76), (38, -12, 0.76), (0, 2, 1)))


def madness():
    return (place(gear.spear(), 0, -2, 1.05, 42) + place(gear.spear(), 0, -2, 1.05, -42)
            + place(gear.shield(RED, place(gear.flame(), 0, -3, 0.52), SILVER), 0, 10, 0.85))


def overpowered():
    return place(gear.staff(), 0, 0, 0.98) + mirrored(place(busts.minion(), 36, 26, 0.6) + twinkle(42, -38, 14))


def giant_strength():
    return place(busts.giant(), -4, 2) + place(signs.plus(), 42, 40, 0.46)


def statue_defence():
    return place(gear.statue(), -14, -1, 1.08) + place(gear.ICONS["defend"](), 32, 24, 0.62)


def heal_all():
    wing = cut("M20 0Q30 -44 64 -44Q66 -26 56 -20Q62 -8 48 -2Q50 12 20 16Z", WHITE)
    return mirrored(wing) + place(gear.heart(), 0, 10, 0.92) + place(signs.plus(WHITE), 0, 9, 0.42)


def minor_heal():
    return place(features.potion(RED), 0, 0, 1.05) + place(signs.plus(WHITE), 0, 26, 0.38)


def golden(bust, tool):
    figure = gilded(place(tool, 42, -2, 0.8, 12) + place(bust, -10, 5, 0.98))
    return figure + twinkle(-48, -44, 14) + twinkle(50, 48, 10)


def elite():
    escort = mirrored(place(gear.spear(), 50, -8, 0.7, 8) + place(busts.spearman(), 34, 14, 0.62))
    return escort + place(busts.spearman(RED), 0, 10, 0.9)


def haste():
    return place(signs.hourglass(), -14, -2, 0.98, -12) + place(signs.speed(), 30, 32, 0.58)


def raining_gold():
    drops = "".join(line(f"M{x} {y - 34}V{y}", CREAM, 5, 0.8) + place(treasure.coin(), x, y, size)
                    for x, y, size in ((-38, 26, 0.34), (38, 22, 0.34), (0, 38, 0.44)))
    return drops + place(signs.cloud(), 0, -30, 0.9)


def snowflake():
    arm = "M0 0V-52M-14 -44L0 -30L14 -44"
    return around(stroke(arm, WHITE, 7), 6) + around(line(arm, WHITE, 7), 6)


def freeze():
    return place(snowflake(), scale=1.1) + place(signs.clock(ICE), scale=0.56)


def storm():
    return (mirrored(place(gear.bolt(ICE), 38, 20, 0.46)) + place(gear.bolt(), 0, 18, 0.8)
            + place(signs.cloud("#A9B0CC"), 0, -32, 0.9))


def punishment():
    beam = flat("M-24 -64H24L52 54H-52Z", CREAM, 0.6) + flat(ellipse(0, 52, 54, 10), WHITE, 0.9)
    return (beam + halo(60) + place(gear.sword(YELLOW, WHITE), 0, 0, 0.92, 180)
            + mirrored(place(signs.cloud(), 42, -42, 0.44)))


def pictures():
    """The colour and the picture of each power-up, by name."""
    return {
        "MinerGoldRush": (ORANGE, gold_rush()),
        "SwordmanRage": (WINE, rage()),
        "ArcherRain": (TEAL, arrow_rain()),
        "SpearmanMadness": (ORANGE, madness()),
        "MageOverpowered": (PINK, overpowered()),
        "GiantStrength": (FOREST, giant_strength()),
        "StatueDefense": (SKY, statue_defence()),
        "HealAll": (GREEN, heal_all()),
        "MinorHeal": (TEAL, minor_heal()),
        "GoldenSwordman": (BLUE, golden(busts.swordman(), gear.sword())),
        "GoldenArcher": (FOREST, golden(busts.archer(), place(gear.bow_stave(), -2, 0, rotation=82))),
        "GoldenSpearman": (RED, golden(busts.spearman(), gear.spear())),
        "SummonTheElite": (PURPLE, elite()),
        "GoldenMage": (PURPLE, golden(busts.mage(), gear.staff())),
        "GoldenGiant": (NIGHT, golden(busts.giant(), gear.club())),
        "TrainingHaste": (GREEN, haste()),
        "RainingGold": (SKY, raining_gold()),
        "FreezeTime": (BLUE, freeze()),
        "LightingStorm": (STORM, storm()),
        "DivinePunishment": (YELLOW, punishment()),
    }


def build(out):
    for name, (colour, picture) in pictures().items():
        out.sprite(f"powerups/{name}", tiles.SIZE, tiles.SIZE, tiles.tile(tiles.square, YELLOW, colour, picture))
