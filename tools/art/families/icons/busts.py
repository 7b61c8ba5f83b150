"""Heads and shoulders of the army's kinds, simple enough to be read in an icon."""
from paper import INK, WHITE, box, ellipse, flat, line, shade, star

from .kit import (BLUE, CREAM, GREEN, IRON, LEATHER, NIGHT, ORANGE, PURPLE, RED, SAND, SILVER, SKIN, TIMBER, YELLOW,
                  cut, mirrored, solid)

GIANT_HIDE = "#E2A77C"


def shoulders(cloth, pads=None):
    body = cut("M-40 56Q-42 22 0 20Q42 22 40 56Q0 62 -40 56Z", cloth)
    return body + (mirrored(cut("M20 27Q48 20 49 48Q26 50 20 27Z", pads)) if pads else "")


def face(mouth="M-6 20Q1 25 8 19"):
    eye = flat(ellipse(11, 7, 3.6, 5), INK) + flat(ellipse(19, 16, 4.5, 3), RED, 0.3) + line("M6 1L17 -2", INK, 3)
    return cut(ellipse(0, 4, 29, 28), SKIN) + mirrored(eye) + line(mouth, INK, 3)


def miner():
    beard = cut("M-29 10Q-14 20 0 14Q14 20 29 10Q30 44 0 48Q-30 44 -29 10Z", ORANGE) + line("M-6 27Q0 31 6 27", INK, 3)
    return (shoulders(BLUE) + face() + beard + solid(ellipse(0, 14, 6, 5), SKIN, 3)
            + cut("M-31 -8C-32 -52 32 -52 31 -8Z", TIMBER) + cut(box(-38, -14, 76, 11, 6), LEATHER)
            + solid(ellipse(0, -27, 11), YELLOW, 4) + flat(ellipse(0, -27, 5), WHITE))


def swordman(cloth=BLUE):
    return (shoulders(cloth, SILVER) + face() + cut("M-4 -36Q-8 -62 22 -56Q34 -52 36 -40Q16 -48 8 -34Z", cloth)
            + cut("M-32 -6C-34 -52 34 -52 32 -6Z", SILVER) + cut(box(-35, -15, 70, 12, 5), IRON)
            + solid("M-4 -38H4V6L0 10L-4 6Z", SILVER, 3))


def archer(cloth=BLUE):
    hood = "M8 -56C40 -30 50 22 22 36H-22C-50 22 -44 -34 8 -56Z"
    return (shoulders(cloth) + cut(hood, GREEN) + face()
            + cut("M-30 0Q-26 -28 0 -28Q26 -28 30 0Q12 -6 6 -16Q-10 -4 -30 0Z", TIMBER)
            + cut("M22 -26Q24 -54 50 -56Q50 -32 22 -26Z", RED) + solid(ellipse(0, 40, 6), YELLOW, 3))


def spearman(cloth=BLUE):
    helm = "M-33 22C-44 -54 44 -54 33 22L14 36V16L24 10V-3L5 0V14H-5V0L-24 -3V10L-14 16V36Z"
    crest = cut("M-40 -20C-40 -72 40 -72 40 -20L20 -14H-20Z", cloth)
    return (shoulders(cloth, SILVER) + crest + line("M0 -54V-38M-22 -46L-14 -34M22 -46L14 -34", shade(cloth, 0.4), 3)
            + face() + cut(helm, SILVER))


def mage(cloth=BLUE):
    beard = "M-28 12Q-12 20 0 15Q12 20 28 12Q28 42 0 60Q-28 42 -28 12Z"
    return (shoulders(cloth) + face() + cut(beard, WHITE) + solid(ellipse(0, 14, 5.5, 5), SKIN, 3)
            + cut(ellipse(0, -12, 48, 11), PURPLE)
            + cut("M-26 -16Q-14 -62 18 -60L38 -44L16 -44L26 -16Q0 -8 -26 -16Z", PURPLE)
            + flat(star(-1, -30, 11, 5), YELLOW))


def giant(hide=GIANT_HIDE, eyes=INK):
    features = (flat(ellipse(13, -10, 4), eyes) + line("M5 -14L24 -21", INK, 6)
                + solid("M12 16L19 -1L25 15Z", CREAM, 3))
    return (cut("M-56 56Q-60 4 0 2Q60 4 56 56Q0 62 -56 56Z", hide) + solid("M-46 20L-32 11L22 59H-4Z", LEATHER, 3.5)
            + mirrored(cut(ellipse(35, -8, 9, 10), hide)) + cut("M-8 -40Q-14 -58 4 -57Q16 -52 8 -40Z", NIGHT)
            + cut("M0 -45C30 -45 32 -20 35 0C48 44 -48 44 -35 0C-32 -20 -30 -45 0 -45Z", hide)
            + line("M-26 16Q0 10 26 16", INK, 4) + mirrored(features)
            + solid(ellipse(0, -1, 8, 6), shade(hide, 0.12), 3))


def minion():
    eye = flat("M6 2L21 -5Q23 10 13 10Q7 10 6 2Z", YELLOW)
    return (cut("M-30 54Q-30 22 0 20Q30 22 30 54Z", PURPLE)
            + cut("M-10 -52C34 -44 56 32 0 36C-48 34 -44 -14 -20 -34Z", PURPLE)
            + solid(ellipse(0, 5, 27, 21), NIGHT, 3) + mirrored(eye) + solid(ellipse(0, 40, 5), SAND, 3))
