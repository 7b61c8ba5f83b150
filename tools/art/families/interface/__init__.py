"""The theme of every screen, as the sprites ui/...: parchment in wooden frames, ribbons and chunky buttons."""
from . import banners, controls, marks, panels, waymarks


def build(out):
    for module in (panels, controls, marks, banners, waymarks):
        module.build(out)
