"""The figures on the plinths: the army's own, posed as heroes and cut from one material. They face left."""
import re
from dataclasses import dataclass, replace
from functools import lru_cache

from paper import INK, mix, place

from ..army.skeleton import BUILDS, MOODS, assemble
from ..army.sketch import LINEN, cloth, crease, cut, recolour
from ..army.themes import THEMES
from ..army.wardrobe import outfit

ENLARGEMENT = 1.8
HEAD_SLOTS = ("crest", "head", *MOODS, "hat")
MANTLE = "M16 -6L-8 -9Q-44 20 -66 92Q-48 102 -28 94Q-10 96 -4 84L16 50Z"

# Outline, shade, body and light.
GRANITE = (INK, "#605D72", "#A3A0AA", "#D9D5D0")
MARBLE = (INK, "#716E8C", "#C4C0C6", "#FBF7EC")
BRONZE = (INK, "#6B4A35", "#BC8248", "#F3CE92")
GILT = (INK, "#B06A1E", "#F3B632", "#FFF1AE")
JADE = (INK, "#2F6E5E", "#62B592", "#D0F2D8")
OBSIDIAN = ("#1D1626", "#433A5C", "#7A6E9A", "#C4BADE")


@dataclass(frozen=True)
class Carving:
    kind: str
    theme: str
    material: tuple


def _rank(kind, themes):
    materials = (GRANITE, GRANITE, BRONZE, GILT, JADE, OBSIDIAN)
    return [Carving(kind, theme, material) for theme, material in zip(themes.split(), materials)]


_RANKS = {
    "Swordman": _rank("SWORD", "NONE NONE BRONZE SILVER JADEKINGDOM BLOODMOON"),
    "Archer": _rank("ARCHER", "NONE NONE LEAF SILVER JADEKINGDOM DRAGON"),
    "Spearman": _rank("SPEAR", "NONE NONE BRONZE GOLDENARMY JADEKINGDOM CHAOSLEGION"),
    "Mage": _rank("MAGE", "NONE NONE FIRE DIAMOND LEAF BLOODMOON"),
    "Giant": _rank("GIANT", "NONE NONE BONE GOLD STONE LOSTTRIBE"),
    "Miniboss": [Carving("GIANT", "UNITBOSSCHAPTER1", GRANITE)] * 3 + [Carving("SWORD", "UNITBOSSCHAPTER2", JADE)] * 3,
    "Boss": [Carving("GIANT", "CHAOSLEGION", OBSIDIAN)] * 3 + [Carving("GIANT", "CURSEDPIRATES", OBSIDIAN)] * 3,
}
CARVINGS = {
    "tuong_main0": Carving("SWORD", "SILVER", MARBLE),
    "tuong_main3": Carving("KING", "GOLD", GILT),
    "Miner": Carving("MINER", "GOLD", GILT),
    **{f"{word}{variant}": carving for word, rank in _RANKS.items() for variant, carving in enumerate(rank)},
}

# Kind: what its pose changes of its stance.
POSES = {
    "SWORD": dict(far=(92, 0.9, -9), near=(-22, 0.62, 0)),
    "KING": dict(far=(84, 0.95, -4), near=(-22, 0.62, 0)),
    "MINER": dict(far=(104, 0.95, -16), near=(-10, 0.7, 0), shows=("load",)),
    "ARCHER": dict(far=(104, 1, 16), near=(88, 0.52, 0), pull=46, shows=("arrow",)),
    "SPEAR": dict(far=(62, 0.95, -3), near=(14, 0.8, 0)),
    "MAGE": dict(far=(92, 1, -5), near=(-40, 0.9, 0)),
    "GIANT": dict(far=(48, 0.7, -4), near=(-16, 0.85, 0)),
}


@lru_cache(maxsize=None)
def _tone(colour, material):
    if colour == INK:
        return material[0]
    red, green, blue = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    light = 0.3 * red + 0.55 * green + 0.15 * blue
    _, dark, body, lit = material
    if light < 0.7:
        return mix(dark, body, max(0, light - 0.2) / 0.5)
    return mix(body, lit, (light - 0.7) / 0.3 * 0.75)


def _thinner(found):
    """Enlarged outlines go back to the army's weight; a wide stroke is the outline under a rod."""
    width = float(found[1])
    return f'stroke="{INK}" stroke-width="{width - 3.6 if width > 8 else width * 0.58:.1f}"'


def _chisel(shapes, material):
    shapes = re.sub(f'stroke="{INK}" stroke-width="([\\d.]+)"', _thinner, re.sub("</?cloth>", "", shapes))
    return recolour(shapes, lambda colour: _tone(colour, material), "s")


def _drawings(carving):
    theme = THEMES[carving.theme]
    if carving.kind == "KING":
        return {**outfit("MAGE", theme), "hat": theme.helm(theme), "crest": ""}
    return outfit(carving.kind, theme)


@lru_cache(maxsize=None)
def carve(carving):
    """The body and the head as two drawings around the feet. Only the mantle is cloth."""
    build = BUILDS["MAGE" if carving.kind == "KING" else carving.kind]
    build = replace(build, head=build.head * (1 if carving.kind == "GIANT" else 0.88))
    pose = build.stance.but(lean=3, nod=3, hip=(0, 3), far_foot=(8, 0, 0), near_foot=(-9, 0, 0), **POSES[carving.kind])
    stone = {slot: _chisel(shapes, carving.material) for slot, shapes in _drawings(carving).items()}
    if carving.kind != "MINER":
        mantle = cut(MANTLE, LINEN) + crease("M-18 20L-42 88M-10 40L-22 86", 0.25)
        stone["back"] = cloth(re.sub('stroke-width="5"', 'stroke-width="2.9"', mantle))
    head = {slot: stone.pop(slot, "") for slot in HEAD_SLOTS}
    return tuple(place(assemble(part, build, pose), scale=ENLARGEMENT, flip=True) for part in (stone, head))
