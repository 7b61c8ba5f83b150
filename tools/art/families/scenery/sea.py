"""The sea and what sails or rots on it. Each prop stands on the origin."""
from paper import GOLD, WOOD, box, ellipse, flat, highlight, line, place, polygon, shade

from .brush import block, cut, edge, glow, shadow, slab, strew, wash
from .buildings import DOORWAY, LAMPLIGHT, TIMBER, arch, gold_heap, pennant
from .nature import crag, skull

BLACK_SAIL = "#3D3548"


def water(rng, width, top, bottom, far, near):
    ripples = [line("M-40 0H30M46 0H60", highlight(far), 3, 0.55), line("M-22 0H22", highlight(far), 3, 0.4)]
    return wash(width, top, bottom, far, near) + strew(rng, ripples, (bottom - top) // 2, width, (top + 8, bottom))


def ship(cloth=BLACK_SAIL, hull=WOOD):
    sail = cut("M-66 0H66Q92 56 68 116Q0 96 -64 116Q-44 56 -66 0Z", cloth) + line("M-76 0H76", edge(hull), 7)
    ports = flat("".join(ellipse(x, -34, 8) for x in range(-96, 110, 48)), LAMPLIGHT, outline=3, ink=edge(hull))
    return (line("M-164 -116L-50 -330L84 -270L236 -112", edge(hull), 2)
            + line("M-50 -60V-330M84 -60V-272M150 -76L240 -114", edge(hull), 8)
            + place(pennant("#C0392F", 34), -50, -326) + place(sail, -50, -310, 0.58) + place(sail, -50, -226, 1.1)
            + place(sail, 84, -240, 0.92) + place(skull(), -38, -140, 1.15)
            + cut("M-178 -124H-104L-96 -70Q20 -54 118 -72L126 -92H184Q168 -20 116 6H-130Q-172 -40 -178 -124Z", hull)
            + line("M-164 -62Q0 -42 166 -62", GOLD, 5) + ports + flat(box(-162, -108, 42, 20, 4), LAMPLIGHT))


def wreck(hull="#6E5648"):
    rag = slab("M-70 0H70L74 70L48 48L36 96L8 56L-14 84L-34 44L-62 78Z", "#C4C6BC")
    mast = line("M0 0V-250M-80 -212H80", edge(hull), 9) + place(rag, 0, -208)
    return (place(mast, -10, -30, 1, -16)
            + line("M70 0Q112 -50 96 -116M114 0Q152 -40 142 -88M156 0Q184 -24 180 -56", edge(hull), 11)
            + cut("M-206 -176L-130 -150L-120 -112L54 -76L26 -58L70 -42L44 -24L86 4H-120Q-196 -60 -206 -176Z", hull)
            + line("M-186 -104Q-80 -70 24 -56M-160 -52Q-60 -30 42 -24", edge(hull), 3)
            + flat(ellipse(-110, -62, 11) + ellipse(-52, -48, 11), "#9CF2D2", outline=3, ink=edge(hull)))


def lighthouse(light=LAMPLIGHT):
    return (glow(0, -262, 150, light) + cut(polygon([(-46, 0), (-28, -230), (28, -230), (46, 0)]), "#DDD8D2")
            + slab("M-41 -56L-37 -106H37L41 -56ZM-34 -150L-31 -192H31L34 -150Z", "#B4524A")
            + slab(box(-22, -282, 44, 46), highlight(light)) + block(-40, -242, 80, 14, "#5A5566")
            + slab("M-34 -280L0 -314L34 -280Z", "#B4524A") + slab(arch(0, 0, 24, 38), DOORWAY))


def skull_rock(stone="#7C7488", light=LAMPLIGHT):
    eye = "M24 -206L104 -236Q118 -170 70 -160Q30 -160 24 -206Z"
    socket = flat(eye, DOORWAY) + glow(66, -190, 52, light, 0.95)
    teeth = "".join(slab(polygon([(x - 14, -96), (x + 14, -96), (x + 9, -58), (x - 9, -58)], 5), highlight(stone, 0.3))
                    for x in (-45, -15, 15, 45))
    return (place(crag(shade(stone)), -150, 0, 0.8) + place(crag(shade(stone)), 160, 0, 0.66)
            + cut(polygon([(-112, 0), (-100, -104), (-150, -140), (-156, -256), (-84, -340), (70, -346), (152, -264),
                           (150, -140), (100, -104), (112, 0)], 30), stone)
            + socket + place(socket, flip=True) + flat("M0 -166L22 -120H-22Z" + box(-66, -96, 132, 96, 14), DOORWAY)
            + glow(0, -24, 64, light, 0.8, 0.5) + teeth + line("M-20 -342L-4 -304L-26 -280L-14 -256", edge(stone), 4))


def jetty():
    posts = "".join(block(x - 8, -66, 16, 66, WOOD) for x in range(-150, 151, 75))
    return block(-170, -46, 340, 14, TIMBER) + posts


def anchor(iron="#6A6F80"):
    shape = "M0 -8V-104M-26 -84H26M-46 -44Q-36 -6 0 -6Q36 -6 46 -44" + ellipse(0, -116, 12)
    return shadow(50) + place(line(shape, edge(iron), 15) + line(shape, iron, 9), rotation=16)


def chest():
    return (place(gold_heap(), 0, -34, 0.6) + block(-44, -44, 88, 44, WOOD) + line("M-28 -42V-2M28 -42V-2", GOLD, 6)
            + slab(box(-8, -40, 16, 18, 3), GOLD, 2))
