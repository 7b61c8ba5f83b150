"""Heads and their expressions, drawn around the middle of the head, three-quarters to the right."""
from paper import INK, WHITE, ellipse, flat, line, mix, shade

from .sketch import FINE, IVORY, cut, dots, inlay

SKULL = "M-38 -4C-38 -28 -20 -37 1 -37C24 -37 39 -26 39 -4C44 20 30 35 5 35C-22 35 -38 22 -38 -4Z"
JOWLS = "M-35 -6C-35 -28 -18 -36 1 -36C22 -36 36 -26 37 -6C52 14 46 40 8 40C-30 40 -42 22 -35 -6Z"
HAIR = "M-39 8C-46 -26 -24 -42 2 -42C24 -42 40 -32 40 -14Q28 -24 22 -17Q12 -27 2 -17Q-8 -22 -17 -13L-19 6L-27 2Z"
BLUSH = "#E8705F"
TONGUE = "#E2636B"
EYES = ((3, 3), (27, 3))
BEARDS = {
    "MINER": "M-21 6Q-12 20 2 17Q18 10 41 14Q46 36 30 44Q24 53 12 49Q0 54 -8 44Q-26 36 -21 6Z",
    "MAGE": "M-21 6Q-12 20 2 17Q18 10 41 14Q44 38 30 52Q24 66 24 76Q8 70 0 54Q-24 40 -21 6Z",
}
MOUSTACHE = "M19 14Q6 10 -3 25Q12 27 19 19Q28 27 41 23Q33 10 19 14Z"


def _ear(kind, flesh):
    if kind == "MINION":
        return cut("M-24 -4Q-44 -18 -70 -18Q-60 16 -26 19Z", flesh) + flat("M-32 3Q-44 -8 -58 -9Q-50 9 -32 11Z",
                                                                             mix(flesh, BLUSH, 0.5))
    return inlay(ellipse(-28, 9, 8, 9.5), flesh) + line("M-26 6Q-32 7 -28 13", shade(flesh, 0.4), 2.2)


def _nose(kind, flesh):
    size = {"MINER": 8, "MAGE": 7, "GIANT": 9}.get(kind)
    if size:
        return inlay(ellipse(19, 11, size, size * 0.8), mix(flesh, BLUSH, 0.3))
    return flat(ellipse(18, 12, 4.6, 3.6), mix(shade(flesh), BLUSH, 0.35))


def head(kind, theme):
    flesh = theme.flesh_of(kind)
    shapes = cut("M30 -8Q46 -20 62 -20Q58 6 34 14Z", shade(flesh, 0.12)) if kind == "MINION" else ""
    shapes += cut(JOWLS if kind == "GIANT" else SKULL, flesh)
    shapes += flat(ellipse(-8, 16, 7, 4.5) + ellipse(34, 15, 4, 4), BLUSH, 0.35) + theme.paint(theme)
    if kind not in ("GIANT", "MINION"):
        shapes += inlay(HAIR, theme.hair_of(kind))
    shapes += _ear(kind, flesh)
    if kind in BEARDS:
        shapes += cut(BEARDS[kind], theme.hair_of(kind)) + inlay(MOUSTACHE, theme.hair_of(kind))
    return shapes + _nose(kind, flesh)


def _open_eyes(iris, height):
    whites = "".join(ellipse(x, y, 7.2, height) for x, y in EYES)
    pupils = "".join(ellipse(x + 2, y + 0.4, 4.4, height - 2.2) for x, y in EYES)
    if iris:
        glare = "M-6 -5L12 0Q11 10 3 10Q-7 9 -6 -5ZM36 -5L21 0Q21 10 28 10Q37 9 36 -5Z"
        return flat(glare, iris, outline=2.2) + flat(ellipse(5, 3, 2.6, 4.6) + ellipse(29, 3, 2.4, 4.6), INK)
    return flat(whites, WHITE) + flat(pupils, INK) + dots([(x + 0.8, y - 2) for x, y in EYES], 1.6, WHITE)


def _open_mouth(path, extra):
    return flat(path, "#5A2233", outline=2.6) + extra


def expressions(kind, theme):
    """A drawing for each mood's slot. A beard hides a closed mouth and lowers an open one."""
    stern = line("M-6 -9L10 -5M21 -5L35 -9", INK, 4.2)
    eyes = {
        "calm": _open_eyes(theme.iris, 8.2) + (stern if kind != "MINER" else line("M-5 -8L9 -9M22 -9L34 -8", INK, 4)),
        "blink": line("M-3 4Q3 8 10 4M21 4Q27 8 33 4", INK, 3.6) + stern,
        "fierce": _open_eyes(theme.iris, 7) + line("M-7 -10L12 -1M20 -1L36 -10", INK, 5),
        "hurt": line("M-3 -3L9 3L-3 8M33 -3L22 3L33 8", INK, 3.8),
        "dead": line("M-3 -3L9 9M9 -3L-3 9M22 -3L33 9M33 -3L22 9", INK, 3.8),
        "glad": line("M-3 6Q3 -5 10 6M21 6Q27 -5 33 6", INK, 3.8),
    }
    y = 25 if kind in BEARDS or kind == "GIANT" else 20
    closed = "" if kind in BEARDS else line(f"M7 {y + 2}Q16 {y + 6} 24 {y + 2}", INK, 3)
    tongue = flat(ellipse(16, y + 8, 5, 2.8), TONGUE)
    mouths = {
        "calm": closed, "blink": closed,
        "fierce": flat(f"M2 {y - 2}Q16 {y + 2} 28 {y}L26 {y + 8}Q12 {y + 12} 3 {y + 7}Z", WHITE, outline=2.6)
        + line(f"M11 {y + 1}L11 {y + 8}M19 {y + 1}L19 {y + 8}", INK, 1.4, 0.6),
        "hurt": _open_mouth(ellipse(16, y + 5, 6, 6), tongue),
        "dead": line(f"M8 {y + 3}L24 {y + 2}", INK, 3) + flat(f"M14 {y + 3}Q13 {y + 14} 19 {y + 13}Q24 {y + 12} 22 "
                                                               f"{y + 2}Z", TONGUE, outline=2.2),
        "glad": _open_mouth(f"M4 {y}L28 {y}Q26 {y + 12} 16 {y + 12}Q6 {y + 12} 4 {y}Z", tongue),
    }
    teeth = {"GIANT": flat("M-4 30Q-8 20 -3 13Q1 22 6 29ZM29 29Q35 22 37 13Q42 22 38 30Z", IVORY, outline=FINE - 0.6),
             "MINION": flat("M19 23L22 30L25 22Z", WHITE, outline=1.8)}.get(kind, "")
    return {mood: eyes[mood] + mouths[mood] + teeth for mood in eyes}


def bare(_theme):
    return ""


def war_paint(_theme):
    return line("M-12 14L6 16M-10 21L2 22M28 16L38 14", IVORY, 3.4)


def bandages(_theme):
    wraps = "M-37 10L41 17L36 27L-32 19ZM-26 26L30 29L14 35L-8 35Z"
    return flat(wraps, "#EFE3C2", outline=2) + flat("M-14 -6L39 -7L40 11L-14 10Z", INK, 0.55)


def sunken_eyes(_theme):
    return flat("".join(ellipse(x, y + 1, 10.5, 11.5) for x, y in EYES), INK, 0.5)


def bare_bone(theme):
    return sunken_eyes(theme) + line("M4 21L4 29M11 22L11 31M18 22L18 31M25 21L25 29", INK, 2, 0.7)


def scar(_theme):
    return line("M-10 8L-2 24M-10 16L-3 13M-7 22L0 19", "#7A3345", 2.4)


def bark_lines(_theme):
    return line("M-14 -2Q-18 12 -12 26M-4 18L-3 30M33 16L30 28", INK, 2.2, 0.35)
