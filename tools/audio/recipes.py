"""Reads the effects' recipes. docs/sound.md describes the format."""
import re
from contextlib import contextmanager
from dataclasses import dataclass, field

from programs import AudioError

VARIANT_SPEEDS = (1.0, 1.122, 0.891, 1.26)


@dataclass(frozen=True)
class Layer:
    place: str
    start: float
    gain: float
    source: str
    seconds: float
    arguments: list[str]
    effects: list[str]


@dataclass(frozen=True)
class Recipe:
    place: str
    name: str
    variants: int
    loudness: float
    layers: list[Layer] = field(default_factory=list)

    def speeds(self):
        """The name of each sound that the recipe makes, with the speed that it plays at."""
        if self.variants == 1:
            return {self.name: 1.0}
        return {f"{self.name}_{index + 1}": VARIANT_SPEEDS[index] for index in range(self.variants)}


@contextmanager
def blame(place):
    """Names the file and line in any error of the enclosed work."""
    try:
        yield
    except (AudioError, ValueError) as error:
        raise AudioError(f"{place}: {error}") from None


def parse_heading(place, area, text):
    match = re.fullmatch(rf"([a-z0-9_]+)(?:\*([2-{len(VARIANT_SPEEDS)}]))?\s+(-\d+)", text)
    if not match:
        raise AudioError("expected NAME[*VARIANTS] LOUDNESS")
    return Recipe(place, f"{area}/{match[1]}", int(match[2] or 1), float(match[3]))


def parse_layer(place, text):
    sound, _, effects = text.partition("|")
    if len(sound.split()) < 5:
        raise AudioError("expected START GAIN SOURCE SECONDS ARGUMENTS [| EFFECTS]")
    start, gain, source, seconds, *arguments = sound.split()
    if float(start) < 0 or float(gain) > 0 or float(seconds) <= 0:
        raise AudioError("expected a start of 0 or more, a gain of 0 or less and a length above 0")
    return Layer(place, float(start), float(gain), source, float(seconds), arguments, effects.split())


def read_recipes(path):
    recipes, names = [], set()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        place = f"{path}:{number}"
        text = re.sub(r"(^|\s)#.*", "", line).rstrip()
        if not text:
            continue
        with blame(place):
            if not text[0].isspace():
                recipe = parse_heading(place, path.stem, text)
                if not names.isdisjoint(recipe.speeds()):
                    raise AudioError(f"{recipe.name} is defined twice")
                names.update(recipe.speeds())
                recipes.append(recipe)
            elif recipes:
                recipes[-1].layers.append(parse_layer(place, text))
            else:
                raise AudioError("a layer needs a sound's name above it")
    return recipes
