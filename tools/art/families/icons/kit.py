"""Colours and strokes that every icon shares. An icon is drawn around the origin and reaches about 56 each way."""
import math
import re

from paper import INK, WHITE, flat, highlight, line, linear, mix, piece, place, polygon, radial, shade, star

CREAM = "#FFF6DF"
YELLOW = "#FFCB3D"
AMBER = "#E8921F"
ORANGE = "#F47B2A"
RED = "#E2483D"
GREEN = "#62C046"
TEAL = "#2FB5A8"
BLUE = "#3F98EC"
ICE = "#A9E6FA"
NAVY = "#34508F"
PURPLE = "#9A55DB"
PINK = "#F58BB4"
TIMBER = "#B0703A"
LEATHER = "#8B5632"
SAND = "#E3BE82"
SKIN = "#FAC79A"
SILVER = "#D5DFEA"
IRON = "#7C879E"
BRONZE = "#D08448"
NIGHT = "#41345C"
EDGE = 4.5

_COLOUR = re.compile(r'(?<=")#[0-9A-Fa-f]{6}(?=")')


def cut(path, colour):
    return piece(path, colour, EDGE)


def solid(path, fill, outline=EDGE):
    return flat(path, fill, outline=outline)


def glossy(path, colour, top=-50, bottom=50):
    """An outlined shape that runs from light at `top` to shade at `bottom`."""
    return solid(path, linear(0, top, 0, bottom, (0, highlight(colour, 0.35)), (0.5, colour), (1, shade(colour, 0.16))))


def stroke(path, colour, width):
    """An outlined line with a lit upper side."""
    lit = place(line(path, highlight(colour, 0.45), width * 0.3), -width * 0.1, -width * 0.17)
    return line(path, INK, width + 2 * EDGE) + line(path, colour, width) + lit


def gleam(path, width=5, opacity=0.75):
    return line(path, WHITE, width, opacity)


def twinkle(x, y, size, colour=WHITE):
    return flat(star(x, y, size, size * 0.27, 4, size * 0.16), colour)


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def around(shapes, count, start=0):
    return "".join(place(shapes, rotation=start + 360 * i / count) for i in range(count))


def mirrored(shapes):
    return shapes + place(shapes, flip=True)


def halo(radius, colour=WHITE, opacity=0.8):
    fade = radial(0, 0, radius, radius, (0, colour, opacity), (0.45, colour, opacity * 0.5), (1, colour, 0))
    return flat(polygon([polar(radius, a) for a in range(0, 360, 15)]), fade)


def sunburst(radius, colour=WHITE, opacity=0.6, count=12):
    fade = radial(0, 0, radius, radius, (0, colour, opacity), (0.55, colour, opacity * 0.6), (1, colour, 0))
    step = 360 / count
    wedges = (polygon([(0, 0), polar(radius, (i - 0.26) * step), polar(radius, (i + 0.26) * step)])
              for i in range(count))
    return flat("".join(wedges), fade)


def recoloured(shapes, dark, middle, light):
    """The same picture made of one material: every colour but the ink is mapped to a ramp by its lightness."""
    def swap(match):
        colour = match.group()
        level = sum(int(colour[i:i + 2], 16) * weight for i, weight in ((1, 0.3), (3, 0.55), (5, 0.15))) / 255
        if colour == INK:
            return INK
        return mix(dark, middle, level / 0.65) if level < 0.65 else mix(middle, light, (level - 0.65) / 0.35)

    return _COLOUR.sub(swap, shapes)


def gilded(shapes):
    return recoloured(shapes, "#9C4A08", "#FFBE24", "#FFF6B8")


def enlarged(shapes, x, y, scale, rotation=0, flip=False):
    """Like `place`, but the ink grows much less than the picture, so that a large drawing keeps a fine outline."""
    thinning = min(1, scale ** -0.72)

    def thin(match):
        width = float(match[2])
        outline = min(width, 2 * EDGE)
        return f'{match[1]}{width - outline * (1 - thinning):.2f}"'

    return place(re.sub(rf'(stroke="{INK}" stroke-width=")([\d.]+)"', thin, shapes), x, y, scale, rotation, flip)


def sticker(shapes, rim=3.5):
    """Thickens the outer outline and drops a little shadow, so that a picture holds together on any ground."""
    scales, backing = [1], []
    for tag in re.findall(r"<g [^>]*>|</g>|<path [^>]*>", shapes):
        if tag == "</g>":
            scales.pop()
        elif tag.startswith("<g"):
            scales.append(scales[-1] * float(re.search(r"scale\(\S+ ([^)]+)", tag)[1]))
        elif f'stroke="{INK}"' in tag:
            tag = re.sub(r'(?<=stroke-width=")[\d.]+', lambda width: f"{float(width[0]) + rim / scales[-1]:.2f}", tag)
        else:
            continue
        backing.append(re.sub(r'fill="(?!none)[^"]*"', f'fill="{INK}"', tag))
    return place("".join(backing), 0, rim * 0.3) + shapes
