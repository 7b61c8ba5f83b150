"""What every kind does in its own build: standing, walking, cheering, being knocked over and dying."""
from .motion import clip, gait, swung
from .skeleton import MAN

DEATH_SECONDS = 2.0

# How each kind holds itself with an enemy near.
GUARDS = {
    "MINER": dict(far=(76, 0.9, -24), near=(40, 0.6, 0)),
    "SWORD": dict(far=(70, 0.85, -42), near=(20, 0.55, 0)),
    "ARCHER": dict(far=(72, 0.85, -16), near=(68, 1, 0), shows=("arrow",), pull=6),
    "SPEAR": dict(far=(20, 0.75, -80), near=(58, 0.9, -4)),
    "MAGE": dict(far=(72, 0.95, -24), near=(55, 0.65, 0)),
    "GIANT": dict(far=(58, 0.78, -18), near=(5, 0.75, 0)),
    "MINION": dict(far=(74, 0.9, -60), near=(-35, 0.7, 0)),
}
GAITS = {
    "SPEAR": dict(length=0.56, speed=1.5, swing=(6, 8)),
    "MAGE": dict(length=0.54, speed=1.5, swing=(10, 20), lift=10, bounce=2.5),
    "GIANT": dict(length=1.1, speed=1.2, planted=0.5, swing=(6, 20), lift=13, roll=2.5),
    "MINION": dict(length=0.4, speed=1.5, bounce=5),
}
USUAL_GAIT = dict(length=0.54, speed=1.5)


def guard(kind, build):
    return build.stance.but(hip=(0, -4), lean=-7, nod=6, far_foot=(7, 0, 0), near_foot=(-7, 0, 0), **GUARDS[kind])


def breathing(build, pose, length=2.4):
    sunk = pose.but(hip=(pose.hip[0], pose.hip[1] - 2.5), lean=pose.lean - 1.5, nod=pose.nod - 1, cape=-3,
                    far=swung(pose.far, -2, -3), near=swung(pose.near, 4))
    return clip(build, (0, pose), (length * 0.25, sunk), (length * 0.5, pose), (length * 0.75, sunk),
                (length * 0.75 + 0.02, sunk.but(mood="blink")), (length * 0.75 + 0.12, sunk), (length, pose))


def _look_about(build):
    rest = build.stance
    peering = rest.but(lean=-10, nod=12, hip=(4, -1), near=(-28, 0.62, 0))
    back = rest.but(lean=5, nod=8, hip=(-3, 0))
    return clip(build, (0, rest), (0.4, peering), (1.1, peering.but(lean=-13)), (1.5, back.but(mood="blink")),
                (1.65, back), (2.0, rest))


def _yawn(build):
    rest = build.stance
    stretched = rest.but(lean=8, nod=14, squash=1.05, far=swung(rest.far, 45, 5), near=(-110, 0.95, 20), mood="glad")
    slumped = rest.but(lean=-6, nod=-10, hip=(0, -4), mood="blink")
    return clip(build, (0, rest), (0.15, rest.but(mood="blink")), (0.6, stretched), (1.1, stretched.but(lean=11)),
                (1.45, slumped), (1.75, rest.but(nod=3)), (2.0, rest))


def _cheer(build, height):
    glad = build.stance.but(mood="glad")
    crouch = glad.but(squash=0.9, lean=glad.lean - 5, far=swung(glad.far, 10))
    leap = glad.but(shift=(0, height), squash=1.04, lean=glad.lean + 5, nod=glad.nod + 9, cape=-14,
                    far=(glad.far[0] + 62, 1, glad.far[2] - 4), near=(glad.near[0] - 95, 0.95, 15),
                    near_foot=(-5, 5, -25), far_foot=(3, 7, -10))
    return [(0, glad), (0.14, crouch, "out"), (0.4, leap, "in"), (0.64, crouch.but(far=swung(glad.far, 35))),
            (0.8, glad)]


def _brandish(build):
    low = build.stance.but(mood="glad", far=(95, 0.75, -8), hip=(0, -4), near=(-30, 0.6, 0))
    high = low.but(far=(130, 1, -24), hip=(0, 1), lean=6, nod=10, near=(-50, 0.7, 0))
    return clip(build, (0, low, "out"), (0.25, high), (0.6, low))


def _wave(build):
    """A greeting with the free hand, three times to and fro."""
    glad = build.stance.but(mood="glad", lean=build.stance.lean + 3, nod=build.stance.nod + 6)
    keys = [(0, build.stance, "out")]
    for beat in range(3):
        keys += [(0.2 + 0.4 * beat, glad.but(near=(-128, 0.95, 28))), (0.4 + 0.4 * beat, glad.but(near=(-98, 0.95, 4)))]
    return clip(build, *keys, (1.6, glad.but(near=(-110, 0.95, 16))), (1.9, build.stance))


def _cook(build):
    """Bent over a pot, stirring in slow rounds with whatever is in hand."""
    bent = build.stance.but(mood="glad", lean=build.stance.lean - 9, nod=build.stance.nod - 8, hip=(2, -3))
    rounds = [(-28, -4), (-12, 6), (-24, 14), (-40, 4)]
    keys = [(0.3 * i, bent.but(far=swung(build.stance.far, aim, grip), hip=(2, -3 - (i % 2))))
            for i, (aim, grip) in enumerate(rounds)]
    return clip(build, *keys, (1.2, bent.but(far=swung(build.stance.far, *rounds[0]))))


def _lose(build):
    rest = build.stance.but(mood="hurt")
    sat = rest.but(hip=(-6, -27), lean=-12, nod=-16, far=(35, 0.95, -88), near=(-8, 0.95, 8), hat=(3, -3, -9),
                   far_foot=(24, 2, 55), near_foot=(34, 0, 60))
    return clip(build, (0, rest), (0.3, rest.but(lean=7, nod=12), "in"), (0.65, sat.but(squash=0.92), "out"),
                (0.85, sat), (1.2, sat.but(nod=-9)), (1.6, sat))


def _reeling(build):
    return build.stance.but(mood="hurt", lean=14, nod=14, hip=(-5, 0), far=(105, 0.95, 5), near=(-60, 0.9, 15))


def _on_back(build, mood):
    return build.stance.but(mood=mood, tilt=88, shift=(-22, 0), lean=0, nod=-8, far=(-5, 0.98, -176),
                            near=(8, 0.98, 0), far_foot=(0, 0, 10), near_foot=(4, 0, 20), cape=20)


def _toppling(build, mood, start, lands, height):
    """Keys from `start` on: over backwards through the air, one bounce, then still."""
    down = _on_back(build, mood)
    hat = (4, 32, 22) if mood == "dead" else (0, 0, 0)
    flying = _reeling(build).but(tilt=42, shift=(-12, height), far_foot=(16, 10, 30), near_foot=(8, 4, 15),
                                 hat=(0, hat[1] / 2, 8))
    bounced = down.but(shift=(-25, 7), tilt=94, nod=-18, far=(50, 0.9, -140), far_foot=(22, 6, 30),
                       near_foot=(24, 6, 30), hat=(4, hat[1], hat[2] / 2))
    return [((start + lands) / 2, flying, "in"), (lands, down.but(squash=1.04, far=(70, 0.9, -90)), "out"),
            (lands + 0.12, bounced, "in"), (lands + 0.26, down.but(shift=(-26, 0), hat=hat))]


def _die_backwards(build, lands, height):
    keys = _toppling(build, "dead", 0.12, lands, height)
    return clip(build, (0, build.stance.but(mood="hurt"), "out"), (0.12, _reeling(build), "linear"), *keys,
                (DEATH_SECONDS, keys[-1][1]), fades=True)


def _die_forwards(build):
    hurt = build.stance.but(mood="hurt")
    kneeling = hurt.but(hip=(2, -17), lean=-8, nod=-14, far=(25, 0.95, -80), near=(0, 0.98, 0),
                        far_foot=(-14, 3, -55), near_foot=(-14, 3, -55))
    down = hurt.but(mood="dead", tilt=-86, shift=(20, 0), lean=0, nod=12, far=(160, 1, -4), near=(18, 0.95, 0),
                    far_foot=(0, 0, -30), near_foot=(4, 0, -30), hat=(10, 30, -30), cape=14)
    return clip(build, (0, hurt, "out"), (0.14, _reeling(build), "in"), (0.42, kneeling),
                (0.62, kneeling.but(lean=-14), "in"), (0.9, down.but(hat=(0, 4, 0)), "out"),
                (1.0, down.but(shift=(22, 6), tilt=-91, near_foot=(-16, 4, -50), hat=(-4, 22, -14)), "in"),
                (1.13, down), (DEATH_SECONDS, down), fades=True)


def _smitten(build):
    lifted = build.stance.but(mood="hurt", shift=(0, 34), nod=20, far=(120, 1, -30), near=(-115, 1, 20),
                              far_foot=(4, -3, -40), near_foot=(-4, -3, -40), hat=(0, 16, 6))
    shudder = [(0.3 + 0.07 * i, lifted.but(shift=(3 * (-1) ** i, 34 + 2 * i), tilt=5 * (-1) ** i)) for i in range(6)]
    keys = _toppling(build, "dead", 0.7, 1.05, 40)
    return clip(build, (0, build.stance.but(mood="hurt"), "out"), *shudder, *keys, (DEATH_SECONDS, keys[-1][1]),
                fades=True)


def _recover(build):
    rest = build.stance
    sitting = rest.but(mood="hurt", shift=(-20, 0), hip=(0, -26), lean=10, nod=-8, far=(50, 0.9, -70),
                       near=(-35, 1, 0), far_foot=(24, 2, 50), near_foot=(34, 0, 55))
    crouch = rest.but(mood="blink", shift=(-6, 0), hip=(0, -14), lean=-20, nod=8)
    return clip(build, (0, _on_back(build, "hurt").but(shift=(-26, 0))), (0.28, sitting), (0.52, crouch),
                (0.68, rest.but(nod=8)), (0.8, rest))


def manners(kind, build):
    """The clips that every kind has, by the last part of their names."""
    steps, wary = GAITS.get(kind, USUAL_GAIT), guard(kind, build)
    marching = build.stance.but(lean=build.stance.lean - 5, nod=build.stance.nod + 4)
    heavy = 1.5 if kind == "GIANT" else 1
    return {
        "idle1": _look_about(build),
        "idle2": _yawn(build),
        "defend_idle": breathing(build, wary, 1.6),
        "walk": gait(build, marching, **steps),
        "defend_walk": gait(build, wary.but(hip=(0, -2)), **{**steps, "swing": (4, 6)}),
        "cheer1": clip(build, *_cheer(build, 30 / heavy ** 2)),
        "cheer2": _brandish(build),
        "lose": _lose(build),
        "wave": _wave(build),
        "cook": _cook(build),
        "jump": clip(build, *_cheer(build, 54 / heavy ** 2), (0.95, build.stance)),
        "die1": _die_backwards(build, 0.55 * heavy, 8),
        "die2": _die_forwards(build),
        "knockback_die": _die_backwards(build, 0.5, 36),
        "knockback": clip(build, (0, _reeling(build), "linear"), *_toppling(build, "hurt", 0, 0.44, 22)),
        "recover": _recover(build),
        "divine": _smitten(build),
    }


def shared_clips():
    """Clips that any kind may play: they only add to its stance."""
    return {"Chung/idle": breathing(MAN, MAN.stance), "Chung/Win": clip(MAN, *_cheer(MAN, 26), (1.0, MAN.stance))}
