"""The nine battlegrounds. A layer's landmark stands near its middle, which is what the thumbnail shows."""
from paper import ENEMY, WHITE, place

from . import blight, buildings, nature, sea, sky
from .brush import glow, hazed, land, mist, skyline, strew, wrapped
from .maps import FAR_HEIGHT, MIDDLE_HEIGHT, WIDTH, Place
from .nature import SNOW, bush, dead_tree, oak, pine, rock, toadstool

SANDSTONE = "#E3BE88"


def marks(level, *props):
    """Places (shapes, x, scale) landmarks on one line."""
    return "".join(wrapped(shapes, x, level, WIDTH, scale) for shapes, x, scale in props)


def inland(heights, hill, trees, landmarks=(), count=7):
    """A far layer: a range of heights behind two rows of wooded hills."""
    def draw(rng, air):
        back, near = skyline(rng, WIDTH, 290, 36), skyline(rng, WIDTH, 352, 28)
        return (hazed(strew(rng, heights, count, WIDTH, (350, 390), (0.65, 1.02)), air, 0.45)
                + hazed(marks(336, *landmarks) + land(back, WIDTH, FAR_HEIGHT + 8, hill, air), air, 0.48)
                + hazed(strew(rng, trees, 46, WIDTH, (4, 16), (0.17, 0.32), near)
                        + land(near, WIDTH, FAR_HEIGHT + 8, hill), air, 0.38))
    return draw


def offshore(stone, shallows, deeps, *landmarks):
    """A far layer: sea stacks and ships on open water."""
    def draw(rng, air):
        stacks = strew(rng, [nature.crag(stone), nature.mesa(stone)], 7, WIDTH, (300, 304), (0.35, 0.8))
        return (hazed(stacks, air, 0.5) + sea.water(rng, WIDTH, 290, FAR_HEIGHT + 8, shallows, deeps)
                + hazed(marks(322, *landmarks), air, 0.3))
    return draw


def roadside(bank, trees, count, low, *landmarks, rise=372):
    """A middle layer: a bank with a row of trees behind its landmarks."""
    def draw(rng, air):
        crest = skyline(rng, WIDTH, rise, 16)
        behind = (strew(rng, trees, count, WIDTH, (8, 18), (0.5, 0.8), crest)
                  + land(crest, WIDTH, MIDDLE_HEIGHT + 8, bank))
        gaps = [x for x in range(60, WIDTH, 150) if all(abs(x - at) > 150 for _, at, _ in landmarks)]
        before = marks(412, *landmarks, *((low[i % len(low)], x + rng.randint(-30, 30), rng.uniform(0.5, 0.85))
                                          for i, x in enumerate(gaps)))
        return hazed(behind, air, 0.26) + hazed(before, air, 0.1)
    return draw


def fogged(layer, colour):
    return lambda rng, air: layer(rng, air) + mist(WIDTH, 270, MIDDLE_HEIGHT, colour, 0.5)


def meadow():
    return Place(
        "meadow", ("#3F8FDC", "#7CC4F0", "#DDF3F0"), sky.sun(), WHITE, "#7DBE55", "#D9C28C",
        inland([nature.peak("#6C93C4")], "#6FB46A", [oak(), pine()], [(buildings.castle(), 1010, 0.42)]),
        roadside("#7CBF5A", [oak(), pine(), oak("#86BE4E")], 9, [bush(), buildings.fence(), bush("#7DB84E")],
                 (oak(), 190, 1.25), (oak("#86BE4E"), 700, 1.1), (buildings.windmill(), 1400, 1.05),
                 (buildings.cottage(), 1590, 0.9), (buildings.haystack(), 1270, 0.75), (oak(), 2080, 1.15)),
        [nature.flower(), nature.flower("#FFD95A"), nature.flower("#F59BB5")], [bush("#4F9F4A"), rock(), bush()])


def autumn():
    trees = [oak("#E58A35"), nature.birch("#F0C044"), oak("#C9593A"), pine("#6F8447")]
    return Place(
        "autumn", ("#6FA5CF", "#EBCFA6", "#FFE9BC"), sky.sun(), "#FFF5E2", "#B5A548", "#D8B583",
        inland([nature.peak("#A07F9A", None)], "#CF8F4A", trees, [(buildings.turret(300, "#9A5A48"), 1300, 0.5)]),
        roadside("#BBA047", trees, 22, [bush("#D0733A"), toadstool(), bush("#C7A63F")],
                 (trees[0], 240, 1.4), (trees[1], 520, 1.2), (trees[2], 820, 1.35),
                 (buildings.cottage("#8A6A4A"), 1190, 1),
                 (trees[1], 1480, 1.25), (trees[0], 1700, 1.3), (trees[2], 2120, 1.2)),
        [nature.leaves("#D9672F"), nature.leaves("#F2C14A")], [bush("#C9693A"), toadstool(), rock(cap="#A5A552")])


def mountain_pass():
    fir, stone = pine("#3F7F78", True), "#8F9BB5"
    return Place(
        "pass", ("#4B79C2", "#9CC2EA", "#EAF3FB"), sky.sun(WHITE), WHITE, "#E6F0FA", "#C3CCDD",
        inland([nature.peak("#4F68A5")], "#CFE0F4", [fir], count=10),
        roadside("#E2EDF9", [fir], 17, [rock(stone, SNOW)], (fir, 260, 1.3), (fir, 400, 0.95), (fir, 800, 1.15),
                 (buildings.wall(230, 100, stone), 1330, 0.9),
                 (buildings.turret(210, "#DCE9F7", stone, "#FFD873"), 1210, 0.95),
                 (buildings.brazier(), 1500, 0.7), (fir, 1720, 1.25), (rock(stone, SNOW), 2060, 1.9)),
        [nature.pebble("#B4C2DA")], [rock(stone, SNOW), place(fir, scale=0.48), rock(stone, SNOW)])


def desert():
    return Place(
        "desert", ("#3FA3CC", "#9ED8DA", "#FFEDC2"), sky.sun("#FFFBDD"), "#FFF8E8", "#E5B66A", "#EED5A0",
        inland([nature.mesa("#C9744A")], "#E6A95E", [""],
               [(buildings.pyramid("#D99A4A"), 950, 1), (buildings.pyramid("#D99A4A"), 1230, 0.62)], 5),
        roadside("#E9BC72", [nature.cactus(), nature.palm()], 6, [rock("#C9946A"), nature.cactus()],
                 (nature.palm(), 250, 1.15), (nature.ribs(), 700, 0.9), (buildings.ruin(SANDSTONE), 1400, 1.15),
                 (nature.palm(), 1830, 1), (buildings.column(SANDSTONE, 160, False), 2160, 1)),
        [nature.pebble("#C9946A")], [rock("#C9946A"), place(nature.cactus(), scale=0.7), nature.skull()],
        paved=True)


def swamp():
    willow, cap = dead_tree("#55524A", "#7FA05A"), toadstool("#6FD9C0", True)
    return Place(
        "swamp", ("#28464E", "#5A8676", "#BCD2A0"), sky.moon("#EAF5C8"), "#86A892", "#5C7D4C", "#94936A",
        inland([dead_tree("#3F5A55"), oak("#3F6558", "#3F5A55")], "#42685A", [willow], count=15),
        fogged(roadside("#527552", [willow, oak("#4C7552", "#55524A")], 11, [nature.reeds(), cap, nature.reeds()],
                        (willow, 280, 1.3), (willow, 820, 1.15), (buildings.stilt_hut(), 1270, 1.15),
                        (buildings.lantern("#D8F58A"), 1460, 0.85), (willow, 1900, 1.35)), "#BCD2A0"),
        [place(nature.reeds(), scale=0.5)], [nature.pool("#4E8A82", "#46603F"), cap, nature.reeds()])


def coast():
    stone, snag = "#77738F", dead_tree("#5E5568")
    return Place(
        "coast", ("#37345F", "#7C6C9C", "#D5CDB8"), sky.moon("#D6FBE0"), "#9488B0", "#7F9482", "#BDB49C",
        offshore(stone, "#86B5AA", "#3F7F86", (sea.ship("#BFF2D8", "#4F7A78"), 900, 0.5), (sea.wreck(), 1900, 0.4)),
        roadside("#7C927F", [buildings.gravestone()], 7, [rock(stone), buildings.gravestone(), nature.reeds("#7F9478")],
                 (snag, 260, 1.15), (nature.ribs(), 720, 1.1), (sea.lighthouse("#9CF2C0"), 1440, 1.02),
                 (rock(stone), 1530, 1.2), (snag, 2000, 0.95), rise=398),
        [nature.pebble(stone), nature.tuft("#A5B294")],
        [rock(stone), nature.skull(), nature.pool("#5FA59C", "#68786E")],
        paved=True)


def cove():
    stone, palm = "#566088", hazed(nature.palm("#3F8578"), "#2A3868", 0.3)
    return Place(
        "cove", ("#111838", "#263C78", "#5F86B5"), sky.moon(), "#4A629C", "#6F789E", "#9BA0B8",
        offshore("#2F3C6A", "#4F7FB5", "#23487F", (sea.wreck(), 700, 0.5), (sea.ship(), 1750, 0.4)),
        roadside("#6C769E", [palm, rock(stone)], 6, [rock(stone), buildings.barrel(), buildings.crate()],
                 (palm, 300, 1.25), (buildings.lantern(), 800, 0.9), (sea.wreck(), 1230, 1.35), (palm, 1720, 1.1),
                 (sea.anchor(), 2100, 0.9), rise=398),
        [nature.pebble(stone), place(nature.starfish("#C98A8F"), scale=0.7)],
        [rock(stone), buildings.barrel(), nature.pool("#4678B0", "#5A638A")], starry=True)


def lair():
    thorn, pod = blight.thorn(), blight.pod()
    return Place(
        "lair", ("#1F1433", "#5A2C62", "#C96F7E"), sky.moon("#F5D6A8"), "#7A4278", "#57456A", "#8C7A8C",
        inland([nature.crag("#3A2650"), blight.thorn("#3A2650")], "#452C5A", [dead_tree()], count=13),
        roadside("#54406A", [thorn, dead_tree()], 12, [pod, nature.skull(), toadstool("#C77BEA", True)],
                 (thorn, 220, 1.4), (nature.ribs(), 560, 0.9), (thorn, 810, 1.1), (blight.hollow_tree(), 1200, 0.91),
                 (place(thorn, flip=True), 1600, 1.2), (dead_tree(), 2020, 1.3)),
        [nature.pebble("#6F5C82")], [pod, place(thorn, scale=0.45), nature.pool("#8FC74A", "#3F3052")], starry=True)


def haven():
    hut, palm = buildings.stilt_hut("#A8483F", "#B08A5E"), nature.palm("#4C8F58")
    return Place(
        "haven", ("#44357A", "#D2667A", "#FFCB86"), sky.sun("#FFE9A8") + glow(0, 0, 120, WHITE, 0.4), "#F7A999",
        "#B98F62", "#D9B98A",
        offshore("#6A4A78", "#F0AE8A", "#4F7398", (sea.skull_rock(), 1000, 0.85), (sea.ship(), 1480, 0.8),
                 (sea.ship(ENEMY), 380, 0.55), (sea.ship(), 2150, 0.4)),
        roadside("#B98F62", [palm], 5, [buildings.barrel(), buildings.crate(), sea.chest()],
                 (hut, 200, 1.2), (buildings.lantern(), 380, 0.9), (palm, 660, 1.2), (sea.jetty(), 1400, 1),
                 (buildings.lantern(), 1580, 0.9), (hut, 1900, 1.05),
                 (buildings.pennant(sea.BLACK_SAIL, 130), 2100, 1.6), rise=398),
        [nature.pebble("#A07A58"), place(nature.starfish(), scale=0.7)],
        [buildings.barrel(), buildings.crate(), rock("#8F7580"), place(sea.anchor(), scale=0.8)], paved=True)


PLACES = (meadow, autumn, mountain_pass, desert, swamp, coast, cove, lair, haven)
