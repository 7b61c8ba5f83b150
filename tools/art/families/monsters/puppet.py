"""A jointed figure of any shape: its parts, its poses, and the rig and stills that are made of them.

A part is drawn around its own joint, facing right, with y down. A pose is a dict from a part's name to a `Move`, or
to a bare angle; its entry "shows" names the occasional parts that are seen. Moves have y up and turn anticlockwise.
"""
from typing import NamedTuple

from paper import place

from ..army.motion import FADE_SECONDS, changes


class Move(NamedTuple):
    turn: float = 0
    x: float = 0
    y: float = 0
    wide: float = 1
    tall: float = 1


def squash(tall, turn=0, x=0, y=0):
    """Flattens or stretches a part without changing its bulk."""
    return Move(turn, x, y, 1 + (1 - tall) * 0.7, tall)


def sized(size, turn=0, x=0, y=0):
    return Move(turn, x, y, size, size)


class Part(NamedTuple):
    name: str
    parent: str = "root"
    joint: tuple = (0, 0)
    shapes: str = ""
    when: str = ""  # it is seen only in poses that show this
    skin: str = "default"


def _move(pose, name):
    value = pose.get(name, 0)
    return value if isinstance(value, Move) else Move(value)


def _is_seen(part, pose):
    return not part.when or part.when in pose.get("shows", "calm").split()


class Puppet:
    """`parts` are listed back to front, and `rest` is the pose that it has when no clip plays."""

    def __init__(self, parts, rest=None):
        self.parts = {part.name: part for part in parts}
        self.drawn = [part for part in parts if part.shapes]
        self.rest = rest or {}

    def _chain(self, name):
        """The part and its ancestors."""
        return [] if name == "root" else [self.parts[name]] + self._chain(self.parts[name].parent)

    def still(self, pose, without=()):
        """One drawing of the figure in a pose, which must not squash anything."""
        picture = ""
        for part in self.drawn:
            if _is_seen(part, pose) and part.skin == "default" and not part.name.startswith(without):
                shapes = part.shapes
                for link in self._chain(part.name):
                    move = _move(pose, link.name)
                    shapes = place(shapes, link.joint[0] + move.x, link.joint[1] - move.y, move.tall, -move.turn)
                picture += shapes
        return picture

    def clip(self, *keys, events=(), fades=False):
        """A clip through `keys`, each (time, pose) or (time, pose, ease to the next). `fades` ends it invisible."""
        bones = {name: tracks for name in self.parts if (tracks := self._bone_tracks(name, keys))}
        slots = {part.name: {"alpha": self._alpha_track(part, keys, fades)}
                 for part in self.drawn if part.when or fades}
        return {"length": keys[-1][0], "bones": bones, "slots": slots, "events": [list(event) for event in events]}

    def _bone_tracks(self, name, keys):
        moves, rest = [_move(key[1], name) for key in keys], _move(self.rest, name)
        tracks = {"rotate": changes(keys, [(m.turn - rest.turn,) for m in moves], (0,)),
                  "move": changes(keys, [(m.x - rest.x, m.y - rest.y) for m in moves], (0, 0)),
                  "scale": changes(keys, [(m.wide, m.tall) for m in moves], (1, 1))}
        return {kind: track for kind, track in tracks.items() if track}

    @staticmethod
    def _alpha_track(part, keys, fades):
        seen, end = [int(_is_seen(part, key[1])) for key in keys], keys[-1][0]
        track = [[round(key[0], 3), now, "step"] for key, now, before in zip(keys, seen, [None] + seen) if now != before]
        return track + ([[end - FADE_SECONDS, 1], [end, 0]] if fades and seen[-1] else [])

    def _bone(self, part):
        rest = _move(self.rest, part.name)
        return {"name": part.name, "parent": part.parent, "rotation": rest.turn,
                "x": part.joint[0] + rest.x, "y": rest.y - part.joint[1]}

    def rig(self, cutter, name, clips, scale, faces_left=False):
        skins = {}
        for part in self.drawn:
            skins.setdefault(part.skin, {"slots": {}})["slots"].update(cutter.slots(name, {part.name: part.shapes}))
        parents_first = sorted(self.parts.values(), key=lambda part: len(self._chain(part.name)))
        return {
            "scale": scale,
            "bones": [{"name": "root", "scaleX": -1 if faces_left else 1}, *map(self._bone, parents_first)],
            "slots": [{"name": part.name, "bone": part.name, "alpha": int(_is_seen(part, self.rest))}
                      for part in self.drawn],
            "skins": skins,
            "clips": clips,
        }
