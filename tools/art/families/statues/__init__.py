"""The great statues with their plinths and their fall, their icons, and the props that stand around them."""
from paper import PLAYER, place

from ..army.portraits import portrait
from ..army.sketch import Cutter, dye, trimmed_sprite
from . import plinth, props
from .carving import CARVINGS, carve

FIRST = "tuong_main0"
ICONS = {1: FIRST, 2: "Miner", 4: "Archer3", 8: "tuong_main3", 9: "Spearman5", 10: "Giant5"}
HEAD_HEIGHT = 250
BANNER_HEIGHT = plinth.TOP - 22

BONES = [
    {"name": "root"},
    {"name": "plinth", "parent": "root"},
    {"name": "banner", "parent": "plinth", "y": BANNER_HEIGHT},
    {"name": "figure", "parent": "root", "y": plinth.TOP},
    {"name": "head", "parent": "figure", "y": HEAD_HEIGHT},
]
SLOTS = [
    {"name": "shadow", "bone": "root"}, {"name": "plinth", "bone": "plinth"},
    {"name": "cracks", "bone": "plinth", "alpha": 0}, {"name": "banner", "bone": "banner"},
    {"name": "rubble", "bone": "root", "alpha": 0}, {"name": "body", "bone": "figure"},
    {"name": "head", "bone": "head"},
]


def _shudder(until, reach):
    steps = round(until / 0.05)
    return [[round(0.05 * i, 2), reach * (-1) ** i if 0 < i < steps else 0, 0] for i in range(steps + 1)]


def _fall():
    """The figure rocks, tips backwards off the plinth, lands hard and loses its head."""
    figure = {
        "rotate": [[0, 0], [0.25, 3], [0.5, -4], [0.75, 2, "in"], [1.35, -42, "linear"], [1.62, -90, "out"],
                   [1.76, -82, "in"], [1.92, -88]],
        "move": [[0.75, 0, 0, "in"], [1.35, 30, 10, "in"], [1.62, -10, -104, "out"], [1.76, -6, -88, "in"],
                 [1.92, -4, -104]],
    }
    head = {"rotate": [[1.62, 0, "out"], [2.5, 62]], "move": [[1.62, 0, 0, "out"], [1.85, -60, 24, "in"],
                                                              [2.1, 0, 44, "out"], [2.5, 0, 56]]}
    return {
        "length": 2.6,
        "bones": {"figure": figure, "head": head,
                  "plinth": {"move": _shudder(0.7, 4) + [[1.6, 0, 0], [1.66, 0, -6], [1.8, 0, 0]]},
                  "banner": {"rotate": [[1.3, 0], [1.7, 16], [2.0, 8], [2.3, 12]]}},
        "slots": {"cracks": {"alpha": [[0.2, 0], [0.3, 1]]}, "rubble": {"alpha": [[1.5, 0], [1.62, 1]]}},
    }


CLIPS = {
    "idle": {"length": 3, "bones": {"banner": {"rotate": [[0, 0], [0.75, 1.6], [2.25, -1.6], [3, 0]]}}},
    "hit": {"length": 0.3, "bones": {"figure": {"rotate": [[0, 0], [0.06, -2], [0.16, 1.2], [0.3, 0]]},
                                     "plinth": {"move": _shudder(0.2, 2)}}},
    "die": _fall(),
}


def _figure_skin(cutter, name):
    body, head = carve(CARVINGS[name])
    return {"slots": cutter.slots(name, {"body": body, "head": place(head, 0, HEAD_HEIGHT)})}


def _whole(name):
    figure = "".join(carve(CARVINGS[name]))
    return plinth.plinth(0) + place(plinth.banner(), 0, -BANNER_HEIGHT) + place(figure, 0, -plinth.TOP)


def build(out):
    cutter = Cutter(out, "statue")
    skins = {name: _figure_skin(cutter, name) for name in CARVINGS}
    for tier in range(plinth.TIERS):
        skins[f"plinth{tier}"] = {"slots": cutter.slots(f"tier{tier}", {"plinth": plinth.plinth(tier)})}
    base = cutter.slots("base", {"shadow": plinth.shadow(), "banner": plinth.banner(), "cracks": plinth.cracks(),
                                 "rubble": plinth.rubble()})
    skins["default"] = {"slots": {**base, **skins["plinth0"]["slots"], **skins[FIRST]["slots"]}}
    out.rig("statue", {"bones": BONES, "slots": SLOTS, "skins": skins, "clips": CLIPS})

    for number, name in ICONS.items():
        out.sprite(f"statues/{number}", 200, 260, place(dye(_whole(name), PLAYER), 96, 254, 0.425, flip=True))
    portrait(out, "NONE/GOAL", place(_whole(FIRST), 90, 290, 0.52, flip=True))
    trimmed_sprite(out, "field/gold_pile", props.gold_pile())
    trimmed_sprite(out, "field/barricade", props.barricade())
    props.health_bar(out)
