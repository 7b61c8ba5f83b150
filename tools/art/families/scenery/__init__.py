"""The battle maps, the full-screen paintings and the game's emblems."""
from . import emblems, halls, maps, overland, paintings, places, tower

PAINTINGS = {
    "loading_0": paintings.loading_dawn,
    "loading_1": paintings.loading_dusk,
    "home": paintings.home,
    "chapter_1": overland.chapter_1,
    "chapter_2": overland.chapter_2,
    "arena": halls.arena,
    "hall": halls.hall,
}


def build(out):
    for describe in places.PLACES:
        maps.build_map(out, describe())
    for name, paint in PAINTINGS.items():
        out.sprite(f"paintings/{name}", paintings.WIDTH, paintings.HEIGHT, paint())
    out.sprite("logo", 1000, 300, emblems.logo())
    out.sprite("icon", 128, 128, emblems.icon())
    out.sprite("field/tower", tower.WIDTH, tower.HEIGHT, tower.wall(), tower.FOOT)
    out.sprite("field/tower_deck", tower.WIDTH, tower.HEIGHT, tower.deck(), tower.FOOT)
