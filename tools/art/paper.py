"""The cut-paper style that all of the game's art shares: its palette, its shapes and its one light.

Shapes are strings of SVG, joined with `+`. Lengths are pixels of the 1920x1080 canvas, and y points down.
"""
import json
import math
import re
import zlib
from pathlib import Path

INK = "#2B2233"
PARCHMENT = "#F6E9CC"
WOOD = "#7A4B2E"
GOLD = "#F5B832"
PLAYER = "#3D8BE0"
ENEMY = "#C0392F"
GO = "#58B14B"
GEM = "#B65CE0"
WHITE = "#FFFFFF"
STEEL = "#BCC8D6"
STONE = "#A39C9A"
OUTLINE = 4

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"
_OPERANDS = {"M": 2, "L": 2, "T": 2, "Q": 4, "S": 4, "C": 6, "A": 7}


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def shade(colour, amount=0.24):
    return mix(colour, "#3A2350", amount)


def highlight(colour, amount=0.4):
    return mix(colour, "#FFFBE8", amount)


def ellipse(x, y, rx, ry=None):
    """Path data of an ellipse, or of a circle when `ry` is left out."""
    ry = rx if ry is None else ry
    kx, ky = rx * 0.5523, ry * 0.5523
    return (f"M{x - rx:g} {y:g}C{x - rx:g} {y - ky:g} {x - kx:g} {y - ry:g} {x:g} {y - ry:g}"
            f"S{x + rx:g} {y - ky:g} {x + rx:g} {y:g}S{x + kx:g} {y + ry:g} {x:g} {y + ry:g}"
            f"S{x - rx:g} {y + ky:g} {x - rx:g} {y:g}Z")


def polygon(points, radius=0):
    """Path data of a closed polygon whose corners are rounded by `radius`."""
    def toward(point, other):
        share = min(0.5, radius / (math.dist(point, other) or 1))
        return f"{point[0] + (other[0] - point[0]) * share:.2f} {point[1] + (other[1] - point[1]) * share:.2f}"

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    steps = (f"{toward(at, before)}Q{at[0]:.2f} {at[1]:.2f} {toward(at, after)}" for before, at, after in corners)
    return "M" + "L".join(steps) + "Z"


def blob(points):
    """Path data of a smooth closed curve inside the polygon `points`."""
    return polygon(points, radius=math.inf)


def box(x, y, width, height, radius=0):
    return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def star(x, y, outer, inner, tips=5, radius=0):
    spokes = ((inner if i % 2 else outer, math.pi * i / tips) for i in range(2 * tips))
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for r, a in spokes], radius)


def bounds(path):
    """Left, top, right and bottom of the points that absolute path data names."""
    xs, ys = [], []
    for command, operands in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", path):
        numbers = [float(n) for n in re.findall(_NUMBER, operands)]
        if command in "HV":
            (xs if command == "H" else ys).extend(numbers)
        elif command == "A":
            xs += numbers[5::7]
            ys += numbers[6::7]
        elif command in _OPERANDS:
            xs += numbers[0::2]
            ys += numbers[1::2]
        elif command not in "Zz":
            raise ValueError(f"only absolute path commands can be measured: {path}")
    return min(xs), min(ys), max(xs), max(ys)


class Paint:
    """A gradient, usable wherever a fill colour is. A stop is (offset, colour) or (offset, colour, opacity)."""

    def __init__(self, tag, geometry, stops):
        body = "".join(f'<stop offset="{s[0]:g}" stop-color="{s[1]}" stop-opacity="{(*s, 1)[2]:g}"/>' for s in stops)
        self.name = f"g{zlib.crc32((geometry + body).encode()):x}"
        self.definition = f'<{tag} id="{self.name}" gradientUnits="userSpaceOnUse" {geometry}>{body}</{tag}>'


def linear(x1, y1, x2, y2, *stops):
    return Paint("linearGradient", f'x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}"', stops)


def radial(x, y, rx, ry, *stops):
    placement = f'gradientTransform="matrix({rx:g} 0 0 {ry:g} {x:g} {y:g})"'
    return Paint("radialGradient", f'cx="0" cy="0" r="1" {placement}', stops)


def flat(path, fill, opacity=1, outline=0, ink=INK):
    """A shape in one colour or gradient, without an outline unless one is asked for."""
    definition, colour = (fill.definition, f"url(#{fill.name})") if isinstance(fill, Paint) else ("", fill)
    stroke = f' stroke="{ink}" stroke-width="{outline:g}" stroke-linejoin="round"' if outline else ""
    return f'{definition}<path d="{path}" fill="{colour}" opacity="{opacity:g}"{stroke}/>'


def piece(path, colour, outline=OUTLINE, ink=INK):
    """A piece of cut paper: outlined, with a lit rim at the upper left and a crescent of shade at the lower right."""
    left, top, right, bottom = bounds(path)
    width, height = max(right - left, 1), max(bottom - top, 1)
    shadow = radial(left + 0.34 * width, top + 0.3 * height, width, height,
                    (0.555, colour), (0.575, shade(colour)))
    light = highlight(colour)
    rim = radial(left + 0.62 * width, top + 0.64 * height, width, height, (0.57, light, 0), (0.59, light, 0.85))
    return flat(path, shadow) + flat(path, rim, outline=outline, ink=ink)


def line(path, colour=INK, width=OUTLINE, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" opacity="{opacity:g}"'
            ' stroke-linecap="round" stroke-linejoin="round"/>')


def rod(path, colour, width, outline=OUTLINE):
    """An outlined stroke: a handle, a rope, a limb."""
    return line(path, INK, width + 2 * outline) + line(path, colour, width)


def place(shapes, x=0, y=0, scale=1, rotation=0, flip=False, opacity=1):
    """Moves, turns (clockwise, in degrees), scales and mirrors shapes as one."""
    transform = f"translate({x:g} {y:g}) rotate({rotation:g}) scale({-scale if flip else scale:g} {scale:g})"
    return f'<g transform="{transform}" opacity="{opacity:g}">{shapes}</g>'


class Output:
    """The folder of generated resources. Unchanged files are left alone, so that their times stay put."""

    def __init__(self, root):
        self.root = Path(root)
        self.written = set()

    def sprite(self, name, width, height, shapes, pivot=None, border=None):
        """Writes Art/`name`.svg. `pivot` is a point of the picture; `border` is left, top, right, bottom."""
        marks = "".join(f' data-{key}="{" ".join(f"{n:g}" for n in numbers)}"'
                        for key, numbers in (("pivot", pivot), ("border", border)) if numbers)
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}"{marks}>'
        self._write(f"Art/{name}.svg", f"{head}{shapes}</svg>\n")
        return name

    def rig(self, name, rig):
        self._write(f"Rigs/{name}.json", json.dumps(rig, separators=(",", ":")) + "\n")

    def _write(self, relative, text):
        path = self.root / relative
        self.written.add(path)
        if not path.exists() or path.read_text() != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
