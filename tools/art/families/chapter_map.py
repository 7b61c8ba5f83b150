"""The marks that stand on the chapter maps (level medallions, stars, the sword of the next level, page dots) and the
rig of the star chest, whose clips are "idle", "full" and "open"."""
from families.icons.kit import AMBER, BLUE, CREAM, GREEN, RED, YELLOW, glossy, halo, twinkle
from families.icons.rewards import CHESTS, closed_chest, open_chest
from families.icons.treasure import empty_star, gold_star
from paper import GOLD, INK, STONE, WHITE, box, ellipse, flat, line, place, polygon, shade, star

MEDAL = 128  # the medallion's width; its ground shadow makes it a little taller
BOSS_MEDAL = 160  # a boss's, whose spikes stand out around it
FACES = {"locked": "#9A94A0", "won": GREEN, "next": BLUE, "boss": shade(RED, 0.1)}


def medallion(colour, rim=STONE, boss=False):
    """A round plaque on a short stone base, lit from the upper left; a boss's has a ring of spikes around it, drawn
    whole on a larger sprite."""
    centre = (BOSS_MEDAL if boss else MEDAL) / 2
    radius = 56 if not boss else 58
    studs = "".join(flat(ellipse(centre + dx, centre + dy, 5), shade(rim, 0.35))
                    for dx, dy in ((0, -radius + 7), (radius - 7, 0), (0, radius - 7), (-radius + 7, 0)))
    spikes = flat(star(centre, centre, radius + 14, radius + 1, 8, 3), shade(colour, 0.35), outline=4.5) if boss else ""
    return (flat(ellipse(centre, centre + MEDAL / 2 + 2, 44, 9), INK, 0.28) + spikes
            + glossy(ellipse(centre, centre, radius), rim, -radius, radius)
            + place(glossy(ellipse(0, 0, radius - 12), colour, -radius, radius), centre, centre) + studs
            + line(f"M{centre - 30} {centre - 30}Q{centre - 14} {centre - 44} {centre + 4} {centre - 44}", "#FFFFFF",
                   5, 0.55))


def sword():
    """A sword planted point down, with a glint: it marks the level to play next."""
    blade = polygon([(-9, -70), (9, -70), (9, 30), (0, 46), (-9, 30)], 2)
    guard = box(-32, -78, 64, 14, 6)
    grip = box(-7, -112, 14, 36, 4)
    return (flat(blade, "#E4ECF5", outline=4.5) + line("M0 -66V34", "#B9C6D6", 4) + flat(guard, GOLD, outline=4.5)
            + flat(grip, shade(AMBER, 0.3), outline=4.5) + flat(ellipse(0, -118, 11), GOLD, outline=4.5)
            + twinkle(-2, -30, 16))


def hint_star():
    """The star that the chapter guide lights over a level still to play: the empty slot ringed with light and a
    sparkle, so that it promises a star and is not taken for one already won."""
    rim = star(0, 4, 60, 31, radius=7)
    return (halo(74, CREAM, 0.85) + empty_star() + line(rim, YELLOW, 9, 0.9) + line(rim, WHITE, 3)
            + twinkle(44, -44, 22) + twinkle(-50, 30, 13))


def dot(colour, radius):
    return flat(ellipse(24, 24, radius), colour, outline=4)


def build_marks(out):
    for name, colour in FACES.items():
        width = BOSS_MEDAL if name == "boss" else MEDAL
        out.sprite(f"ui/level_{name}", width, width + 12, medallion(colour, boss=name == "boss"))
    out.sprite("ui/level_sword", 80, 184, place(sword(), 40, 133))
    out.sprite("ui/star_hint", 150, 150, place(hint_star(), 75, 75))
    out.sprite("ui/star_earned", 130, 130, place(gold_star(), 65, 65))
    out.sprite("ui/star_empty", 130, 130, place(empty_star(), 65, 65))
    out.sprite("ui/page_dot", 48, 48, dot("#D9CBB0", 13))
    out.sprite("ui/page_dot_current", 48, 48, dot(YELLOW, 18))


# The chest stands on its feet at the origin of the rig.
CHEST_SPRITE = 256
SPARKLES = ((-150, 260), (140, 300), (-60, 360), (180, 190), (60, 380), (-190, 170))
TWINKLE = 0.7  # how long a sparkle of the opening shines, from nothing back to nothing


def build_chest(out):
    wood, metal = CHESTS["gold"]
    out.sprite("rewards/star_chest_closed", CHEST_SPRITE, CHEST_SPRITE, place(closed_chest(wood, metal), 128, 132))
    out.sprite("rewards/star_chest_open", CHEST_SPRITE, CHEST_SPRITE, place(open_chest(wood, metal), 128, 132))

    centre = CHEST_SPRITE / 2
    places = {"halo": (0, centre + 20), "closed": (0, centre), "open": (0, centre),
              **{f"sparkle{i}": at for i, at in enumerate(SPARKLES)}}
    pieces = {name: {"sprite": "ui/sparkle", "color": "#FFF3B0"} for name in places}
    pieces["halo"] = {"sprite": "ui/glow", "color": "#FFD766", "scaleX": 2.4, "scaleY": 2.4}
    pieces["closed"] = {"sprite": "rewards/star_chest_closed"}
    pieces["open"] = {"sprite": "rewards/star_chest_open"}

    shut = {"closed": {"alpha": [[0, 1]]}, "open": {"alpha": [[0, 0]]}, "halo": {"alpha": [[0, 0]]}}
    idle = {"length": 2, "bones": {"closed": {"rotate": [[0, 0], [0.5, 0], [0.6, 4], [0.7, -4], [0.8, 3], [0.9, 0]],
                                              "scale": [[0, 1, 1], [1.4, 1, 1], [1.6, 1.04, 0.96], [1.8, 1, 1]]}},
            "slots": shut}
    full = {"length": 1.2,
            "bones": {"closed": {"rotate": [[0, 0], [0.1, 6], [0.2, -6], [0.3, 5], [0.4, -4], [0.5, 0]],
                                 "move": [[0, 0, 0], [0.55, 0, 0, "out"], [0.75, 0, 22, "in"], [0.95, 0, 0]]}},
            "slots": {**shut, "halo": {"alpha": [[0, 0.3], [0.6, 0.7], [1.2, 0.3]]}}}
    opening = {"length": 1,
               "bones": {"open": {"scale": [[0, 0.8, 1.2, "out"], [0.15, 1.1, 0.9], [0.3, 1, 1]]},
                         "halo": {"scale": [[0, 0.2, 0.2, "out"], [0.4, 1, 1]], "rotate": [[0, 0, "linear"], [1, 30]]}},
               "slots": {"closed": {"alpha": [[0, 0]]}, "open": {"alpha": [[0, 1]]},
                         "halo": {"alpha": [[0, 0], [0.15, 1], [1, 0.8]]}}}
    for i in range(len(SPARKLES)):
        lit = round(0.1 + 0.1 * i, 2)
        opening["bones"][f"sparkle{i}"] = {"scale": [[lit, 0, 0], [lit + 0.3, 1.3, 1.3], [lit + TWINKLE, 0, 0]]}
        opening["slots"][f"sparkle{i}"] = {"alpha": [[0, 1]]}
        # The clip lasts until its last sparkle has gone out, so that none stands frozen half lit once it ends.
        opening["length"] = max(opening["length"], round(lit + TWINKLE, 2))

    out.rig("rewards/star_chest", {
        "bones": [{"name": part, "x": x, "y": y} for part, (x, y) in places.items()],
        "slots": [{"name": part, "bone": part, "alpha": 1 if part == "closed" else 0} for part in places],
        "skins": {"default": {"slots": {part: [piece] for part, piece in pieces.items()}}},
        "clips": {"idle": idle, "full": full, "open": opening},
    })


def build(out):
    build_marks(out)
    build_chest(out)
