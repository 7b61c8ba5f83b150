"""The one skeleton of the army: its bones and slots, each kind's build, and how a pose sets the bones."""
import math
from dataclasses import dataclass, replace

NODE_SCALE = 0.24
CANVAS_PIXELS = 0.675  # Canvas pixels to one of the drawing's, at NODE_SCALE.
BOW_TIP = (-17, 56)
MOODS = ("calm", "blink", "fierce", "hurt", "dead", "glad")

PARENTS = {
    "root": None, "shadow": "root", "body": "root",
    "leg_far": "body", "foot_far": "body", "leg_near": "body", "foot_near": "body",
    "torso": "body", "back": "torso", "neck": "torso", "head": "neck", "hat": "head",
    "arm_far": "torso", "forearm_far": "arm_far", "hand_far": "forearm_far",
    "arm_near": "torso", "forearm_near": "arm_near", "hand_near": "forearm_near",
    "string_top": "hand_far", "string_low": "hand_far", "arrow": "hand_far",
}

# Slot to bone, back to front.
SLOTS = {
    "shadow": "shadow", "burning": "torso", "back": "back", "load": "back", "pack": "back", "crest": "hat",
    "arm_far": "arm_far", "string_top": "string_top", "string_low": "string_low", "weapon": "hand_far",
    "forearm_far": "forearm_far", "leg_far": "leg_far", "foot_far": "foot_far", "leg_near": "leg_near",
    "foot_near": "foot_near", "torso": "torso", "head": "head", **{mood: "head" for mood in MOODS},
    "risen": "head", "hat": "hat", "arrow": "arrow", "arm_near": "arm_near", "forearm_near": "forearm_near",
    "shield": "hand_near", "spell": "hand_far", "poisoned": "head", "frozen": "shadow",
}
HIDDEN = {"load", "arrow", "spell", *MOODS[1:]}


@dataclass(frozen=True)
class Pose:
    """A whole figure at one moment. Angles are counter-clockwise; distances are those of a man-sized build.

    An arm is (aim, reach, grip): aim 0 hangs down and 90 points ahead, reach 1 is straight, and grip is the angle of
    what the hand holds, 0 upright. A foot is (ahead, lift, angle).
    """
    far: tuple = (35, 0.9, -15)
    near: tuple = (-14, 0.88, 0)
    far_foot: tuple = (0, 0, 0)
    near_foot: tuple = (0, 0, 0)
    hip: tuple = (0, 0)
    lean: float = 0
    nod: float = 0
    shift: tuple = (0, 0)
    tilt: float = 0
    squash: float = 1
    cape: float = 0
    hat: tuple = (0, 0, 0)
    pull: float = 0
    mood: str = "calm"
    shows: tuple = ()

    def but(self, **changes):
        return replace(self, **changes)


@dataclass(frozen=True)
class Build:
    """A kind's proportions, and the stance that is its rest pose."""
    stance: Pose = Pose()
    scale: float = 1
    node_scale: float = NODE_SCALE
    size: float = 1
    hip: float = 48
    ankle: float = 14
    straddle: float = 13
    girth: float = 30
    shoulder: tuple = (21, 46)
    lead: float = 3  # How far the weapon shoulder is turned forward.
    arm: float = 21
    neck: tuple = (2, 60)
    head: float = 1

    @property
    def pixels_per_world_unit(self):
        return 100 / (CANVAS_PIXELS * self.scale * self.node_scale / NODE_SCALE)


MAN = Build()
BUILDS = {
    "MINER": Build(Pose(far=(58, 0.95, -30), lean=-3), neck=(4, 57)),
    "SWORD": Build(Pose(far=(58, 0.86, -20))),
    "ARCHER": Build(Pose(far=(70, 1, -13)), lead=9),
    "SPEAR": Build(Pose(far=(64, 0.96, -7), near=(18, 0.8, 0))),
    "MAGE": Build(Pose(far=(68, 1, -9), near=(-8, 0.8, 0)), lead=6),
    "GIANT": Build(Pose(far=(42, 0.82, -22), near=(-14, 0.93, 0), lean=-3, nod=3), scale=0.6, node_scale=0.48,
                   size=1.75, hip=84, ankle=24, straddle=34, girth=72, shoulder=(60, 142), arm=56, neck=(26, 158),
                   head=1.2),
    "MINION": Build(Pose(far=(60, 0.95, -35), lean=-6, nod=6), scale=0.66, neck=(3, 54), head=1.2),
}


def _bone(x=0, y=0, rotation=0, wide=1, tall=1):
    return x, y, rotation, wide, tall


def _leg(build, pose, side, sign):
    ahead, lift, angle = getattr(pose, f"{side}_foot")
    top = (sign * build.straddle * 0.85 + pose.hip[0] * build.size, pose.hip[1] * build.size)
    ankle = (sign * build.straddle + ahead * build.size, build.ankle - build.hip + lift * build.size)
    aim = math.degrees(math.atan2(ankle[0] - top[0], top[1] - ankle[1]))
    stretch = math.dist(top, ankle) / (build.hip - build.ankle)
    return {f"leg_{side}": _bone(*top, aim, 1, stretch), f"foot_{side}": _bone(*ankle, angle)}


def _arm(build, pose, side, sign):
    aim, reach, grip = getattr(pose, side)
    bend = math.degrees(math.acos(min(reach, 1)))
    x, y = sign * build.shoulder[0], build.shoulder[1]
    if side == "far":
        # The shoulder rises with the arm, or a raised weapon would be lost behind the big head.
        shrug = min(max(aim - 100, 0) / 50, 1)
        x, y = x + build.lead + 8 * shrug, y + 13 * shrug
    return {f"arm_{side}": _bone(x, y, aim - bend - pose.lean),
            f"forearm_{side}": _bone(0, -build.arm, 2 * bend),
            f"hand_{side}": _bone(0, -build.arm, grip - aim - bend)}


def _bowstring(pull):
    x, y = BOW_TIP
    angle, stretch = math.degrees(math.atan2(pull, y)), math.hypot(pull, y) / y
    return {"string_top": _bone(x, y, -angle, 1, stretch), "string_low": _bone(x, -y, 180 + angle, 1, stretch),
            "arrow": _bone(x - pull)}


def set_bones(build, pose):
    """Every bone's (x, y, rotation, scale x, scale y) against its parent."""
    size, lying = build.size, abs(math.sin(math.radians(pose.tilt)))
    height = build.hip * pose.squash + (build.girth - build.hip) * lying + pose.shift[1] * size
    return {
        "root": _bone(0, 0, 0, build.scale, build.scale),
        "shadow": _bone((pose.shift[0] + pose.hip[0] / 2 - 45 * math.sin(math.radians(pose.tilt))) * size, 0, 0,
                        size * (1 + lying), size),
        "body": _bone(pose.shift[0] * size, height, pose.tilt, 1 + (1 - pose.squash) * 0.6, pose.squash),
        "torso": _bone(pose.hip[0] * size, pose.hip[1] * size, pose.lean),
        "back": _bone(-build.shoulder[0] * 0.6, build.shoulder[1] + 8, pose.cape, size, size),
        "neck": _bone(*build.neck, pose.nod, build.head, build.head),
        "head": _bone(0, 31),
        "hat": _bone(*pose.hat),
        **_leg(build, pose, "far", 1), **_leg(build, pose, "near", -1),
        **_arm(build, pose, "far", 1), **_arm(build, pose, "near", -1),
        **_bowstring(pose.pull),
    }


def is_shown(slot, pose):
    if slot in MOODS:
        return slot == pose.mood
    return slot not in HIDDEN or slot in pose.shows


def rest_pose(build):
    """The bones of a build in its stance, as a rig file names their fields."""
    fields = ("x", "y", "rotation", "scaleX", "scaleY")
    return {name: {field: round(value, 3) for field, value in zip(fields, values)}
            for name, values in set_bones(build, build.stance).items()}


def assemble(drawings, build, pose):
    """One drawing of a dressed figure in a pose, standing on the origin."""
    bones = set_bones(build, pose)

    def on_bone(name, shapes):
        while name:
            x, y, rotation, wide, tall = bones[name]
            transform = f"translate({x:.1f} {-y:.1f}) rotate({-rotation:.1f}) scale({wide:.3f} {tall:.3f})"
            shapes, name = f'<g transform="{transform}">{shapes}</g>', PARENTS[name]
        return shapes

    return "".join(on_bone(bone, drawings[slot]) for slot, bone in SLOTS.items()
                   if drawings.get(slot) and is_shown(slot, pose))
