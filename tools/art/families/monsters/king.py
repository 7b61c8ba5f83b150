"""The king of the cursed coast: a crowned shark in ermine, with a ship's anchor in one hand and a crab's claw for the
other."""
from paper import ENEMY, GOLD, INK, WHITE, WOOD, box, ellipse, flat, highlight, line, place, radial, shade, star

from ..army.sketch import IVORY, crease, cut, dots, inlay, stick
from .biped import Biped, Stance, arm, leg
from .features import (DARK_LEAF, GHOST, GULLET, TONGUE, crescent, eyes, fangs, glow, knuckles, scalloped, shadow)
from .puppet import Part, squash

HIDE = "#5B87AE"
BELLY = "#E4EEF0"
SHELL = "#F0784A"
IRON = "#4F6470"
NAVY = "#39406B"
ERMINE = "#FFFAF0"


def _barnacles(points):
    return dots(points, 7, "#D8D2BC", 2.6) + dots(points, 2.4, INK)


def _body():
    collar = scalloped([(-108, -150), (-92, -190), (-48, -204), (20, -200), (80, -186), (102, -150), (66, -128),
                        (20, -118), (-28, -122), (-72, -128)], 0.3)
    return (cut("M-80 14C-124 -30 -120 -130 -80 -180L76 -180C124 -120 126 -30 80 14Q0 32 -80 14Z", HIDE)
            + flat("M-30 6C-62 -40 -44 -130 0 -150L66 -150C108 -100 108 -40 70 6Z", BELLY)
            + crease("M-26 -52Q36 -36 92 -56M-28 -80Q36 -64 92 -84", 0.18)
            + cut("M-98 -24Q0 0 102 -26L86 24Q0 40 -86 24Z", NAVY) + inlay("M-102 -32Q0 -8 104 -34L98 -8Q0 18 -96 -6Z", WOOD)
            + inlay(box(12, -30, 46, 42, 9), GOLD) + flat(star(35, -8, 15, 7, radius=2), ENEMY, outline=2.4)
            + stick("M-16 -124Q30 -70 72 -128", GOLD, 5) + inlay(ellipse(30, -88, 18), GOLD)
            + glow(30, -88, 26, GHOST) + inlay(ellipse(30, -88, 10), GHOST) + cut(collar, ERMINE)
            + flat("".join(ellipse(x, y, 3, 6) for x, y in ((-88, -166), (-58, -140), (-22, -136), (84, -150))), INK))


def _cape():
    tail = "M30 150Q-30 176 -62 150Q-72 118 -102 100Q-98 140 -88 164Q-104 184 -104 212Q-84 200 -66 184Q-10 214 40 196Z"
    fin = "M20 -20Q-10 -96 -78 -112Q-50 -60 -56 -50L-44 -44L-54 -34L-40 20Z"
    return (cut(fin, HIDE) + cut("M-6 -6C-44 50 -56 130 -62 196L-30 184L-12 210L14 190L44 206L120 190L120 0Z", ENEMY)
            + line("M-10 20C-36 70 -44 130 -49 178", GOLD, 6) + cut(tail, HIDE))


def _head():
    skull = "M-74 24C-88 -50 -48 -104 20 -104C70 -104 118 -84 134 -50Q132 -24 104 -18Q30 -4 -20 -20L-24 34Z"
    return (flat("M-26 -24L100 -26Q80 10 84 30L-20 34Z", GULLET)
            + fangs([(4, -17), (26, -14), (48, -14), (70, -16), (92, -20)], 23, 21, WHITE) + cut(skull, HIDE)
            + flat("M-18 -23Q40 -28 70 -38Q104 -50 130 -47Q126 -27 103 -21Q30 -7 -18 -23Z", BELLY)
            + line("M-28 -14Q-26 -26 -14 -30", INK, 4) + crease("M-62 -30Q-56 -14 -62 2M-50 -34Q-44 -18 -50 -2", 0.6, 3.4)
            + line("M108 -62L114 -58", INK, 4.5) + line("M-6 -86L-22 -44M-18 -76L-4 -70M-24 -58L-10 -53", "#C9DDEA", 3)
            + _barnacles([(-56, -60), (-44, -72)]))


def _jaw():
    return (flat(ellipse(56, 16, 34, 13), TONGUE) + fangs([(34, 22), (78, 24), (100, 20)], -21, 19, WHITE)
            + fangs([(56, 25)], -22, 19, GOLD)
            + cut("M-10 -8Q16 24 60 22Q96 22 118 14Q114 56 54 58Q-16 58 -10 -8Z", BELLY))


def _crown():
    tips = [(-50, -56), (-17, -66), (17, -66), (50, -56)]
    return (cut("M-42 4L-50 -54L-28 -30L-17 -64L0 -32L17 -64L28 -30L50 -54L42 4Q0 -6 -42 4Z", GOLD)
            + dots(tips, 7, IVORY, 3) + inlay("M0 -28L9 -17L0 -7L-9 -17Z", GHOST) + dots([(-26, -14), (26, -14)], 5, ENEMY, 2.4))


def _anchor():
    flukes = ("M0 -246C-44 -238 -76 -214 -86 -178L-102 -184L-88 -126L-46 -164L-64 -170Q-50 -206 -13 -210L-11 20L11 20"
              "L13 -210Q50 -206 64 -170L46 -164L88 -126L102 -184L86 -178C76 -214 44 -238 0 -246Z")
    return (stick(ellipse(0, 44, 17), IRON, 8) + cut(flukes, IRON) + cut(box(-42, -58, 84, 18, 8), WOOD)
            + line("M-70 -190Q-50 -226 -4 -234", GHOST, 4, 0.8) + _barnacles([(40, -218), (56, -204)])
            + stick("M-13 -170Q6 -158 13 -146M-13 -146Q6 -134 13 -122Q24 -108 18 -90", DARK_LEAF, 5))


def _claw():
    return (cut("M-10 10C-50 20 -52 74 -18 104Q-22 74 -8 66L-14 58L-2 50Z", shade(SHELL, 0.1))
            + cut("M-28 -14C-44 20 -22 44 4 48L14 58L6 66L16 76L8 84Q12 104 2 124C62 100 66 20 30 -16Q0 -30 -28 -14Z", SHELL)
            + dots([(24, 20), (36, 42), (14, 4), (32, 66)], 4, highlight(SHELL, 0.6)))


def _arm(side, shoulder, hide, held, hand):
    upper = cut("M-31 -6C-31 -36 31 -36 31 -6Q32 34 22 60Q0 74 -22 60Q-32 34 -31 -6Z", hide)
    tattoo = line("M0 0L0 34M-9 9L9 9M-14 24Q0 44 14 24", NAVY, 3.6)
    fore = cut("M-22 -6Q0 -22 22 -6Q30 20 24 50L-24 50Q-30 20 -22 -6Z", hide) + inlay(box(-29, 22, 58, 20, 6), GOLD)
    return arm(side, shoulder, (56, 60), upper + tattoo, fore, held, hand)


def _leg(side, x):
    return leg(side, x, cut("M-24 4Q-38 -34 -34 -72L34 -72Q38 -34 24 4Z", NAVY) + inlay(box(-31, -22, 62, 18, 6), WOOD),
               cut("M-28 2L-26 -22L20 -22Q54 -20 56 2Z", "#4A3540") + flat(box(10, -19, 14, 14, 2), GOLD, outline=2.4))


def _bubble():
    skin = radial(0, 0, 240, 250, (0.55, GHOST, 0.06), (0.9, GHOST, 0.35), (1, WHITE, 0.8))
    return (flat(ellipse(0, 0, 240, 250), skin) + line(ellipse(0, 0, 240, 250), highlight(GHOST), 6)
            + line("M-196 -70Q-172 -170 -80 -206M-206 -24L-204 -40", WHITE, 12, 0.75)
            + line(ellipse(170, 90, 14) + ellipse(142, 132, 8) + ellipse(-160, 110, 11), WHITE, 3.4, 0.7))


READY = Stance(far=(36, 76, -26), near=(-48, 38, 0))
PUPPET = Biped([
    shadow(136), Part("smear", "figure", (70, -170), crescent(300, GHOST), "smear"),
    Part("cape", "body", (-84, -160), _cape()),
    *_leg("far", 42), *_arm("far", (84, -132), shade(HIDE, 0.1), _anchor(), knuckles(shade(HIDE, 0.1), 26)),
    *_leg("near", -42), Part("body", "figure", (0, -76), _body()),
    Part("head", "body", (8, -192), _head()), *eyes("head", (26, -62), (74, -68), 15, GHOST),
    Part("jaw", "head", (-20, -12), _jaw()), Part("crown", "head", (0, -98), place(_crown(), rotation=-12)),
    *_arm("near", (-82, -112), HIDE, "", _claw()),
    Part("bubble", "figure", (10, -200), _bubble(), skin="Shield"),
], READY)

CHANNELLING = READY.but(lean=6, nod=20, jaw=22, cape=-14, far=(128, 160, -34), near=(-130, -176, 0), shows="rage")


def _charge():
    gathering = READY.but(hip=(0, -22), lean=-14, nod=-12, near=(20, 100, 0), shows="rage")
    straining = CHANNELLING.but(hip=(0, -8), jaw=12, cape=-24, far=(122, 156, -40), near=(-124, -168, 0))
    hurled = READY.but(hip=(24, -16), far_foot=(36, 0, 0), lean=-20, nod=10, jaw=26, far=(50, 60, -80),
                       near=(-304, -296, 0), shows="rage")
    wound_down = READY.but(near=(-408, -322, 0))
    return {
        "charge_start": PUPPET.act((0, READY), (0.35, gathering.but(figure=squash(0.93)), "out"), (0.7, CHANNELLING)),
        "charge_loop": PUPPET.act((0, CHANNELLING), (0.3, straining), (0.6, CHANNELLING)),
        "charge_throw": PUPPET.act((0, CHANNELLING, "out"), (0.16, hurled), (0.6, hurled), (1.2, wound_down)),
    }


def clips():
    swing = PUPPET.blow(0, 0.8, dict(lean=14, nod=8, jaw=10, far=(160, 190, 46), near=(-50, -10, 0)),
                        dict(lean=-22, nod=12, jaw=22, far=(56, 62, -104), near=(-70, -40, 0)))
    pinch = PUPPET.blow(0, 0.65, dict(lean=12, jaw=26, nod=10, near=(-90, -20, 0), far=(50, 110, 0)),
                        dict(lean=-26, nod=18, hip=(56, -14), far_foot=(70, 0, 0), near=(66, 78, 0), far=(0, 50, -30),
                             shows="rage"))
    return {
        "idle": PUPPET.idle(2.8), "walk": PUPPET.walk(1.3, 1.2, "Walk"), "lose": PUPPET.lose(), "die": PUPPET.die(100),
        "swing": PUPPET.attack(1.7, swing, (0.8, "ATK")), "pinch": PUPPET.attack(1.5, pinch, (0.65, "ATK2")),
        **_charge(),
    }


def portrait():
    """The whole figure at rest, for the map and the level's window."""
    return PUPPET.still(PUPPET.pose(READY.but(jaw=6)), ("shadow",))
