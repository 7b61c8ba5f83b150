"""The smaller skeletal effects, and the one rig in which every spectacle can be played by name."""
import math

from paper import GOLD, STONE

from .particles import EMBER, FIRE, MAGIC
from .show import Show, between, single
from .weather import divine, freeze, scatter, shockwave, storm

DUST = "#E9DCC3"
HEALING = "#9CF58A"


def dizzy(clip):
    """Three stars that circle over a head."""
    steps = 12
    clip.actor("ring", EMBER, at=(0, 14), scale=(0.62, 0.2), alpha=[(0, 0.8)])
    for i in range(3):
        angles = [(step / steps, math.tau * (step / steps + i / 3)) for step in range(steps + 1)]
        clip.actor("star", at=(0, 16), scale=0.46, turn=[(0, 0, "linear"), (1, 144)],
                   move=[(t, round(38 * math.cos(a), 1), round(11 * math.sin(a), 1), "linear") for t, a in angles],
                   grow=[(t, round(1 - 0.25 * math.sin(a), 2), "linear") for t, a in angles])


def billow(clip, colour=DUST, size=1.0):
    """Puffs that swell, rise and shrink away."""
    for i, (x, y, scale) in enumerate(((0, 120, 1.3), (-70, 60, 1.2), (75, 70, 1.1), (-110, 10, 0.9), (115, 8, 0.9), (5, 25, 1.5))):
        start = 0.03 * (5 - i)
        clip.actor(f"puff_{i % 2}", colour, scale=scale * size, turn=[(0, 0, "out"), (1, 40 if x < 0 else -40)],
                   grow=[(start, 0, "out"), (start + 0.2, 1), (0.55, 1.1, "in"), (1 - start, 0)],
                   move=[(start, 0, 0, "out"), (start + 0.3, x * size, y * size, "linear"), (1, x * size * 1.2, (y + 60) * size)])


def burst(clip, colour, debris, size=1.0):
    shockwave(clip, 0, 0.7, colour, 2 * size)
    clip.actor("pow", colour, at=(0, 30 * size), scale=size, grow=[(0, 0.2, "out"), (0.15, 1.1, "in"), (0.4, 0)])
    scatter(clip, debris, 0, 1, 6, 130 * size)


def blessing(clip, sprite, colour, width):
    """Signs that float up from a glow on the ground."""
    clip.actor("glow", colour, light=True, scale=(width / 40, 0.7), alpha=between(0, 1, 0.2, 0.4))
    for i in range(7):
        start = 0.07 * i
        clip.actor(sprite, at=(round(width * math.sin(i * 2.4)), 20), scale=0.6, alpha=between(start, start + 0.55),
                   move=[(start, 0, 0, "out"), (start + 0.55, 0, 130)])


def whoosh(clip):
    for i, y in enumerate((0, 12, -12)):
        clip.actor("streak", at=(-20 * i, y), scale=(2, 0.6), alpha=between(0, 1, 0.1, 0.6), move=[(0, 0, 0, "out"), (1, 90, 0)])


def repertoire():
    stages = {
        "PowerUps_43_All": (1.2, lambda clip: blessing(clip, "star", GOLD, 70)),
        "PowerUps_Divine_Punishment": (1.5, divine),
        "PowerUps_Freeze_Time": (0.8, freeze),
        "PowerUps_Heal_All": (1.4, lambda clip: blessing(clip, "plus", HEALING, 130)),
        "PowerUps_Lighting_Storm": (1.1, storm),
        "PowerUps_Minor_Heal": (1.0, lambda clip: blessing(clip, "plus", HEALING, 45)),
        "Quorrel_13_Miner": (0.5, lambda clip: burst(clip, GOLD, "sparkle", 0.5)),
        "Quorrel_20_01_Archer": (0.3, whoosh),
        "Quorrel_20_02_Archer": (0.5, lambda clip: burst(clip, FIRE, "star", 0.6)),
        "Quorrel_27_Mage": (0.8, lambda clip: billow(clip, "#D9B3F2", 0.5)),
        "Quorrel_28_Mage": (0.6, lambda clip: burst(clip, MAGIC, "sparkle")),
        "Quorrel_11_Giant": (0.7, lambda clip: burst(clip, DUST, "rock_0", 1.3)),
        "Quorrel_42_Tuong": (1.4, lambda clip: billow(clip, STONE, 1.4)),
        "Quorrel_42_Tuong_loop": (1.2, lambda clip: blessing(clip, "flame", FIRE, 80)),
    }
    show = Show()
    for name, (length, stage) in stages.items():
        stage(show.clip(name, length))
    return show


def build(out):
    single(out, "dizzy", 0.9, dizzy)
    single(out, "smoke", 1.4, billow)
    repertoire().write(out, "repertoire")
