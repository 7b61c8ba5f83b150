"""The streaks that follow a weapon, in the figure's own space: the rig stands where its unit does, at its scale."""
from paper import WHITE, flat, linear

from .skeleton import CANVAS_PIXELS, NODE_SCALE

SWEEP = "M-26 -118C60 -140 140 -70 118 44C108 -40 56 -98 -26 -118Z"
THRUST = "M-90 -5L50 -11L84 0L50 11L-90 5ZM-70 -22L30 -25L-70 -19ZM-60 22L36 24L-60 25Z"
SHOCK = "M0 -62Q56 0 0 62Q28 0 0 -62ZM-24 -44Q14 0 -24 44Q-4 0 -24 -44Z"

# Clip: (picture, where it starts, how far it moves, the angles that it turns between, its scale).
TRAILS = {
    "sword1": ("sweep", (62, 84), (6, -4), (38, -22), (1.12, 1.1)),
    "sword2": ("sweep", (48, 112), (4, 6), (-36, 30), (1, -1)),
    "sword3": ("thrust", (110, 78), (44, 0), (0, 0), (1, 1)),
    "spear1": ("thrust", (140, 70), (50, 0), (0, 0), (1.2, 1)),
    "spear2": ("thrust", (140, 84), (46, -11), (-14, -14), (1.2, 1)),
    "spear3": ("shock", (70, 76), (40, 0), (0, 0), (1, 1)),
    "giant_swing": ("sweep", (72, 92), (6, -8), (30, -36), (1.1, 1.15)),
    "giant_slam": ("sweep", (76, 96), (8, -22), (36, -44), (1.15, 1.35)),
}


def _clip(picture, start, travel, angles, scale):
    end = (start[0] + travel[0], start[1] + travel[1])
    motion = {"move": [[0, *start, "out"], [0.26, *end]], "rotate": [[0, angles[0], "out"], [0.26, angles[1]]],
              "scale": [[0, *scale]]}
    return {"length": 0.3, "bones": {"trail": motion},
            "slots": {picture: {"alpha": [[0, 0], [0.06, 1], [0.13, 0.9], [0.3, 0]]}}}


def trail_rig(cutter):
    pictures = {"sweep": flat(SWEEP, linear(-26, -118, 118, 0, (0, WHITE, 0), (0.6, WHITE, 0.8), (1, "#FFF3C4", 0.95))),
                "thrust": flat(THRUST, linear(-90, 0, 84, 0, (0, WHITE, 0), (1, WHITE, 0.9))),
                "shock": flat(SHOCK, WHITE, 0.9)}
    return {"scale": CANVAS_PIXELS / NODE_SCALE, "bones": [{"name": "root"}, {"name": "trail", "parent": "root"}],
            "slots": [{"name": name, "bone": "trail", "alpha": 0} for name in pictures],
            "skins": {"default": {"slots": cutter.slots("trail", pictures)}},
            "clips": {name: _clip(*trail) for name, trail in TRAILS.items()}}
