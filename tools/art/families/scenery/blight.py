"""What grows around the rooted horror. Each prop stands on the origin."""
from paper import ellipse, flat, highlight, line, place

from .brush import cut, edge, glow, shadow, slab

ROOT = "#5E4468"
VENOM = "#B6F05A"


def thorn(colour=ROOT):
    spines = "M-34 -70L-72 -92L-36 -100ZM-22 -160L-46 -200L-6 -184ZM4 -84L38 -106L2 -112ZM36 -222L38 -260L60 -226Z"
    return shadow(56) + slab(spines, highlight(colour, 0.25)) + cut(
        "M-40 0C-30 -70 -62 -150 10 -212C70 -256 128 -196 92 -156Q70 -138 56 -162Q84 -160 80 -186"
        "C66 -216 6 -180 4 -120Q2 -50 44 0Q0 8 -40 0Z", colour)


def pod(light=VENOM):
    return (glow(0, -38, 96, light, 0.45) + cut("M0 -84Q46 -40 24 -4H-24Q-46 -40 0 -84Z", light)
            + line("M0 -78Q-16 -40 -8 -8M2 -76Q18 -40 10 -8", edge(light), 2.5, 0.6)
            + slab("M-44 2L-40 -34L-16 -12L0 -30L16 -12L40 -34L44 2Z", ROOT))


def hollow_tree(bark=ROOT, light=VENOM):
    """The lair itself: a tree with a face, 440 pixels tall."""
    body = ("M-270 0Q-130 -24 -112 -130Q-104 -220 -150 -262Q-240 -270 -268 -364Q-214 -306 -156 -312Q-176 -360 -150 -412"
            "Q-136 -336 -76 -304Q-44 -340 -56 -400Q-30 -384 -18 -350Q-4 -400 34 -440Q20 -370 50 -312Q110 -330 122 -404"
            "Q152 -356 132 -306Q210 -300 262 -352Q236 -260 140 -254Q102 -214 114 -130Q134 -24 270 0Q0 16 -270 0Z")
    eye = glow(48, -206, 66, light, 0.6) + flat("M16 -194L86 -236Q84 -180 46 -182Z", highlight(light), 1, 4, edge(bark))
    maw = ("M-70 2Q-84 -90 -56 -134L-38 -104L-22 -148L0 -112L22 -148L38 -104L56 -134"
           "Q84 -90 70 2L46 -30L30 2H-30L-46 -30Z")
    grain = "M-160 -14Q-100 -50 -96 -110M160 -14Q104 -50 98 -110M-30 -290L-14 -236M30 -280L16 -236"
    return (cut(body, bark, 4) + line(grain, edge(bark), 4, 0.7)
            + eye + place(eye, flip=True) + flat(ellipse(48, -198, 4, 11) + ellipse(-48, -198, 4, 11), edge(bark))
            + flat(maw, "#221630") + glow(0, -44, 76, light, 0.75))
