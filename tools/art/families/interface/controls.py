"""Things to press, drag and read off: buttons, tabs, switches and bars."""
from families.icons import signs
from families.icons.kit import BLUE, CREAM, GREEN, PURPLE, RED, TIMBER, gleam
from paper import INK, PARCHMENT, WHITE, box, ellipse, flat, highlight, line, linear, mix, place, shade

from .panels import FRAME, TAN, inner, sunken

BUTTON_COLOURS = {"green": "#5BBB3E", "blue": BLUE, "gold": "#F9B023", "red": RED, "purple": PURPLE, "wood": TIMBER,
                  "grey": "#9A98A3"}
TAG_COLOURS = {"tag": RED, "tag_green": GREEN, "tag_gold": BUTTON_COLOURS["gold"], "tag_blue": BLUE}
TROUGH = "#3B2B36"


def enamel(colour, top, bottom):
    """A face that is lighter above its middle."""
    return linear(0, top, 0, bottom, (0, highlight(colour, 0.3)), (0.48, highlight(colour, 0.1)), (0.52, colour),
                  (1, colour))


def button(colour, width=200, height=100):
    body = inner(width, height, 3, 26, 3)
    return (flat(box(3, 10, width - 6, height - 10, 28), INK, 0.3) + flat(body, shade(colour, 0.42))
            + flat(inner(width, height, 3, 26, 15), enamel(colour, 4, height - 18))
            + line(inner(width, height, 8, 21, 12), highlight(colour, 0.5), 2.5, 0.55)
            + line(body, INK, 4.5) + gleam("M14 25Q15 16 25 14", 5, 0.85))


def round_button(colour):
    body = ellipse(56, 55, 51, 52)
    return (flat(ellipse(56, 60, 52), INK, 0.3) + flat(body, shade(colour, 0.42))
            + flat(ellipse(56, 50, 49, 46), enamel(colour, 4, 96))
            + line(ellipse(56, 50, 43, 41), highlight(colour, 0.5), 2.5, 0.55)
            + line(body, INK, 4.5) + gleam("M21 35Q27 21 41 16", 5, 0.85))


def tab(face, rim):
    outer = "M3 90V29Q3 3 29 3H171Q197 3 197 29V90"
    return (flat(outer, rim) + flat("M11 90V31Q11 11 31 11H169Q189 11 189 31V90Z", face) + line(outer, INK, 4.5))


def toggle(colour, knob_x):
    track = box(3, 7, 122, 50, 30)
    return (flat(track, shade(colour, 0.35)) + flat(box(6, 16, 116, 40, 24), colour) + line(track, INK, 4.5)
            + place(round_button("#F3E2BC"), knob_x, 0, 64 / 112))


def tag(colour):
    body = inner(120, 48, 2.5, 14)
    return flat(body, shade(colour)) + flat(inner(120, 48, 2.5, 14, 5), enamel(colour, 2, 42)) + line(body, INK, 3.5)


def build_buttons(out):
    for name, colour in BUTTON_COLOURS.items():
        out.sprite(f"ui/button_{name}", 200, 100, button(colour), border=(32, 30, 32, 40))
        out.sprite(f"ui/button_round_{name}", 112, 112, round_button(colour))
    out.sprite("ui/button_round", 112, 112, round_button(TIMBER))
    out.sprite("ui/close", 96, 96, place(round_button(RED) + place(signs.cross(CREAM), 56, 51, 0.56), scale=96 / 112))
    resting = linear(0, 0, 0, 90, (0, FRAME), (1, shade(FRAME, 0.4)))
    chosen = linear(0, 0, 0, 90, (0, "#FFFAEA"), (1, PARCHMENT))
    out.sprite("ui/tab", 200, 90, tab(resting, mix(FRAME, TAN, 0.25)), border=(32, 32, 32, 6))
    out.sprite("ui/tab_selected", 200, 90, tab(chosen, "#FFC13A"), border=(32, 32, 32, 6))


def build_switches(out):
    out.sprite("ui/toggle_on", 128, 64, toggle(GREEN, 64))
    out.sprite("ui/toggle_off", 128, 64, toggle("#9A8E8A", 0))
    out.sprite("ui/checkbox", 64, 64, sunken(CREAM, TAN, 64) + line(inner(64, 64, 3, 18), INK, 4))
    out.sprite("ui/check", 64, 64, place(signs.tick(), 32, 32, 0.54))
    out.sprite("ui/slider_knob", 64, 64, place(round_button(BUTTON_COLOURS["gold"]), scale=64 / 112))


def build_gauges(out):
    pill = flat(inner(160, 56, 2, 28), TROUGH, 0.92, outline=4) + line(inner(160, 56, 6, 24), TAN, 2, 0.45)
    out.sprite("ui/pill", 160, 56, pill, border=(28, 24, 28, 24))
    # For words in a colour as dark as the trough, such as a red countdown: their ink outline stands out on paper.
    paper = flat(inner(160, 56, 2, 28), PARCHMENT, outline=4) + line(inner(160, 56, 6, 24), TAN, 2, 0.8)
    out.sprite("ui/pill_light", 160, 56, paper, border=(28, 24, 28, 24))
    trough = linear(0, 0, 0, 36, (0, "#251B28"), (1, "#574150"))
    out.sprite("ui/bar_back", 120, 36, flat(inner(120, 36, 2, 15), trough, outline=4), border=(16, 16, 16, 16))
    sheen = linear(0, 0, 0, 26, (0, WHITE), (0.42, WHITE), (0.5, "#E2E2E2"), (1, "#C4C4C4"))
    out.sprite("ui/bar_fill", 110, 26, flat(box(0, 0, 110, 26, 11), sheen), border=(11, 11, 11, 11))
    for name, colour in TAG_COLOURS.items():
        out.sprite(f"ui/{name}", 120, 48, tag(colour), border=(17, 17, 17, 19))
    dot = flat(ellipse(24, 24, 21.5), CREAM, outline=3.5) + flat(ellipse(24, 24, 16.5), enamel(RED, 6, 42))
    out.sprite("ui/badge", 48, 48, dot)


def build(out):
    build_buttons(out)
    build_switches(out)
    build_gauges(out)
