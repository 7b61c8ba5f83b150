"""The warden of the wood: an antlered boar under a mantle of moss, with a standing stone for a maul."""
from paper import ENEMY, GOLD, INK, STONE, WOOD, box, ellipse, flat, highlight, line, place, polygon, shade

from ..army.sketch import IVORY, crease, cut, dots, inlay, stick
from .biped import Biped, Stance, arm, leg
from .features import (DARK_LEAF, GULLET, LEAF, TONGUE, VENOM, crescent, eyes, glow, knuckles, leaf, scalloped, shadow,
                       toadstool, warning)
from .puppet import Move, Part, squash

FUR = "#96604A"
BRISTLE = "#4E3340"
BELLY = "#E0B88E"
SNOUT = "#EE9C94"
ANTLER = "#E8D3A2"
HOOF = "#54445A"
CAP = "#A05CD0"
RUNE = "M-16 -196C-16 -222 22 -222 22 -196C22 -178 -2 -178 -2 -194M-44 -212L-34 -196L-44 -180M48 -212L38 -196L48 -180"


def _body():
    belt = (stick("M-84 -14Q0 14 84 -16", "#C9A15E", 14)
            + crease("M-62 -14L-56 0M-38 -8L-32 6M-14 -6L-8 8M58 -14L62 -2")
            + inlay(ellipse(26, -2, 20), ANTLER) + line(ellipse(26, -2, 11) + ellipse(26, -2, 4), WOOD, 2.6))
    return (cut("M-72 12C-112 -30 -122 -130 -70 -178C-30 -208 52 -200 80 -150C112 -96 104 -30 70 12Q0 30 -72 12Z", FUR)
            + flat("M-24 4C-52 -40 -30 -124 30 -126C86 -124 96 -50 64 4Z", BELLY)
            + crease("M8 -74L16 -62L24 -74L32 -62L40 -74M26 -36Q31 -30 36 -36")
            + cut("M-84 -10L84 -12L80 26L60 16L48 46L28 30L8 50L-12 26L-38 38L-54 20L-82 28Z", ENEMY) + belt)


def _mantle():
    moss = scalloped([(-112, -112), (-116, -152), (-90, -190), (-48, -212), (0, -214), (50, -198), (88, -160),
                      (60, -130), (10, -126), (-34, -118), (-72, -104)], 0.32)
    return (toadstool(-92, -186, 30, CAP, -32) + toadstool(-114, -156, 18, CAP, -62) + cut(moss, LEAF)
            + crease("M-94 -150Q-86 -140 -76 -148M-66 -180Q-58 -170 -48 -178M-58 -140Q-50 -130 -40 -138")
            + dots([(-78, -168), (-96, -128), (-36, -158)], 4, "#FFF3B0", 2))


def _cape():
    return "".join(leaf(x, y, length, turn, DARK_LEAF) for x, y, length, turn in
                   ((-4, 50, 104, 196), (-10, 10, 104, 206), (-8, -10, 84, 230)))


def _antler(flip):
    beam = ("M-8 4Q-16 -22 -44 -32Q-78 -44 -76 -84Q-64 -58 -46 -54Q-56 -76 -42 -102Q-38 -66 -22 -46"
            "Q-20 -66 -4 -80Q-10 -50 2 -30Q10 -14 10 2Z")
    return place(cut(beam, ANTLER), 34 if flip else -14, -58, flip=flip)


def _head():
    ear = cut("M-34 -50Q-66 -72 -88 -54Q-76 -14 -42 -20Z", FUR) + flat("M-46 -44Q-62 -58 -76 -51Q-68 -28 -48 -30Z", SNOUT)
    skull = "M-52 -10C-56 -52 -24 -72 12 -72C48 -72 66 -52 68 -24L66 20L-20 36L-32 44L-36 28L-54 30L-48 14L-64 8Z"
    return (_antler(True) + _antler(False) + cut("M48 -58Q70 -78 90 -66Q86 -38 62 -34Z", shade(FUR, 0.12))
            + cut(skull, FUR) + ear + inlay("M-12 -62L-14 -88L2 -78L10 -100L20 -78L36 -86L32 -60Q12 -42 -12 -62Z", BRISTLE)
            + flat("M-8 16L80 10L66 44L4 44Z", GULLET) + line("M-36 -8L-20 -4M-38 2L-22 6", VENOM, 4))


def _snout():
    return (cut("M-6 20C-4 -6 20 -18 48 -20L80 -22L84 22Q40 32 -6 20Z", highlight(FUR, 0.22))
            + crease("M42 -14Q36 -6 40 2M54 -15Q48 -7 52 1") + cut(ellipse(82, 0, 21, 24), SNOUT)
            + flat(ellipse(75, -1, 4, 8) + ellipse(91, -1, 3.6, 7.5), INK) + stick(ellipse(84, 22, 9, 11), GOLD, 3))


def _jaw():
    return (flat(ellipse(44, 6, 26, 9), TONGUE) + inlay("M10 20L14 46L26 36L36 52L46 36L58 40L60 18Z", BRISTLE)
            + cut("M-6 0Q40 12 78 6Q76 32 40 32Q2 32 -6 0Z", highlight(FUR, 0.1)))


def _maul():
    stone = polygon([(-70, -232), (-20, -244), (64, -238), (78, -200), (68, -156), (-62, -152), (-76, -192)], 12)
    moss = scalloped([(-70, -228), (-46, -244), (-14, -248), (14, -240), (-12, -228), (-40, -222)], 0.3)
    return (stick("M0 46Q-5 -60 0 -160", WOOD, 18) + leaf(4, -96, 40, 55) + cut(stone, STONE) + inlay(moss, LEAF)
            + line(RUNE, shade(STONE, 0.6), 9) + line(RUNE, VENOM, 4.5) + inlay(box(-16, -156, 32, 24, 6), ENEMY))


def _arm(side, shoulder, fur, held=""):
    upper = cut("M-32 -6C-32 -38 32 -38 32 -6Q32 34 22 58Q0 72 -22 58Q-32 34 -32 -6Z", fur)
    fore = (cut("M-22 -6Q0 -22 22 -6Q32 20 24 50L-24 50Q-32 20 -22 -6Z", fur)
            + inlay(box(-29, 16, 58, 26, 6), HOOF) + dots([(-16, 29), (0, 29), (16, 29)], 4, GOLD))
    return arm(side, shoulder, (54, 60), upper, fore, held, knuckles(fur, 26))


def _leg(side, x, fur):
    return leg(side, x, cut("M-22 4Q-38 -40 -34 -76L34 -76Q36 -36 22 4Z", fur),
               cut("M-26 2L-24 -24Q0 -32 24 -24Q38 -14 38 2Z", HOOF) + line("M14 -16L18 0", INK, 3.4))


READY = Stance(far=(30, 84, -14), near=(-22, 14, 0))
PUPPET = Biped([
    shadow(120), warning(360, 330), warning(0, 340, "circle"),
    Part("aura", "body", (0, -110), glow(0, 0, 240, VENOM, 0.6), "circle"),
    Part("smear", "figure", (70, -170), crescent(290, VENOM), "smear"),
    Part("cape", "body", (-84, -130), _cape()),
    *_leg("far", 36, shade(FUR, 0.14)), *_arm("far", (72, -134), shade(FUR, 0.1), _maul()),
    Part("charge", "held_far", (0, -196), glow(0, 0, 130, VENOM, 0.7), "warn"),
    *_leg("near", -38, FUR), Part("body", "figure", (0, -78), _body() + _mantle()),
    Part("head", "body", (26, -170), _head()), *eyes("head", (2, -34), (44, -38), 14),
    Part("jaw", "head", (-4, 18), _jaw()), Part("snout", "head", shapes=_snout()),
    Part("tusk", "jaw", shapes=cut("M30 18C2 20 -18 -6 -8 -44C0 -18 14 -6 34 -2Q38 10 30 18Z", IVORY)),
    *_arm("near", (-72, -112), FUR),
], READY)

RAISED = dict(lean=14, nod=8, jaw=12, far=(165, 195, 52), near=(-50, -10, 0))
SMASHED = dict(lean=-26, nod=14, jaw=20, far=(66, 70, -108), near=(-70, -40, 0))


def _slam(start, lands):
    return PUPPET.blow(start, lands, dict(RAISED, hip=(-16, 8), shows="rage warn"), SMASHED)


def _bellow():
    hunched = READY.but(hip=(0, -22), lean=-16, nod=-14, far=(20, 90, -24), near=(20, 110, 0), shows="rage circle")
    roaring = READY.but(hip=(0, 6), lean=14, nod=24, jaw=34, far=(110, 150, -16), near=(-110, -160, 0), shows="rage")
    shaken = [(1.05 + 0.12 * i, roaring.but(nod=24 + 5 * (-1) ** i)) for i in range(4)]
    keys = [(0.3, hunched), (0.78, hunched.but(figure=squash(0.92)), "in"), (0.9, roaring, "out"), *shaken]
    return PUPPET.attack(1.9, keys, (0.9, "MiniBoss_ATKSkill1"))


def _leap():
    crouched = READY.but(hip=(-8, -26), lean=-14, far=(10, 50, -70), near=(-60, -30, 0), shows="rage warn", warn=0.6)
    aloft = READY.but(**RAISED, figure=Move(y=150), far_foot=(22, 22, 14), near_foot=(-18, 12, -30), shows="rage warn")
    keys = [(0.35, crouched), (0.85, crouched.but(figure=squash(0.88), warn=0.9), "out"), (1.3, aloft, "in"),
            *_slam(0, 1.55)[2:]]
    return PUPPET.attack(2.5, keys, (1.55, "MiniBoss_ATK3"))


def clips():
    swing = PUPPET.blow(0, 0.6, dict(lean=9, far=(120, 170, 34), near=(20, 70, 0)),
                        dict(lean=-14, nod=8, jaw=12, far=(30, 50, -92), near=(-50, -20, 0)))
    return {
        "idle": PUPPET.idle(), "walk": PUPPET.walk(1.0, 1.4), "lose": PUPPET.lose(), "die": PUPPET.die(92),
        "swing": PUPPET.attack(1.4, swing, (0.6, "MiniBoss_ATK")), "bellow": _bellow(),
        "slam": PUPPET.attack(2.1, _slam(0, 1.2), (1.2, "MiniBoss_ATK2")),
        "double_slam": PUPPET.attack(3.0, _slam(0, 1.2) + _slam(1.5, 2.2), (1.2, "MiniBoss_ATK2"),
                                     (2.2, "MiniBoss_ATK2")),
        "leap": _leap(),
    }


def portrait():
    """The whole figure at rest, for the map and the level's window."""
    return PUPPET.still(PUPPET.rest, ("shadow",))
