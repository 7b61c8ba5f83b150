"""The lucky wheel: a turning disc, the frame over it and the pointer."""
from paper import INK, WHITE, ellipse, flat, highlight, line, linear, place, radial, shade

from . import treasure
from .features import WHEEL_COLOURS, sector
from .kit import AMBER, CREAM, RED, YELLOW, around, cut, enlarged, gleam, halo, solid, sticker

RADIUS = 348


def disc():
    def paint(colour):
        return radial(0, 0, RADIUS, RADIUS, (0.15, shade(colour, 0.15)), (0.4, colour), (0.72, highlight(colour, 0.3)),
                      (1, colour))

    slices = "".join(flat(sector(RADIUS, i * 45), paint(colour)) for i, colour in enumerate(WHEEL_COLOURS))
    spoke = f"M0 0V-{RADIUS - 6}"
    return slices + around(line(spoke, INK, 11) + line(spoke, CREAM, 5), 8, 22.5)


def frame():
    brass = linear(-280, -280, 280, 280, (0, highlight(YELLOW)), (0.5, YELLOW), (1, AMBER))
    bulb = place(halo(26, YELLOW) + solid(ellipse(0, 0, 11), CREAM, 3) + flat(ellipse(-3, -3, 4), WHITE), 0, -371)
    rim = (line(ellipse(0, 0, 332), INK, 18, 0.22) + line(ellipse(0, 0, 371), INK, 74)
           + line(ellipse(0, 0, 371), YELLOW, 63) + line(ellipse(0, 0, 371), INK, 44)
           + line(ellipse(0, 0, 371), shade(RED, 0.28), 38))
    hub = flat(ellipse(0, 6, 80), INK, 0.25) + solid(ellipse(0, 0, 72), brass, 5) + cut(ellipse(0, 0, 56), RED)
    return rim + around(bulb, 24, 7.5) + hub + enlarged(treasure.gold_star(), 0, -3, 0.8)


def pointer():
    return sticker(cut("M0 88C-14 60 -42 32 -42 2C-42 -54 42 -54 42 2C42 32 14 60 0 88Z", YELLOW)
                   + cut(ellipse(0, 0, 21), RED) + gleam("M-10 -4Q-8 -10 -2 -11", 4))


def build(out):
    out.sprite("wheel/disc", 700, 700, place(disc(), 350, 350))
    out.sprite("wheel/frame", 820, 820, place(frame(), 410, 410))
    out.sprite("wheel/pointer", 110, 140, place(pointer(), 55, 45), pivot=(55, 45))
