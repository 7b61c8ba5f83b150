"""The story's four bosses and the horror's six creatures: a rig for each, the bosses' portraits and what they throw."""
from paper import place

from ..army.sketch import Cutter, extent
from . import brood, captain, horror, king, missiles, toadstools, warden

BOSSES = {"BossL5": warden, "BossL10": horror, "BossL15": captain, "BossL20": king}
CREATURES = {"Unit1C1": brood.snapper, "Unit2C1": brood.bramble, "Unit3C1": brood.gourd, "Unit4C1": brood.stump,
             "Unit5C1": toadstools.matron, "Unit6C1": toadstools.sporeling}

PORTRAIT = 200  # the side of a boss's portrait
PORTRAIT_MARGIN = 4

# Canvas pixels to one of the drawing's, over the scale of the node that the game gives each.
BOSS_SCALE = 0.9 / 1.2
CREATURE_SCALE = 0.7 / 1.5


def framed(figure):
    """The whole figure, as large as the portrait's square holds it, standing on the square's bottom edge: nothing of
    it runs off the picture to end in a straight cut."""
    left, top, right, bottom = extent(figure)
    room = PORTRAIT - 2 * PORTRAIT_MARGIN
    scale = min(room / (right - left), room / (bottom - top))
    return place(figure, PORTRAIT / 2 - scale * (left + right) / 2, PORTRAIT - PORTRAIT_MARGIN - scale * bottom, scale)


def build(out):
    cutter = Cutter(out, "monsters")
    for name, boss in BOSSES.items():
        out.rig(f"monsters/{name}", boss.PUPPET.rig(cutter, name, boss.clips(), BOSS_SCALE))
        out.sprite(f"portraits/bosses/{name}", PORTRAIT, PORTRAIT, framed(boss.portrait()))
    for name, design in CREATURES.items():
        puppet, clips = design()
        out.rig(f"monsters/{name}", puppet.rig(cutter, name, clips, CREATURE_SCALE, faces_left=True))
    missiles.draw(out)
