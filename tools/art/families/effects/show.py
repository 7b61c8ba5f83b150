"""Builds the rig of an effect: sprites that each have a bone of their own and show only during their clip.

Times are shares of the clip's length, and y points up.
"""
from paper import WHITE


class Clip:
    def __init__(self, show, length):
        self.show = show
        self.data = {"length": length, "bones": {}, "slots": {}}

    def joint(self, parent="root", at=(0, 0), scale=1, rotation=0, move=(), grow=(), turn=()):
        """A bone without a picture. A key of `grow` has one factor, or one for each axis."""
        name = f"part{len(self.show.bones)}"
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        self.show.bones.append({"name": name, "parent": parent, "x": at[0], "y": at[1], "rotation": rotation,
                                "scaleX": scale_x, "scaleY": scale_y})
        tracks = {"move": move, "rotate": turn, "scale": [_on_both_axes(key) for key in grow]}
        self.data["bones"][name] = {track: self._timed(keys) for track, keys in tracks.items() if keys}
        return name

    def actor(self, sprite, colour=WHITE, light=False, alpha=((0, 1),), **joint):
        """A sprite of effects/ in front of the earlier ones. `light` adds it to what is behind."""
        name = self.joint(**joint)
        self.show.slots.append({"name": name, "bone": name, "alpha": 0, "additive": light})
        self.show.pieces[name] = [{"sprite": f"effects/{sprite}", "color": colour}]
        self.data["slots"][name] = {"alpha": self._timed(alpha)}
        return name

    def _timed(self, keys):
        return [[round(key[0] * self.data["length"], 3), *key[1:]] for key in keys]


class Show:
    def __init__(self):
        self.bones = [{"name": "root"}]
        self.slots = []
        self.pieces = {}
        self.clips = {}

    def clip(self, name, length):
        self.clips[name] = Clip(self, length)
        return self.clips[name]

    def write(self, out, name):
        out.rig(f"effects/{name}", {"bones": self.bones, "slots": self.slots, "skins": {"default": {"slots": self.pieces}},
                                    "clips": {title: clip.data for title, clip in self.clips.items()}})


def single(out, name, length, stage):
    """A rig with the one clip "animation", which `stage` fills."""
    show = Show()
    stage(show.clip("animation", length))
    show.write(out, name)


def between(start, end, rise=0.05, fall=0.15, peak=1):
    """Alpha keys that fade in from `start` and have faded out by `end`."""
    return [(start, 0), (start + rise, peak), (max(start + rise, end - fall), peak), (end, 0)]


def _on_both_axes(key):
    return (key[0], key[1], *key[1:]) if len(key) == 2 or isinstance(key[2], str) else key
