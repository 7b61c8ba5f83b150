"""What the monsters' drawings have in common: eyes, fangs, leaves, ragged edges, glows and warning marks."""
import math

from paper import INK, WHITE, ellipse, flat, highlight, line, linear, polygon, radial, shade

from ..army.sketch import FINE, IVORY, crease, cut, dots, inlay, reshape
from .puppet import Part

VENOM = "#C8F55A"
GHOST = "#6FF0DC"
LEAF = "#6DB546"
DARK_LEAF = "#3F8A4A"
GULLET = "#5A1E3C"
TONGUE = "#EE6F86"
SOIL = "#5B3F45"
DANGER = "#FF4A3A"

GLARE = "M-10 -9L10 -2C11 7 6 11 0 11C-8 11 -12 3 -10 -9Z"


def _eye(x, y, size, side, iris, mood):
    """`side` is 1 for the eye on the left and -1 for the other."""
    def fitted(path):
        return reshape(path, side * size / 10, size / 10, x=x, y=y)

    if mood == "out":
        return line(fitted("M-7 -5L7 8M7 -5L-7 8"), INK, 2 + size * 0.25)
    brow = line(fitted("M-12 -11L12 -2"), INK, 2 + size * 0.32)
    if mood == "rage":
        return (flat(fitted(GLARE), highlight(iris, 0.6), outline=FINE) + brow
                + flat(ellipse(x + size * 0.15, y + size * 0.3, size * 0.2), INK))
    return (flat(fitted(GLARE), iris, outline=FINE) + brow
            + flat(ellipse(x + size * 0.22, y + size * 0.2, size * 0.38, size * 0.55), INK)
            + dots([(x + size * 0.1, y + size * 0.05)], size * 0.15, WHITE))


def eyes(parent, left, right, size, iris=VENOM):
    """A pair of eyes in its three moods: "calm", "rage" and "out"."""
    return [Part(f"eyes_{mood}", parent, when=mood,
                 shapes=_eye(*left, size, 1, iris, mood) + _eye(*right, size * 0.88, -1, iris, mood))
            for mood in ("calm", "rage", "out")]


def fangs(roots, length, width, colour=IVORY):
    """Teeth that hang from `roots`, or stand on them when `length` is negative."""
    return "".join(flat(polygon([(x - width / 2, y), (x + width / 2, y), (x, y + length)], 2), colour, outline=2.8)
                   for x, y in roots)


def scalloped(points, bulge=0.45):
    """Path data that bulges outwards between each two of the clockwise `points`; inwards for a negative `bulge`."""
    path = f"M{points[0][0]} {points[0][1]}"
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        path += f"Q{(x1 + x2) / 2 + (y2 - y1) * bulge:.1f} {(y1 + y2) / 2 - (x2 - x1) * bulge:.1f} {x2} {y2}"
    return path + "Z"


def ring_of(count, rx, ry, x=0, y=0):
    """Points around an ellipse, clockwise from its top."""
    angles = (2 * math.pi * i / count for i in range(count))
    return [(round(x + rx * math.sin(a), 1), round(y - ry * math.cos(a), 1)) for a in angles]


def leaf(x, y, length, turn, colour=LEAF):
    """It grows from (x, y), upwards before it is turned clockwise."""
    fit = dict(wide=length / 100, turn=turn, x=x, y=y)
    return (inlay(reshape("M0 0C-34 -24 -30 -66 0 -100C30 -66 34 -24 0 0Z", **fit), colour)
            + crease(reshape("M0 -8L0 -70", **fit), 0.35, 2.2))


def toadstool(x, y, size, colour, turn=0):
    fit = dict(wide=size / 20, turn=turn, x=x, y=y)
    spots = ellipse(-8, -23, 3.5, 2.8) + ellipse(6, -27, 4, 3)
    return (inlay(reshape("M-6 2L-4 -18L4 -18L6 2Z", **fit), IVORY)
            + inlay(reshape("M-20 -15C-18 -40 18 -40 20 -15Q0 -10 -20 -15Z", **fit), colour)
            + flat(reshape(spots, **fit), IVORY))


def glow(x, y, radius, colour, opacity=0.8):
    return flat(ellipse(x, y, radius), radial(x, y, radius, radius, (0.2, colour, opacity), (1, colour, 0)))


def shadow(radius):
    return Part("shadow", shapes=flat(ellipse(0, 0, radius, radius * 0.2), INK, 0.25))


def mound(radius):
    """The broken earth that a rooted thing stands in."""
    edge = [(-1, 0.1), (-0.66, -0.14), (-0.2, -0.18), (0.3, -0.2), (0.7, -0.12), (1, 0.1), (0.4, 0.22), (-0.4, 0.22)]
    return (cut(scalloped([(round(x * radius), round(y * radius)) for x, y in edge], 0.22), SOIL)
            + dots([(-radius * 0.5, 2), (radius * 0.15, 4), (radius * 0.55, 0)], 2.6, highlight(SOIL, 0.3)))


def warning(x, radius, when="warn"):
    """The ground that a great blow is about to fall on."""
    patch = ellipse(0, 0, radius, radius * 0.2)
    fill = radial(0, 0, radius, radius * 0.2, (0.3, DANGER, 0.12), (1, DANGER, 0.45))
    return Part(when, joint=(x, 0), shapes=flat(patch, fill) + line(patch, DANGER, 5, 0.85), when=when)


def crescent(radius, colour):
    """The trace of a downward swing around the origin: faint overhead, and brightest where it lands."""
    arc = reshape("M-20 -100C60 -104 122 -30 92 48L58 34C84 -24 50 -84 -20 -100Z", radius / 100)
    return flat(arc, linear(0, -radius, radius * 0.8, radius * 0.3, (0, colour, 0), (0.6, colour, 0.7), (1, WHITE, 0.9)))


def knuckles(colour, size):
    """A fist around the origin."""
    return (cut(reshape("M-9 -7Q0 -12 9 -7Q13 2 8 9Q0 13 -8 9Q-13 2 -9 -7Z", size / 10), colour)
            + line(reshape("M-3 3L-3 9M3 3L3 9", size / 10), shade(colour, 0.6), 2.8))
