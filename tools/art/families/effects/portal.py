"""The gate that summoned troops step out of, and the bubble that shields a statue."""
import math

from paper import ENEMY, PLAYER, STONE, WHITE, ellipse, flat, highlight, line, mix, piece, place, polygon, radial, shade

from .show import Show, between

RADIUS = 120
SLANT = 0.62  # the gate is seen from the side
RUNES = ("M-5 7V-7L5 -2L-5 2", "M-6 -6L6 6M6 -6L-6 6", "M0 -8V8M-6 -2L0 -8L6 -2", "M5 -8L-4 0H4L-5 8")
STONES = 9
BUBBLE = "#9FE0FF"


def pool(colour):
    depth = radial(130, 130, RADIUS, RADIUS, (0, WHITE), (0.22, highlight(colour, 0.6)), (0.6, colour), (1, shade(colour, 0.6)))
    return flat(ellipse(130, 130, RADIUS), depth, outline=7) + line(ellipse(130, 130, RADIUS - 9), highlight(colour, 0.6), 9)


def swirl():
    def edge(lead):
        turns = [(10 + 98 * t, 3.4 * t + lead * math.sin(math.pi * t)) for t in (i / 14 for i in range(15))]
        return [(r * math.cos(a), r * math.sin(a)) for r, a in turns]
    arm = flat(polygon(edge(0) + edge(0.55)[-2:0:-1], 8), WHITE)
    return "".join(place(arm, 110, 110, rotation=90 * i) for i in range(4))


def runestone(rune, colour):
    block = piece(polygon([(6, 10), (24, 4), (42, 11), (43, 38), (22, 45), (5, 37)], 5), STONE)
    return block + place(line(rune, shade(colour, 0.5), 7) + line(rune, highlight(colour, 0.7), 3.5), 24, 24)


def shield():
    sheen = radial(200, 290, 196, 286, (0.55, BUBBLE, 0.08), (0.9, BUBBLE, 0.4), (1, WHITE, 0.75))
    dome = "M40 500C-50 250 50 8 200 8S450 250 360 500C300 545 100 545 40 500Z"
    return flat(dome, sheen) + line(dome, mix(BUBBLE, WHITE, 0.5), 6) + line("M52 220Q66 110 140 58M46 280L47 258", WHITE, 11, 0.8)


def gate(clip, side, colour):
    opened, closing = 0.1, 0.88
    size = [(0, 0, 0.1, "out"), (opened * 0.4, 0.15, 1.05, "out"), (opened, 1.1, 0.97), (opened * 1.5, 1, 1),
            (closing, 1, 1), (closing + 0.04, 1.1, 1.05, "in"), (1, 0, 0.2)]
    light = highlight(colour, 0.3)
    clip.actor("glow", light, light=True, scale=(2.6, 0.7), alpha=between(0, 1, opened, peak=0.8))
    centre = clip.joint(at=(0, RADIUS + 4), grow=size)
    clip.actor("glow", light, light=True, parent=centre, scale=(2.4, 3.2), alpha=[(0, 0.6)])
    face = clip.joint(parent=centre, scale=(SLANT, 1))
    clip.actor(f"portal_{side}", parent=face)
    clip.actor("swirl", light, light=True, parent=face, alpha=[(0, 0.6)], turn=[(0, 0, "linear"), (1, 700)])
    clip.actor("swirl", parent=face, scale=0.6, alpha=[(0, 0.7)], turn=[(0, 45, "linear"), (1, 1300)])
    for i in range(STONES):
        angle = math.radians(-48 + 276 * i / (STONES - 1))
        x, y = round((RADIUS * SLANT + 8) * math.cos(angle)), round((RADIUS + 6) * math.sin(angle))
        bob = [(step / 6, 0, 3 if (step + i) % 2 else -3) for step in range(7)]
        clip.actor(f"runestone_{side}_{i % len(RUNES)}", parent=centre, at=(x, y), scale=0.85, rotation=i * 37 % 30 - 15, move=bob)
    for i in range(8):
        start = opened + 0.085 * i
        clip.actor("sparkle", parent=centre, scale=0.4, alpha=between(start, start + 0.2, 0.03, 0.08),
                   move=[(start, 0, 0, "out"), (start + 0.2, round(120 * math.cos(i * 2.4)), round(150 * math.sin(i * 2.4)))])


def build(out):
    out.sprite("effects/swirl", 220, 220, swirl())
    out.sprite("effects/shield", 400, 544, shield(), pivot=(200, 506))
    for side, colour in (("player", PLAYER), ("enemy", mix(ENEMY, "#FF5A4A", 0.5))):
        out.sprite(f"effects/portal_{side}", 260, 260, pool(colour))
        for i, rune in enumerate(RUNES):
            out.sprite(f"effects/runestone_{side}_{i}", 48, 48, runestone(rune, colour))
        show = Show()
        gate(show.clip("animation", 3), side, colour)
        show.write(out, f"portal_{side}")
