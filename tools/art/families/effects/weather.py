"""What the power-ups bring down on a unit: lightning, a pillar of light and a shell of ice."""
import math

from paper import WHITE, box, flat, line, linear, mix, place, polygon

from .show import between, single

BOLT = "#FFE95C"
SPARK = "#BFE6FF"
THUNDERCLOUD = "#77739B"
HOLY = "#FFD45C"
ICE = "#A5E4FF"
ICE_INK = "#2F6FA8"
ENEMY_ICE = "#DCC8FF"

BOLT_HEIGHT = 400


def bolt(spine):
    """A lightning bolt along `spine`, which narrows from the cloud down to the ground."""
    widths = [24 * (1 - i / (len(spine) - 1)) ** 0.6 for i in range(len(spine))]
    left = [(x - w, y + w * 0.4) for (x, y), w in zip(spine, widths)]
    right = [(x + w, y - w * 0.4) for (x, y), w in zip(spine, widths)]
    core = "M" + "L".join(f"{x} {y}" for x, y in spine[:-1])
    return flat(polygon(left + right[-2::-1]), BOLT, outline=5, ink="#B86A14") + line(core, WHITE, 9)


def pillar():
    def band(half, opacity):
        fade = linear(0, 0, 0, 760, (0, WHITE, 0), (0.45, WHITE, opacity), (1, WHITE, opacity))
        return flat(f"M{80 - half} 0H{80 + half}V735C{80 + half} 760 {80 - half} 760 {80 - half} 735Z", fade)
    return band(76, 0.3) + band(56, 0.5) + band(30, 0.9)


def sigil():
    rays = "".join(place(flat(polygon([(-9, -66), (0, -94), (9, -66)], 2), WHITE), 100, 100, rotation=30 * i)
                   for i in range(12))
    diamonds = "".join(place(line(box(-38, -38, 76, 76), WHITE, 4), 100, 100, rotation=turn) for turn in (0, 45))
    return rays + line("M100 41A59 59 0 1 0 100.1 41Z", WHITE, 7) + diamonds


def crystal():
    outline = polygon([(32, 4), (59, 36), (52, 136), (12, 136), (5, 40)], 3)
    facets = (flat(polygon([(32, 4), (36, 44), (33, 136), (52, 136), (59, 36)]), mix(ICE, ICE_INK, 0.3))
              + flat(polygon([(32, 4), (5, 40), (36, 44)]), WHITE, 0.75))
    return flat(outline, ICE) + facets + line("M16 58L19 98", WHITE, 5) + line(outline, ICE_INK, 4.5)


def ice_block():
    outline = polygon([(22, 36), (62, 5), (104, 22), (124, 78), (118, 168), (12, 168), (5, 92)], 7)
    return (flat(outline, ICE, 0.45) + flat(polygon([(104, 22), (124, 78), (118, 168), (96, 168), (100, 70)]), ICE_INK, 0.22)
            + flat(polygon([(22, 36), (62, 5), (104, 22), (66, 36)]), WHITE, 0.5)
            + line("M22 86L44 52M24 108L34 93", WHITE, 5, 0.85) + line(outline, ICE_INK, 3.5))


def scatter(clip, sprite, start, end, count, reach, colour=WHITE, scale=0.5, height=0, **look):
    """Sprites that fan out upwards from the origin and shrink."""
    for i in range(count):
        angle = math.pi * (i + 0.5) / count
        distance = reach * (1 if i % 2 else 0.7)
        clip.actor(sprite, colour, scale=scale, at=(0, height), rotation=math.degrees(angle), **look,
                   alpha=between(start, end, 0.01), grow=[(start, 1, "in"), (end, 0.3)],
                   move=[(start, 0, 0, "out"), (end, round(distance * math.cos(angle)), round(distance * math.sin(angle)))])


def shockwave(clip, start, end, colour, size):
    """A ring that runs out over the ground."""
    clip.actor("ring", colour, scale=(size, size * 0.32), alpha=between(start, end, 0.01, (end - start) * 0.7),
               grow=[(start, 0.2, "out"), (end, 1)])


def storm(clip):
    strike = 0.26
    clip.actor("glow", SPARK, light=True, at=(0, 40), scale=2.4, alpha=between(strike, 0.7, 0.01, 0.35, 0.7))
    shockwave(clip, strike, 0.75, BOLT, 2)
    for variant, flashes in enumerate((((strike, 0.36), (0.46, 0.58)), ((0.36, 0.46),))):
        clip.actor(f"bolt_{variant}", alpha=[(0, 0, "step")] + [key for on, off in flashes
                                                               for key in ((on, 1, "step"), (off, 0, "step"))])
    scatter(clip, "streak", strike, 0.7, 7, 130, BOLT, 0.8)
    for i, (x, y, size) in enumerate(((-62, 0, 1.05), (64, 2, 1.1), (0, 18, 1.5))):
        clip.actor(f"puff_{i % 2}", THUNDERCLOUD, at=(x, BOLT_HEIGHT - 10 + y), scale=size,
                   grow=[(0, 0, "out"), (0.2, 1.1), (strike, 0.92), (0.36, 1.08), (0.75, 1, "in"), (1, 0)])


def divine(clip):
    floor = clip.joint(scale=(1, 0.33), grow=[(0, 0, "out"), (0.2, 1.05), (0.85, 1), (1, 1.4)])
    clip.actor("sigil", HOLY, parent=floor, alpha=between(0, 1), turn=[(0, 0, "linear"), (1, 150)])
    clip.actor("pillar", HOLY, alpha=between(0.08, 0.95), grow=[(0.08, 0.1, 1), (0.3, 0.2, 1, "out"), (0.38, 1.15, 1),
                                                                (0.5, 0.9, 1), (0.7, 1, 1, "in"), (0.95, 0, 1)])
    clip.actor("pillar", light=True, scale=(0.55, 1), alpha=between(0.3, 0.85, peak=0.8))
    shockwave(clip, 0.32, 0.7, WHITE, 2.4)
    for i, x in enumerate((-62, 48, -26, 70, 18, -74)):
        start = 0.3 + 0.05 * i
        clip.actor("sparkle", at=(x, 20), scale=0.5, alpha=between(start, start + 0.42),
                   move=[(start, 0, 0, "in"), (start + 0.42, 0, 260)])


def freeze(clip, colour=WHITE):
    clip.actor("ice_block", colour, grow=[(0, 0.9, 0, "out"), (0.5, 1, 1.06), (0.7, 1, 1)])
    for i, (x, lean, size) in enumerate(((-46, 28, 0.46), (48, -26, 0.52), (-24, 10, 0.3), (26, -8, 0.26))):
        clip.actor("crystal", colour, at=(x, -6), rotation=lean, scale=size,
                   grow=[(0.1 * i, 0, "out"), (0.1 * i + 0.3, 1.2), (0.1 * i + 0.45, 1)])
    scatter(clip, "snowflake", 0.1, 1, 5, 110, height=60, scale=0.45)


def build(out):
    spines = ([(84, 14), (52, 120), (100, 140), (56, 260), (96, 272), (80, BOLT_HEIGHT)],
              [(76, 14), (108, 96), (58, 160), (104, 236), (60, 310), (80, BOLT_HEIGHT)])
    for variant, spine in enumerate(spines):
        out.sprite(f"effects/bolt_{variant}", 160, BOLT_HEIGHT + 6, bolt(spine), pivot=(80, BOLT_HEIGHT))
    out.sprite("effects/pillar", 160, 760, pillar(), pivot=(80, 738))
    out.sprite("effects/sigil", 200, 200, sigil())
    out.sprite("effects/crystal", 64, 140, crystal(), pivot=(32, 134))
    out.sprite("effects/ice_block", 130, 172, ice_block(), pivot=(65, 164))

    single(out, "storm", 1.1, storm)
    single(out, "divine", 1.5, divine)
    single(out, "freeze_enemy", 0.5, freeze)
    single(out, "freeze_player", 0.5, lambda clip: freeze(clip, ENEMY_ICE))
