"""The battle maps, the full-screen paintings and the game's emblems."""
from . import maps, paintings, places

PAINTINGS = {
    "loading_0": paintings.loading_dawn,
    "loading_1": paintings.loading_dusk,
    "home": paintings.home,
}


def build(out):
    for describe in places.PLACES:
        maps.build_map(out, describe())
    for name, paint in PAINTINGS.items():
        out.sprite(f"paintings/{name}", paintings.WIDTH, paintings.HEIGHT, paint())
