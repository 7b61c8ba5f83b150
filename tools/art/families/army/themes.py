"""The twenty skins: for each, its materials and the shapes that it chooses from the other modules."""
from dataclasses import dataclass
from typing import Callable

from paper import GOLD, STEEL, mix

from . import armour, crests, emblems, faces, helms, weapons
from .sketch import IVORY

PEACH = "#F7C79B"
HAIR = {"MINER": "#D9772F", "MAGE": "#F4F1EC", "ARCHER": "#E9B949"}
HIDES = {"GIANT": "#E0A571", "MINION": "#B596DB"}


@dataclass(frozen=True, eq=False)
class Theme:
    name: str
    family: int
    helm: Callable = helms.iron_cap
    crest: Callable = armour.nothing
    emblem: Callable = emblems.chevron
    blade: str = "plain"
    shield: str = "tower"
    club: Callable = weapons.cudgel
    pauldron: Callable = armour.plate
    skirt: Callable = armour.nothing
    back: Callable = armour.nothing
    paint: Callable = faces.bare
    metal: str = STEEL
    trim: str = "#E3B04B"
    edge: str = "#DDE6EE"
    glow: str = "#7FE6F0"
    leather: str = "#845232"
    wood: str = "#A8713F"
    hair: str = "#6B4028"
    flesh: str = ""
    iris: str = ""

    @property
    def pick_is_plain(self):
        return self.name in ("NONE", "BRONZE", "SILVER", "GOLD")

    @property
    def point(self):
        """The shape of spear and arrow heads: straight blades are too blunt when shortened."""
        return "lance" if self.blade in ("plain", "willow", "long") else self.blade

    def flesh_of(self, kind):
        if kind in HIDES:
            return mix(HIDES[kind], self.flesh, 0.75) if self.flesh else mix(HIDES[kind], self.metal, 0.12)
        return self.flesh or PEACH

    def hair_of(self, kind):
        return self.hair if self.flesh and kind != "MAGE" else HAIR.get(kind, self.hair)


PLAIN = Theme("NONE", 0)
RISEN = Theme("RISEN", 1, pauldron=armour.nothing, flesh="#9DBB86", glow="#E8FF7A", leather="#5D5148", trim=IVORY)

THEMES = {theme.name: theme for theme in (
    PLAIN,
    Theme("BRONZE", 0, helms.cheeked, crests.fan, emblems.stud, "willow", "oval", weapons.mace, armour.plate,
          armour.tassets, metal="#CE8745", trim="#F0C27B", edge="#EBAE6B", glow="#5FD0B0", leather="#69402A"),
    Theme("SILVER", 0, helms.visored, crests.small_wings, emblems.compass, "long", "kite", weapons.maul, armour.lames,
          armour.tassets, metal="#D5DEEA", trim="#8D9BB5", edge="#F4F8FC", leather="#565870", wood="#7D7290"),
    Theme("GOLD", 0, helms.crowned, crests.laurels, emblems.crown, "flared", "kite", weapons.maul, armour.lames,
          armour.tassets, armour.cape, metal="#FAC63C", trim="#E08F24", edge="#FFE488", glow="#C867EE"),
    Theme("STONE", 0, helms.hewn, crests.menhirs, emblems.rune, "flint", "slab", weapons.maul, armour.boulder,
          armour.tassets, metal="#9C9899", trim="#86AD52", edge="#B8B3AE", glow="#9DF5DC", leather="#5F5550"),
    Theme("BONE", 0, helms.beast_skull, crests.bull_horns, emblems.skull, "jaw", "coffin", weapons.cudgel,
          armour.spiked, armour.fringe, paint=faces.war_paint, metal="#E4D8BA", trim=IVORY, edge=IVORY,
          glow="#B9F06A", leather="#4E3B36", wood="#D2C19B"),
    Theme("DIAMOND", 0, helms.faceted, crests.prisms, emblems.gem, "crystal", "facet", weapons.mace, armour.crystals,
          armour.tassets, armour.cape, metal="#CFC4F2", trim="#FFFFFF", edge="#A8F7EE", glow="#FF9FE0",
          leather="#66589A", wood="#9C8FD0"),
    Theme("LEAF", 0, helms.acorn, crests.antlers, emblems.leaf, "leaf", "leaf", weapons.cudgel, armour.foliage,
          armour.fringe, metal="#A9763F", trim="#5FA843", edge="#8BD450", glow="#FFE66B", wood="#86592F"),
    Theme("ICE", 0, helms.furred, crests.icicles, emblems.snowflake, "icicle", "facet", weapons.axe, armour.pelt,
          armour.fringe, metal="#9CCBE0", trim="#EAF8FF", edge="#C4F0FF", glow="#55C8F0", leather="#56688A",
          wood="#86A5C2", flesh="#F3DAD2", hair="#E4F1F7"),
    Theme("FIRE", 0, helms.forged, crests.blaze, emblems.flame, "flame", "fanged", weapons.mace, armour.embers,
          armour.tassets, metal="#584A55", trim="#E8A23A", edge="#FF8A2B", glow="#FFDD55", leather="#43343C",
          wood="#5E4038"),
    Theme("DRAGON", 0, helms.drake, crests.swept_horns, emblems.slit_eye, "fang", "fanged", weapons.axe, armour.spiked,
          armour.tassets, armour.wings, metal="#43A06B", trim="#F0C24B", edge="#F2EBD2", glow="#FFC93C",
          leather="#34503F"),
    Theme("LOSTTRIBE", 1, helms.beaded, crests.feathers, emblems.mask, "toothed", "leaf", weapons.cudgel,
          armour.pelt, armour.fringe, paint=faces.war_paint, metal="#B9783B", trim="#F7BE3A", edge="#5C5474",
          glow="#35C49A", flesh="#C98D5C", hair="#5A3C3A"),
    Theme("CHAOSLEGION", 1, helms.barbute, crests.great_horns, emblems.horned_star, "cleaver", "fanged", weapons.axe,
          armour.spiked, armour.tassets, armour.rags, faces.scar, metal="#625882", trim="#B5A8CC", edge="#9A93B5",
          glow="#D76BFF", leather="#39304A", wood="#54435C", flesh="#B9B2C4", hair="#7A6C94", iris="#F0A8FF"),
    Theme("RISINGTOMB", 1, helms.headcloth, crests.jackal_ears, emblems.scarab, "sickle", "arch", weapons.greatsword,
          armour.lames, armour.apron, paint=faces.bandages, metal="#E9BC4F", trim="#EFE3C2", edge="#EBC96B",
          glow="#3FD6C0", leather="#463C4E", flesh="#CDBF9B", hair="#E2D5B2", iris="#8CFFE6"),
    Theme("JADEKINGDOM", 1, helms.conical, crests.pheasant_plumes, emblems.coin, "dao", "waisted", weapons.greatsword,
          armour.lames, armour.apron, armour.pennant, metal="#3FA583", trim="#F2CB5B", edge="#B5F0D2", glow="#6FE0AE",
          leather="#37423F", wood="#6B3B32", flesh="#F5D0A2", hair="#4C4458"),
    Theme("GOLDENARMY", 2, helms.spired, crests.halo, emblems.sun, "ray", "arch", weapons.mace, armour.spiked,
          armour.apron, armour.cape, metal=GOLD, trim="#FFF3CF", edge="#FFE9A0", glow="#FFFFFF", leather="#A86A22",
          wood="#D0932E", flesh="#F2CE6B", hair="#C58624", iris="#FFFFFF"),
    Theme("BLOODMOON", 2, helms.flanged, crests.demon_horns, emblems.moon, "crescent", "coffin", weapons.greatsword,
          armour.spiked, armour.tassets, armour.wings, faces.scar, metal="#584466", trim="#CDBBD0", edge="#F08CA8",
          glow="#F0558A", leather="#33283D", wood="#523A50", flesh="#C9A3CC", hair="#F0E6F2", iris="#FFE066"),
    Theme("CURSEDPIRATES", 2, helms.tricorn, crests.ostrich_plume, emblems.crossbones, "cutlass", "oval",
          weapons.anchor, armour.lames, armour.nothing, armour.rags, faces.sunken_eyes, metal="#74868C", trim="#E0B850",
          edge="#C2E0D8", glow="#84F5C4", leather="#423748", wood="#6E5640", flesh="#A5CFB8", hair="#39505A",
          iris="#D8FFE9"),
    Theme("UNITBOSSCHAPTER1", 0, helms.toadstool, crests.brambles, emblems.spore, "thorn", "slab", weapons.cudgel,
          armour.boulder, armour.fringe, armour.roots, faces.bark_lines, metal="#74563F", trim="#8F52B0",
          edge="#A3B85A", glow="#DDF56B", leather="#4A3A32", wood="#644832", flesh="#B59A6C", hair="#62833D",
          iris="#EEFF7A"),
    Theme("UNITBOSSCHAPTER2", 1, helms.bandana, crests.coral, emblems.scallop, "harpoon", "shell", weapons.anchor,
          armour.boulder, armour.nothing, armour.rags, faces.bare_bone, metal="#5E8F8C", trim="#F59A7E", edge="#B4CFC8",
          glow="#7DF2E0", leather="#3A4A52", wood="#66604E", flesh="#E6E6D2", hair="#3F8560", iris="#7DF2E0"),
)}
