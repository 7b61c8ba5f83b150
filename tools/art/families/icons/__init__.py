"""Icons, and the larger pictures that are composed of them."""
from paper import place

from . import features, gear, lucky_wheel, modes, packs, powerups, research, rewards, signs, treasure
from .kit import sticker


def build(out):
    for module in (signs, gear, treasure, features):
        for name, draw in module.ICONS.items():
            out.sprite(f"icons/{name}", 128, 128, place(sticker(draw()), 64, 63))
    for module in (powerups, research, rewards, packs, lucky_wheel, modes):
        module.build(out)
