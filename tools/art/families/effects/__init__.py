"""The battle's effects: the particles that templates spray, and the rigs of the larger spectacles."""
from . import ground, particles, portal, spells, weather, wildlife


def build(out):
    for module in (particles, ground, weather, portal, spells, wildlife):
        module.build(out)
