"""The storybook maps of the two chapters. The level buttons sit on the clearings at SPOTS."""
import math
import random

from paper import ENEMY, INK, WHITE, WOOD, blob, box, ellipse, flat, highlight, line, linear, mix, place, radial, shade

from . import blight, buildings, nature, sea, sky
from .brush import arrange, glow, through
from .paintings import CENTRE, HEIGHT, WIDTH

SPOTS = [(600, 800), (830, 860), (1010, 730), (800, 560), (960, 390), (1220, 470), (1330, 700), (1590, 820),
         (1810, 730), (1790, 415)]
BOSS_SPOTS = (SPOTS[4], SPOTS[9])
HORIZON = 230
PAGE = f"M-8 -8H{WIDTH + 8}V{HEIGHT + 8}H-8Z"


def winding(points, steps=12):
    """Points along a smooth curve through `points`."""
    def between(a, b, c, d, t):
        return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))

    padded = points[:1] + points + points[-1:]
    return [tuple(between(*axis, step / steps) for axis in zip(*padded[i:i + 4]))
            for i in range(len(points) - 1) for step in range(steps)] + points[-1:]


def trail(course, earth):
    radii = [(x, y, 76 if (x, y) in BOSS_SPOTS else 58) for x, y in SPOTS]
    clearings = "".join(ellipse(x, y, r, r * 0.72) for x, y, r in radii)
    rim = mix(earth, WOOD, 0.55)
    steps = "".join(ellipse(round(x), round(y), 4.5) for x, y in course[1::2])
    return (line(through(course), rim, 46) + flat(clearings, rim, outline=8, ink=rim) + line(through(course), earth, 38)
            + flat(steps, rim, 0.6) + flat(clearings, earth))


def meander(course, water, bank):
    path = through(course)
    return line(path, bank, 74) + line(path, water, 56) + "".join(
        line(f"M{x - 12:.0f} {y:.0f}H{x + 8:.0f}", highlight(water, 0.6), 4) for x, y in course[::4])


def bridge():
    planks = "".join(f"M{x} -24V24" for x in range(-36, 37, 18))
    return (flat("M-54 -26H54V26H-54Z", buildings.TIMBER, outline=3) + line(planks, shade(buildings.TIMBER), 3)
            + line("M-58 -26H58M-58 26H58", shade(buildings.TIMBER, 0.5), 8))


def grove(rng, props, area, count, size, clear):
    """Props inside the ellipse `area` that keep away from the points in `clear`."""
    x, y, rx, ry = area
    grown = []
    for _ in range(count * 6):
        angle, reach = rng.uniform(0, math.tau), math.sqrt(rng.random())
        at = (round(x + rx * reach * math.cos(angle)), round(y + ry * reach * math.sin(angle)))
        crown = (at[0], at[1] - 36)
        if all(math.dist(crown, p) > 92 for p in clear) and all(math.dist(at, p[1:3]) > 44 for p in grown):
            grown.append((rng.choice(props), *at, round(size * rng.uniform(0.85, 1.15), 2)))
    return grown[:count]


def speckle(rng, shapes, area, count):
    left, top, right, bottom = area
    return "".join(place(shapes, rng.randint(left, right), rng.randint(top, bottom), 0.55) for _ in range(count))


def patch(rng, x, y, rx, ry, colour, opacity=1):
    """An uneven round of other ground."""
    reaches = [(math.tau * i / 16, rng.uniform(0.84, 1.14)) for i in range(16)]
    return flat(blob([(x + rx * r * math.cos(a), y + ry * r * math.sin(a)) for a, r in reaches]), colour, opacity)


def cloud_bank(colour, dusk):
    spots = ((60, 1050, 1.7), (400, 1090, 1.2), (2440, 1050, 1.7), (2130, 1100, 1.2))
    vignette = radial(CENTRE, HEIGHT / 2, 1500, 900, (0.55, dusk, 0), (1, dusk, 0.4))
    return flat(PAGE, vignette) + "".join(
        place(sky.cloud(i % 2, colour, mix(colour, dusk, 0.2)), *spot) for i, spot in enumerate(spots))


def region(rng, left, colour):
    """The country east of a wandering border, from the horizon down."""
    border = winding([(left + rng.randint(-70, 70) + (y - 600) // 9, y) for y in range(HORIZON, HEIGHT + 150, 110)])
    shape = through(border + [(WIDTH + 20, HEIGHT + 150), (WIDTH + 20, HORIZON)]) + "Z"
    return line(through(border[2:]), colour, 44, 0.4) + flat(shape, colour)


def mottle(rng, count):
    return "".join(patch(rng, rng.randint(0, WIDTH), rng.randint(HORIZON + 90, HEIGHT), 150, 46, tone, 0.05)
                   for tone in (WHITE, INK) * count)


def planted(rng, woods, landmarks, clear):
    """The landmarks, among woods that leave room for them."""
    clear = clear + [(x + dx * size, y - 30) for _, x, y, size in landmarks for dx in (-120, 0, 120)]
    return arrange(*landmarks, *(tree for wood in woods for tree in grove(rng, *wood, clear)))


def darkening_horizon(rng):
    def peak(x):
        gloom = min(1, max(0, (x - 1100) / 600))
        return nature.peak(mix("#8499BF", "#4A3462", gloom), nature.SNOW if gloom < 0.6 else None)

    air = linear(700, 0, 2000, 0, (0, "#9FD8F5"), (0.5, "#F5C9A6"), (1, "#B4587E"))
    return flat(PAGE, air) + "".join(place(peak(x), x + rng.randint(-40, 40), HORIZON + 6, rng.uniform(0.36, 0.62))
                                     for x in range(0, WIDTH + 100, 150))


def foothills(rng):
    """Low hills in the colour of each country, which hide the horizon's straight edge."""
    bands = ((0, 1130, "#7DB95C"), (1230, 1420, "#ABA24F"), (1500, 1600, "#768A62"), (1700, WIDTH + 100, "#75608C"))
    return "".join(place(flat("M-110 0Q0 -90 110 0Q0 26 -110 0Z", shade(colour, rng.uniform(0, 0.12))),
                         x, HORIZON + rng.randint(6, 20), rng.uniform(0.75, 1.15))
                   for left, right, colour in bands for x in range(left, right + 1, 95))


def chapter_1():
    rng, fort = random.Random("chapter 1"), "#948A9A"
    road = winding([(400, 690)] + SPOTS + [(1800, 355)])
    river = winding([(1100, HORIZON + 34), (1120, 320), (1095, 420), (1150, 580), (1160, 780), (1090, 950),
                     (1150, 1120)])
    watchtower = buildings.turret(170, ENEMY, fort)
    landmarks = [
        (buildings.castle(), 390, 690, 0.5), (buildings.windmill(), 640, 520, 0.48),
        (buildings.cottage(), 740, 730, 0.45), (buildings.cottage("#B98A4A"), 830, 710, 0.4),
        (buildings.haystack(), 560, 560, 0.4), (buildings.wall(200, 90, fort), 950, 326, 0.55),
        (watchtower, 880, 330, 0.48), (watchtower, 1020, 330, 0.48), (buildings.stilt_hut(), 1540, 670, 0.45),
        (blight.hollow_tree(), 1800, 357, 0.66), (nature.ribs(), 1990, 790, 0.5), (blight.pod(), 1680, 560, 0.6),
        (blight.pod(), 1920, 560, 0.6), (nature.rock(), 1240, 660, 0.4), (nature.skull(), 1700, 660, 0.6)]
    green = [nature.oak(), nature.oak("#86BE4E"), nature.pine()]
    rusty = [nature.oak("#E58A35"), nature.oak("#C9593A"), nature.birch("#F0C044")]
    mossy = [nature.dead_tree("#55524A", "#7FA05A"), nature.reeds()]
    blighted = [blight.thorn(), nature.dead_tree(), blight.thorn(), blight.pod()]
    woods = ((green, (150, 520, 230, 280), 30, 0.36), (green, (540, 320, 290, 70), 20, 0.3),
             (green, (720, 1040, 400, 60), 18, 0.36), (green, (260, 880, 220, 90), 10, 0.36),
             (green, (980, 590, 70, 60), 3, 0.3), (rusty, (1380, 400, 160, 150), 17, 0.32),
             (rusty, (1310, 950, 140, 130), 14, 0.35), (mossy, (1640, 1000, 160, 70), 8, 0.36),
             (blighted, (2230, 640, 320, 380), 40, 0.42))
    country = (flat(box(-8, HORIZON, WIDTH + 16, HEIGHT), "#8CC860") + region(rng, 1230, "#BDB455")
               + region(rng, 1520, "#84976A") + region(rng, 1700, "#85709A") + mottle(rng, 14)
               + patch(rng, 610, 540, 130, 56, "#E6CF6E")
               + speckle(rng, nature.tuft("#5F9448"), (0, 260, 1600, HEIGHT), 110)
               + speckle(rng, nature.flower(), (200, 400, 1050, 980), 34))
    waters = (meander(river, "#62B8E6", "#5E9A58") + place(nature.pool("#4E8A82", "#5A7548"), 1560, 690, 0.7)
              + place(nature.pool("#9AD24E", "#4A3A60"), 1880, 900, 0.6))
    spring = place(nature.rock(), 1116, HORIZON + 50, 1.05)
    return (darkening_horizon(rng) + country + foothills(rng) + waters + spring + trail(road, "#EED9A4")
            + place(bridge(), 1098, 420, 1, 18) + glow(1800, 225, 340, blight.VENOM, 0.5)
            + planted(rng, woods, landmarks, road + river) + cloud_bank(WHITE, "#2B2250"))


def island(points, turf, sand):
    shore = blob(points)
    cliff = shade(sand, 0.36)
    return (place(line(shore, "#8FE0D8", 130, 0.2) + line(shore, WHITE, 68, 0.6)
                  + flat(shore, cliff, outline=50, ink=cliff), 0, 18)
            + flat(shore, turf, outline=50, ink=sand))


def chapter_2():
    rng = random.Random("chapter 2")
    road = winding([(-20, 620), (330, 690)] + SPOTS + [(1795, 355)])
    mainland = [(-300, -100), (700, -100), (820, 150), (1150, 170), (1180, 330), (1420, 400), (1330, 560), (1470, 720),
                (1340, 830), (1140, 790), (1020, 970), (700, 990), (480, 920), (200, 1000), (-300, 900)]
    haven = [(1520, 760), (1680, 690), (1650, 520), (1560, 330), (1720, 200), (2020, 210), (2170, 400), (2020, 560),
             (2060, 760), (1800, 880), (1600, 950), (1480, 870)]
    hut, tentacle = buildings.stilt_hut("#A8483F", "#B08A5E"), blight.thorn("#B05A8A")
    stack = nature.crag("#6F6F92")
    afloat = [(sea.ship(), 2230, 700, 0.55), (sea.ship(ENEMY), 1420, 250, 0.4), (sea.wreck(), 1270, 990, 0.5),
              (sea.ship("#BFF2D8", "#4F7A78"), 1530, 600, 0.3), (place(tentacle, flip=True), 2040, 980, 0.42),
              (tentacle, 1930, 1000, 0.32), (stack, 1150, 120, 0.3), (stack, 1640, 120, 0.26), (stack, 2330, 380, 0.4)]
    ashore = [(sea.skull_rock(), 1800, 357, 0.7), (hut, 1990, 440, 0.45), (hut, 1930, 570, 0.4),
              (sea.chest(), 1780, 820, 0.55), (sea.lighthouse("#9CF2C0"), 1000, 320, 0.56),
              (buildings.ruin("#E3BE88"), 560, 620, 0.42), (buildings.pyramid("#DDA75A"), 300, 590, 0.55),
              (buildings.tent(), 420, 830, 0.42), (nature.ribs(), 1130, 650, 0.45), (sea.anchor(), 1190, 760, 0.5)]
    peaks = [(nature.peak("#7F8AAE"), x, 190 + x % 60, rng.uniform(0.42, 0.56)) for x in range(40, 640, 140)]
    haunted, palms = [nature.dead_tree("#5E5568"), place(buildings.gravestone(), scale=1.5)], [nature.palm()]
    woods = (([nature.pine("#3F7F68")], (330, 330, 400, 100), 44, 0.36),
             ([nature.cactus(), nature.rock("#C9946A")], (330, 700, 340, 190), 14, 0.42),
             (haunted, (1000, 540, 200, 90), 6, 0.32), (haunted, (780, 360, 110, 130), 7, 0.34),
             (palms, (790, 720, 110, 40), 3, 0.34), (palms, (1900, 680, 100, 130), 5, 0.36))
    waves = line("M-44 0Q-22 18 0 -4Q22 18 44 0", "#BFEDEA", 6, 0.55)
    ocean = (flat(PAGE, linear(700, 0, 2300, 0, (0, "#3F9FB8"), (1, "#2C5590")))
             + speckle(rng, waves, (0, 0, WIDTH, HEIGHT), 190)
             + "".join(place(flat(ellipse(0, 0, 170, 26), "#BFEDEA", 0.45), *at) for _, *at in afloat))
    country = (island(mainland, linear(450, 0, 1200, 0, (0, "#8DB86A"), (1, "#86998C")), "#E6D3A0")
               + island(haven, "#93B566", "#EDD39A") + patch(rng, 300, 690, 380, 200, "#DDB56C")
               + speckle(rng, nature.tuft("#66855F"), (700, 300, 1150, 800), 36))
    return (ocean + country + trail(road, "#F3E3B6") + place(bridge(), 1462, 790, 1.1, 26)
            + glow(1800, 255, 300, "#FFB56A", 0.35) + planted(rng, woods, afloat + ashore + peaks, road)
            + cloud_bank("#DEDEEB", "#161C45"))
