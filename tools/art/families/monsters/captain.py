"""The pirate lord of the coast: a dandy of a skeleton with a ghostly beard, a peg leg, a cutlass and a pistol."""
from paper import ENEMY, GOLD, INK, STEEL, WHITE, WOOD, box, ellipse, flat, highlight, line, place, shade, star

from ..army.sketch import FINE, IVORY, crease, cut, dots, inlay, stick
from .biped import Biped, Stance, arm, leg
from .features import GHOST, crescent, glow, knuckles, scalloped, shadow, warning
from .puppet import Move, Part, squash

NAVY = "#39406B"
LEATHER = "#4A3540"
PLUME = "#F7F1FF"
SASH = "#3FA59A"


def _body():
    ribs = "M-6 -92Q16 -80 40 -92M-6 -74Q16 -62 40 -74M0 -56Q16 -46 36 -56M17 -100L17 -36"
    return (cut("M-44 6Q-40 -50 -58 -112Q0 -140 60 -112Q46 -50 48 6Z", NAVY) + glow(17, -68, 40, GHOST, 0.9)
            + line(ribs, INK, 11) + line(ribs, IVORY, 6)
            + inlay("M-44 -30Q4 -20 50 -32L50 -4Q4 8 -44 -2Z", SASH) + inlay(box(4, -30, 30, 32, 6), GOLD)
            + flat(box(13, -21, 12, 14, 2), INK)
            + cut("M-60 -114Q-36 -130 -8 -126Q-4 -60 -14 -14Q-20 30 -44 56L-58 42L-74 50Q-52 0 -50 -40Z", ENEMY)
            + cut("M62 -114L42 -124Q40 -60 48 -14Q52 24 64 48L76 36Q58 -10 58 -50Z", shade(ENEMY, 0.1))
            + line("M-15 -118Q-11 -60 -21 -14Q-26 22 -45 46", GOLD, 5)
            + dots([(-30, -84), (-30, -62), (-33, -40)], 4.5, GOLD, 2))


def _parrot():
    return (inlay("M-8 -10L-34 22L-18 16L-16 28L4 -4Z", SASH)
            + cut("M-14 -8C-22 -30 -16 -58 4 -58C24 -58 22 -36 18 -24Q14 2 -14 -8Z", GHOST)
            + inlay("M-4 -56L-14 -72L0 -66L4 -76L10 -58Z", GOLD) + inlay("M-16 -32Q4 -36 2 -20Q-6 -6 -22 -6Z", SASH)
            + inlay("M16 -50Q36 -48 28 -28Q24 -36 15 -36Z", GOLD) + dots([(7, -45)], 3.4, INK))


def _skull():
    return (flat(box(-22, -20, 66, 34, 8), INK)
            + cut("M-46 -52C-48 -110 62 -112 60 -52Q62 -28 48 -22L46 -4L-14 -4L-18 -20Q-46 -22 -46 -52Z", IVORY)
            + line("M-2 -15L-2 -5M10 -15L10 -5M22 -15L22 -5M34 -15L34 -5", INK, 2.8)
            + flat(box(22, -16, 12, 12, 1), GOLD, outline=2.4) + flat("M21 -38L28 -23L14 -23Z", INK, outline=2)
            + flat("M-24 -68L12 -56C14 -38 2 -32 -8 -33C-22 -34 -28 -50 -24 -68Z", INK)
            + line("M4 -84L60 -42", LEATHER, 5) + inlay("M26 -62L56 -64Q58 -36 42 -36Q26 -38 26 -62Z", LEATHER)
            + dots([(41, -50)], 4, GOLD) + crease("M-36 -44L-30 -34L-34 -28") + stick(ellipse(-46, -28, 8, 10), GOLD, 2.6))


def _jaw():
    beard = "M-4 10Q-18 34 -4 54Q0 44 8 44Q6 66 26 84Q24 66 36 58Q42 64 40 72Q62 54 56 38Q64 38 68 44Q74 22 60 8Z"
    return (cut(beard, GHOST) + flat("M12 18Q8 40 24 58Q26 44 36 40Q52 34 48 18Z", highlight(GHOST, 0.7))
            + cut("M-4 -6L4 6L62 6Q66 28 34 28Q-4 30 -4 -6Z", IVORY)
            + line("M18 7L18 15M30 7L30 15M42 7L42 15M53 7L53 15", INK, 2.8))


def _hat():
    plume = scalloped([(-10, -40), (-44, -52), (-76, -50), (-108, -34), (-104, -66), (-78, -92), (-44, -96), (-14, -78)],
                      0.25)
    brim = "M-104 6C-70 -12 -58 -76 4 -76C66 -76 76 -14 108 2Q84 22 54 8Q4 -8 -46 10Q-80 26 -104 6Z"
    bones = "M-14 -50L24 -20M24 -50L-14 -20"
    return (cut(plume, PLUME) + crease("M-30 -66Q-70 -84 -96 -52") + cut(brim, NAVY)
            + line("M-92 6C-62 -14 -52 -67 4 -67C60 -67 68 -16 96 3", GOLD, 6) + line(bones, IVORY, 7)
            + dots([(x + dx, y + dy) for x in (-15, 25) for y in (-51, -19)
                    for dx, dy in ((2.5, 2.5 if (x < 0) != (y < -30) else -2.5),
                                   (-2.5, -2.5 if (x < 0) != (y < -30) else 2.5))], 4.4, IVORY))


def _cutlass():
    blade = "M-9 -22Q-2 -100 -18 -150L-34 -158Q-30 -186 -42 -216C22 -186 36 -100 13 -22Z"
    return (stick("M0 20L0 -20", LEATHER, 10) + cut(blade, STEEL)
            + line("M9 -36C24 -100 14 -166 -26 -198", GHOST, 5)
            + stick("M-20 -22L18 -22C40 -14 36 22 2 26", GOLD, 7))


def _pistol():
    """Its barrel points up, like any other weapon."""
    return (cut("M16 14Q30 6 22 -8Q4 -12 2 -30L2 -64L-16 -64L-18 -14Q-14 8 16 14Z", WOOD)
            + cut("M-22 -26L-22 -80L-32 -104L4 -104L-6 -80L-6 -26Z", GOLD) + inlay(box(-25, -60, 29, 9, 3), STEEL)
            + inlay("M-20 -24L-36 -16L-32 -6L-18 -12Z", STEEL))


def _arm(side, shoulder, cloth, held):
    upper = (cut("M-17 -6L17 -6L15 50Q0 62 -15 50Z", cloth)
             + inlay("M-25 -4L25 -4L26 18L17 12L12 20L4 13L-4 20L-11 12L-18 19L-26 14Z", shade(GOLD, 0.1))
             + inlay("M-27 0C-26 -24 26 -24 27 0Q0 8 -27 0Z", GOLD))
    fore = (cut("M-14 -4Q0 -16 14 -4L15 26L-15 26Z", cloth) + inlay("M-23 14L23 14L18 40L-18 40Z", NAVY)
            + line("M-19 19L19 19", GOLD, 4))
    return arm(side, shoulder, (48, 52), upper, fore, held, knuckles(IVORY, 16))


def _eye(size):
    return glow(-6, -48, size * 3, GHOST, 0.8) + dots([(-5, -48)], size, GHOST) + dots([(-5, -48)], size / 2, WHITE)


BREECHES = "M-16 -44Q-28 -70 -22 -104L22 -104Q28 -70 16 -44Z"
READY = Stance(far=(34, 80, -26), near=(-34, 20, -128))
PUPPET = Biped([
    shadow(92), warning(400, 380), Part("smear", "figure", (50, -190), crescent(270, GHOST), "smear"),
    Part("cape", "body", (-20, -40),
         cut("M-26 -10Q-44 50 -84 104L-54 96L-44 116L-22 98L0 112L16 92L52 98L56 -10Z", shade(ENEMY, 0.3))),
    *leg("far", 26, stick("M0 10L0 -40", WOOD, 10) + cut(BREECHES, shade(NAVY, 0.1))
         + inlay("M-18 -48L18 -48L10 -24L-10 -24Z", WOOD), inlay(box(-11, -12, 22, 13, 4), GOLD)),
    *_arm("far", (54, -106), shade(ENEMY, 0.1), _cutlass()),
    Part("charge", "held_far", (0, -130), glow(0, 0, 130, GHOST, 0.75), "warn"),
    *leg("near", -22, cut(BREECHES, NAVY) + cut("M-14 4L-16 -34L16 -34L14 4Z", LEATHER)
         + inlay("M-25 -54L25 -54L19 -28L-19 -28Z", WOOD),
         cut("M-18 2L-16 -24L14 -24Q44 -20 46 2Z", LEATHER) + flat(box(6, -21, 13, 13, 2), GOLD, outline=2.4)),
    Part("body", "figure", (0, -116), _body()), Part("parrot", "body", (-70, -122), _parrot()),
    Part("head", "body", (2, -138), _skull()), Part("jaw", "head", (-16, -8), _jaw()),
    Part("eye_calm", "head", shapes=_eye(6), when="calm"), Part("eye_rage", "head", shapes=_eye(10), when="rage"),
    Part("hat", "head", (4, -84), place(_hat(), rotation=-5)),
    *_arm("near", (-50, -104), ENEMY, _pistol()),
    Part("glint", "held_near", (-14, -108), glow(0, 0, 44, GHOST) + flat(star(0, 0, 30, 6, 4), WHITE), "aim"),
    Part("flash", "held_near", (-14, -140), flat(star(0, 0, 58, 26, 8, 3), GHOST, outline=FINE)
         + flat(star(0, 0, 32, 16, 8, 2), WHITE), "flash"),
], READY)


def _shoot():
    flourish = READY.but(lean=8, nod=8, jaw=10, near=(-120, -170, 20), far=(14, 30, -120))
    aiming = READY.but(lean=-8, nod=6, hip=(6, -4), near=(88, 88, -86), far=(20, 40, -112), shows="rage aim")
    kicked = aiming.but(lean=12, nod=12, jaw=22, hip=(-14, -4), near=(84, 104, -60), cape=14, shows="rage")
    keys = [(0.3, flourish), (0.6, aiming), (1.12, aiming.but(shows="rage flash")),
            (1.2, aiming.but(shows="rage flash"), "out"), (1.3, kicked), (1.55, kicked.but(lean=6, jaw=6))]
    return PUPPET.attack(1.9, keys, (1.15, "ATK3"))


def _great_slash():
    crouched = READY.but(hip=(-10, -30), lean=-16, far=(110, 170, 40), near=(-60, -30, -170), shows="rage warn",
                         warn=0.6)
    aloft = READY.but(figure=Move(y=120), lean=16, jaw=22, far=(170, 200, 60), near=(-80, -60, -190), cape=-20,
                      far_foot=(30, 30, 14), near_foot=(-24, 22, -30), shows="rage warn")
    landing = PUPPET.blow(0, 1.4, {}, dict(lean=-28, nod=16, jaw=24, hip=(30, -32), far=(66, 66, -116),
                                           near=(-90, -70, -200)))
    keys = [(0.3, crouched), (0.75, crouched.but(figure=squash(0.9), warn=0.9), "out"), (1.2, aloft, "in"), *landing[2:]]
    return PUPPET.attack(2.2, keys, (1.4, "ATK4"))


def _cackle():
    laughing = READY.but(lean=10, nod=16, far=(140, 170, -6), near=(-40, 50, -90))
    return PUPPET.attack(2.2, [(0.3 + 0.15 * i, laughing.but(jaw=24 * (i % 2), hip=(0, 5 * (i % 2)))) for i in range(11)])


def clips():
    strike = PUPPET.blow(0, 0.42, dict(lean=10, far=(140, 180, 40)),
                         dict(lean=-16, nod=8, jaw=12, far=(54, 60, -104), near=(-70, -40, -180)))
    slash = PUPPET.blow(0, 0.8, dict(lean=14, hip=(-16, -20), far=(150, 215, 84), shows="rage warn"),
                        dict(lean=-22, nod=12, jaw=22, hip=(30, -24), far=(50, 40, -118), near=(-70, -50, -190)))
    slash = [(time, stance.but(warn=stance.warn * 0.5), *ease) for time, stance, *ease in slash]
    return {
        "idle": PUPPET.idle(2.0), "walk": PUPPET.walk(0.95, 1.6), "lose": PUPPET.lose(), "die": PUPPET.die(52),
        "strike": PUPPET.attack(0.95, strike, (0.42, "ATK")), "shoot": _shoot(),
        "slash": PUPPET.attack(1.5, slash, (0.8, "ATK2")), "great_slash": _great_slash(), "cackle": _cackle(),
    }


def portrait():
    """The whole figure at rest, for the map and the level's window."""
    return PUPPET.still(PUPPET.rest, ("shadow",))
