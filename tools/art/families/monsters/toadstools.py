"""The poisonous toadstool matron, and the sporelings that she calls up. Each gives its puppet and its clips."""
from paper import ellipse, flat

from ..army.sketch import FINE, IVORY, crease, cut, dots, inlay, stick
from .features import GULLET, VENOM, eyes, fangs, glow, scalloped
from .puppet import Move, Part, squash
from .rooted import Rooted

CAP = "#C25CE0"
YOUNG_CAP = "#F078C0"
GILLS = "#6E3F86"
BLUSH = "#E8705F"


def matron():
    """Her cap droops like a witch's hat, and she blows her spores at the enemy."""
    spots = ellipse(-38, -14, 11, 7) + ellipse(2, -30, 12, 10) + ellipse(42, -12, 9, 6) + ellipse(-14, -60, 6, 6)
    cap = (inlay(ellipse(0, 4, 66, 13), GILLS)
           + cut("M-76 4C-66 -26 -36 -30 -28 -56Q-30 -72 -52 -64Q-42 -98 -6 -84C28 -70 26 -36 52 -26Q72 -16 76 4Q0 -12 -76 4Z",
                 CAP) + flat(spots, VENOM, outline=2.4) + stick("M-58 6L-58 18M62 6L62 14", VENOM, 3)
           + glow(-54, -54, 22, VENOM) + dots([(-54, -56)], 7, VENOM, 2.6))
    stalk = (cut("M-24 -104L24 -104Q26 -50 38 -18Q40 4 0 4Q-40 4 -38 -18Q-26 -50 -24 -104Z", IVORY)
             + inlay(scalloped([(-28, -46), (28, -46), (40, -26), (20, -22), (0, -20), (-20, -22), (-40, -26)], 0.2), GILLS)
             + flat(ellipse(-12, -62, 6, 4), BLUSH, 0.45))
    puppet = Rooted(44, [
        Part("stalk", "figure", shapes=stalk), *eyes("figure", (-4, -76), (17, -76), 9),
        Part("smirk", "figure", shapes=crease("M0 -58Q10 -52 20 -60", 1, FINE) + fangs([(14, -56)], 7, 6), when="calm"),
        Part("pout", "figure", shapes=flat(ellipse(16, -56, 8, 7), GULLET, outline=FINE), when="rage"),
        Part("cap", "figure", (0, -102), cap),
    ])
    return puppet, {
        **puppet.life(dict(figure=squash(0.95, -2), cap=6), dict(cap=Move(-34, 14, -22))),
        "attack": puppet.strike(2.0, 0.9, dict(figure=squash(0.78, 12), cap=squash(1.15, 12)),
                                dict(figure=squash(1.18, -14), cap=squash(0.85, 14, y=10))),
    }


def sporeling():
    """A button of a toadstool that butts with its cap."""
    cap = (cut("M-38 2C-38 -44 38 -44 38 2Q0 -4 -38 2Z", YOUNG_CAP)
           + flat(ellipse(-18, -14, 7, 5) + ellipse(6, -22, 6, 5) + ellipse(23, -9, 4.5, 4), IVORY))
    stalk = (cut("M-18 -50L18 -50Q28 -16 20 0L-20 0Q-28 -16 -18 -50Z", IVORY)
             + flat("M0 -15Q8 -21 16 -15Q8 -10 0 -15Z", GULLET, outline=2.4) + flat(ellipse(-12, -19, 5, 3), BLUSH, 0.45))
    puppet = Rooted(26, [Part("stalk", "figure", shapes=stalk), *eyes("figure", (-2, -31), (15, -31), 7),
                         Part("cap", "figure", (0, -47), cap)])
    return puppet, {
        **puppet.life(dict(figure=squash(0.9), cap=-8), dict(cap=Move(-40, 14, -14))),
        "attack": puppet.strike(0.9, 0.42, dict(figure=squash(0.8, 22), cap=8), dict(figure=squash(1.45, -56), cap=-14)),
    }
