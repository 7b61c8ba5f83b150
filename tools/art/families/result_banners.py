"""The rigs of the banners that announce a battle's result. Each has the clips "start" and "loop"."""

CENTRE = 220  # of a banner, above its foot
LOOP = 3
SPARKLES = ((-330, 330), (300, 370), (-190, 420), (390, 250), (130, 440), (-410, 220))

# A victory or a tie springs up; a defeat drops and settles askew.
RISE = {"scale": [[0, 0.1, 0.1, "out"], [0.3, 1.14, 1.14], [0.45, 0.96, 0.96], [0.6, 1, 1]]}
FALL = {"move": [[0, 0, 520, "in"], [0.35, 0, 0, "out"], [0.47, 0, 34, "in"], [0.59, 0, 0]],
        "rotate": [[0, 9], [0.35, 0], [0.5, -2], [0.8, 0]]}


def banner(out, name, entrance, length, light, sparkles):
    places = {"halo": (0, CENTRE + 30), "banner": (0, CENTRE), **{f"sparkle{i}": at for i, at in enumerate(sparkles)}}
    pieces = {name: {"sprite": "ui/sparkle", "color": "#FFF3B0"} for name in places}
    pieces["halo"] = {"sprite": "ui/glow", "color": light, "scaleX": 4.4, "scaleY": 2.6}
    pieces["banner"] = {"sprite": f"ui/banner_{name}"}

    start = {"length": length, "bones": {"banner": entrance},
             "slots": {"banner": {"alpha": [[0, 0], [0.12, 1]]}, "halo": {"alpha": [[0.2, 0], [0.4, 1], [length, 0.6]]}}}
    loop = {"length": LOOP, "bones": {},
            "slots": {"banner": {"alpha": [[0, 1]]}, "halo": {"alpha": [[0, 0.6], [LOOP / 2, 0.9], [LOOP, 0.6]]}}}
    for clip in (start, loop):
        for i in range(len(sparkles)):
            lit = round(0.3 + (clip["length"] - 1.1) * i / len(sparkles), 2)
            clip["bones"][f"sparkle{i}"] = {"scale": [[lit, 0, 0], [lit + 0.35, 1.2, 1.2], [lit + 0.8, 0, 0]],
                                            "rotate": [[lit, 0, "linear"], [lit + 0.8, 90]]}
            clip["slots"][f"sparkle{i}"] = {"alpha": [[0, 1]]}

    out.rig(f"banners/{name}", {
        "bones": [{"name": part, "x": x, "y": y} for part, (x, y) in places.items()],
        "slots": [{"name": part, "bone": part, "alpha": 0} for part in places],
        "skins": {"default": {"slots": {part: [piece] for part, piece in pieces.items()}}},
        "clips": {"start": start, "loop": loop},
    })


def build(out):
    banner(out, "victory", RISE, 2.4, "#FFD766", SPARKLES)
    banner(out, "tie", RISE, 2.4, "#9CCBFF", SPARKLES[:3])
    banner(out, "defeat", FALL, 1.333, "#6B4A9A", ())
