"""What hangs in the sky. Each thing is centred on the origin."""
from paper import WHITE, ellipse, flat, line, mix, place, star

from .brush import glow

CLOUDS = (
    "M-200 50Q-226 14 -172 6Q-166 -40 -112 -28Q-92 -88 -24 -70Q30 -84 52 -32"
    "Q108 -52 126 -2Q180 -10 186 24Q226 34 204 50Z",
    "M-190 40Q-200 16 -140 14Q-120 -22 -66 -8Q-30 -58 30 -30Q80 -48 104 2Q160 -4 166 22Q216 22 200 40Z",
)


def cloud(kind, colour, underside):
    return flat(CLOUDS[kind], underside) + place(flat(CLOUDS[kind], colour), -8, -11, 0.93)


def sun(colour="#FFF6C9"):
    return glow(0, 0, 190, colour, 0.9) + flat(ellipse(0, 0, 78), colour, 0.35) + flat(ellipse(0, 0, 60), colour)


def moon(colour="#F2F4DC"):
    craters = ellipse(-20, -16, 14) + ellipse(22, 14, 18) + ellipse(-14, 32, 8) + ellipse(20, -34, 7)
    return sun(colour) + flat(craters, mix(colour, "#6F7BA8", 0.22))


def stars(rng, width, height, count=70):
    spots = [(rng.uniform(10, width - 10), rng.uniform(10, height - 10), rng.uniform(3, 8)) for _ in range(count)]
    return flat("".join(star(x, y, size, size * 0.35, 4) for x, y, size in spots), WHITE, 0.7)


def birds(colour):
    bird = line("M-16 -4Q-7 -11 0 0Q7 -11 16 -4", colour, 3.5)
    return bird + place(bird, 52, -26, 0.8, 10) + place(bird, 84, 12, 0.65, -8)
