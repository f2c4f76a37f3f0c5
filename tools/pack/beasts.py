"""The league beasts' bodies: bigger and grander than the pets, each a creature of legend in the storybook style
(round shapes, large eyes, a gold accent): the serpent dragon, the cloud phoenix, the flame-maned qilin and the
crystal-shelled tortoise. They join the creature builders of dolls.py under their body names."""

import numpy as np

import dolls
from dolls import _blush, _creature_eyes, darken, lighten

GOLD, GOLD_DARK, CREAM = "#FFD45E", "#D9A441", "#FFF6DC"


class _Lift:
    """Draws into a mesh with every shape raised by `dy`: a body set lower or higher on its legs."""

    def __init__(self, m, dy):
        self.m, self.dy = m, dy

    def ellipsoid(self, center, *a, **k):
        self.m.ellipsoid((center[0], center[1] + self.dy, center[2]), *a, **k)

    def frustum(self, y0, y1, *a, pivot=None, **k):
        if pivot is not None:
            pivot = (pivot[0], pivot[1] + self.dy, pivot[2])
        self.m.frustum(y0 + self.dy, y1 + self.dy, *a, pivot=pivot, **k)



def _loong(m, col, c2, look):
    """A serpent dragon rising from a coil: antlers, whiskers, a flowing mane and a pearl held in one claw."""
    belly = lighten(c2, 0.35)
    # The coil on the ground, then the body rising in an S up to the neck.
    for k in range(7):
        ang = k / 7 * 2 * np.pi
        m.ellipsoid((np.sin(ang) * 0.34, 0.14, np.cos(ang) * 0.3 - 0.12), (0.17, 0.14, 0.17), col, "tail", seg=(6, 10))
    spine = [(0.22, 0.3, 0.12, 0.2), (0.12, 0.5, 0.08, 0.19), (-0.02, 0.7, 0.02, 0.18), (-0.06, 0.9, 0.06, 0.17),
             (0.0, 1.08, 0.12, 0.15)]
    for i, (x, y, z, r) in enumerate(spine):
        bone = "hips" if i < 2 else "spine"
        m.ellipsoid((x, y, z), (r, r * 1.1, r), col, bone, seg=(8, 12))
        m.ellipsoid((x, y - 0.02, z + r * 0.55), (r * 0.7, r * 0.9, r * 0.5), belly, bone, seg=(6, 10))
        # The dorsal fin along the back.
        m.frustum(y + r * 0.6, y + r * 1.5, 0.045, 0.0, c2, bone, center=(x, z - r * 0.7), seg=6, rot=(-35, 0, 0),
                  pivot=(x, y + r * 0.6, z - r * 0.7))
    # The head: a rounded skull, a long snout with nostrils, antlers and whiskers.
    m.ellipsoid((0, 1.34, 0.2), (0.24, 0.21, 0.23), col, "head", seg=(10, 16))
    m.ellipsoid((0, 1.27, 0.44), (0.14, 0.1, 0.17), lighten(col, 0.25), "head", seg=(8, 12))
    for s in (1, -1):
        m.ellipsoid((0.06 * s, 1.3, 0.55), (0.025, 0.018, 0.012), darken(col, 0.5), "head", seg=(3, 6))
        # Antlers: a beam with a tine.
        m.frustum(1.46, 1.74, 0.035, 0.012, GOLD, "head", center=(0.12 * s, 0.12), seg=6, rot=(-25, 0, -18 * s),
                  pivot=(0.12 * s, 1.46, 0.12))
        m.frustum(1.58, 1.7, 0.02, 0.0, GOLD, "head", center=(0.19 * s, 0.1), seg=5, rot=(10, 0, -55 * s),
                  pivot=(0.19 * s, 1.58, 0.1))
        # Whiskers that float down and out.
        for k in range(3):
            m.ellipsoid((0.13 * s + 0.06 * k * s, 1.25 - 0.05 * k * k, 0.52 - 0.03 * k), (0.04, 0.008, 0.008), c2, "head",
                        rot=(0, 20 * s, (-10 - 30 * k) * s), seg=(3, 5))
        # The mane behind the cheeks.
        for k in range(3):
            m.ellipsoid((0.2 * s, 1.36 - k * 0.09, 0.04 - k * 0.05), (0.08, 0.1, 0.06), c2, "head", seg=(5, 8))
    _creature_eyes(m, (0, 1.4, 0.4), 0.1, 0.05, "head", color="#7A2E8F")
    _blush(m, (0, 1.3, 0.38), 0.16, 0.03, "head")
    # Little arms, one holding the pearl.
    for s, bone in ((1, "armL"), (-1, "armR")):
        m.ellipsoid((0.17 * s, 0.86, 0.2), (0.05, 0.12, 0.05), col, bone, rot=(40, 0, 20 * s), seg=(5, 8))
        m.ellipsoid((0.2 * s, 0.78, 0.28), (0.05, 0.04, 0.05), belly, bone, seg=(5, 8))
    m.ellipsoid((0.22, 0.8, 0.36), (0.07, 0.07, 0.07), "#BFEFFF", "armL", seg=(8, 12))
    # The tail's tip curling out of the coil, with a tuft.
    m.ellipsoid((-0.42, 0.2, -0.42), (0.09, 0.08, 0.12), col, "tail", seg=(5, 8))
    m.ellipsoid((-0.5, 0.3, -0.5), (0.1, 0.12, 0.08), c2, "tail", seg=(5, 8))
    return 1.62


def _phoenix(m, col, c2, look):
    """A cloud phoenix: a round body, a gold crest, wide wings with layered feathers and a long sweeping tail."""
    up = _Lift(m, -0.14)
    tip = look.get("accent", GOLD)
    up.ellipsoid((0, 0.72, 0), (0.27, 0.32, 0.27), col, "spine", seg=(10, 14))
    up.ellipsoid((0, 0.66, 0.12), (0.19, 0.24, 0.17), lighten(c2, 0.3), "spine", seg=(8, 12))
    up.ellipsoid((0, 1.16, 0.06), (0.22, 0.21, 0.21), col, "head", seg=(10, 14))
    # The crest: three plumes fanning up and back, each with a gold tip.
    for k, lean in enumerate((25, 0, -25)):
        x = 0.05 * (k - 1)
        up.ellipsoid((x, 1.46, -0.04), (0.035, 0.16, 0.03), c2, "head", rot=(-20, 0, lean), seg=(4, 8))
        a = np.radians(lean)
        up.ellipsoid((x - 0.16 * np.sin(a), 1.3 + 0.32 * np.cos(a), -0.1), (0.05, 0.05, 0.04), tip, "head", seg=(4, 8))
    # The beak, pointing forward.
    up.frustum(1.06, 1.16, 0.05, 0.0, GOLD, "head", center=(0, 0.25), seg=8, rot=(90, 0, 0), pivot=(0, 1.1, 0.24))
    _creature_eyes(up, (0, 1.2, 0.22), 0.09, 0.045, "head")
    _blush(up, (0, 1.11, 0.21), 0.14, 0.03, "head")
    # The wings: three layers of feathers, the outer ones in the second colour with gold edges.
    for s, bone in ((1, "armL"), (-1, "armR")):
        for k in range(4):
            length = 0.3 - 0.04 * k
            up.ellipsoid((0.3 * s + 0.12 * k * s, 0.86 + 0.06 * k, -0.06 - 0.03 * k), (length * 0.45, length, 0.02),
                        col if k < 2 else c2, bone, rot=(0, 0, (55 - 12 * k) * s), seg=(5, 8))
        up.ellipsoid((0.72 * s, 1.14, -0.16), (0.07, 0.12, 0.02), tip, bone, rot=(0, 0, 20 * s), seg=(4, 8))
    # The tail: five long plumes sweeping back and down, each with a round eye mark.
    for k in range(5):
        a = (k - 2) * 16
        base = np.array([0.0, 0.56, -0.22])
        d = np.array([np.sin(np.radians(a)) * 0.45, 0.28, -0.5])
        for t, (r, c) in enumerate(((0.06, col), (0.055, c2), (0.05, c2))):
            p = base + d * (0.35 + 0.32 * t)
            up.ellipsoid(tuple(p), (r * 1.4, 0.025, 0.17), c, "tail", rot=(-28, a, 0), seg=(4, 8))
        p = base + d * 1.33
        up.ellipsoid(tuple(p), (0.08, 0.08, 0.03), tip, "tail", rot=(-28, a, 0), seg=(5, 8))
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.frustum(0.06, 0.3, 0.035, 0.04, "#F2A83B", bone, center=(0.1 * s, 0.02), seg=6)
        m.ellipsoid((0.1 * s, 0.04, 0.08), (0.06, 0.03, 0.08), "#F2A83B", bone, seg=(4, 6))
    return 1.52


def _qilin(m, col, c2, look):
    """A qilin: a deer-like body on four hoofed legs, cloud marks, a single gold horn and a mane and tail of flame."""
    up = _Lift(m, -0.12)

    flame = c2
    light = lighten(col, 0.35)
    up.ellipsoid((0, 0.72, -0.06), (0.26, 0.25, 0.42), col, "spine", seg=(10, 14))
    up.ellipsoid((0, 0.64, 0.0), (0.2, 0.16, 0.32), light, "spine", seg=(8, 12))
    # Cloud marks on the flanks.
    for s in (1, -1):
        for (y, z) in ((0.8, 0.1), (0.74, -0.2), (0.86, -0.3)):
            up.ellipsoid((0.25 * s, y, z), (0.02, 0.05, 0.07), GOLD, "spine", seg=(4, 6))
    # The neck and head.
    up.frustum(0.8, 1.12, 0.14, 0.11, col, "spine", center=(0, 0.26), seg=12, rot=(18, 0, 0), pivot=(0, 0.8, 0.26))
    up.ellipsoid((0, 1.22, 0.38), (0.2, 0.19, 0.22), col, "head", seg=(10, 14))
    up.ellipsoid((0, 1.13, 0.56), (0.12, 0.09, 0.1), light, "head", seg=(8, 10))
    for s in (1, -1):
        up.ellipsoid((0.045 * s, 1.14, 0.65), (0.018, 0.013, 0.01), darken(col, 0.5), "head", seg=(3, 6))
        up.frustum(1.32, 1.46, 0.05, 0.0, col, "head", center=(0.16 * s, 0.3), seg=6, rot=(0, 0, -50 * s),
                  pivot=(0.16 * s, 1.32, 0.3))
    # The horn, gold with a ring at its foot.
    up.frustum(1.36, 1.7, 0.045, 0.0, GOLD, "head", center=(0, 0.4), seg=8, rot=(-18, 0, 0), pivot=(0, 1.36, 0.4))
    up.ellipsoid((0, 1.38, 0.4), (0.06, 0.02, 0.06), GOLD_DARK, "head", seg=(4, 8))
    _creature_eyes(up, (0, 1.26, 0.56), 0.09, 0.045, "head")
    _blush(up, (0, 1.17, 0.55), 0.14, 0.03, "head")
    # The mane of flame down the neck.
    for k in range(5):
        up.ellipsoid((0, 1.3 - k * 0.11, 0.22 - k * 0.07), (0.07, 0.12, 0.07), flame, "spine" if k else "head",
                    rot=(-30, 0, 0), seg=(5, 8))
        up.ellipsoid((0, 1.38 - k * 0.11, 0.18 - k * 0.07), (0.04, 0.06, 0.04), GOLD, "spine" if k else "head",
                    rot=(-30, 0, 0), seg=(4, 6))
    # Four legs with dark hooves: the front ones on the arm bones, the hind ones on the leg bones.
    for s, bone, z in ((1, "armL", 0.22), (-1, "armR", 0.22), (1, "legL", -0.32), (-1, "legR", -0.32)):
        m.frustum(0.06, 0.5, 0.08, 0.095, col, bone, center=(0.14 * s, z), seg=10)
        m.frustum(0.0, 0.08, 0.085, 0.085, darken(col, 0.55), bone, center=(0.14 * s, z), seg=10)
        m.ellipsoid((0.14 * s, 0.16, z - 0.05), (0.08, 0.045, 0.06), flame, bone, seg=(4, 6))
    # The tail, a plume of flame.
    up.ellipsoid((0, 0.86, -0.5), (0.06, 0.06, 0.12), col, "tail", rot=(-40, 0, 0), seg=(5, 8))
    up.ellipsoid((0, 1.0, -0.6), (0.1, 0.16, 0.1), flame, "tail", rot=(30, 0, 0), seg=(6, 8))
    up.ellipsoid((0, 1.12, -0.62), (0.05, 0.08, 0.05), GOLD, "tail", rot=(30, 0, 0), seg=(4, 6))
    return 1.6


def _tortoise(m, col, c2, look):
    """A tortoise of legend: a tall domed shell with plates and crystals, a wise round head and stout legs."""
    skin = look.get("skin", "#9BD4A4")
    gem = look.get("accent", "#8FE3F2")
    m.ellipsoid((0, 0.5, -0.06), (0.5, 0.44, 0.52), col, "spine", seg=(12, 18), cut=-0.1)
    m.ellipsoid((0, 0.46, -0.06), (0.55, 0.08, 0.57), darken(col, 0.2), "spine", seg=(6, 18))
    m.ellipsoid((0, 0.4, 0.0), (0.44, 0.12, 0.46), "#F5E1A4", "spine", seg=(6, 14))
    # The shell's plates: a ring of flat scutes round a top one.
    m.ellipsoid((0, 0.93, -0.06), (0.16, 0.04, 0.16), c2, "spine", seg=(4, 10))
    for k in range(6):
        ang = k / 6 * 2 * np.pi
        x, z = np.sin(ang) * 0.3, np.cos(ang) * 0.3 - 0.06
        m.ellipsoid((x, 0.8, z), (0.12, 0.035, 0.12), c2, "spine", rot=(np.cos(ang) * 35, 0, -np.sin(ang) * 35), seg=(4, 8))
    # Crystals growing out of the shell.
    for (x, z, h, lean) in ((0.0, -0.06, 0.3, 0), (0.18, -0.2, 0.2, -20), (-0.2, -0.18, 0.22, 20), (0.05, -0.36, 0.16, 0)):
        m.frustum(0.9, 0.9 + h, 0.06, 0.0, gem, "spine", center=(x, z), seg=6, rot=(0, 0, lean), pivot=(x, 0.9, z))
        m.frustum(0.84, 0.9, 0.05, 0.06, lighten(gem, 0.5), "spine", center=(x, z), seg=6, rot=(0, 0, lean),
                  pivot=(x, 0.9, z))
    # The head and neck, a little beard and a wise brow.
    m.frustum(0.5, 0.74, 0.12, 0.11, skin, "spine", center=(0, 0.46), seg=10, rot=(30, 0, 0), pivot=(0, 0.5, 0.46))
    m.ellipsoid((0, 0.86, 0.62), (0.2, 0.18, 0.19), skin, "head", seg=(10, 14))
    m.ellipsoid((0, 0.69, 0.72), (0.05, 0.07, 0.04), CREAM, "head", seg=(4, 8))
    for s in (1, -1):
        m.ellipsoid((0.1 * s, 0.98, 0.74), (0.06, 0.015, 0.02), darken(skin, 0.4), "head", rot=(0, 0, 12 * s), seg=(3, 6))
    _creature_eyes(m, (0, 0.89, 0.78), 0.085, 0.042, "head")
    _blush(m, (0, 0.8, 0.77), 0.13, 0.03, "head")
    m.ellipsoid((0, 0.8, 0.81), (0.03, 0.012, 0.01), "#5D411D", "head", seg=(3, 6))
    # Stout legs with claws.
    for s, bone, z in ((1, "armL", 0.26), (-1, "armR", 0.26), (1, "legL", -0.34), (-1, "legR", -0.34)):
        m.ellipsoid((0.36 * s, 0.2, z), (0.11, 0.17, 0.11), skin, bone, seg=(6, 8))
        for c in (-1, 0, 1):
            m.ellipsoid((0.36 * s + 0.05 * c, 0.04, z + 0.09), (0.025, 0.02, 0.03), CREAM, bone, seg=(3, 6))
    m.ellipsoid((0, 0.32, -0.6), (0.06, 0.05, 0.12), skin, "tail", rot=(-20, 0, 0), seg=(5, 8))
    return 1.28


BODIES = {"loong": _loong, "phoenix": _phoenix, "qilin": _qilin, "tortoise": _tortoise}
dolls.CREATURES.update(BODIES)
