"""The root of the blight: a great one-eyed flower with a grin, on a knot of roots, with thorny vines for arms."""
from paper import INK, WHITE, ellipse, flat, highlight, line, shade

from ..army.sketch import BOLD, IVORY, crease, cut, dots, inlay, reshape
from .features import (DARK_LEAF, GULLET, LEAF, TONGUE, VENOM, fangs, glow, leaf, mound, ring_of, scalloped, shadow,
                       toadstool)
from .puppet import Move, Part, Puppet, sized, squash

BARK = "#7C8A3E"
PETAL = "#E2474B"
INNER_PETAL = "#FF9B45"
FACE = "#EEDC8E"
CAP = "#A05CD0"
VINE_LINK = 66


def _roots():
    knot = ("M-52 -150C-50 -90 -74 -60 -120 -48C-160 -40 -190 -30 -204 4Q-160 -14 -124 -6Q-138 2 -140 16Q-96 -4 -62 0"
            "Q-56 14 -60 24Q-20 4 6 4Q26 18 56 22Q50 8 62 -2Q104 -2 146 16Q140 0 126 -8Q166 -14 206 2"
            "C190 -34 156 -42 118 -50C72 -62 52 -90 54 -150Z")
    return (cut(knot, BARK) + crease("M-30 -120Q-34 -50 -92 -24M30 -120Q36 -50 94 -26M-44 -30L-52 -6M44 -30L52 -8", 0.45, 3.4)
            + glow(0, -62, 60, VENOM, 0.6) + inlay(scalloped(ring_of(6, 20, 20, y=-62), 0.4), VENOM)
            + dots([(-7, -66), (8, -65), (0, -53)], 3.5, CAP)
            + toadstool(-138, -38, 24, CAP, -16) + toadstool(-166, -24, 14, CAP, -30) + toadstool(146, -36, 19, CAP, 18))


def _stem():
    return (leaf(-20, -10, 130, -104, DARK_LEAF) + leaf(20, -10, 130, 104, DARK_LEAF)
            + cut("M-54 6Q-40 -60 -50 -130L50 -130Q42 -60 56 6L34 -6L20 16L0 -2L-20 16L-34 -6Z", LEAF))


def _petals(count, length, colour, offset, spotted):
    shapes = ""
    for index in range(count):
        fit = dict(wide=length / 100, turn=offset + 360 * index / count)
        shapes += cut(reshape("M-14 -36C-40 -58 -30 -86 -10 -92L0 -104L10 -92C30 -86 40 -58 14 -36Z", **fit), colour)
        if spotted:
            spots = ellipse(-11, -78, 4) + ellipse(9, -83, 3) + ellipse(14, -71, 2.4)
            shapes += flat(reshape(spots, **fit), highlight(colour, 0.75))
    return shapes


def _mouth():
    """Drawn wide open below its upper lip; a pose shuts it by flattening it."""
    return (flat("M-66 -12Q0 14 66 -14C62 40 30 58 0 58C-32 58 -62 40 -66 -12Z", GULLET, outline=BOLD)
            + glow(0, 26, 34, VENOM, 0.5) + flat("M-26 50Q0 26 28 49Q0 61 -26 50Z", TONGUE)
            + fangs([(-40, 41), (40, 40)], -20, 15) + fangs([(-50, -6), (-26, 0), (0, 2), (26, -1), (50, -8)], 24, 22))


def _eye(mood):
    lid = shade(FACE, 0.3)
    if mood == "out":
        return flat(ellipse(0, 0, 44, 36), lid, outline=BOLD) + line("M-18 -16L18 16M18 -16L-18 16", INK, 8)
    iris, slit, droop = (VENOM, 7, -10) if mood == "calm" else ("#FF7A3C", 4, -2)
    return (flat(ellipse(0, 0, 46, 38), WHITE, outline=BOLD) + inlay(ellipse(9, 4, 25, 27), iris)
            + flat(ellipse(11, 5, slit, 20), INK) + dots([(-1, 4)], 5, WHITE)
            + flat(f"M-45 -14C-34 -48 34 -48 45 -14Q20 -18 2 {droop}Q-20 -18 -45 -14Z", lid, outline=BOLD)
            + line(f"M-52 -24Q-20 -20 2 {droop - 2}Q22 -20 52 -26", INK, 8))


def _vine(side, shoulder):
    """Three links that grow upwards, and a hand of thorns."""
    def link(width):
        thorns = f"M{-width + 2} -16L{-width - 18} -34L{-width + 2} -38ZM{width - 3} -36L{width + 15} -56L{width - 4} -56Z"
        tip = width - 3
        return inlay(thorns, IVORY) + cut(
            f"M{-width} 0Q0 {width * 1.4} {width} 0L{tip} {-VINE_LINK}Q0 {-VINE_LINK - tip * 1.4} {-tip} {-VINE_LINK}Z", LEAF)

    talon = "M-9 -14Q-14 -50 8 -76Q4 -44 11 -14Z"
    hand = "".join(inlay(reshape(talon, turn=turn), IVORY) for turn in (-40, -4, 34)) + cut(
        scalloped(ring_of(6, 21, 21, y=-8), 0.35), PETAL)
    above = (0, -VINE_LINK)
    return [Part(f"{side}_fore", f"{side}_arm", above, link(16)), Part(f"{side}_arm", "stem", shoulder, link(20)),
            Part(f"{side}_wrist", f"{side}_fore", above, link(13)), Part(f"{side}_hand", f"{side}_wrist", above, hand)]


def _pose(arms=(98, -30, -44, -10), sway=0, lean=0, nod=0, bloom=1, twirl=0, gape=0.62, figure=Move(), shows="calm"):
    """`arms` are the bends of the left vine, which the right one mirrors, and `sway` bends both the same way."""
    pose = {"figure": figure, "stem": lean, "head": nod, "petals": sized(bloom, twirl), "ruff": sized(bloom, -twirl),
            "mouth": Move(tall=gape), "shows": shows}
    for link, bend in zip(("arm", "fore", "wrist", "hand"), arms):
        pose |= {f"left_{link}": bend + sway, f"right_{link}": -bend + sway}
    return pose


PUPPET = Puppet([
    shadow(230), Part("figure"), Part("earth", joint=(0, -14), shapes=mound(196)),
    Part("aura", "head", shapes=glow(0, 0, 290, VENOM, 0.6), when="aura"),
    *_vine("left", (-40, -30)), *_vine("right", (40, -30)),
    Part("roots", "figure", shapes=_roots()), Part("stem", "figure", (0, -126), _stem()),
    Part("head", "stem", (0, -186)),
    Part("petals", "head", shapes=_petals(8, 172, PETAL, 0, True)),
    Part("ruff", "head", shapes=_petals(8, 124, INNER_PETAL, 22.5, False)),
    Part("face", "head", shapes=cut(ellipse(0, 0, 96, 92), FACE)
         + dots([(-68, -22), (-76, -6), (-62, -4), (72, -20), (76, -4)], 3.4, shade(FACE, 0.35))),
    Part("mouth", "head", (4, 26), _mouth()),
    *(Part(f"eye_{mood}", "head", (4, -32), _eye(mood), mood) for mood in ("calm", "rage", "out")),
], _pose())

CURLED = dict(arms=(60, -50, -50, -30), bloom=0.7, gape=0.3)
FLUNG = dict(arms=(62, -12, -16, 10), bloom=1.14, gape=1.1, shows="rage aura")


def _shudder(start, beats, **pose):
    return [(start + 0.14 * i, _pose(**pose, nod=4 * (-1) ** i, twirl=5 * (-1) ** i)) for i in range(beats)]


def clips():
    rest, clip = PUPPET.rest, PUPPET.clip
    left, right = _pose(sway=7, lean=3, nod=-5, twirl=4, gape=0.75), _pose(sway=-7, lean=-3, nod=5, twirl=-4, bloom=1.04)
    reach = dict(arms=(84, -10, -20, -30), shows="rage aura")
    draw_in, breathe_out = _pose(**reach, bloom=0.9, gape=0.4, sway=8), _pose(**reach, bloom=1.12, gape=1.05, sway=-8)
    plunged = _pose(arms=(120, 24, 16, 6), bloom=1.2, gape=1.1, figure=squash(0.88), shows="rage aura")

    def wilted(lean, nod, tall):
        limp = _pose((128, 24, -30, -30), lean=lean, nod=nod, bloom=0.76, gape=0.4, figure=squash(tall), shows="out")
        return limp | {"left_arm": 128 - lean, "right_arm": -112 - lean}

    return {
        "idle": clip((0, left), (1.6, right), (3.2, left)),
        "intro": clip((0, _pose(**CURLED, figure=sized(0.12))), (0.8, _pose(**CURLED, figure=sized(0.25)), "out"),
                      (1.5, _pose(**CURLED, figure=squash(1.12))), (1.9, _pose(**CURLED, figure=squash(0.9)), "out"),
                      *_shudder(2.1, 7, **FLUNG), (3.5, left)),
        "hit": clip((0, rest, "out"), (0.1, _pose(lean=6, nod=8, bloom=0.9, shows="rage")), (0.4, rest)),
        "wither": clip((0, breathe_out), (0.65, draw_in, "out"), (1.0, breathe_out)),
        "summon": clip((0, rest), (0.5, _pose(**CURLED, figure=squash(0.92), shows="rage")),
                       *_shudder(0.8, 5, **FLUNG, figure=squash(1.06)), (1.6, plunged), (2.3, plunged), (3.0, left),
                       events=[(1.6, "TrieuHoi")]),
        "die": clip((0, rest, "out"), *_shudder(0.15, 6, **{**FLUNG, "shows": "out"}),
                    (1.3, wilted(8, 0, 1), "in"),
                    (1.9, wilted(-58, -30, 0.74), "out"),
                    (2.1, wilted(-50, -24, 0.8)),
                    (2.4, wilted(-56, -30, 0.76))),
    }


def portrait():
    """The whole figure at rest, for the map and the level's window."""
    return PUPPET.still({**PUPPET.rest, "mouth": 0}, ("shadow",))
