"""Animation clips of every combatant: bone poses over time and the timed events that the battle waits for."""

import math

import numpy as np

FPS = 24


def _s(x):
    """Smooth step on 0..1."""
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def _bump(t, a, b):
    """0 before a, rises to 1 at the middle of a..b, back to 0 at b."""
    if t <= a or t >= b:
        return 0.0
    return math.sin((t - a) / (b - a) * math.pi)


def _ramp(t, a, b):
    return _s((t - a) / max(1e-6, b - a))


# A pose maps a bone name to (rx, ry, rz) in degrees; "root@" and "hips@" hold translations.


def idle(t, d):
    w = math.sin(t / d * 2 * math.pi)
    return {
        "hips@": (0, 0.012 * (w + 1) / 2, 0),
        "spine": (2 * w, 0, 0),
        "head": (0, 0, 3 * math.sin(t / d * 2 * math.pi + 1)),
        "armL": (0, 0, 4 + 3 * w),
        "armR": (0, 0, -4 - 3 * w),
        "tail": (0, 12 * w, 0),
    }


def run(t, d):
    w = math.sin(t / d * 2 * math.pi)
    return {
        "hips@": (0, 0.03 * abs(w), 0),
        "spine": (10, 0, 0),
        "legL": (35 * w, 0, 0),
        "legR": (-35 * w, 0, 0),
        "armL": (-40 * w, 0, 8),
        "armR": (40 * w, 0, -8),
        "head": (-6, 0, 0),
        "tail": (0, 25 * w, 0),
    }


def tiny_idle(t, d):
    up = _ramp(t, 0.1, 0.5) * (1 - _ramp(t, 1.5, 1.9))
    wave = math.sin(t * 12) * 18 * up
    return {
        "armR": (0, 0, -150 * up + wave),
        "head": (0, 0, 10 * up),
        "spine": (0, 0, 4 * up),
        "hips@": (0, 0.02 * _bump(t, 0.4, 0.8), 0),
    }


def hit(t, d):
    wind = _ramp(t, 0.0, 0.28) * (1 - _ramp(t, 0.3, 0.4))
    strike = _ramp(t, 0.3, 0.4) * (1 - _ramp(t, 0.6, 0.95))
    return {
        "root@": (0, 0, 0.12 * strike),
        "spine": (-10 * wind + 18 * strike, 20 * wind - 25 * strike, 0),
        "armR": (-130 * wind + 80 * strike, 0, -30 * wind),
        "armL": (20 * wind - 30 * strike, 0, 20 * strike),
        "legL": (-15 * strike, 0, 0),
        "legR": (20 * strike, 0, 0),
        "head": (0, -10 * wind + 8 * strike, 0),
    }


def make_skill(dispatch_times, hit_times, end):
    """The cast: arms rise, a full turn, then a push of the arms at each release and a recoil at each strike."""

    def pose(t, d):
        rise = _ramp(t, 0.0, 0.3) * (1 - _ramp(t, end - 0.3, end))
        spin = 360 * _ramp(t, 0.05, 0.45)
        push = max([_bump(t, x - 0.12, x + 0.18) for x in dispatch_times] + [0])
        recoil = max([_bump(t, x - 0.05, x + 0.15) for x in hit_times] + [0])
        return {
            "root": (0, spin, 0),
            "hips@": (0, 0.08 * _bump(t, 0.05, 0.5), 0),
            "spine": (-12 * rise + 10 * push, 0, 0),
            "armL": (-60 * push, 0, 120 * rise * (1 - push) + 30 * push),
            "armR": (-60 * push, 0, -120 * rise * (1 - push) - 30 * push),
            "head": (-10 * rise + 5 * recoil, 0, 0),
            "tail": (0, 30 * recoil, 0),
        }

    return pose


def buff(t, d):
    up = _ramp(t, 0.05, 0.35) * (1 - _ramp(t, 0.7, 0.98))
    return {
        "hips@": (0, 0.1 * _bump(t, 0.35, 0.7), 0),
        "armL": (0, 0, 150 * up),
        "armR": (0, 0, -150 * up),
        "head": (-12 * up, 0, 0),
        "spine": (-6 * up, 0, 0),
    }


def hurt_normal(t, d):
    k = _bump(t, 0.0, d)
    return {"spine": (-22 * k, 0, 0), "head": (-15 * k, 0, 0), "armL": (-30 * k, 0, 25 * k), "armR": (-30 * k, 0, -25 * k), "root@": (0, 0, -0.08 * k)}


def hurt_air(t, d):
    k = _bump(t, 0.0, d)
    return {"root@": (0, 0.6 * k, -0.2 * k), "root": (-40 * k, 0, 0), "armL": (0, 0, 60 * k), "armR": (0, 0, -60 * k), "legL": (-30 * k, 0, 0)}


def _fall(k):
    return {"root": (-84 * k, 0, 0), "root@": (0, 0.05 * k, -0.1 * k), "armL": (0, 0, 70 * k), "armR": (0, 0, -70 * k), "head": (10 * k, 0, 0)}


def hurt_out_fall(t, d):
    return _fall(_ramp(t, 0.0, d * 0.7))


def stand_up(t, d):
    return _fall(1 - _ramp(t, 0.0, d * 0.9))


def shift01(t, d):
    k = _ramp(t, 0.0, d * 0.8)
    return {"root": (0, 720 * k, 0), "root@": (0, 0.3 * _bump(t, 0, d), 0), "armL": (0, 0, 150 * k), "armR": (0, 0, -150 * k), "head": (-15 * k, 0, 0)}


def shift02(t, d):
    k = 1 - _ramp(t, 0.0, d * 0.7)
    pose = _bump(t, d * 0.6, d)
    return {"root": (0, 360 * (1 - k), 0), "root@": (0, 0.3 * k, 0), "armL": (0, 0, 150 * k + 60 * pose), "armR": (0, 0, -150 * k - 20 * pose), "head": (0, 0, 10 * pose)}


def die(t, d):
    k = _ramp(t, 0.1, 0.75)
    knees = _bump(t, 0.0, 0.5)
    p = _fall(k)
    p["hips@"] = (0, -0.06 * knees, 0)
    p["head"] = (20 * k, 0, 15 * k)
    return p


def skill_timing(dispatches, strikes):
    """Event times of a cast with the given number of releases and strikes; releases precede their strikes."""
    dispatches, strikes = max(1, dispatches), max(1, strikes)
    times_d, times_h = [], []
    if dispatches == 1:
        times_d = [0.55]
        times_h = [0.75 + 0.22 * i for i in range(strikes)]
    else:
        for i in range(max(dispatches, strikes)):
            if i < dispatches:
                times_d.append(0.55 + 0.3 * i)
            if i < strikes:
                times_h.append(0.7 + 0.3 * i)
    end = max(times_h + times_d) + 0.35
    return times_d, times_h, round(end, 3)


def clip_table(dispatches=1, strikes=1):
    """(name, duration, loops, pose function, events) for every clip a combatant carries."""
    td, th, se = skill_timing(dispatches, strikes)
    skill_events = [(0.05, "OnBegin")] + [(t, "OnSkillDispatch") for t in td] + [(t, "OnHit") for t in th] + [(se - 0.04, "OnOver")]
    skill_events.sort(key=lambda e: (e[0], ["OnBegin", "OnSkillDispatch", "OnHit", "OnOver"].index(e[1])))
    return [
        ("f_Idle", 1.6, True, idle, [(1.56, "OnOver")]),
        ("Idle", 1.6, True, idle, []),
        ("f_Run", 0.6, True, run, []),
        ("f_TinyIdle", 2.0, False, tiny_idle, []),
        ("f_Hit", 1.0, False, hit, [(0.02, "OnBegin"), (0.38, "OnHit"), (0.96, "OnOver")]),
        ("f_Skill", se, False, make_skill(td, th, se), skill_events),
        ("f_Buff", 1.0, False, buff, [(0.05, "OnBegin"), (0.5, "OnBuff"), (0.96, "OnOver")]),
        ("f_HurtNormal", 0.5, False, hurt_normal, [(0.02, "OnBegin"), (0.48, "OnOver")]),
        ("f_HurtAir", 1.0, False, hurt_air, [(0.02, "OnBegin"), (0.98, "OnOver")]),
        ("f_HurtOutFall", 0.8, False, hurt_out_fall, [(0.02, "OnBegin"), (0.78, "OnOver")]),
        ("f_Shift01", 1.2, False, shift01, [(0.02, "OnBegin"), (1.18, "OnOver")]),
        ("f_StandUp", 0.7, False, stand_up, [(0.68, "OnOver")]),
        ("f_Shift02", 1.0, False, shift02, [(0.98, "OnOver")]),
        ("f_Die", 1.2, False, die, [(0.7, "OnDie"), (1.15, "OnOver")]),
    ]


def quat(rx, ry, rz):
    """Quaternion (x, y, z, w) of the rotation Rz * Ry * Rx, matching mesh.rot_matrix."""

    def axis(a, i):
        h = math.radians(a) / 2
        q = [0.0, 0.0, 0.0, math.cos(h)]
        q[i] = math.sin(h)
        return q

    def mul(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]

    return mul(mul(axis(rz, 2), axis(ry, 1)), axis(rx, 0))


def sample(fn, duration, loops):
    frames = max(2, int(round(duration * FPS)) + 1)
    times = np.linspace(0, duration, frames)
    return times, [fn(float(t), duration) for t in times]


# ---------------------------------------------------------------- doll house poses
# The poses of a doll in the house: standing (on the floor), sitting (the doll's seat at its origin, legs forward
# over the seat's edge) and lying (on its back, head towards -z, its middle at its origin). Each loops a gentle
# breath so that a posed doll still lives.

SIT_DROP = 0.34  # how far the hips come down so that the seat of the doll rests at its origin


def _breath(t, d, k=1.0):
    return math.sin(t / d * 2 * math.pi) * k


def _sit(arms, head=(0, 0, 0), legs=(-80, -80), lean=0.0):
    def pose(t, d):
        w = _breath(t, d)
        p = {
            "hips@": (0, -SIT_DROP + 0.004 * (w + 1), 0.02),
            "legL": (legs[0] + 3 * w, 0, 3),
            "legR": (legs[1] - 3 * w, 0, -3),
            "spine": (lean + 1.5 * w, 0, 0),
            "head": (head[0], head[1], head[2] + 2 * _breath(t, d * 2)),
            "tail": (0, 8 * w, 0),
        }
        p.update(arms(t, d, w))
        return p

    return pose


def _lie(arms, head=(0, 0, 0), legs=(0, 0)):
    def pose(t, d):
        w = _breath(t, d)
        p = {
            "root": (-90, 0, 0),
            "root@": (0, 0.14, 0.67),
            "spine": (1.5 * w, 0, 0),
            "head": head,
            "legL": (legs[0], 0, 2),
            "legR": (legs[1], 0, -2),
        }
        p.update(arms(t, d, w))
        return p

    return pose


def _arms(l, r):
    return lambda t, d, w: {"armL": (l[0], l[1], l[2] + 2 * w), "armR": (r[0], r[1], r[2] - 2 * w)}


def _stand_wave(t, d):
    p = idle(t, d)
    wave = math.sin(t / d * 4 * math.pi) * 20
    p["armR"] = (0, 0, -140 + wave)
    p["head"] = (0, 0, -6)
    return p


def _stand_shy(t, d):
    p = idle(t, d)
    w = _breath(t, d)
    p["armL"] = (-35, 0, -25 + 2 * w)
    p["armR"] = (-35, 0, 25 - 2 * w)
    p["head"] = (8, 0, 8 + 2 * w)
    return p


def pose_table():
    """(name, duration, loops, pose function, events) of the doll house's poses: stand, sit and lie."""
    lap = _arms((-40, 0, 8), (-40, 0, -8))
    return [
        ("standPose1", 2.4, True, idle, []),
        ("standPose2", 2.0, True, _stand_wave, []),
        ("standPose3", 2.4, True, _stand_shy, []),
        ("sitPose1", 2.6, True, _sit(lap), []),
        ("sitPose2", 2.6, True, _sit(_arms((0, 0, 30), (0, 0, -30)), head=(-8, 0, 0)), []),
        ("sitPose3", 2.6, True, _sit(_arms((-70, 0, 10), (-70, 0, -10)), head=(6, 0, 0), lean=6), []),
        ("sitPose4", 2.6, True, _sit(lap, head=(0, 0, 12), legs=(-70, -90)), []),
        ("sitPose5", 2.2, True, _sit(_arms((0, 0, 140), (0, 0, -140)), head=(-10, 0, 0), lean=-4), []),
        ("liePose1", 3.0, True, _lie(_arms((0, 0, 12), (0, 0, -12))), []),
        ("liePose2", 3.0, True, _lie(_arms((-30, 0, 30), (-30, 0, -30)), head=(0, 20, 0)), []),
        ("liePose3", 3.0, True, _lie(_arms((0, 0, 150), (0, 0, -150)), head=(0, -15, 0), legs=(6, -6)), []),
    ]
