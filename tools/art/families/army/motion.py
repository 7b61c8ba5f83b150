"""Turns key poses into a rig's clips, and works out a gait whose feet do not slide."""
import math

from .skeleton import HIDDEN, SLOTS, is_shown, set_bones

STRIKE = "EventsATK"
GAIT_KEYS = 12
FADE_SECONDS = 0.35


def changes(keys, values, still):
    """The keys of one property without those that change nothing, or None when it never leaves `still`."""
    values = [tuple(round(number, 2) for number in value) for value in values]
    if all(value == still for value in values):
        return None
    return [[round(key[0], 3), *value, *key[2:]] for i, (key, value) in enumerate(zip(keys, values))
            if i == 0 or any(other != value for other in values[i - 1:i + 2])]


def _bone_tracks(build, keys):
    frames = [set_bones(build, key[1]) for key in keys]
    bones = {}
    for name, (x, y, rotation, wide, tall) in set_bones(build, build.stance).items():
        states = [frame[name] for frame in frames]
        tracks = {"move": changes(keys, [(s[0] - x, s[1] - y) for s in states], (0, 0)),
                  "rotate": changes(keys, [(s[2] - rotation,) for s in states], (0,)),
                  "scale": changes(keys, [(s[3] / wide, s[4] / tall) for s in states], (1, 1))}
        if any(tracks.values()):
            bones[name] = {kind: track for kind, track in tracks.items() if track}
    return bones


def _slot_tracks(keys, fades):
    slots, end = {}, keys[-1][0]
    for slot in SLOTS:
        shown = [int(is_shown(slot, key[1])) for key in keys]
        track = [[round(key[0], 3), now, "step"]
                 for key, now, before in zip(keys, shown, [None] + shown) if now != before]
        if fades and shown[-1]:
            track += [[end - FADE_SECONDS, 1], [end, 0]]
        if len(track) > 1 or shown[0] == (slot in HIDDEN):
            slots[slot] = {"alpha": track}
    return slots


def clip(build, *keys, events=(), fades=False):
    """A clip through `keys`, each (time, pose) or (time, pose, ease to the next). `fades` ends it invisible."""
    return {"length": keys[-1][0], "bones": _bone_tracks(build, keys), "slots": _slot_tracks(keys, fades),
            "events": [list(event) for event in events]}


def swung(arm, aim=0, grip=0):
    return arm[0] + aim, arm[1], arm[2] + grip


def footfall(phase, travel, planted, lift):
    """A foot that moves back evenly for the share `planted` of the cycle, then swings forward."""
    if phase <= planted + 1e-6:
        return travel * (0.5 - phase / planted), 0, 0
    swing = (phase - planted) / (1 - planted)
    ahead = -travel * (0.5 * math.cos(math.pi * swing) + 0.12 * math.sin(2 * math.pi * swing))
    return ahead, lift * math.sin(math.pi * swing), -30 * math.sin(2 * math.pi * swing) - 8 * math.sin(math.pi * swing)


def gait(build, pose, length, speed, planted=5 / 12, lift=15, bounce=3.5, swing=(9, 34), roll=1.5):
    """Two steps in `length` seconds over ground that passes at `speed` world units a second."""
    travel = speed * build.pixels_per_world_unit / build.size * length * planted
    keys = []
    for index in range(GAIT_KEYS + 1):
        phase = index % GAIT_KEYS / GAIT_KEYS
        stride, beat = math.cos(2 * math.pi * phase), 4 * math.pi * phase
        keys.append((round(length * index / GAIT_KEYS, 3), pose.but(
            near_foot=footfall(phase, travel, planted, lift), far_foot=footfall((phase + 0.5) % 1, travel, planted, lift),
            hip=(pose.hip[0], pose.hip[1] - 1 - bounce * math.sin(beat)),
            lean=pose.lean + roll * stride, nod=pose.nod + 2 * math.cos(beat),
            cape=pose.cape - 8 + 5 * math.cos(beat),
            far=swung(pose.far, swing[0] * stride, 4 * math.cos(beat)), near=swung(pose.near, -swing[1] * stride),
        ), "linear"))
    return clip(build, *keys)
