"""The birds that cross a map's sky: distant, so without an outline. They face left."""
from paper import GOLD, WHITE, flat

from .show import single

BODY = "M8 12C12 4 22 5 27 9C36 9 44 10 58 6L52 13L58 19C44 17 38 22 26 22C18 22 12 18 8 12Z"
WING = "M4 34C2 20 12 6 34 2C28 10 28 14 26 20C24 28 22 32 20 36Z"
PLUMAGE = "#5B5878"
FAR_WING = "#474463"


def fly(clip):
    beat = [(0, 1, 1), (0.5, 1, -0.8), (1, 1, 1)]
    body = clip.joint(move=[(0, 0, -2), (0.5, 0, 2), (1, 0, -2)])
    clip.actor("bird_wing", FAR_WING, parent=body, at=(-6, 1), rotation=14, scale=0.8, grow=beat)
    clip.actor("bird", parent=body)
    clip.actor("bird_wing", PLUMAGE, parent=body, grow=beat)


def build(out):
    out.sprite("effects/bird", 60, 26, flat("M0 13L11 9V15Z", GOLD) + flat(BODY, PLUMAGE))
    out.sprite("effects/bird_wing", 36, 38, flat(WING, WHITE), pivot=(12, 34))
    single(out, "bird", 0.55, fly)
