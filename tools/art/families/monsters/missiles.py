"""What the monsters throw and stir up. Those that have a front point right, but for the bullet."""
from paper import INK, WHITE, ellipse, flat, highlight, line, linear, star

from ..army.sketch import FINE, cut, dots, inlay, trimmed_sprite
from .features import GHOST, VENOM, glow, leaf, ring_of, scalloped

HUSK = "#B5C94A"
CHESTNUT = "#8A4B2E"
DEEP = "#1F7F8C"


def burr():
    return inlay(star(0, 0, 22, 14, 10, 1), HUSK) + inlay(ellipse(1, 0, 8, 9), CHESTNUT)


def _spore():
    return (glow(0, 0, 36, VENOM) + inlay(scalloped(ring_of(7, 16, 16), 0.35), VENOM)
            + dots([(-6, -4), (6, -6), (2, 7)], 3.2, "#8E4BB8"))


def _bullet():
    """It flies to the left, trailing ghost fire."""
    tail = linear(0, 0, 150, 0, (0, WHITE, 1), (0.25, GHOST, 0.9), (1, GHOST, 0))
    return glow(0, 0, 40, GHOST) + flat("M0 -17L150 0L0 17Z", tail) + inlay(ellipse(0, 0, 15), "#4F6470")


def _slash():
    blade = "M-70 -130C40 -120 96 -50 96 0C96 50 40 120 -70 130C10 90 34 40 34 0C34 -40 10 -90 -70 -130Z"
    return (glow(40, 0, 130, GHOST, 0.45) + flat(blade, GHOST, outline=FINE, ink=DEEP)
            + flat("M-10 -108C54 -84 86 -40 86 0C86 40 54 84 -10 108C44 70 62 36 62 0C62 -36 44 -70 -10 -108Z", WHITE))


def _wave():
    """A breaker, standing on the origin."""
    water = "M-170 0C-90 -20 -80 -200 30 -220C110 -230 150 -170 126 -130C100 -170 50 -150 50 -90Q52 -24 130 0Z"
    foam = scalloped([(-30, -190), (4, -222), (48, -232), (94, -222), (130, -188), (136, -140), (108, -150), (80, -176),
                      (44, -186), (8, -180)], 0.35)
    return (flat(water, linear(0, -220, 0, 0, (0, GHOST, 1), (0.7, DEEP, 0.85), (1, DEEP, 0.1)))
            + line("M-80 -40Q-40 -80 -20 -150M-20 -30Q4 -70 12 -130", highlight(GHOST, 0.6), 6, 0.7)
            + flat(foam, WHITE, outline=FINE, ink=DEEP))


def _pearl():
    """The king's orb, with a drowned face in it."""
    return (glow(0, 0, 110, GHOST) + cut(ellipse(0, 0, 60), GHOST) + glow(0, 0, 52, WHITE, 0.9)
            + flat("M-34 -18L-6 -4Q-12 14 -26 8Q-38 0 -34 -18ZM34 -18L6 -4Q12 14 26 8Q38 0 34 -18Z", DEEP)
            + line("M-24 26L-12 36L0 26L12 36L24 26", DEEP, 5))


def draw(out):
    pictures = {"burr": burr(), "spore": _spore(), "bullet": _bullet(), "slash": _slash(), "wave": _wave(),
                "pearl": _pearl(), "leaf": leaf(0, 20, 40, 0),
                "drop": flat("M18 0Q-4 -12 -14 -6Q-20 0 -14 6Q-4 12 18 0Z", highlight(GHOST), outline=2.6, ink=INK)}
    for name, shapes in pictures.items():
        trimmed_sprite(out, f"monsters/{name}", shapes)
