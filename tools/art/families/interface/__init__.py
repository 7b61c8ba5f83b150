"""The theme of every screen, as the sprites ui/...: parchment in wooden frames, ribbons and chunky buttons."""
from . import banners, controls, marks, panels


def build(out):
    for module in (panels, controls, marks, banners):
        module.build(out)
