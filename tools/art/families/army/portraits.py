"""Still pictures put together from the figures' pieces: portraits, arrows, skin shards and opponents' avatars."""
import math

from paper import (ENEMY, GOLD, INK, PARCHMENT, PLAYER, WHITE, box, ellipse, flat, highlight, line, place, polygon,
                   radial, shade, star)

from . import weapons
from .skeleton import BUILDS, NODE_SCALE, assemble
from .sketch import LINEN, cloth, cut, dye, extent
from .themes import PLAIN, THEMES
from .wardrobe import outfit, statue_guard

# Kind: (the height at which the bust is cut, its largest scale, the weapon arm).
BUSTS = {
    "MINER": (58, 1.25, (70, 0.8, -8)),
    "SWORD": (58, 1.25, (62, 0.9, -12)),
    "ARCHER": (58, 1.25, (92, 0.95, -4)),
    "SPEAR": (58, 1.2, (35, 1, -11)),
    "MAGE": (66, 1.15, (58, 1, -11)),
    "GIANT": (104, 1.6, (75, 0.5, -8)),
    "MINION": (36, 1.7, (80, 1, -14)),
}
MARGIN = 3
SHARD_SKINS = ("STONE", "BONE", "DIAMOND", "LEAF", "ICE", "FIRE")
AVATARS = (
    ("SWORD", "NONE", "calm", "#F2B544"), ("ARCHER", "LEAF", "glad", "#7CC6E8"),
    ("MAGE", "NONE", "calm", "#B98BE0"), ("GIANT", "BONE", "fierce", "#E58A55"),
    ("MINER", "NONE", "glad", "#7FC77A"), ("SWORD", "CURSEDPIRATES", "calm", "#4FA3A5"),
    ("SPEAR", "BRONZE", "fierce", "#8FB4E8"), ("MINION", "NONE", "glad", "#F5D76B"),
    ("SWORD", "DRAGON", "fierce", "#F09A7A"), ("MAGE", "FIRE", "fierce", "#6C5B9E"),
    ("SWORD", "GOLD", "glad", "#D9719B"), ("GIANT", "ICE", "calm", "#5C86C4"),
    ("SWORD", "LOSTTRIBE", "calm", "#A5D46A"), ("SWORD", "RISINGTOMB", "calm", "#D9975B"),
    ("SWORD", "SILVER", "glad", "#E8A0A0"), ("ARCHER", "BLOODMOON", "calm", "#8A6FB0"),
)
AVATAR_CLOTH = (PLAYER, "#58B14B", "#7A5CD6", ENEMY, "#F08A2E")
# The player's own picture, while no account lends one: a swordman of the player's army, glad to serve. It has no
# backdrop of its own, so that it sits on whatever fills the frame that holds it.
PLAYER_AVATAR = ("SWORD", "NONE", "glad", None, PLAYER)
# The same swordman as a medallion, for the camp's frame, which shows the picture small: centre, the radius of the
# middle of the rim, and the rim's width. The rim is drawn over the shoulders, so that it hides the seam where they meet.
MEDAL_CENTRE, MEDAL_RIM, MEDAL_RIM_WIDTH = (80, 80), 68, 12
# How finely the shoulders' curves are traced: points around an ellipse, and radians between points along the rim.
TRACE_POINTS, TRACE_STEP = 180, 0.1


def _bust(kind, drawings):
    """The figure from the waist up, as large as lets its headgear and weapon stay in the picture."""
    waist, largest, arm = BUSTS[kind]
    build = BUILDS[kind]
    must_fit = ("crest", "head", "hat", "weapon", "arm_near")
    if kind == "GIANT":
        # He fills the frame: his shoulder runs out of it, and his club is drawn small.
        drawings, must_fit = {**drawings, "weapon": place(drawings["weapon"], scale=0.72)}, must_fit[:-1]

    def posed(slots):
        return assemble({slot: drawings.get(slot) for slot in slots}, build, build.stance.but(far=arm))

    left, top, right, _ = extent(posed(must_fit))
    room = 200 - 2 * MARGIN
    scale = min(largest, room / (right - left), room / (-top - waist))
    upper = posed(slot for slot in drawings if not slot.startswith(("leg", "foot")))
    return place(upper, 100 - scale * (left + right) / 2, 200 + scale * waist, scale)


def standing(kind, theme, side=PLAYER):
    """A whole figure of `kind` dressed in `theme`, in its stance and at its size beside the others, on the origin."""
    build = BUILDS[kind]
    figure = dye(assemble(outfit(kind, theme), build, build.stance), side)
    return place(figure, scale=build.scale * build.node_scale / NODE_SCALE)


def portrait(out, name, shapes):
    """Writes a 200 by 200 drawing once for each side."""
    out.sprite(f"portraits/{name}", 200, 200, dye(shapes, PLAYER))
    out.sprite(f"portraits_enemy/{name}", 200, 200, dye(shapes, ENEMY))


def _shard(theme):
    piece = polygon([(62, 6), (106, 30), (116, 78), (92, 88), (84, 112), (52, 122), (14, 88), (26, 62), (18, 36)], 4)
    face = polygon([(62, 22), (94, 38), (100, 72), (78, 98), (54, 106), (32, 84), (34, 44)], 3)
    return (cut(piece, theme.metal) + flat(face, shade(theme.metal, 0.5)) + line("M28 38L60 15", WHITE, 4, 0.7)
            + place(theme.emblem(theme), 65, 64, 1.9) + flat(star(104, 24, 15, 4, 4), WHITE, outline=2))


def _unit_shard(kind, theme):
    """A shard with the bust of the kind that it is for; the picture's lower edge cuts the bust off."""
    bust = dye(_bust(kind, outfit(kind, theme)), PLAYER)
    return place(_shard(theme), -8, -3, 0.85) + flat(box(50, 54, 76, 100, 22), PARCHMENT, outline=3) + place(bust, 50, 52, 0.38)


def _avatar(kind, skin, mood, colour, cloth):
    drawings = outfit(kind, THEMES[skin])
    backdrop = colour and flat(box(0, 0, 160, 160),
                               radial(80, 70, 110, 110, (0, highlight(colour)), (1, shade(colour, 0.12))))
    if kind == "GIANT":
        shoulders = place(drawings["torso"], -20, 170, 0.8)
    else:
        shoulders = (place(drawings["arm_far"], 25, 46, rotation=-20) + place(drawings["torso"], -2, 91)
                     + place(drawings["arm_near"], -26, 46, rotation=20))
    face = drawings["crest"] + shoulders + drawings["head"] + drawings[mood] + drawings["hat"]
    return (backdrop or "") + place(dye(face, cloth), 82, 90, 1.12)


def _within_medal(x, y, rx, ry):
    """Path data of the part of an ellipse that lies inside the medallion's rim: our rasteriser ignores clip-path,
    so the shoulders are drawn to the disc's shape instead of cut by it."""
    (cx, cy), radius = MEDAL_CENTRE, MEDAL_RIM

    def inside(point):
        return math.dist(point, MEDAL_CENTRE) <= radius

    turns = (math.tau * i / TRACE_POINTS for i in range(TRACE_POINTS))
    around = [(x + rx * math.cos(turn), y + ry * math.sin(turn)) for turn in turns]
    if all(map(inside, around)):
        return polygon(around)
    # Start the walk at the first point inside after one outside, so that the inside points run without a break.
    first = next(i for i in range(TRACE_POINTS) if inside(around[i]) and not inside(around[i - 1]))
    kept = list(filter(inside, around[first:] + around[:first]))
    leave, enter = (math.atan2(py - cy, px - cx) for px, py in (kept[-1], kept[0]))
    sweep = (enter - leave) % math.tau
    steps = max(2, round(sweep / TRACE_STEP))
    rim = [(cx + radius * math.cos(leave + sweep * i / steps), cy + radius * math.sin(leave + sweep * i / steps))
           for i in range(1, steps)]
    return polygon(kept + rim)


def _medallion():
    """The player's swordman on a sky-blue disc in a gold rim: the shoulders stay inside the rim, and the plume
    stands out over it."""
    (cx, cy), rim = MEDAL_CENTRE, MEDAL_RIM
    drawings = outfit("SWORD", THEMES["NONE"])
    field = flat(ellipse(cx, cy, rim), radial(cx - 14, cy - 24, 96, 96, (0, "#F4FAFF"), (0.5, "#CFE6F8"),
                                              (1, "#8DBFE8")))
    tunic = cloth(cut(_within_medal(85, 152, 36, 58), LINEN))
    chest = flat(star(85, 126, 11, 5, radius=1.5), GOLD, outline=3)
    # The arms hang from the shoulders as in the swordman's other pictures; their ends lie under the rim.
    arms = place(place(drawings["arm_far"], 25, 46, rotation=-20) + place(drawings["arm_near"], -26, 46, rotation=20),
                 86, 66, 0.86)
    head = place(drawings["crest"] + drawings["head"] + drawings["glad"] + drawings["hat"], 86, 66, 0.86)
    ring = ellipse(cx, cy, rim)
    shine = f"M{cx - rim * 0.87:g} {cy + rim * 0.5:g}A{rim} {rim} 0 0 1 {cx - rim * 0.5:g} {cy - rim * 0.87:g}"
    frame = line(ring, INK, MEDAL_RIM_WIDTH + 7) + line(ring, GOLD, MEDAL_RIM_WIDTH) + line(shine, highlight(GOLD), 3)
    return field + dye(tunic + chest + arms, PLAYER) + frame + dye(head, PLAYER)


def draw_stills(out):
    for name, theme in THEMES.items():
        for kind in BUILDS:
            portrait(out, f"{name}/{kind}", _bust(kind, outfit(kind, theme)))
        out.sprite(f"arrows/{name}", 74, 20, place(weapons.arrow(theme), 3, 10, 0.66))
        out.sprite(f"shards/{name}", 128, 128, _shard(theme))
    for name in SHARD_SKINS:
        for kind in BUILDS.keys() - {"MINION"}:
            out.sprite(f"shards/{name}/{kind}", 128, 128, _unit_shard(kind, THEMES[name]))
    portrait(out, "NONE/BASE_ARCHER", _bust("ARCHER", {**outfit("ARCHER", PLAIN), **statue_guard()}))
    for index, look in enumerate(AVATARS):
        out.sprite(f"avatars/{index}", 160, 160, _avatar(*look, AVATAR_CLOTH[index % len(AVATAR_CLOTH)]))
    out.sprite("avatars/player", 160, 160, _avatar(*PLAYER_AVATAR))
    out.sprite("avatars/player_medal", 160, 160, _medallion())
