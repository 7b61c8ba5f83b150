"""The signs of menus and controls."""
from paper import INK, WHITE, box, ellipse, flat, line, place, polygon, shade

from .kit import (BLUE, CREAM, EDGE, GREEN, ICE, IRON, NAVY, NIGHT, RED, SILVER, SKIN, TIMBER, YELLOW, around, cut,
                  gleam, glossy, mirrored, polar, solid, stroke)


def arrow(colour=CREAM):
    """An arrow that points right."""
    return glossy(polygon([(-46, -18), (-2, -18), (-2, -46), (52, 0), (-2, 46), (-2, 18), (-46, 18)], 8), colour)


def plus(colour=GREEN):
    arms = [(-15, -15), (-15, -47), (15, -47), (15, -15), (47, -15), (47, 15)]
    return glossy(polygon(arms + [(-x, -y) for x, y in arms], 7), colour) + gleam("M-6 -37V-24", 5, 0.6)


def minus():
    return glossy(box(-47, -15, 94, 30, 9), RED, -20, 20) + gleam("M-36 -6H-20", 5, 0.6)


def cross(colour=RED):
    return stroke("M-30 -30L30 30M30 -30L-30 30", colour, 23)


def tick():
    return stroke("M-37 4L-12 31L38 -30", GREEN, 23)


def play(colour=CREAM):
    return glossy(polygon([(-34, -50), (52, 0), (-34, 50)], 14), colour)


def pause():
    return mirrored(glossy(box(8, -44, 30, 88, 10), CREAM))


def speed():
    return place(play(), 22, 0, 0.76) + place(play(), -24, 0, 0.76)


def retry(colour=CREAM):
    arc = "M35 16C22 50 -30 48 -37 8C-42 -28 -4 -48 22 -27"
    head = polygon([(42, -52), (48, -3), (0, -10)], 5)
    return solid(head, colour, 2 * EDGE) + stroke(arc, colour, 17) + flat(head, colour)


def refresh():
    arc, head = "M-38 -10C-30 -42 6 -48 26 -27", polygon([(43, -46), (47, -7), (9, -12)], 4)
    return around(solid(head, GREEN, 2 * EDGE) + stroke(arc, GREEN, 14) + flat(head, GREEN), 2)


def home():
    return (cut(box(20, -46, 15, 30, 2), IRON) + cut(box(-37, -10, 74, 58, 5), CREAM)
            + cut(polygon([(0, -54), (58, 2), (-58, 2)], 9), RED)
            + cut("M-13 48V26Q-13 13 0 13Q13 13 13 26V48Z", TIMBER) + solid(ellipse(0, -18, 7), YELLOW, 3.5))


def door(colour):
    return (cut(box(-48, -50, 62, 100, 8), TIMBER) + flat(box(-38, -40, 42, 90, 4), NIGHT)
            + cut(polygon([(-48, -50), (-20, -38), (-20, 56), (-48, 48)], 4), TIMBER)
            + flat(ellipse(-28, 8, 3.5), YELLOW) + place(arrow(colour), 23, 2, 0.66))


def lens(mark=""):
    return (stroke("M20 20L44 44", TIMBER, 15) + cut(ellipse(-12, -12, 40), YELLOW)
            + solid(ellipse(-12, -12, 29), ICE, 3.5) + line(mark, NAVY, 9))


def question_mark(colour=CREAM):
    return stroke("M-17 -16C-17 -38 19 -38 18 -16C17 -4 0 -4 0 9", colour, 12) + solid(ellipse(0, 31, 8.5), colour)


def disc(colour, mark):
    return cut(ellipse(0, 0, 52), colour) + mark


def info():
    return disc(BLUE, stroke("M0 -4V28", CREAM, 14) + solid(ellipse(0, -28, 9.5), CREAM))


def warning():
    return (glossy(polygon([(0, -58), (61, 46), (-61, 46)], 15), YELLOW) + line("M0 -20V9", INK, 12)
            + flat(ellipse(0, 28, 7), INK))


def lock():
    return (stroke("M-23 0V-22C-23 -54 23 -54 23 -22V0", SILVER, 11) + cut(box(-41, -12, 82, 64, 14), YELLOW)
            + flat(ellipse(0, 13, 9.5) + polygon([(0, 8), (-7, 37), (7, 37)], 2), INK) + line("M0 12V24", INK, 7))


def cog(colour=SILVER):
    teeth = [polar(radius, at + offset) for at in range(0, 360, 45)
             for radius, offset in ((40, -15), (54, -10), (54, 10), (40, 15))]
    return cut(polygon(teeth, 4), colour) + line(ellipse(0, 0, 25), shade(colour), 5) + solid(ellipse(0, 0, 15), NIGHT)


def sound():
    horn = polygon([(-52, -19), (-28, -19), (4, -48), (4, 48), (-28, 19), (-52, 19)], 7)
    return glossy(horn, CREAM) + stroke("M20 -16Q30 0 20 16M36 -33Q58 0 36 33", YELLOW, 7)


def music():
    notes = ("M-22 -36L44 -52V22C44 46 4 46 4 28C4 14 22 10 32 14V-24L-10 -14V34C-10 58 -50 58 -50 40"
             "C-50 26 -32 22 -22 26Z")
    return glossy(notes, CREAM)


def device():
    return (cut(box(-30, -52, 60, 104, 12), IRON) + glossy(box(-22, -41, 44, 72, 3), ICE)
            + flat(ellipse(0, 41, 4.5), CREAM) + gleam("M-12 -16L4 -32M-12 -2L12 -26", 4))


def vibration():
    return place(device(), scale=0.86, rotation=10) + mirrored(stroke("M44 -26L52 -13L44 0L52 13L44 26", YELLOW, 4))


def globe():
    land = ("M-38 -30Q-20 -50 -2 -46L-6 -30L-18 -22L-14 -8L2 0L4 16L-12 42L-22 14L-34 -2L-46 -8Z"
            "M20 -42Q46 -28 48 0L38 24L28 4L14 -8L22 -22Z")
    return cut(ellipse(0, 0, 51), BLUE) + flat(land, GREEN, outline=3) + gleam("M-36 -18Q-30 -32 -18 -37")


def cloud(colour=WHITE):
    return cut("M-32 34C-62 34 -62 -6 -36 -8C-38 -44 12 -52 22 -18C62 -24 68 34 32 34Z", colour)


def account():
    return (cut("M-44 50Q-44 8 0 8Q44 8 44 50Z", BLUE) + cut(ellipse(0, -16, 29), SKIN)
            + cut("M-30 -16C-38 -60 38 -60 30 -16Q14 -22 8 -32Q-8 -18 -30 -16Z", TIMBER)
            + flat(ellipse(-10, -11, 3, 4) + ellipse(10, -11, 3, 4), INK) + line("M-6 1Q0 6 6 1", INK, 3))


def video():
    slate = solid(box(0, -20, 100, 20, 4), NIGHT) + "".join(
        flat(polygon([(x + 8, -18), (x + 22, -18), (x + 14, -2), (x, -2)]), CREAM) for x in (10, 40, 70))
    return place(slate, -50, -16, rotation=-11) + cut(box(-50, -16, 100, 66, 9), BLUE) + place(play(), 0, 17, 0.48)


def no_ads():
    return (flat(ellipse(0, 0, 48), CREAM) + place(video(), 0, 0, 0.62)
            + stroke(ellipse(0, 0, 48) + "M-33 -33L33 33", RED, 9))


def clock(colour=BLUE):
    return (cut(ellipse(0, 0, 52), colour) + solid(ellipse(0, 0, 39), CREAM, 3.5)
            + around(line("M0 -33V-28", IRON, 4), 4) + line("M0 -22V0L17 10", INK, 6.5) + flat(ellipse(0, 0, 5), RED))


def hourglass():
    glass = "M-29 -42H29Q30 -12 7 0Q30 12 29 42H-29Q-30 12 -7 0Q-30 -12 -29 -42Z"
    sand = "M-20 -22H20Q14 -9 2 -3V18Q20 24 25 40H-25Q-20 24 -2 18V-3Q-14 -9 -20 -22Z"
    return solid(glass, ICE) + flat(sand, "#F5A623") + gleam("M-20 -34L-18 -26", 4) + around(
        cut(box(-39, -54, 78, 15, 6), TIMBER), 2)


ICONS = {
    "plus": plus, "minus": minus, "cross": cross, "tick": tick, "play": play, "pause": pause, "speed": speed,
    "retry": retry, "refresh": refresh, "home": home, "info": info, "warning": warning, "lock": lock, "settings": cog,
    "sound": sound, "music": music, "device": device, "vibration": vibration, "language": globe, "cloud": cloud,
    "account": account, "video": video, "no_ads": no_ads, "clock": clock, "hourglass": hourglass,
    "back": lambda: place(arrow(), flip=True),
    "quit": lambda: door(RED),
    "logout": lambda: door(BLUE),
    "zoom_in": lambda: lens("M-27 -12H3M-12 -27V3"),
    "zoom_out": lambda: lens("M-27 -12H3"),
    "question": lambda: disc(BLUE, question_mark()),
}
