"""The stage on which the upgrade and skin screens present a figure, and the flourish that plays on it after a purchase."""
import math

from paper import (GO, GOLD, INK, PLAYER, STONE, WHITE, WOOD, box, ellipse, flat, highlight, line, linear, piece, place,
                   polygon, radial, shade, star)

WIDTH, HEIGHT = 680, 400
CENTRE = WIDTH / 2
HORIZON = 300
WALL = "#6F6286"
STARS = 12
ARROWS = ((-150, 0.0), (140, 0.1), (-90, 0.25), (85, 0.35))


def arch(x, top, width):
    half = width / 2
    return f"M{x - half} {HORIZON}V{top + half}A{half} {half} 0 0 1 {x + half} {top + half}V{HORIZON}Z"


def wall():
    courses = "".join(f"M0 {y}H{WIDTH}" + "".join(f"M{x + y % 100} {y}V{y + 50}" for x in range(-30, WIDTH, 100))
                      for y in range(0, HORIZON, 50))
    return flat(box(0, 0, WIDTH, HORIZON), WALL) + line(courses, shade(WALL, 0.3), 3)


def window():
    sky = linear(0, 30, 0, HORIZON, (0, "#7DBBEE"), (1, "#FFF1CF"))
    cloud = flat(ellipse(0, 0, 38, 12) + ellipse(-8, -11, 19, 14) + ellipse(15, -7, 15, 10), WHITE, 0.85)
    hills = (flat("M190 250Q250 200 330 246Q420 196 490 240V300H190Z", "#B4D6A4")
             + flat("M190 276Q290 240 380 274Q440 256 490 268V300H190Z", "#8CC480"))
    return (flat(arch(CENTRE, 14, 344), highlight(WALL, 0.35), outline=4) + flat(arch(CENTRE, 36, 300), sky)
            + place(cloud, 255, 150) + place(cloud, 425, 118, 0.75) + hills + line(arch(CENTRE, 36, 300)))


def banner():
    cloth = piece(polygon([(-34, 0), (34, 0), (34, 190), (0, 160), (-34, 190)], 4), PLAYER)
    return cloth + line("M-30 138H30", GOLD, 6) + piece(star(0, 96, 22, 10, radius=2), GOLD, 3)


def floor():
    ground = shade(WOOD, 0.1)
    planks = "".join(f"M{CENTRE + i * 62} {HORIZON}L{CENTRE + i * 100} {HEIGHT}" for i in range(-6, 7))
    dais = (flat(ellipse(CENTRE, 366, 168, 28), shade(STONE, 0.35), outline=4)
            + flat(ellipse(CENTRE, 350, 168, 28), highlight(STONE, 0.45), outline=4)
            + line(ellipse(CENTRE, 350, 142, 20), GOLD, 4))
    return (flat(box(0, HORIZON, WIDTH, HEIGHT - HORIZON), ground) + line(planks, shade(ground, 0.35), 3)
            + line(f"M0 {HORIZON}H{WIDTH}") + dais)


def stage():
    dusk = radial(CENTRE, 220, 420, 330, (0.45, INK, 0), (1, INK, 0.55))
    return (wall() + window() + place(banner(), 108, 20) + place(banner(), WIDTH - 108, 20) + floor()
            + flat(box(0, 0, WIDTH, HEIGHT), dusk))


def frame():
    rim = box(9, 9, 102, 102, 18)
    return line(rim, INK, 17) + line(rim, WOOD, 10) + line(box(7, 7, 106, 106, 20), highlight(WOOD, 0.3), 2.5)


def level_up(out):
    """Clip "layer3" is a beam of light for behind the figure, "layer1" a burst of stars and arrows for before it."""
    beam = flat(polygon([(0, 0), (300, 0), (270, 380), (30, 380)]), linear(0, 0, 0, 380, (0, GOLD, 0), (1, "#FFF3B0", 0.95)))
    arrow = polygon([(30, 4), (56, 34), (41, 34), (41, 62), (19, 62), (19, 34), (4, 34)], 3)
    sprites = {
        "beam": out.sprite("showcase/beam", 300, 400, beam + flat(ellipse(150, 380, 120, 18), "#FFF3B0"), pivot=(150, 380)),
        "star": out.sprite("showcase/star", 48, 48, piece(star(24, 25, 21, 10, radius=2), GOLD, 3)),
        "arrow": out.sprite("showcase/arrow", 60, 66, piece(arrow, GO, 3)),
    }
    parts = {"beam": "beam", **{f"star{i}": "star" for i in range(STARS)},
             **{f"arrow{i}": "arrow" for i in range(len(ARROWS))}}

    burst = {"length": 1, "bones": {}, "slots": {}}
    for i in range(STARS):
        angle, reach = 2 * math.pi * i / STARS, 230 if i % 2 else 160
        end = [round(reach * math.cos(angle)), round(130 + 0.75 * reach * math.sin(angle))]
        burst["bones"][f"star{i}"] = {"move": [[0, 0, 130, "out"], [0.7, *end]], "rotate": [[0, 0, "linear"], [0.8, 200]]}
        burst["slots"][f"star{i}"] = {"alpha": [[0, 0], [0.08, 1], [0.5, 1], [0.8, 0]]}
    for i, (x, start) in enumerate(ARROWS):
        burst["bones"][f"arrow{i}"] = {"move": [[start, x, 30, "linear"], [start + 0.65, x, 240]]}
        burst["slots"][f"arrow{i}"] = {"alpha": [[start, 0], [start + 0.1, 1], [start + 0.4, 1], [start + 0.65, 0]]}
    glow = {"length": 1, "bones": {"beam": {"scale": [[0, 0.3, 0.2, "out"], [0.25, 1.15, 1], [1, 0.7, 1.1]]}},
            "slots": {"beam": {"alpha": [[0, 0], [0.12, 1], [0.55, 1], [1, 0]]}}}

    out.rig("showcase/level_up", {
        "bones": [{"name": "root"}] + [{"name": name, "parent": "root"} for name in parts],
        "slots": [{"name": name, "bone": name, "alpha": 0} for name in parts],
        "skins": {"default": {"slots": {name: [{"sprite": sprites[kind]}] for name, kind in parts.items()}}},
        "clips": {"layer1": burst, "layer3": glow},
    })


def build(out):
    out.sprite("showcase/stage", WIDTH, HEIGHT, stage())
    out.sprite("showcase/frame", 120, 120, frame(), border=(36, 36, 36, 36))
    level_up(out)
