"""Turns a place into the layers of a battle map. Resources/Templates/Maps.json says where the layers go."""
import random
from dataclasses import dataclass
from typing import Callable

from paper import box, ellipse, flat, highlight, line, mix, place, shade

from . import nature, sky
from .brush import land, mist, skyline, strew, through, trace, wash

WIDTH = 2400
SKY_HEIGHT = 880
FAR_HEIGHT = 460
MIDDLE_HEIGHT = 440
GROUND_HEIGHT = 900
ROAD_TOP, ROAD_BOTTOM = 84, 402


@dataclass
class Place:
    name: str
    sky: tuple  # from the zenith to the horizon
    light: str  # the sun or the moon
    cloud: str
    turf: str
    road: str
    far: Callable  # (rng, colour of the air) -> shapes
    middle: Callable
    litter: list  # small things off the road
    props: list  # larger things in the foreground
    starry: bool = False
    paved: bool = False


def flagstones(colour):
    """What is left of an old paving."""
    stones = ((0, 0, 74), (82, 0, 56), (-34, 27, 60), (34, 27, 80), (122, 27, 44), (10, 54, 66))
    shapes = "".join(box(x, y, width, 20, 8) for x, y, width in stones)
    return place(flat(shapes, shade(colour, 0.11)), 0, 4) + flat(shapes, highlight(colour, 0.1))


def ruts(rng, colour):
    tracks = (through(trace(skyline(rng, WIDTH, level, 9), WIDTH)) for level in (196, 290))
    return "".join(line(track, shade(colour, 0.04), 22) + line(track, shade(colour, 0.07), 6) for track in tracks)


def road(rng, turf, colour, paved):
    top = trace(skyline(rng, WIDTH, ROAD_TOP, 9, (3, 8, 19)), WIDTH)
    bottom = trace(skyline(rng, WIDTH, ROAD_BOTTOM, 12, (2, 7, 17)), WIDTH)
    shape = through(top + bottom[::-1]) + "Z"
    bank = through(top + [(x, y + 10) for x, y in reversed(top)]) + "Z"
    patches = [flat(ellipse(0, 0, 130, 13) + ellipse(80, 14, 90, 10), tone)
               for tone in (highlight(colour, 0.1), shade(colour, 0.045))]
    paving = strew(rng, [flagstones(colour)], 11, WIDTH, (ROAD_TOP + 34, ROAD_BOTTOM - 110))
    verge = [nature.tuft(turf)]
    return (flat(shape, colour, outline=20, ink=mix(turf, colour, 0.4)) + flat(bank, shade(colour, 0.1))
            + strew(rng, patches, 22, WIDTH, (ROAD_TOP + 44, ROAD_BOTTOM - 50), (0.5, 1.3))
            + (paving if paved else ruts(rng, colour))
            + strew(rng, [nature.pebble(colour)], 30, WIDTH, (ROAD_TOP + 30, ROAD_BOTTOM - 20), (0.4, 0.9))
            + strew(rng, verge, 46, WIDTH, (ROAD_BOTTOM + 14, ROAD_BOTTOM + 22), (0.7, 1.3)))


def ground(rng, scene):
    turf = scene.turf
    deep = shade(turf, 0.3)
    tufts = [nature.tuft(shade(turf, 0.16)), nature.tuft(highlight(turf, 0.16))]
    return (land(skyline(rng, WIDTH, 22, 9), WIDTH, GROUND_HEIGHT + 8, highlight(turf, 0.08), shade(turf, 0.16))
            + strew(rng, tufts, 40, WIDTH, (44, 66), (0.45, 0.7)) + road(rng, turf, scene.road, scene.paved)
            + land(skyline(rng, WIDTH, 530, 26), WIDTH, GROUND_HEIGHT + 8, shade(turf, 0.13), deep)
            + land(skyline(rng, WIDTH, 740, 34), WIDTH, GROUND_HEIGHT + 8, shade(turf, 0.27), shade(turf, 0.42))
            + strew(rng, tufts[:1] + scene.litter, 44, WIDTH, (440, 560), (0.75, 1.1))
            + strew(rng, [nature.tuft(shade(turf, 0.4))] + scene.litter, 36, WIDTH, (590, 890), (1, 1.4))
            + strew(rng, scene.props, 7, WIDTH, (520, 580), (0.85, 1.1))
            + strew(rng, scene.props[::-1], 7, WIDTH, (700, 880), (1.2, 1.6)))


def build_map(out, scene):
    rng = random.Random(scene.name)
    air = scene.sky[-1]
    folder = f"maps/{scene.name}"
    far, middle, floor = scene.far(rng, air), scene.middle(rng, air), ground(rng, scene)
    clouds = [sky.cloud(kind, scene.cloud, mix(scene.cloud, scene.sky[1], 0.4)) for kind in (0, 1)]

    out.sprite(f"{folder}/sky", 16, SKY_HEIGHT, wash(16, -4, SKY_HEIGHT - 120, *scene.sky) + wash(
        16, SKY_HEIGHT - 124, SKY_HEIGHT + 4, air, air), (8, SKY_HEIGHT))
    out.sprite(f"{folder}/light", 384, 384, place(scene.light, 192, 192))
    for kind, cloud in enumerate(clouds):
        out.sprite(f"{folder}/cloud_{kind}", 440, 160, place(cloud, 220, 96))
    if scene.starry:
        out.sprite(f"{folder}/stars", 1200, 460, sky.stars(rng, 1200, 460, 46))
    out.sprite(f"{folder}/far", WIDTH, FAR_HEIGHT, far, (WIDTH / 2, FAR_HEIGHT))
    out.sprite(f"{folder}/middle", WIDTH, MIDDLE_HEIGHT, middle, (WIDTH / 2, MIDDLE_HEIGHT))
    out.sprite(f"{folder}/ground", WIDTH, GROUND_HEIGHT, floor, (WIDTH / 2, 0))

    view = (wash(WIDTH, -200, 400, *scene.sky) + mist(WIDTH, 390, 400, air, 1) + wash(WIDTH, 398, 520, air, air)
            + place(scene.light, 1560, 110) + place(clouds[0], 860, 90, 0.8) + place(far, 0, 500 - FAR_HEIGHT)
            + place(middle, 0, 500 - MIDDLE_HEIGHT) + place(floor, 0, 460))
    out.sprite(f"{folder}/thumb", 360, 200, place(view, -180, 0, 0.3))
