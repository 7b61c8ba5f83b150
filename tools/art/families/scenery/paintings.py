"""The outdoor full-screen paintings. All that matters stays inside the central 1440 pixels."""
import random

from paper import ENEMY, INK, PLAYER, STEEL, WHITE, WOOD, blob, ellipse, flat, highlight, line, mix, place, shade

from . import buildings, nature, sky
from .brush import arrange, glow, hazed, land, rays, skyline, slab, strew, wash
from .statue import statue

WIDTH, HEIGHT = 2520, 1080
CENTRE = WIDTH // 2


def heavens(colours, cloud_colour, horizon=700):
    spots = ((170, 250, 1.5), (620, 110, 1), (1930, 130, 1.2), (2360, 290, 1.4), (420, 430, 0.7), (2080, 420, 0.75))
    underside = mix(cloud_colour, colours[1], 0.45)
    return wash(WIDTH, -8, horizon, *colours) + wash(WIDTH, horizon - 2, HEIGHT, colours[-1], colours[-1]) + "".join(
        place(sky.cloud(i % 2, cloud_colour, underside), *spot) for i, spot in enumerate(spots))


def wooded_hill(rng, level, colour, trees, count, size):
    crest = skyline(rng, WIDTH, level, 22)
    return (strew(rng, trees, count, WIDTH, (6, 16), (size * 0.7, size * 1.2), crest)
            + land(crest, WIDTH, HEIGHT + 8, colour, shade(colour, 0.2)))


def spearman(colour):
    """A far-off soldier, facing right."""
    return (line("M-7 0L-4 -18M9 0L4 -18", INK, 7) + line("M12 -8L30 -98", WOOD, 3.5)
            + flat("M25 -96L34 -116L35 -94Z", STEEL)
            + slab("M-13 -14L-10 -42H10L13 -14Z", colour, 2) + slab(ellipse(1, -52, 13), "#F2C29B", 2)
            + flat(ellipse(8, -50, 1.8, 2.6), INK)
            + slab("M-14 -50Q-14 -70 1 -70Q15 -70 15 -55H-2V-46Z", STEEL, 2)
            + slab(ellipse(9, -28, 10, 14), highlight(colour, 0.2), 2))


def host(rng, colour):
    """Ranks that march to the right, with their front at the origin."""
    soldier, flag = spearman(colour), buildings.pennant(colour, 130)
    ranks = [(soldier, -i * 44 - row * 20 + rng.randint(-7, 7), row * 15 + rng.randint(-3, 3), 0.72 + row * 0.07)
             for row in range(3) for i in range(25)]
    return arrange(*ranks, *((flag, -x, -4, 0.95) for x in (90, 270, 760, 1000)))


def standoff(seed, colours, cloud_colour, light, turf, trees, dusk):
    """The two statues over their armies."""
    rng, air = random.Random(seed), colours[-1]
    peaks = "".join(place(nature.peak(mix(colours[0], "#55508F", 0.5)), x, 720, size) for x, size in
                    ((560, 1.15), (120, 1), (940, 0.62), (1960, 1.2), (2420, 0.95), (1590, 0.6)))
    keeps = place(buildings.castle(PLAYER), 300, 720, 0.62) + place(buildings.castle(ENEMY, "#948A9A"), 2220, 720, 0.62)
    field = flat(blob([(CENTRE, 730), (2500, 900), (2300, 1060), (220, 1060), (20, 900)]), mix(turf, "#EBCF94", 0.7))
    near = skyline(rng, WIDTH, 1018, 16)
    dark = mix(turf, dusk, 0.68)
    frame = arrange((trees[0], 20, 1090, 2.1), (trees[-1], 2460, 1100, 2.7), (nature.bush(), 340, 1070, 1.9),
                    (nature.rock(), 2180, 1060, 1.7))
    return (heavens(colours, cloud_colour) + rays(CENTRE, 600, 1300, highlight(air, 0.6), 18, 0.5)
            + glow(CENTRE, 600, 640, air, 0.9) + place(light, CENTRE, 590, 1.6) + place(sky.birds(dusk), 1380, 470)
            + hazed(peaks, air, 0.35) + hazed(keeps + wooded_hill(rng, 704, turf, trees, 50, 0.22), air, 0.38)
            + land(skyline(rng, WIDTH, 764, 10), WIDTH, HEIGHT + 8, turf, shade(turf, 0.3)) + field
            + glow(CENTRE, 800, 700, air, 0.7, 0.2)
            + hazed(place(host(rng, PLAYER), CENTRE - 90, 790) + place(host(rng, ENEMY), CENTRE + 90, 790, flip=True),
                    air, 0.2)
            + place(statue(), 780, 956, 0.91) + place(statue(True), WIDTH - 780, 956, 0.91, flip=True)
            + strew(rng, [nature.tuft(dark)], 60, WIDTH, (4, 8), (0.9, 1.9), near)
            + land(near, WIDTH, HEIGHT + 8, dark, dusk) + hazed(frame, dusk, 0.62))


def loading_dawn():
    return standoff("dawn", ("#3A6FC4", "#8FB9E6", "#F8C9A0", "#FFE6A6"), "#FFF1DE", sky.sun(), "#79B353",
                    [nature.oak(), nature.pine()], "#1F3340")


def loading_dusk():
    return standoff("dusk", ("#231C4F", "#6A3A80", "#DD5F62", "#FFB56A"), "#B8608A", sky.sun("#FFE7A6"), "#7F7458",
                    [nature.dead_tree(), nature.pine("#47606A")], "#221833")


def home():
    rng, air, turf = random.Random("home"), "#E2F4EE", "#7DBE55"
    oak, pine, tent, earth = nature.oak(), nature.pine(), buildings.tent(), "#DEC791"
    peaks = strew(rng, [nature.peak("#6C93C4")], 7, WIDTH, (570, 600), (0.75, 1.15))
    yard = blob([(300, 800), (800, 690), (1720, 690), (2240, 800), (2000, 980), (1260, 1010), (520, 980)])
    lane = "M846 622Q880 690 740 770H1060Q960 680 914 622Z"
    camp = arrange(
        (statue(sword_tilt=14), CENTRE + 20, 745, 0.8), (tent, 1700, 720, 1.15),
        (buildings.tent("#E0A53D"), 1960, 700, 0.85),
        (tent, 560, 740, 1), (buildings.brazier(), 1070, 752, 0.8), (buildings.brazier(), 1490, 752, 0.8),
        (buildings.gold_heap(), 1860, 760, 0.85), (buildings.barrel(), 700, 752, 0.9),
        (buildings.crate(), 748, 742, 0.8),
        (buildings.fence(), 2150, 740, 1), (buildings.fence(), 370, 730, 1), (buildings.haystack(), 2260, 770, 1),
        (oak, 190, 800, 1.75), (pine, 20, 850, 1.8), (nature.oak("#86BE4E"), 2420, 820, 1.85),
        (nature.bush(), 300, 830, 1))
    pebbles = [(nature.pebble(earth), rng.randint(600, 1920), rng.randint(780, 940), rng.uniform(0.5, 1))
               for _ in range(26)]
    flowers = [nature.flower(), nature.tuft(shade(turf)), nature.flower("#FFD95A"), nature.flower("#F59BB5")]
    return (heavens(("#3F8FDC", "#86CAF2", air), WHITE, 560) + rays(CENTRE, 380, 900, WHITE, 16, 0.4)
            + place(sky.birds("#476A96"), 1660, 230) + hazed(peaks, air, 0.42)
            + hazed(place(buildings.windmill(), 1800, 560, 0.62)
                    + wooded_hill(rng, 540, "#6FB46A", [oak, pine], 44, 0.26), air, 0.38)
            + hazed(wooded_hill(rng, 596, turf, [oak, pine, oak], 17, 0.52) + place(buildings.castle(), 880, 622, 0.82),
                    air, 0.16)
            + land(skyline(rng, WIDTH, 622, 4), WIDTH, HEIGHT + 8, highlight(turf, 0.1), shade(turf, 0.16))
            + strew(rng, flowers, 130, WIDTH, (650, 1070), (0.6, 1))
            + flat(yard, earth, outline=22, ink=mix(turf, earth, 0.45)) + flat(lane, earth)
            + flat(ellipse(CENTRE + 20, 752, 270, 44), shade(earth, 0.08))
            + arrange(*pebbles)
            + camp + hazed(strew(rng, [nature.bush("#4F9F4A")], 13, WIDTH, (1090, 1130), (1.3, 2)), "#1F4A40", 0.25))
