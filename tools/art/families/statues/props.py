"""What stands on the field beside the statues: gold piles, the statue archers' barricade and health bars."""
from paper import INK, WHITE, box, ellipse, flat, highlight, line, linear, piece, polygon, radial, rod, shade, star

from ..army.sketch import crease, reshape

ROCK = "#948C94"
ORE = "#FFC933"
TIMBER = "#B27C48"
ROPE = "#E6CF9C"
NUGGET = polygon([(-18, 10), (-20, -6), (-6, -19), (13, -15), (21, 2), (10, 15)], 4)


def _ground(rx, ry):
    return flat(ellipse(4, 0, rx, ry), radial(4, 0, rx, ry, (0.6, INK, 0.3), (1, INK, 0)))


def _nugget(x, y, size, turn):
    facet = reshape("M-13 -5L-4 -13L9 -10L2 -1Z", size, size, 0, x, y)
    return piece(reshape(NUGGET, size, size, turn, x, y), ORE, 5) + flat(facet, highlight(ORE, 0.7))


def gold_pile():
    crags = ([(-30, -10), (-34, -84), (-2, -122), (44, -104), (70, -50), (66, -6)],
             [(-100, 2), (-92, -48), (-56, -78), (-18, -56), (-4, 6)], [(24, 6), (40, -46), (80, -56), (104, 2)])
    shapes = _ground(128, 26) + "".join(piece(polygon(crag, 9), ROCK, 5.6) for crag in crags)
    shapes += crease("M44 -100L36 -76L50 -62M-90 -30L-76 -24L-78 -8", width=4)
    nuggets = ((4, -92, 1.35, 0), (-56, -52, 1.15, 60), (70, -34, 1, 130), (24, -44, 1.3, 200), (-22, -30, 1.45, 20),
               (-60, -2, 0.95, 100), (42, -4, 1.1, 300), (-4, 2, 1, 170), (94, 8, 0.55, 40))
    shapes += "".join(_nugget(*nugget) for nugget in nuggets)
    return shapes + flat(star(26, -112, 18, 4, 4) + star(-76, -70, 13, 3, 4) + star(-2, -46, 11, 3, 4), WHITE)


def _stake(x, y, height, turn, colour):
    def fit(path):
        return reshape(path, 1, 1, turn, x, y)

    log = f"M-19 0L-19 {-height + 40}L0 {-height}L19 {-height + 40}L19 0Q0 10 -19 0Z"
    point = f"M-19 {-height + 40}L0 {-height}L19 {-height + 40}Q0 {-height + 50} -19 {-height + 40}Z"
    return (piece(fit(log), colour, 7) + flat(fit(point), highlight(colour, 0.6), outline=6)
            + line(fit(f"M-5 -18L-6 {-height * 0.35}M6 {-height * 0.5}L5 {-height + 62}"), shade(colour, 0.45), 4))


def barricade():
    """Its points lean to the right, toward the enemy."""
    stakes = "".join(_stake(x, y, height, 9, TIMBER) for x, y, height in
                     ((-92, -6, 150), (-54, -3, 176), (-16, 0, 160), (22, 3, 182), (60, 6, 154)))
    rail = piece(polygon([(-108, -86), (98, -74), (96, -46), (-112, -58)], 5), shade(TIMBER, 0.2), 7)
    lashings = "".join(rod(f"M{x - 10} {y - 14}L{x + 10} {y + 14}M{x + 10} {y - 14}L{x - 10} {y + 14}", ROPE, 5, 3.4)
                       for x, y in ((-80, -70), (-4, -66), (70, -62)))
    spikes = _stake(-20, 14, 150, 58, TIMBER) + _stake(40, 20, 130, 62, TIMBER)
    rocks = piece(reshape(NUGGET, 1.6, 1.3, 0, -26, 6), ROCK, 7) + piece(reshape(NUGGET, 1.4, 1.1, 0, 36, 14), ROCK, 7)
    return _ground(160, 34) + stakes + rail + lashings + spikes + rocks


def health_bar(out):
    """Four times its size on the field, like the soldiers that it hangs over. The fill is white, to be tinted."""
    out.sprite("field/hp_back", 330, 62, flat(box(0, 0, 330, 62, 30), INK, 0.92))
    sheen = linear(0, 0, 0, 36, (0.5, WHITE), (0.55, "#D2CCD6"))
    out.sprite("field/hp_fill", 302, 36, flat(box(0, 0, 302, 36, 17), sheen))
