"""The army's pen: outlines of one weight, cloth that takes the side's colour, and sprites cut to size.

A drawing is a string of SVG around the bone that carries it. Paths use absolute commands whose operands are points.
"""
import math
import re
from functools import lru_cache

from paper import INK, bounds, ellipse, flat, line, piece, rod

BOLD = 5
FINE = 3.4
LINEN = "#FFFFFF"
DARK_LINEN = "#C8C8CE"
IVORY = "#F3EAD3"

_POINT = re.compile(r"(-?[\d.]+(?:e-?\d+)?)[ ,]+(-?[\d.]+(?:e-?\d+)?)")
_COLOUR = re.compile(r"#[0-9A-F]{6}")
_GROUPS = re.compile(r"(</?g\b[^>]*>|</?cloth>)")
_PATH = re.compile(r'<path d="([^"]*)"(?:[^>]*stroke-width="([\d.]+)")?')
_PLACEMENT = re.compile(r"translate\((\S+) (\S+)\) rotate\((\S+)\) scale\((\S+) (\S+)\)")
_bounds = lru_cache(maxsize=None)(bounds)


@lru_cache(maxsize=None)
def cut(path, colour):
    """A main shape."""
    return piece(path, colour, BOLD)


@lru_cache(maxsize=None)
def inlay(path, colour):
    """A small shape that lies on a main one."""
    return piece(path, colour, FINE)


def stick(path, colour, width):
    return rod(path, colour, width, BOLD - 0.6)


def crease(path, opacity=0.4, width=2.6):
    return line(path, INK, width, opacity)


def dots(points, radius, colour, outline=0):
    return flat("".join(ellipse(x, y, radius) for x, y in points), colour, outline=outline)


def cloth(shapes):
    """Marks shapes, drawn in white and greys, that take the side's colour."""
    return f"<cloth>{shapes}</cloth>"


def _moved(x, y, dx, dy, degrees, wide, tall):
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return dx + x * wide * cos - y * tall * sin, dy + x * wide * sin + y * tall * cos


@lru_cache(maxsize=None)
def reshape(path, wide=1, tall=None, turn=0, x=0, y=0):
    """Stretches, turns clockwise and moves path data. Unlike `place`, it leaves the outline's weight alone."""
    placement = (x, y, turn, wide, abs(wide) if tall is None else tall)
    return _POINT.sub(lambda p: "{:.1f} {:.1f}".format(*_moved(float(p[1]), float(p[2]), *placement)), path)


def recolour(shapes, change, tag):
    """Passes every colour through `change`. `tag` keeps the new gradients' names apart from the old."""
    shapes = _COLOUR.sub(lambda found: change(found[0]), shapes)
    return shapes.replace('id="', f'id="{tag}').replace("url(#", f"url(#{tag}")


@lru_cache(maxsize=None)
def _multiply(first, second):
    return "#" + "".join(f"{int(first[i:i + 2], 16) * int(second[i:i + 2], 16) // 255:02X}" for i in (1, 3, 5))


def dye(shapes, side):
    """The drawing with its cloth in the colour `side`, as the game would draw it."""
    return re.sub(r"<cloth>(.*?)</cloth>", lambda m: recolour(m[1], lambda c: _multiply(c, side), "t"), shapes)


def layers(shapes):
    """Splits a drawing, back to front, into (is cloth, shapes)."""
    runs, groups, is_cloth = [], [], False
    for token in filter(None, _GROUPS.split(shapes)):
        if token.endswith("cloth>"):
            is_cloth = token == "<cloth>"
        elif token == "</g>":
            groups.pop()
        elif token.startswith("<g "):
            groups.append(token)
        else:
            if not runs or runs[-1][0] != is_cloth:
                runs.append([is_cloth, ""])
            runs[-1][1] += "".join(groups) + token + "</g>" * len(groups)
    return runs


def extent(shapes):
    """Left, top, right and bottom of a drawing, outlines included."""
    points, placements = [], []
    for token in _GROUPS.split(shapes):
        if token == "</g>":
            placements.pop()
        elif token.startswith("<g "):
            placements.append([float(number) for number in _PLACEMENT.search(token).groups()])
        for path, stroke in _PATH.findall(token):
            left, top, right, bottom = _bounds(path)
            pad = float(stroke or 0) / 2
            corners = [(x, y) for x in (left - pad, right + pad) for y in (top - pad, bottom + pad)]
            for placement in reversed(placements):
                corners = [_moved(x, y, *placement) for x, y in corners]
            points += corners
    xs, ys = zip(*points)
    return math.floor(min(xs)) - 1, math.floor(min(ys)) - 1, math.ceil(max(xs)) + 1, math.ceil(max(ys)) + 1


def trimmed_sprite(out, name, shapes):
    """Writes a drawing as a sprite just big enough for it, with its pivot at the drawing's origin."""
    left, top, right, bottom = extent(shapes)
    shifted = f'<g transform="translate({-left} {-top})">{shapes}</g>'
    return out.sprite(name, right - left, bottom - top, shifted, pivot=(-left, -top))


class Cutter:
    """Turns drawings into the pieces of a rig's skins. A drawing that many skins share becomes one sprite."""

    def __init__(self, out, folder):
        self.out, self.folder = out, folder
        self.sprites = {}

    def slots(self, name, drawings):
        return {slot: self.pieces(f"{name}_{slot}".lower(), shapes) for slot, shapes in drawings.items()}

    def pieces(self, name, shapes):
        pieces = []
        for index, (is_cloth, layer) in enumerate(layers(shapes)):
            if layer not in self.sprites:
                self.sprites[layer] = trimmed_sprite(self.out, f"{self.folder}/{name}{index or ''}", layer)
            pieces.append({"sprite": self.sprites[layer], **({"team": True} if is_cloth else {})})
        return pieces
