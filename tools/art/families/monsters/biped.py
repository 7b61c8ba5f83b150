"""The frame of the bosses that walk: legs that follow their feet, arms posed by where they point, and shared clips."""
import math
from dataclasses import dataclass, replace

from ..army.motion import GAIT_KEYS, footfall
from .puppet import Move, Part, Puppet, sized, squash

PIXELS_PER_UNIT = 100 / 0.9
PLANTED = 6 / 12
ANKLE = 16

LUNGE = dict(hip=(26, -16), far_foot=(40, 0, 0), cape=-16)
COIL = dict(hip=(-14, -2), far_foot=(8, 14, 14), cape=6)


@dataclass(frozen=True)
class Stance:
    """An arm is the directions of its upper arm, its forearm and what it holds. A limb at 0 hangs down and at 90
    points ahead; a weapon at 0 stands upright and at -90 points ahead."""
    far: tuple
    near: tuple
    lean: float = 0
    nod: float = 0
    jaw: float = 0
    cape: float = 0
    hip: tuple = (0, 0)
    far_foot: tuple = (0, 0, 0)
    near_foot: tuple = (0, 0, 0)
    figure: Move = Move()
    warn: float = 1  # the size of the warning on the ground
    shows: str = "calm"

    def but(self, **changes):
        return replace(self, **changes)


def leg(side, x, shin, foot):
    """`shin` is drawn upwards from the ankle, and `foot` on the ground."""
    return [Part(f"leg_{side}", "figure", (x, -ANKLE), shin), Part(f"foot_{side}", "figure", (x, 0), foot)]


def arm(side, shoulder, lengths, upper, fore, held, hand):
    """The limbs are drawn hanging down, and what is `held` upright, from its grip."""
    return [Part(f"arm_{side}", "body", shoulder, upper), Part(f"fore_{side}", f"arm_{side}", (0, lengths[0]), fore),
            Part(f"held_{side}", f"fore_{side}", (0, lengths[1]), held),
            Part(f"hand_{side}", f"fore_{side}", (0, lengths[1]), hand)]


class Biped(Puppet):
    """Its parts include a "body" that hangs on "figure" at the hips, a "head", a "jaw", a "cape", legs and arms."""

    def __init__(self, parts, ready):
        super().__init__([Part("figure"), *parts])
        self.ready = ready
        self.rest = self.pose(ready)

    def pose(self, stance):
        pose = {"figure": stance.figure, "body": Move(stance.lean, *stance.hip), "head": stance.nod, "jaw": -stance.jaw,
                "cape": stance.cape - stance.lean * 0.6, "shows": stance.shows, "warn": sized(stance.warn)}
        for side, (upper, fore, held), foot in (("far", stance.far, stance.far_foot),
                                                ("near", stance.near, stance.near_foot)):
            pose |= {f"arm_{side}": upper - stance.lean, f"fore_{side}": fore - upper, f"held_{side}": held - fore,
                     f"foot_{side}": Move(foot[2], foot[0], foot[1]), f"leg_{side}": self._shin(stance.hip, foot)}
        return pose

    def _shin(self, hip, foot):
        length = -self.parts["body"].joint[1] - ANKLE
        across, up = hip[0] - foot[0], length + hip[1] - foot[1]
        return Move(-math.degrees(math.atan2(across, up)), foot[0], foot[1], 1, math.hypot(across, up) / length)

    def act(self, *keys, events=()):
        """A clip through stances."""
        return self.clip(*((time, self.pose(stance), *ease) for time, stance, *ease in keys), events=events)

    def blow(self, start, lands, wind_up, strike):
        """The keys of one swing: the wind-up, held long enough to be read, then the strike and its follow-through."""
        coiled = self.ready.but(**{**COIL, "shows": "rage", **wind_up})
        struck = self.ready.but(**{**LUNGE, "shows": "rage smear", **strike})
        drawn_back = coiled.but(lean=coiled.lean + 4, warn=1)
        return [(start + (lands - start) * 0.5, coiled.but(warn=0.7)), (lands - 0.1, drawn_back, "in"),
                (lands, struck, "out"), (lands + 0.1, struck.but(figure=squash(0.94), shows="rage")),
                (lands + 0.28, struck.but(shows="rage"))]

    def attack(self, length, keys, *events):
        return self.act((0, self.ready), *keys, (length, self.ready), events=events)

    def idle(self, length=2.4):
        ready = self.ready
        sunk = ready.but(hip=(0, -7), nod=-3, jaw=5, cape=-5, far=_swung(ready.far, -4), near=_swung(ready.near, 5))
        return self.act((0, ready), (length / 2, sunk), (length, ready))

    def walk(self, length, speed, event=None):
        """Two steps over ground that passes at `speed` world units a second."""
        travel, ready, keys = speed * PIXELS_PER_UNIT * length * PLANTED, self.ready, []
        for index in range(GAIT_KEYS + 1):
            phase = index % GAIT_KEYS / GAIT_KEYS
            stride, beat = math.cos(2 * math.pi * phase), 4 * math.pi * phase
            keys.append((round(length * index / GAIT_KEYS, 3), ready.but(
                near_foot=footfall(phase, travel, PLANTED, 24),
                far_foot=footfall((phase + 0.5) % 1, travel, PLANTED, 24),
                hip=(0, -4 - 6 * math.cos(beat - 0.8)), lean=-4 + 2.5 * stride, nod=2 * math.cos(beat),
                cape=-8 + 5 * math.cos(beat), far=_swung(ready.far, 7 * stride), near=_swung(ready.near, -20 * stride),
            ), "linear"))
        return self.act(*keys, events=[(0.02, event), (length / 2, event)] if event else [])

    def lose(self):
        slumped = self.ready.but(hip=(0, -18), lean=-16, nod=-20, far=(14, 20, -104), near=(4, 10, -160))
        return self.act((0, self.ready), (0.7, slumped), (1.1, slumped.but(hip=(0, -14))), (1.6, slumped))

    def die(self, thickness):
        """He reels, and topples on his back, which is `thickness` behind his hips."""
        reeling = self.ready.but(lean=18, nod=20, jaw=24, far=(130, 160, 20), near=(-70, -100, 60), shows="out")
        swaying = reeling.but(lean=-12, nod=-12, jaw=10, hip=(6, -12), far=(20, 30, -90), near=(0, 10, -150))
        fallen = reeling.but(figure=Move(86, 70, thickness), lean=0, nod=4, jaw=16, cape=16, far=(160, 185, 10),
                             near=(-14, -6, -170), far_foot=(14, 0, 10))
        return self.act((0, self.ready.but(shows="out"), "out"), (0.25, reeling), (0.8, swaying), (1.0, swaying, "in"),
                        (1.55, fallen, "out"),
                        (1.72, fallen.but(figure=Move(82, 70, thickness + 22), far_foot=(44, 8, 20)), "in"),
                        (1.9, fallen), (2.2, fallen))


def _swung(limb, degrees):
    return limb[0] + degrees, limb[1] + degrees, limb[2] + degrees * 0.6
