"""The army: one skeleton with every clip, three families of skins for it, and the stills made from the same pieces."""
from . import body, faces, wardrobe, weapons
from .actions import actions
from .manners import manners, shared_clips
from .portraits import draw_stills
from .skeleton import BUILDS, CANVAS_PIXELS, HIDDEN, MAN, NODE_SCALE, PARENTS, SLOTS, rest_pose
from .sketch import Cutter
from .themes import PLAIN, THEMES
from .trails import trail_rig

FAMILIES = 3


def _skin(cutter, name, drawings, build=MAN):
    """A skin fills only the slots that it has drawings for, so that those before it in the mix show through."""
    usual = rest_pose(MAN)
    bones = {bone: fields for bone, fields in rest_pose(build).items() if fields != usual[bone]}
    return {"slots": cutter.slots(name, {slot: shapes for slot, shapes in drawings.items() if shapes}), "bones": bones}


def _kind_skin(cutter, kind, theme):
    return _skin(cutter, f"{theme.name}/{kind}", wardrobe.outfit(kind, theme), BUILDS[kind])


def _common_skins(cutter):
    drawings = {
        "skin_base": faces.expressions("SWORD", PLAIN),
        "sd1": {"shadow": body.shadow()},
        "Giant/Quorrel": {"shadow": body.shadow(wide=1.35)},
        "Miner/cuochim": {"weapon": weapons.pick(PLAIN)},
        "Archer/Archer_Statue_0": wardrobe.statue_guard(),
        "Skins/RISINGTOMB/skin_baseUnitZombie2": wardrobe.risen_dead(),
        "skin_basevfxG": wardrobe.poisoned(),
        "skin_basevfxB": wardrobe.frozen(),
        "skin_basevfxR": wardrobe.burning(),
    }
    skins = {name: _skin(cutter, f"common/{name.split('/')[-1]}", slots) for name, slots in drawings.items()}
    # A statue's archer wears the plain archer's skin in every family.
    return {**skins, "Skins/NONE/ARCHER": _kind_skin(cutter, "ARCHER", PLAIN)}


def _theme_skins(cutter, theme):
    skins = {f"Skins/{theme.name}/{kind}": _kind_skin(cutter, kind, theme) for kind in BUILDS}
    skins[f"Skins/{theme.name}/CUOC"] = _skin(cutter, f"{theme.name}/pick", {"weapon": weapons.pick(theme)})
    if theme.name == "UNITBOSSCHAPTER2":
        skins.update({f"Skins/unitBoss/{kind}": _kind_skin(cutter, kind, theme) for kind in BUILDS})
        skins["Skins/unitBoss/BASE_ARCHER"] = skins["Skins/unitBoss/ARCHER"]
    return skins


def _figure(cutter):
    clips = {f"{kind.title()}/{name}": clip for kind in BUILDS for name, clip in manners(kind, BUILDS[kind]).items()}
    rest = rest_pose(MAN)
    return {
        "scale": CANVAS_PIXELS / NODE_SCALE,
        "bones": [{"name": name, **({"parent": parent} if parent else {}), **rest[name]}
                  for name, parent in PARENTS.items()],
        "slots": [{"name": slot, "bone": bone, "alpha": int(slot not in HIDDEN)} for slot, bone in SLOTS.items()],
        "skins": {"default": {"slots": {}}, **_common_skins(cutter)},
        "clips": {**shared_clips(), **clips, **actions()},
    }


def build(out):
    cutter = Cutter(out, "army")
    out.rig("army/figure", _figure(cutter))
    for family in range(FAMILIES):
        skins = {}
        for theme in THEMES.values():
            if theme.family == family:
                skins.update(_theme_skins(cutter, theme))
        out.rig(f"army/family{family}", {"extends": "army/figure", "skins": skins})
    out.rig("army/trails", trail_rig(cutter))
    draw_stills(out)
