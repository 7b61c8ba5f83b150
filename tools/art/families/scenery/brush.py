"""The scenery's own brushes. Scenery is outlined in its own colour, so that the ink of the figures stands out."""
import math
import re

from paper import box, ellipse, flat, highlight, linear, mix, piece, place, polygon, radial, shade


def edge(colour):
    return mix(colour, "#241A33", 0.5)


def cut(path, colour, outline=3):
    """A rounded form, lit from the upper left."""
    return piece(path, colour, outline, edge(colour))


def slab(path, colour, outline=3):
    """A flat form."""
    return flat(path, colour, outline=outline, ink=edge(colour))


def block(x, y, width, height, colour, radius=4):
    """A box with a lit top and a shaded right side."""
    shape = box(x, y, width, height, radius)
    return (flat(shape, colour) + flat(box(x + width * 0.76, y, width * 0.24, height, radius), shade(colour))
            + flat(box(x, y, width, min(7, height / 4), radius), highlight(colour))
            + flat(shape, "none", outline=3, ink=edge(colour)))


def glow(x, y, radius, colour, strength=0.7, squash=1):
    paint = radial(x, y, radius, radius * squash, (0, colour, strength), (0.45, colour, strength * 0.36),
                   (1, colour, 0))
    return flat(ellipse(x, y, radius, radius * squash), paint)


def shadow(width, x=0, y=0):
    return flat(ellipse(x + width * 0.12, y, width, width * 0.17), "#241A33", 0.18)


def wash(width, top, bottom, *colours):
    """A band that runs through `colours` from top to bottom."""
    stops = [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
    return flat(box(-8, top, width + 16, bottom - top), linear(0, top, 0, bottom, *stops))


def mist(width, clear, thick, colour, strength=0.8):
    """A band that thickens from nothing at the height `clear` to `strength` at the height `thick`."""
    paint = linear(0, clear, 0, thick, (0, colour, 0), (1, colour, strength))
    return flat(box(-8, min(clear, thick), width + 16, abs(thick - clear)), paint)


def hazed(shapes, air, amount):
    """The same shapes, seen through air of the given colour."""
    shapes = re.sub(r'(id="|url\(#)(g\w+)', rf"\1\2_{air[1:]}{round(amount * 100)}", shapes)
    return re.sub(r'"(#[0-9A-Fa-f]{6})"', lambda found: f'"{mix(found[1], air, amount)}"', shapes)


def skyline(rng, width, level, swell, waves=(2, 3, 5)):
    """A rolling height as a function of x, which repeats every `width`."""
    terms = [(count, rng.uniform(0, math.tau), swell / (i + 1.4)) for i, count in enumerate(waves)]
    return lambda x: level + sum(size * math.sin(math.tau * count * x / width + phase) for count, phase, size in terms)


def trace(height, width, step=20):
    return [(x, height(x)) for x in range(-step, width + 2 * step, step)]


def through(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def land(height, width, bottom, top_colour, bottom_colour=None):
    """Everything below a skyline, with a lit crest."""
    crest = trace(height, width)
    foot = [(width + 40, bottom), (-40, bottom)]
    paint = linear(0, min(y for _, y in crest), 0, bottom, (0, top_colour), (1, bottom_colour or top_colour))
    rim = crest + [(x, y + 7) for x, y in reversed(crest)]
    return flat(through(crest + foot) + "Z", paint) + flat(through(rim) + "Z", highlight(top_colour, 0.2))


def wrapped(shapes, x, y, width, scale=1, flip=False, reach=330):
    """A prop on a repeating strip: near an end it is drawn again at the other."""
    copies = [at for at in (x - width, x, x + width) if -reach * scale < at < width + reach * scale]
    return "".join(place(shapes, round(at, 1), round(y, 1), round(scale, 3), flip=flip) for at in copies)


def strew(rng, props, count, width, rows, scales=(0.8, 1.2), height=lambda x: 0, reach=330):
    """Spreads props evenly but loosely along a repeating strip, the nearer over the farther."""
    xs = [(i + rng.uniform(0.1, 0.9)) * width / count for i in range(count)]
    spots = sorted((height(x) + rng.uniform(*rows), x, i) for i, x in enumerate(xs))
    return "".join(wrapped(props[i % len(props)], x, y, width, rng.uniform(*scales), reach=reach) for y, x, i in spots)


def arrange(*props):
    """Places (shapes, x, y, scale) entries, the nearer over the farther."""
    return "".join(place(*prop) for prop in sorted(props, key=lambda prop: prop[2]))


def rays(x, y, length, colour, count=14, strength=0.3):
    paint = radial(x, y, length, length, (0, colour, strength), (1, colour, 0))
    def tip(turn):
        return x + length * math.cos(math.tau * turn / count), y + length * math.sin(math.tau * turn / count)

    return flat("".join(polygon([(x, y), tip(i), tip(i + 0.42)]) for i in range(count)), paint)
