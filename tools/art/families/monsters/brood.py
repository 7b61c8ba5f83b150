"""The horror's green brood: the snapper, the bramble, the gourd and the stump. Each gives its puppet and its clips."""
from paper import PLAYER, STEEL, WOOD, ellipse, flat, highlight, line, place, shade, star

from ..army.sketch import FINE, IVORY, crease, cut, dots, inlay, reshape, stick
from .features import DARK_LEAF, GULLET, LEAF, TONGUE, VENOM, crescent, eyes, fangs, leaf, toadstool
from .missiles import burr
from .puppet import Move, Part, squash
from .rooted import Rooted

LIME = "#9BD24A"
LIP = "#E2474B"
BRIAR = "#2F9A86"
RIND = "#F28A2E"
BARK = "#A9744A"
HEARTWOOD = "#EBCB94"


def snapper():
    """A biting pod on a stalk."""
    crown = (flat("M-14 0L44 -6L30 16L-10 14Z", GULLET) + fangs([(10, 0), (25, -1), (40, -3)], 13, 12)
             + cut("M-26 6C-34 -40 34 -52 54 -6Q10 2 -26 6Z", LIME) + stick("M-12 4Q20 2 53 -5", LIP, 3)
             + dots([(-14, -12), (-19, -3)], 3, DARK_LEAF))
    jaw = (flat(ellipse(34, 4, 17, 6), TONGUE) + fangs([(36, 6), (52, 5)], -11, 11)
           + cut("M-6 -2Q30 10 64 3C56 34 0 36 -6 -2Z", shade(LIME, 0.08)) + stick("M8 3Q36 9 63 4", LIP, 3))
    puppet = Rooted(34, [
        Part("leaves", "figure", shapes=leaf(-4, -4, 50, -62) + leaf(4, -4, 46, 64)),
        Part("stalk", "figure", shapes=stick("M0 0Q10 -24 -4 -46", DARK_LEAF, 11)),
        Part("neck", "stalk", (-4, -44), stick("M0 0Q-14 -22 -4 -40", DARK_LEAF, 10)),
        Part("head", "neck", (0, -50)),
        Part("frill", "head", shapes="".join(leaf(-16, -2, 34, turn, LIP) for turn in (-30, -75, -120))),
        Part("jaw", "head", (-18, 8), jaw), Part("crown", "head", shapes=crown),
        *eyes("head", (6, -22), (28, -24), 9, "#FFE873"),
    ], dict(jaw=-10))
    return puppet, {
        **puppet.life(dict(stalk=6, neck=-12, head=8, jaw=-22), dict(stalk=-20, neck=-70, head=-10, jaw=-30)),
        "attack": puppet.strike(1.1, 0.5, dict(stalk=20, neck=14, head=-6, jaw=-52),
                                dict(stalk=Move(-44, tall=1.2), neck=-30, head=62, jaw=4)),
    }


def bramble():
    """A bulb with a long thorny lash, which ends in a spiked fruit."""
    def link(width):
        thorns = f"M{-width} -10L{-width - 13} -24L{-width} -26ZM{width} -22L{width + 12} -36L{width - 1} -38Z"
        return inlay(thorns, IVORY) + stick("M0 0L0 -40", BRIAR, 2 * width - 3)

    def bent(*turns):
        return dict(zip(("lash0", "lash1", "lash2", "lash3"), turns))

    bulb = (cut("M-12 -74C-18 -58 -46 -52 -44 -22Q-40 4 0 4Q42 4 44 -22C46 -52 18 -58 12 -74Z", BRIAR)
            + crease("M-14 -56Q-34 -36 -26 -8") + flat("M-4 -14Q12 -26 30 -16Q14 -6 -4 -14Z", GULLET, outline=FINE)
            + fangs([(6, -19), (20, -20)], 8, 7))
    fruit = inlay(star(0, -16, 34, 19, 8, 1), IVORY) + cut(ellipse(0, -16, 21), LIP)
    puppet = Rooted(48, [
        Part("smear", "figure", (20, -80), crescent(190, VENOM), "smear"),
        Part("lash3", "lash2", (0, -40), link(6)), Part("lash2", "lash1", (0, -40), link(7)),
        Part("lash1", "lash0", (0, -40), link(8)), Part("lash0", "figure", (0, -66), link(10)),
        Part("fruit", "lash3", (0, -40), fruit),
        Part("bulb", "figure", shapes=leaf(-26, -6, 48, -70, DARK_LEAF) + leaf(26, -6, 44, 72, DARK_LEAF) + bulb),
        *eyes("figure", (0, -38), (25, -39), 10),
    ], bent(24, -8, -44, -58))
    return puppet, {
        **puppet.life(bent(14, 4, -34, -70), bent(-50, -44, -30, -10)),
        "attack": puppet.strike(1.4, 0.65, dict(bent(30, 26, 26, 30), figure=squash(1.08, 8)),
                                dict(bent(-62, -20, -12, -6), figure=squash(0.9, -12), shows="rage smear")),
    }


def gourd():
    """A pumpkin that swallows a soldier whole, chews for a long while, and spits out his helmet."""
    lid = (stick("M50 -62Q48 -80 62 -88", DARK_LEAF, 10) + leaf(48, -66, 40, -70)
           + cut("M-4 2C-8 -50 26 -72 54 -64C88 -74 126 -50 122 0L108 14L94 0L78 16L62 1L46 16L30 1L16 12Z", RIND)
           + crease("M40 -60Q16 -40 18 -8M58 -62Q52 -54 52 -48M78 -62Q92 -58 98 -50"))
    bowl = (flat(ellipse(0, -54, 58, 15), GULLET, outline=FINE) + flat(ellipse(14, -52, 30, 10), TONGUE)
            + cut("M-62 -56L-42 -44L-28 -56L-12 -42L4 -56L20 -42L36 -56L50 -44L64 -56C70 -16 40 6 0 4C-42 6 -68 -16 -62 -56Z",
                  shade(RIND, 0.06)) + crease("M-38 -36Q-36 -12 -20 -2M4 -40L4 -2M42 -36Q40 -12 28 -2"))
    boot = stick("M0 0L30 0", PLAYER, 10) + inlay("M26 8L26 -8L34 -22L46 -20L46 8Z", WOOD)
    helmet = inlay("M-18 8C-20 -22 20 -22 18 8Z", STEEL) + inlay("M-21 4L21 4L21 12L-21 12Z", PLAYER)
    puppet = Rooted(62, [
        Part("throat", "figure", shapes=flat("M-58 -54L-30 -112L30 -100Q14 -74 34 -54Z", GULLET, outline=FINE), when="rage"),
        Part("bowl", "figure", shapes=bowl), Part("helmet", "figure", (30, -60), helmet, "burp"),
        Part("boots", "figure", (48, -52), place(boot, rotation=-22) + place(boot, y=6, rotation=12), "full"),
        Part("lid", "figure", (-58, -58), lid), *eyes("lid", (64, -32), (98, -32), 13, "#FFE873"),
    ])
    chewing = puppet.pose(figure=squash(1.06), lid=7, boots=14, shows="calm full")
    chewed = puppet.pose(figure=squash(0.92), boots=-12, shows="calm full")

    def burping(lid_turn, flight):
        return puppet.pose(lid=lid_turn, helmet=flight, shows="calm burp")

    return puppet, {
        **puppet.life(dict(figure=squash(0.95), lid=5), dict(lid=Move(-8, 8, -8))),
        "attack": puppet.strike(1.25, 1.0, dict(figure=squash(1.12, 10), lid=58),
                                dict(figure=squash(0.88, -14, 44), shows="calm")),
        "chew": puppet.clip((0, chewing), (0.3, chewed), (0.6, chewing)),
        "burp": puppet.clip((0, chewing), (0.3, puppet.pose(figure=squash(0.8)), "out"), (0.4, burping(24, Move()), "out"),
                            (0.65, burping(30, Move(-140, 60, 50)), "in"), (0.95, burping(0, Move(-360, 100, -48))),
                            (1.3, puppet.pose(helmet=Move(-360, 100, -48)))),
    }


def stump():
    """A grumpy stump that lobs chestnut burrs."""
    trunk = (cut("M-34 -96L34 -100Q32 -36 52 2L26 -4L12 6L-10 -2L-28 6L-52 2Q-32 -36 -34 -96Z", BARK)
             + crease("M-22 -80L-22 -52M-26 -34Q-26 -18 -34 -6M24 -22L28 -8") + stick("M14 -102L20 -122", WOOD, 4)
             + leaf(20, -120, 30, 50) + leaf(19, -118, 24, -36)
             + inlay(reshape(ellipse(0, 0, 35, 12), turn=-3, y=-98), HEARTWOOD)
             + line(ellipse(0, -98, 20, 6) + ellipse(0, -98, 7, 2), shade(HEARTWOOD, 0.4), 2)
             + flat("M-4 -28Q12 -46 28 -30Q12 -26 -4 -28Z", GULLET, outline=FINE) + fangs([(6, -28)], -9, 8)
             + inlay("M12 -56L44 -54L42 -46L12 -45Z", highlight(BARK, 0.2)) + toadstool(-34, -12, 13, LIP, -30))
    branch = stick("M0 0L-22 -22L-24 -58M-24 -54L-40 -68M-24 -54L-10 -70", WOOD, 7)
    puppet = Rooted(46, [
        Part("twig", "figure", (30, -48), stick("M0 0L20 12L32 2M20 12L32 20", shade(WOOD, 0.1), 6)),
        Part("burr", "arm", (-25, -80), burr(), "calm"), Part("burr_ready", "arm", (-25, -80), burr(), "armed"),
        Part("arm", "figure", (-30, -56), branch), Part("trunk", "figure", shapes=trunk),
        *eyes("figure", (-1, -68), (23, -69), 10),
    ], dict(arm=14))
    return puppet, {
        **puppet.life(dict(figure=squash(0.96, 2), arm=24, twig=-14), dict(figure=squash(0.8, 16), arm=110, twig=-50)),
        "attack": puppet.strike(1.8, 0.8, dict(figure=squash(1.06, 14), arm=52, twig=30, shows="rage armed"),
                                dict(figure=squash(0.94, -16), arm=Move(-84, 26, 16), twig=-40)),
    }
