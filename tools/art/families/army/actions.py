"""Each kind's own work: blows, shots, spells and digging. A blow winds up, lands on its event and follows through."""
from .manners import breathing, guard
from .motion import STRIKE, clip, gait
from .skeleton import BUILDS, MAN

LUNGE = dict(hip=(13, -8), far_foot=(22, 0, 0), near_foot=(-7, 0, 0), cape=-22)
COIL = dict(hip=(-7, -2), far_foot=(6, 5, 14), near_foot=(-7, 0, 0), cape=5)
TRAIL_LEAD = 0.07


def _blow(kind, length, lands, wind_up, strike, follow, trail=None):
    """From the guard to `wind_up`, a beat's hold, `strike` at the time `lands`, on into `follow`, and back."""
    build = BUILDS[kind]
    ready = guard(kind, build)
    coiled = ready.but(**{**COIL, "mood": "fierce", **wind_up})
    struck = ready.but(**{**LUNGE, "mood": "fierce", **strike})
    after = length - lands
    events = [(round(lands - TRAIL_LEAD, 2), trail)] if trail else []
    return clip(build, (0, ready), (lands * 0.6, coiled), (lands * 0.78, coiled.but(lean=coiled.lean + 3), "in"),
                (lands, struck, "out"), (lands + after * 0.2, struck.but(**follow)),
                (lands + after * 0.4, struck.but(**{**follow, "mood": "calm", "shows": ()})), (length, ready),
                events=events + [(lands, STRIKE)])


def _chop(kind, length, lands, trail=None):
    return _blow(kind, length, lands, dict(lean=12, nod=-4, far=(150, 1, 26), near=(40, 0.7, 0)),
                 dict(lean=-20, nod=12, far=(84, 1, -92), near=(-55, 0.85, 0)),
                 dict(lean=-24, far=(56, 1, -110)), trail)


def _stab(kind, length, lands, trail=None):
    return _blow(kind, length, lands, dict(lean=9, far=(-10, 0.6, -84), near=(50, 0.7, 0)),
                 dict(lean=-22, nod=16, far=(88, 1, -88), near=(-70, 0.95, 0)), dict(hip=(16, -9)), trail)


def _leap(kind, trail=None):
    build = BUILDS[kind]
    ready = guard(kind, build).but(mood="fierce")
    aloft = ready.but(shift=(6, 46), lean=14, far=(155, 1, 30), near=(-70, 0.9, 0), far_foot=(12, 12, 10),
                      near_foot=(-12, 8, -40), cape=-10)
    landed = ready.but(**LUNGE, lean=-26, nod=14, far=(70, 1, -104), near=(-70, 0.9, 0))
    return clip(build, (0, ready), (0.14, ready.but(squash=0.88, lean=-16), "out"), (0.4, aloft, "in"),
                (0.56, landed, "out"), (0.66, landed.but(squash=0.9, far=(55, 1, -112))),
                (1.0, ready.but(mood="calm")), events=([(0.49, trail)] if trail else []) + [(0.56, STRIKE)])


def _swordman():
    rising = _blow("SWORD", 1.0, 0.42, dict(lean=-16, hip=(-4, -10), far=(20, 0.9, -116), near=(30, 0.6, 0)),
                   dict(lean=-6, hip=(13, -2), far=(100, 1, -62), near=(-50, 0.9, 0)),
                   dict(lean=7, far=(140, 1, 5)), "VFX_Swordman2")
    return {"Sword/attack1": _chop("SWORD", 1.0, 0.42, "VFX_Swordman1"), "Sword/attack2": rising,
            "Sword/attack3": _stab("SWORD", 1.0, 0.42, "VFX_Swordman3"),
            "Sword/charge": _leap("SWORD", "VFX_Swordman1")}


def _spearman():
    level = _blow("SPEAR", 1.2, 0.5, dict(lean=9, far=(-45, 0.9, -86), near=(62, 0.9, 0)),
                  dict(lean=-18, nod=14, far=(76, 1, -89), near=(20, 0.8, 6)), dict(hip=(16, -9)), "VFX_Spearman1")
    high = _blow("SPEAR", 1.2, 0.5, dict(lean=12, far=(200, 0.8, -96), near=(62, 0.9, 0)),
                 dict(lean=-20, nod=14, far=(108, 1, -104), near=(24, 0.8, 6)), dict(hip=(16, -9)), "VFX_Spearman2")
    bash = _blow("SPEAR", 1.2, 0.5, dict(lean=12, far=(70, 0.9, -12), near=(-10, 0.7, 8)),
                 dict(hip=(24, -7), far_foot=(32, 0, 0), lean=-14, nod=12, far=(75, 0.8, -28), near=(66, 1, -4)),
                 dict(hip=(27, -8)), "VFX_Spearman3")
    return {"Spear/attack1": level, "Spear/attack2": high, "Spear/bash": bash}


def _archer():
    build = BUILDS["ARCHER"]
    ready = guard("ARCHER", build).but(shows=(), pull=0)
    nocked = ready.but(far=(88, 0.5, 0), near=(90, 1, 0), lean=-4, pull=4, shows=("arrow",))
    drawn = nocked.but(far=(97, 1, 8), near=(86, 0.52, 0), lean=6, nod=0, pull=46, mood="fierce")
    loosed = drawn.but(far=(99, 1, 2), near=(10, 0.4, 0), lean=9, pull=-5, shows=())
    shot = clip(build, (0, ready), (0.22, ready.but(near=(-125, 0.7, 0), lean=0)), (0.45, nocked), (0.8, drawn),
                (0.94, drawn.but(pull=49, lean=7), "linear"), (0.96, drawn.but(pull=0, shows=()), "out"),
                (1.04, loosed), (1.2, loosed.but(pull=0, mood="calm")), (1.6, ready), events=[(0.96, STRIKE)])
    return {"Archer/attack1": shot, "Archer/Archer_idle": breathing(build, build.stance)}


def _mage():
    build = BUILDS["MAGE"]
    bolt = _blow("MAGE", 2.0, 1.0, dict(lean=12, nod=6, far=(125, 1, 6), near=(-60, 0.9, 0), shows=("spell",)),
                 dict(lean=-16, nod=10, far=(60, 0.9, -68), near=(-45, 0.9, 0)), dict(far=(54, 0.9, -74)))
    raised = build.stance.but(shift=(0, 14), lean=8, nod=14, far=(128, 1, -8), near=(-115, 1, 0), cape=-16,
                              far_foot=(0, 0, -25), near_foot=(0, 0, -25), mood="blink", shows=("spell",))
    planted = build.stance.but(hip=(3, -7), lean=-7, far=(84, 1, -14), near=(60, 1, 0), mood="fierce", shows=("spell",))
    summon = clip(build, (0, build.stance), (0.4, raised), (0.76, raised.but(shift=(0, 22)), "in"),
                  (0.9, planted, "out"), (1.0, planted.but(squash=0.94)), (1.2, planted.but(shows=())),
                  (1.6, build.stance), events=[(0.9, STRIKE)])
    return {"Mage/attack1": bolt, "Mage/summon": summon}


def _giant():
    build = BUILDS["GIANT"]
    swing = _blow("GIANT", 2.2, 1.0, dict(lean=12, far=(160, 0.95, 55), near=(35, 0.8, 0)),
                  dict(lean=-18, nod=14, far=(58, 1, -100), near=(-45, 0.85, 0)), dict(lean=-22, far=(38, 1, -108)),
                  "VFX_Giant2")
    ready = guard("GIANT", build)
    aloft = ready.but(shift=(0, 26), lean=16, far=(175, 1, 70), near=(-120, 0.8, 0), mood="fierce",
                      far_foot=(10, 10, 15), near_foot=(-8, 2, -25))
    landed = ready.but(**{**LUNGE, "hip": (12, -13)}, lean=-32, nod=22, far=(48, 1, -112), near=(20, 1, 0),
                       mood="fierce")
    slam = clip(build, (0, ready), (0.35, ready.but(squash=0.9, lean=-12, mood="fierce"), "out"), (0.8, aloft),
                (0.92, aloft.but(lean=19), "in"), (1.1, landed, "out"), (1.2, landed.but(squash=0.94)),
                (1.55, landed), (2.2, ready), events=[(1.03, "VFX_Giant1"), (1.1, STRIKE)])
    return {"Giant/attack1": swing, "Giant/slam": slam}


def _miner():
    build = BUILDS["MINER"]
    feet = dict(far_foot=(9, 0, 0), near_foot=(-7, 0, 0))
    ready = build.stance.but(**feet, lean=-12, hip=(2, -4), far=(62, 0.85, -58), near=(55, 0.95, 0))
    raised = ready.but(lean=13, nod=2, hip=(-5, 0), far=(150, 1, 18), near=(-40, 0.7, 0), cape=6, mood="fierce")
    struck = ready.but(lean=-27, nod=12, hip=(6, -9), far=(62, 0.9, -88), near=(66, 1, 0), cape=-10, mood="blink")
    dig = clip(build, (0, ready), (0.36, raised), (0.44, raised.but(lean=16), "in"), (0.56, struck, "out"),
               (0.64, struck.but(far=(68, 0.9, -76), lean=-24)), (0.76, struck.but(mood="calm")), (1.0, ready),
               events=[(0.56, STRIKE)])
    laden = build.stance.but(lean=-17, nod=14, hip=(0, -3), far=(50, 0.9, -42), near=(20, 0.6, 0), cape=14,
                             shows=("load",))
    # The game plays the laden walk 2.25 times as fast, at a speed of 1.25.
    return {"Miner/mine": dig, "Miner/Miner_walk2": gait(build, laden, 1.3, 1.25 / 2.25, 0.5, 11, swing=(6, 3))}


def _minion():
    build = BUILDS["MINION"]
    rest = build.stance
    sprung = rest.but(shift=(0, 50), squash=1.12, far=(125, 1, -20), near=(-110, 1, 0), mood="glad")
    appear = clip(build, (0, rest.but(squash=0.05, mood="blink")), (0.16, rest.but(squash=0.5, mood="blink"), "out"),
                  (0.42, sprung, "in"), (0.62, rest.but(squash=0.82, mood="glad")), (0.8, rest))
    return {"Minion/attack1": _chop("MINION", 0.8, 0.34), "Minion/attack2": _stab("MINION", 0.8, 0.34),
            "Minion/charge": _leap("MINION"), "Minion/appear": appear}


def _risen():
    """The risen dead have dropped their kind's skin, and with it its stance."""
    shamble = MAN.stance.but(lean=-10, nod=-6, far=(88, 0.98, -60), near=(78, 0.98, 0))
    reared = shamble.but(**COIL, lean=12, far=(150, 0.9, 0), near=(140, 0.9, 0))
    clawed = shamble.but(**LUNGE, lean=-26, far=(62, 1, -100), near=(58, 1, 0))
    bitten = shamble.but(**LUNGE, lean=-34, nod=22, far=(20, 0.9, -100), near=(-50, 0.9, 0))
    walks = {"Zombie/walk": shamble, "Zombie/walk1": shamble.but(lean=6, nod=14, near=(-10, 1, 0)),
             "Zombie/walk2": shamble.but(lean=-22, nod=12, far=(70, 1, -80))}
    clips = {name: gait(MAN, pose, 0.56, 1.5, lift=8, swing=(7, 7), roll=5) for name, pose in walks.items()}
    for name, strike in (("Zombie/atk1", clawed), ("Zombie/atk2", bitten)):
        clips[name] = clip(MAN, (0, shamble), (0.32, reared, "in"), (0.45, strike), (0.62, strike), (1.0, shamble),
                           events=[(0.45, STRIKE)])
    return clips


def actions():
    return {**_miner(), **_swordman(), **_archer(), **_spearman(), **_mage(), **_giant(), **_minion(), **_risen()}
