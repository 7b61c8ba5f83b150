"""The tower that the player holds in the endless mode. It stands on the field, so it is outlined in ink."""
from paper import INK, PLAYER, WOOD, box, flat, highlight, line, place, polygon, rod, shade

from .brush import shadow
from .buildings import DOORWAY, LAMPLIGHT, MASONRY, TIMBER, arch, banner, bricks, pennant
from .nature import bush

WIDTH, HEIGHT, FOOT = 400, 700, (200, 672)


def course(x, y, width, height, stone=MASONRY):
    shape = box(x, y, width, height, 5)
    return (flat(shape, stone) + flat(box(x + width * 0.78, y, width * 0.22, height, 5), shade(stone))
            + flat(box(x, y, width, 8, 4), highlight(stone)) + flat(shape, "none", outline=4))


def tower():
    outline = polygon([(-136, -30), (-112, -420), (112, -420), (136, -30)])
    shaft = (flat(outline, MASONRY) + flat("M64 -420H112L136 -30H78Z", shade(MASONRY))
             + bricks(-112, -400, 220, 360, MASONRY)
             + flat(box(-112, -420, 224, 44), INK, 0.2) + flat(outline, "none", outline=4))
    door = (flat(arch(0, 0, 136, 168), shade(MASONRY, 0.14), outline=4) + flat(arch(0, 0, 100, 148), WOOD, outline=4)
            + line("M-25 -138V-2M0 -146V-2M25 -138V-2", INK, 3, 0.5) + line("M-47 -40H47M-47 -96H47", DOORWAY, 8))
    windows = flat(arch(-74, -250, 26, 60) + arch(74, -250, 26, 60), LAMPLIGHT, outline=4)
    roof = "M-168 -556Q-60 -578 0 -632Q60 -578 168 -556Q0 -534 -168 -556Z"
    canopy = (rod("M-124 -470V-556M124 -470V-556", TIMBER, 12) + place(pennant(PLAYER, 38), 0, -624)
              + flat(roof, PLAYER)
              + flat("M0 -632Q60 -578 168 -556L56 -547Z", shade(PLAYER)) + flat(roof, "none", outline=4))
    battlements = ("".join(course(x - 12, -412, 24, 34) for x in range(-108, 109, 54))
                   + "".join(course(x - 23, -496, 46, 44) for x in range(-136, 137, 68)) + course(-160, -464, 320, 60))
    return place(shadow(170) + shaft + course(-152, -46, 304, 46) + door + windows + canopy + battlements
                 + place(banner(PLAYER), 0, -356, 1.25) + place(bush(), -136, 8, 0.75), *FOOT)
