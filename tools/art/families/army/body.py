"""Trunks and limbs. A trunk is drawn around the hip, a limb hangs from its joint, a foot stands under its ankle."""
from paper import INK, box, ellipse, flat, place, radial, rod, shade

from .sketch import DARK_LINEN, IVORY, LINEN, cloth, crease, cut, dots, inlay, reshape

TUNIC = "M-22 -62Q0 -68 22 -62Q33 -44 29 -16L35 10Q0 21 -35 10L-29 -16Q-33 -44 -22 -62Z"
JERKIN = "M-20 -62Q0 -68 20 -62Q30 -44 26 -16L33 12L20 7L12 17L1 8L-10 17L-19 7L-33 12L-26 -16Q-30 -44 -20 -62Z"
SMOCK = "M-22 -60Q0 -66 22 -60Q44 -30 35 8Q0 20 -34 8Q-40 -30 -22 -60Z"
ROBE = "M-21 -62Q0 -68 21 -62Q30 -40 29 -16Q33 10 42 30Q0 41 -44 30Q-33 8 -29 -16Q-31 -42 -21 -62Z"
BOOT = "M-11 -9L10 -9L11 0Q24 1 24 11Q24 14 20 14L-10 14Q-13 14 -13 9Z"
TROUSERS = "#5B4A55"


def shadow(wide=1):
    rx = 56 * wide
    return flat(ellipse(2, 0, rx, 15), radial(2, 0, rx, 15, (0, INK, 0.36), (0.65, INK, 0.28), (1, INK, 0)))


def _capsule(width, length, taper=1):
    top, end = width / 2, width / 2 * taper
    return (f"M{-top} 0C{-top} {-top * 1.35} {top} {-top * 1.35} {top} 0L{end} {length}"
            f"C{end} {length + end * 1.35} {-end} {length + end * 1.35} {-end} {length}Z")


def _belt(theme, half=30):
    strap = f"M{-half} -19Q0 -13 {half} -19L{half + 1} -8Q0 -2 {-half - 1} -8Z"
    return inlay(strap, theme.leather) + inlay(box(1, -18, 15, 15, 4), theme.trim) + flat(box(6, -13, 5, 5, 1), INK)


def trunk(kind, theme):
    folds = crease("M-14 0L-17 11M18 0L21 10", 0.25)
    badge = place(theme.emblem(theme), 8, -36, 0.72)
    if kind == "MINER":
        braces = rod("M-12 -58L-8 -16M22 -56L25 -18", theme.leather, 5, 2.5)
        return cloth(cut(SMOCK, LINEN) + folds) + braces + _belt(theme, 36)
    if kind == "MAGE":
        hem = inlay("M-41 22Q0 32 39 22L42 30Q0 41 -44 30Z", theme.trim)
        return cloth(cut(ROBE, LINEN) + crease("M-14 0L-20 24M14 0L18 24", 0.25)) + hem + _belt(theme)
    if kind == "ARCHER":
        strap = rod("M22 -56L-24 -18", theme.leather, 5.5, 2.7)
        return cloth(cut(JERKIN, LINEN)) + strap + _belt(theme, 27) + place(theme.emblem(theme), 6, -40, 0.55)
    if kind == "MINION":
        return cloth(cut(JERKIN, LINEN)) + _belt(theme, 27)
    return cloth(cut(TUNIC, LINEN) + folds) + theme.skirt(theme) + _belt(theme) + badge


def limbs(kind, theme):
    flesh = theme.flesh_of(kind)
    armoured = kind in ("SWORD", "SPEAR")
    sleeve = cloth(cut(_capsule(20, 19, 0.9), LINEN))
    fist = cut(ellipse(0, 22, 11.5, 11), flesh) + crease("M3 17L8 18M3 23L9 24", 0.45, 2)
    if kind == "MAGE":
        forearm = cloth(cut("M-9 -3Q0 -12 9 -3L14 14Q0 18 -15 14Z", LINEN)) + fist
    else:
        cuff = inlay(box(-10, 4, 20, 10, 3), theme.metal if armoured else theme.leather)
        forearm = cut(_capsule(16, 16), flesh) + cuff + fist
    leg = cut(_capsule(18, 30, 0.85), flesh if kind == "MINION" else TROUSERS)
    boot = cut(BOOT, theme.leather) + inlay(box(-13, -13, 25, 9, 3), theme.metal if armoured else theme.trim)
    guard = theme.pauldron(theme) if armoured or theme.name != "NONE" else ""
    return {"arm_far": cloth(cut(_capsule(20, 19, 0.9), DARK_LINEN)), "forearm_far": forearm, "forearm_near": forearm,
            "arm_near": sleeve + place(guard, scale=1 if armoured else 0.8),
            "leg_far": leg, "leg_near": leg, "foot_far": boot, "foot_near": boot}


def giant_body(theme):
    flesh = theme.flesh_of("GIANT")
    chest = "M-52 -172Q-10 -198 46 -176Q84 -160 78 -112Q96 -56 68 -6L-62 -6Q-84 -56 -78 -112Q-86 -156 -52 -172Z"
    hide = ("M-58 -172Q-40 -186 -18 -186Q6 -112 84 -88Q90 -48 72 -14L78 26L52 18L36 36L12 22L-10 38L-30 22L-52 34"
            "L-74 22L-67 -14Q-86 -60 -80 -112Q-88 -156 -58 -172Z")
    torso = (cut(chest, flesh) + crease("M34 -116Q56 -104 74 -116")
             + cloth(cut(hide, LINEN) + crease("M-30 -4L-34 16M36 -4L38 18M-10 -110Q10 -80 50 -66", 0.25, 3.4))
             + cut("M-74 -36Q4 -20 80 -36L75 -10Q4 6 -68 -10Z", theme.leather)
             + dots([(-54, -19), (-34, -16), (-14, -14), (62, -19)], 3.6, theme.trim)
             + cut(ellipse(24, -16, 24, 22), theme.metal) + place(theme.emblem(theme), 24, -16, 1.05))
    arm = "M-27 -4C-30 -38 30 -38 28 -4Q33 26 20 56C16 76 -16 76 -20 56Q-32 26 -27 -4Z"
    fist = "M-27 48Q-26 32 0 32Q28 32 30 52Q32 82 2 82Q-30 82 -27 48Z"
    forearm = (cut(_capsule(42, 40, 1.1), flesh) + cut(box(-27, 10, 54, 25, 7), theme.leather)
               + dots([(-14, 21), (0, 21), (14, 21)], 4, theme.metal, 2) + cut(fist, flesh)
               + crease("M12 48L28 48M12 60L29 60M10 71L24 72", 0.5, 3))
    foot = cut("M-24 -12L22 -12L24 -2Q48 0 48 18Q48 24 40 24L-22 24Q-29 24 -27 12Z", flesh)
    foot += dots([(41, 18), (30, 19), (19, 19)], 3.8, IVORY, 2) + cut(box(-28, -20, 55, 17, 6), theme.leather)
    leg = cut(_capsule(50, 48, 0.85), shade(flesh, 0.1))
    guard = place(theme.pauldron(theme), 0, -4, 1.9).replace('stroke-width="5"', 'stroke-width="2.7"')
    return {"torso": torso, "arm_far": cut(reshape(arm, 0.92, 1), shade(flesh, 0.14)),
            "arm_near": cut(arm, flesh) + guard, "forearm_far": forearm, "forearm_near": forearm,
            "leg_far": leg, "leg_near": leg, "foot_far": foot, "foot_near": foot}
