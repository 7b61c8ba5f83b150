"""Dresses a kind in a theme: the drawing for each slot of the skeleton."""
from functools import lru_cache

from paper import INK, WHITE, ellipse, flat, line, place, radial

from . import armour, body, faces, hats, weapons
from .sketch import IVORY, LINEN, cloth, crease, cut, dots, inlay, reshape
from .themes import PLAIN, RISEN


def _gear(kind, theme):
    crest, back = theme.crest(theme), theme.back(theme)
    if kind == "MINER":
        return {"hat": hats.miners_cap(theme), "crest": crest, "pack": armour.sack(theme), "load": armour.gold_load(),
                "weapon": weapons.pick(theme)}
    if kind == "ARCHER":
        return {"hat": hats.hood(theme), "crest": crest, "back": back, "pack": armour.quiver(theme),
                "weapon": weapons.bow(theme), "arrow": weapons.arrow(theme),
                "string_top": weapons.bowstring(), "string_low": weapons.bowstring()}
    if kind == "MAGE":
        return {"hat": hats.wizards_hat(theme), "crest": place(crest, 0, -6), "back": back,
                "weapon": weapons.staff(theme), "spell": weapons.spell(theme)}
    if kind == "MINION":
        return {"hat": hats.imps_cap(theme), "crest": place(crest, 0, -4, 0.8), "weapon": weapons.sword(theme, 0.55)}
    if kind == "GIANT":
        return {"hat": hats.topknot(theme) if theme is PLAIN else theme.helm(theme), "crest": crest,
                "back": place(back, -8), "weapon": theme.club(theme)}
    if kind == "SPEAR":
        return {"hat": theme.helm(theme), "crest": hats.plume() + crest, "back": back,
                "weapon": weapons.spear(theme), "shield": weapons.shield(theme)}
    return {"hat": theme.helm(theme), "crest": hats.ribbons() + crest, "back": back, "weapon": weapons.sword(theme)}


@lru_cache(maxsize=None)
def outfit(kind, theme):
    figure = body.giant_body(theme) if kind == "GIANT" else {"torso": body.trunk(kind, theme),
                                                             **body.limbs(kind, theme)}
    return {**figure, "head": faces.head(kind, theme), **faces.expressions(kind, theme), **_gear(kind, theme)}


def statue_guard():
    """What marks a statue's archer. The plain archer's skin mixes over it, so it keeps to slots that one leaves."""
    boss = cut(ellipse(0, -8, 17), PLAIN.trim) + cloth(inlay(ellipse(0, -8, 11), LINEN))
    return {"shield": boss, "back": armour.cape(PLAIN) + armour.pennant(PLAIN)}


def risen_dead():
    """A whole body for those who lose their kind's skin, and a face that shows on an archer, who keeps his."""
    face = (cut(faces.SKULL, RISEN.flesh) + faces.sunken_eyes(RISEN) + dots([(3, 3)], 8, RISEN.glow, 2.4)
            + dots([(27, 4)], 5, RISEN.glow, 2.4) + dots([(5, 3), (28, 4)], 2, INK)
            + flat("M2 22Q16 16 30 21L27 31Q16 27 5 32Z", "#3C2233", outline=2.6)
            + line("M10 21L10 24M21 20L21 24", IVORY, 4) + crease("M-24 -6L-14 20M-26 4L-16 0M-22 14L-12 10", 0.7)
            + inlay("M-38 -10Q-30 -42 4 -39Q30 -38 38 -20Q0 -28 -38 -10Z", IVORY) + crease("M-24 -28L20 -32"))
    return {"torso": body.trunk("MINION", RISEN), **body.limbs("MINION", RISEN), "risen": face}


def poisoned():
    green = "#8FE04A"
    pallor = flat(ellipse(2, 4, 44, 38), radial(2, 4, 44, 38, (0.7, green, 0.55), (1, green, 0)))
    bubbles = ((-46, -40, 9), (44, -52, 7), (-30, -66, 5), (54, -28, 4.5))
    return {"poisoned": pallor + "".join(inlay(ellipse(x, y, r), green) for x, y, r in bubbles)}


def frozen():
    shards = ((-38, -28, 1.3), (38, 26, 1.4), (-20, -10, 1.9), (20, 12, 1.6), (0, 0, 1.1))
    chill = flat(ellipse(0, -90, 62, 108), radial(0, -90, 62, 108, (0.55, "#BFEFFF", 0.5), (1, "#BFEFFF", 0)))
    return {"frozen": chill + "".join(inlay(reshape(armour.SHARD, 1.4, tall, turn, x, 6), "#BFEFFF")
                                      + line(reshape("M-2 -6L-2 -19", 1, tall, turn, x, 6), WHITE, 2.6)
                                      for x, turn, tall in shards)}


def burning():
    tongues = ((-30, -10, -24, 2.4), (28, -14, 20, 2.2), (-14, -70, -14, 2.9), (18, -70, 16, 2.5))
    return {"burning": "".join(flat(reshape(armour.FLAME, size * share, size * share, turn, x, y), colour, outline=edge)
                               for colour, share, edge in (("#F2622B", 1, 3.4), ("#FFC83D", 0.72, 0))
                               for x, y, turn, size in tongues)}
