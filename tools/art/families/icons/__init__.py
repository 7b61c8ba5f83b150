"""Icons, and the larger pictures that are composed of them."""
from paper import place

from . import gear, signs, treasure
from .kit import sticker


def build(out):
    for module in (signs, gear, treasure):
        for name, draw in module.ICONS.items():
            out.sprite(f"icons/{name}", 128, 128, place(sticker(draw()), 64, 63))
