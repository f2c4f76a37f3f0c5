"""The doll house's furniture: one model for each look that the furniture rows name, in the storybook palette.

A look is drawn about its footprint's middle with y up and the front towards +z (a hanging thing's face towards
+x, its width along z); `nodes(row)` shifts it onto the footprint and adds the children that the house finds by
name: the cells "Point000".. (Point000 at the origin), the slots "slot1".., "lookPoint", "shadow", and a carpet's
arrow markers "b", "r", "f", "l"."""

import math

from mesh import Mesh

CELL = 0.33
HANG_BACK = 0.1  # from a wall cell's middle to the wall's face
WOOD, DARK_WOOD, CREAM, GOLD, WHITE, BROWN = "#C99A6B", "#8C6A4F", "#FFF8E8", "#F2C14E", "#FFFFFF", "#5D411D"


def _legs(m, xs, zs, h, r, c):
    for x in xs:
        for z in zs:
            m.frustum(0, h, r, r * 0.8, c, "root", center=(x, z), seg=8)


def bed(m, a, b, w, l, canopy=False):
    hw, hl = w / 2 - 0.03, l / 2 - 0.03
    _legs(m, (-hw + 0.05, hw - 0.05), (-hl + 0.05, hl - 0.05), 0.14, 0.04, a)
    m.box((0, 0.18, 0), (2 * hw, 0.1, 2 * hl), a, "root")
    m.box((0, 0.27, 0.02), (2 * hw - 0.04, 0.1, 2 * hl - 0.06), CREAM, "root")
    m.box((0, 0.33, 0.18), (2 * hw - 0.02, 0.05, 2 * hl * 0.7), b, "root")
    m.box((0, 0.34, 2 * hl * 0.35 + 0.18 - 0.02), (2 * hw - 0.02, 0.06, 0.08), WHITE, "root")
    for x in ((-hw / 2, hw / 2) if w > 1.6 else (0,)):
        m.ellipsoid((x, 0.36, -hl + 0.22), (min(0.26, hw * 0.42), 0.06, 0.12), WHITE, "root", seg=(5, 10))
    m.box((0, 0.5, -hl), (2 * hw + 0.04, 0.72, 0.08), a, "root")
    m.ellipsoid((0, 0.86, -hl), (hw * 0.9, 0.16, 0.05), a, "root", seg=(5, 14), cut=0.0)
    m.ellipsoid((0, 0.62, -hl + 0.05), (0.1, 0.1, 0.02), b, "root", seg=(4, 8))
    m.box((0, 0.32, hl), (2 * hw + 0.04, 0.36, 0.07), a, "root")
    if canopy:
        for x in (-hw, hw):
            for z in (-hl, hl):
                m.frustum(0.1, 1.55, 0.03, 0.03, GOLD, "root", center=(x, z), seg=8)
        m.box((0, 1.58, 0), (2 * hw + 0.1, 0.05, 2 * hl + 0.1), GOLD, "root")
        for s in (-1, 1):
            m.box((s * (hw + 0.03), 1.2, -hl * 0.45), (0.03, 0.7, hl * 1.1), b, "root")
        m.ellipsoid((0, 1.62, 0), (0.1, 0.1, 0.1), "#FFE08A", "root", seg=(5, 8))


def sofa(m, a, b, w, l):
    hw, hl = w / 2 - 0.04, l / 2 - 0.04
    _legs(m, (-hw + 0.08, hw - 0.08), (-hl + 0.08, hl - 0.08), 0.08, 0.035, DARK_WOOD)
    m.box((0, 0.18, 0.02), (2 * hw, 0.2, 2 * hl - 0.04), a, "root")
    for x in (-hw / 2, hw / 2):
        m.box((x, 0.33, 0.06), (hw - 0.04, 0.08, 2 * hl - 0.2), b, "root")
    m.box((0, 0.5, -hl + 0.09), (2 * hw, 0.56, 0.18), a, "root")
    for x in (-hw / 2, hw / 2):
        m.ellipsoid((x, 0.55, -hl + 0.2), (hw * 0.38, 0.16, 0.05), b, "root", seg=(5, 10))
    for s in (-1, 1):
        m.box((s * (hw - 0.07), 0.36, 0.0), (0.14, 0.36, 2 * hl), a, "root")
        m.ellipsoid((s * (hw - 0.07), 0.55, 0.0), (0.08, 0.05, hl), a, "root", seg=(4, 10))
    m.ellipsoid((0, 0.6, -hl + 0.02), (0.08, 0.08, 0.03), "#E8455C", "root", seg=(4, 8))


def chair(m, a, b, w, l):
    h = 0.3
    _legs(m, (-0.2, 0.2), (-0.2, 0.2), h, 0.028, a)
    m.box((0, h + 0.025, 0), (0.5, 0.05, 0.5), a, "root")
    m.box((0, h + 0.06, 0.01), (0.44, 0.03, 0.44), b, "root")
    for x in (-0.2, 0.2):
        m.box((x, 0.62, -0.22), (0.05, 0.56, 0.05), a, "root")
    m.box((0, 0.78, -0.22), (0.46, 0.14, 0.04), a, "root")
    m.box((0, 0.56, -0.22), (0.4, 0.05, 0.03), a, "root")


def armchair(m, a, b, w, l):
    _legs(m, (-0.34, 0.34), (-0.34, 0.34), 0.08, 0.035, GOLD)
    m.box((0, 0.2, 0.02), (0.8, 0.24, 0.74), a, "root")
    m.box((0, 0.34, 0.08), (0.56, 0.06, 0.56), b, "root")
    m.box((0, 0.58, -0.33), (0.8, 0.7, 0.16), a, "root")
    m.ellipsoid((0, 0.92, -0.33), (0.4, 0.1, 0.08), a, "root", seg=(4, 12), cut=0.0)
    for s in (-1, 1):
        m.box((s * 0.34, 0.42, 0.0), (0.12, 0.3, 0.74), a, "root")
    for k in range(3):
        m.ellipsoid((-0.2 + 0.2 * k, 0.62, -0.245), (0.03, 0.03, 0.01), GOLD, "root", seg=(3, 6))


def stool(m, a, b, w, l):
    m.frustum(0, 0.28, 0.1, 0.08, b, "root", seg=14)
    m.ellipsoid((0, 0.3, 0), (0.27, 0.1, 0.27), a, "root", seg=(6, 16), cut=0.0)
    for k, (x, z) in enumerate(((0.12, 0.05), (-0.1, 0.12), (-0.05, -0.14), (0.15, -0.1))):
        m.ellipsoid((x, 0.37 + 0.01 * (k % 2), z), (0.045, 0.015, 0.045), WHITE, "root", seg=(3, 8))


def bench(m, a, b, w, l):
    hw = w / 2 - 0.05
    for x in (-hw + 0.1, hw - 0.1):
        m.box((x, 0.16, 0.1), (0.06, 0.32, 0.06), b, "root")
        m.box((x, 0.16, -0.16), (0.06, 0.32, 0.06), b, "root")
        m.box((x, 0.55, -0.2), (0.06, 0.5, 0.05), b, "root")
    for k in range(3):
        m.box((0, 0.34, -0.16 + 0.14 * k), (2 * hw, 0.04, 0.11), a, "root")
    for k in range(2):
        m.box((0, 0.55 + 0.16 * k, -0.21), (2 * hw, 0.1, 0.03), a, "root")
    for x in (-hw + 0.1, hw - 0.1):
        m.ellipsoid((x, 0.82, -0.2), (0.05, 0.05, 0.05), "#F7A3BF", "root", seg=(4, 8))


def round_table(m, a, b, w, l):
    m.frustum(0.0, 0.03, 0.22, 0.2, a, "root", seg=16)
    m.frustum(0.03, 0.6, 0.05, 0.05, a, "root", seg=10)
    m.frustum(0.6, 0.64, 0.46, 0.46, a, "root", seg=24)
    m.frustum(0.5, 0.63, 0.48, 0.47, b, "root", seg=24)
    for k in range(12):
        t = k * math.pi / 6
        m.ellipsoid((0.48 * math.sin(t), 0.5, 0.48 * math.cos(t)), (0.06, 0.04, 0.06), b, "root", seg=(3, 6))


def desk(m, a, b, w, l):
    hw, hl = w / 2 - 0.05, l / 2 - 0.06
    m.box((0, 0.62, 0), (2 * hw, 0.04, 2 * hl), a, "root")
    for s in (-1, 1):
        m.box((s * (hw - 0.2), 0.3, 0), (0.38, 0.6, 2 * hl - 0.04), a, "root")
        for k in range(3):
            m.box((s * (hw - 0.2), 0.12 + 0.18 * k, hl - 0.015), (0.32, 0.14, 0.02), "#A77A52", "root")
            m.ellipsoid((s * (hw - 0.2), 0.12 + 0.18 * k, hl + 0.005), (0.025, 0.025, 0.015), b, "root", seg=(3, 6))
    m.box((0, 0.55, 0), (2 * hw - 0.8, 0.1, 2 * hl - 0.04), a, "root")
    m.box((0, 0.642, 0.05), (0.5, 0.006, 0.3), "#6DBB6A", "root")


def dresser(m, a, b, w, l):
    hw, hl = w / 2 - 0.05, l / 2 - 0.05
    m.box((0, 0.32, 0), (2 * hw, 0.6, 2 * hl), a, "root")
    m.box((0, 0.625, 0), (2 * hw + 0.04, 0.03, 2 * hl + 0.03), b, "root")
    for s in (-1, 1):
        m.box((s * hw / 2, 0.38, hl + 0.005), (hw - 0.08, 0.2, 0.02), b, "root")
        m.ellipsoid((s * hw / 2, 0.38, hl + 0.02), (0.03, 0.03, 0.015), GOLD, "root", seg=(3, 6))
    _legs(m, (-hw + 0.05, hw - 0.05), (-hl + 0.05, hl - 0.05), 0.04, 0.03, GOLD)
    m.ellipsoid((0, 1.1, -hl + 0.03), (0.34, 0.44, 0.03), GOLD, "root", seg=(8, 16))
    m.ellipsoid((0, 1.1, -hl + 0.05), (0.28, 0.37, 0.02), "#DDF2FF", "root", seg=(8, 16))
    m.box((0, 0.72, -hl + 0.03), (0.1, 0.16, 0.04), GOLD, "root")


def coffee_table(m, a, b, w, l):
    hw, hl = w / 2 - 0.08, l / 2 - 0.08
    _legs(m, (-hw + 0.08, hw - 0.08), (-hl + 0.08, hl - 0.08), 0.58, 0.035, WHITE)
    m.box((0, 0.61, 0), (2 * hw, 0.06, 2 * hl), a, "root")
    m.box((0, 0.2, 0), (2 * hw - 0.1, 0.03, 2 * hl - 0.1), WHITE, "root")
    for k in range(6):
        m.ellipsoid((-hw + 0.15 + k * (2 * hw - 0.3) / 5, 0.6, hl), (0.03, 0.02, 0.01), b, "root", seg=(3, 6))


def bookshelf(m, a, b, w, l):
    hw, hl = w / 2 - 0.04, l / 2 - 0.06
    m.box((0, 0.8, -hl + 0.02), (2 * hw, 1.6, 0.04), a, "root")
    for s in (-1, 1):
        m.box((s * (hw - 0.02), 0.8, 0), (0.04, 1.6, 2 * hl), a, "root")
    colours = ("#E8455C", "#4F74D9", "#7CC96A", "#F2C14E", "#B9A6F2", "#E0712C")
    for k in range(5):
        y = 0.04 + k * 0.39
        m.box((0, y, 0), (2 * hw, 0.04, 2 * hl), a, "root")
        if k < 4:
            x = -hw + 0.08
            n = 0
            while x < hw - 0.12:
                bw = 0.07 + 0.03 * ((k + n) % 3)
                bh = 0.22 + 0.05 * ((k * 3 + n) % 3)
                m.box((x + bw / 2, y + 0.02 + bh / 2, 0.02), (bw - 0.01, bh, 2 * hl - 0.1), colours[(k * 2 + n) % 6], "root")
                x += bw + (0.08 if (k + n) % 5 == 4 else 0.0)
                n += 1
    m.box((0, 1.62, 0), (2 * hw + 0.06, 0.05, 2 * hl + 0.04), b, "root")


def wardrobe(m, a, b, w, l):
    hw, hl = w / 2 - 0.04, l / 2 - 0.05
    m.box((0, 0.95, 0), (2 * hw, 1.7, 2 * hl), a, "root")
    m.box((0, 1.83, 0), (2 * hw + 0.06, 0.08, 2 * hl + 0.06), b, "root")
    m.ellipsoid((0, 1.88, 0), (hw * 0.5, 0.14, 0.05), b, "root", seg=(4, 12), cut=0.0)
    for s in (-1, 1):
        m.box((s * hw / 2, 1.0, hl + 0.012), (hw - 0.08, 1.45, 0.024), "#FFFDF6", "root")
        m.box((s * hw / 2, 1.0, hl + 0.03), (hw - 0.2, 1.25, 0.014), "#F7A3BF", "root")
        m.ellipsoid((s * 0.06, 1.0, hl + 0.05), (0.025, 0.025, 0.02), b, "root", seg=(3, 6))
    _legs(m, (-hw + 0.06, hw - 0.06), (-hl + 0.06, hl - 0.06), 0.1, 0.04, b)


def drawers(m, a, b, w, l):
    hw, hl = w / 2 - 0.05, l / 2 - 0.05
    m.box((0, 0.5, 0), (2 * hw, 0.9, 2 * hl), a, "root")
    m.box((0, 0.965, 0), (2 * hw + 0.04, 0.03, 2 * hl + 0.03), b, "root")
    for k in range(5):
        m.box((0, 0.14 + 0.17 * k, hl + 0.005), (2 * hw - 0.08, 0.14, 0.02), b, "root")
        m.ellipsoid((0, 0.14 + 0.17 * k, hl + 0.02), (0.03, 0.03, 0.015), GOLD, "root", seg=(3, 6))
    _legs(m, (-hw + 0.05, hw - 0.05), (-hl + 0.05, hl - 0.05), 0.05, 0.03, WOOD)


def toy_chest(m, a, b, w, l):
    hw, hl = w / 2 - 0.05, l / 2 - 0.05
    m.box((0, 0.22, 0), (2 * hw, 0.4, 2 * hl), a, "root")
    m.box((0, 0.45, -0.04), (2 * hw + 0.03, 0.06, 2 * hl), b, "root")
    m.box((0, 0.22, hl + 0.005), (0.1, 0.4, 0.02), b, "root")
    m.ellipsoid((-0.2, 0.55, -0.1), (0.1, 0.1, 0.1), "#C99A6B", "root", seg=(5, 8))
    m.ellipsoid((-0.2, 0.67, -0.1), (0.07, 0.07, 0.07), "#C99A6B", "root", seg=(5, 8))
    m.ellipsoid((0.15, 0.56, 0.0), (0.08, 0.08, 0.08), "#4F74D9", "root", seg=(5, 8))
    m.box((0.05, 0.55, -0.15), (0.1, 0.1, 0.1), "#7CC96A", "root", rot=(0, 30, 0))


def potted_tree(m, a, b, w, l):
    m.frustum(0, 0.3, 0.14, 0.19, a, "root", seg=14)
    m.frustum(0.28, 0.32, 0.2, 0.2, "#FFF0D8", "root", seg=14)
    m.frustum(0.3, 0.85, 0.035, 0.03, DARK_WOOD, "root", seg=8)
    for (x, y, z, r) in ((0, 1.02, 0, 0.27), (0.16, 0.9, 0.06, 0.18), (-0.15, 0.92, -0.04, 0.2), (0.02, 1.2, 0.02, 0.18)):
        m.ellipsoid((x, y, z), (r, r * 0.9, r), b if y < 1.1 else "#9EDB86", "root", seg=(7, 12))


def sunflower(m, a, b, w, l):
    m.frustum(0, 0.26, 0.12, 0.16, a, "root", seg=14)
    for k, (x, z, h) in enumerate(((0, 0, 0.95), (0.08, 0.05, 0.75), (-0.08, -0.03, 0.62))):
        m.frustum(0.25, h, 0.015, 0.015, "#6DBB6A", "root", center=(x, z), seg=6)
        m.ellipsoid((x + 0.06, 0.4 + 0.1 * k, z), (0.07, 0.02, 0.04), "#6DBB6A", "root", seg=(3, 6))
        for p in range(10):
            t = p * math.pi / 5
            m.ellipsoid((x + 0.09 * math.cos(t), h + 0.09 * math.sin(t), z + 0.03), (0.04, 0.04, 0.012), b, "root", seg=(3, 6), rot=(0, 0, math.degrees(t)))
        m.ellipsoid((x, h, z + 0.04), (0.055, 0.055, 0.02), BROWN, "root", seg=(4, 8))


def cactus(m, a, b, w, l):
    m.frustum(0, 0.08, 0.06, 0.075, a, "root", seg=12)
    m.ellipsoid((0, 0.15, 0), (0.045, 0.09, 0.045), b, "root", seg=(6, 10))
    m.ellipsoid((0.05, 0.17, 0), (0.02, 0.04, 0.02), b, "root", seg=(4, 6))
    m.ellipsoid((0, 0.245, 0), (0.015, 0.015, 0.015), "#F7A3BF", "root", seg=(3, 6))


def vase(m, a, b, w, l):
    m.ellipsoid((0, 0.07, 0), (0.06, 0.07, 0.06), a, "root", seg=(6, 12))
    m.frustum(0.12, 0.17, 0.025, 0.035, a, "root", seg=10)
    for k, (x, z) in enumerate(((0, 0), (0.03, 0.02), (-0.03, 0.01))):
        m.frustum(0.16, 0.28 + 0.02 * k, 0.005, 0.005, "#6DBB6A", "root", center=(x, z), seg=5)
        m.ellipsoid((x, 0.3 + 0.02 * k, z), (0.025, 0.035, 0.025), b if k != 1 else "#F2C14E", "root", seg=(4, 8), cut=-0.3)


def piano(m, a, b, w, l):
    hw, hl = w / 2 - 0.05, l / 2 - 0.05
    m.box((0, 0.6, -hl + 0.17), (2 * hw, 1.05, 0.34), a, "root")
    m.box((0, 1.15, -hl + 0.17), (2 * hw + 0.04, 0.05, 0.38), a, "root")
    m.box((0, 0.62, -hl + 0.44), (2 * hw, 0.1, 0.22), a, "root")
    m.box((0, 0.68, -hl + 0.46), (2 * hw - 0.14, 0.02, 0.16), b, "root")
    for k in range(14):
        m.box((-hw + 0.12 + k * (2 * hw - 0.24) / 13, 0.7, -hl + 0.42), (0.02, 0.02, 0.08), a, "root")
    for s in (-1, 1):
        m.box((s * (hw - 0.05), 0.3, -hl + 0.45), (0.06, 0.6, 0.06), a, "root")
    m.box((0, 0.85, -hl + 0.35), (0.3, 0.2, 0.02), CREAM, "root", rot=(-15, 0, 0))
    m.box((0, 0.22, hl - 0.2), (0.6, 0.06, 0.3), "#E8455C", "root")
    _legs(m, (-0.25, 0.25), (hl - 0.3, hl - 0.1), 0.2, 0.025, a)


def grandfather_clock(m, a, b, w, l):
    m.box((0, 0.08, 0), (0.5, 0.16, 0.4), a, "root")
    m.box((0, 0.8, 0), (0.4, 1.3, 0.32), a, "root")
    m.box((0, 1.6, 0), (0.5, 0.4, 0.38), a, "root")
    m.ellipsoid((0, 1.86, 0), (0.25, 0.12, 0.19), a, "root", seg=(4, 12), cut=0.0)
    m.ellipsoid((0, 1.6, 0.19), (0.16, 0.16, 0.02), CREAM, "root", seg=(6, 16))
    m.box((0, 1.64, 0.21), (0.015, 0.1, 0.01), BROWN, "root")
    m.box((0.03, 1.6, 0.21), (0.07, 0.015, 0.01), BROWN, "root")
    m.box((0, 0.8, 0.165), (0.24, 0.95, 0.01), "#FFE9A8", "root")
    m.frustum(0.5, 1.3, 0.006, 0.006, b, "root", center=(0, 0.17), seg=5)
    m.ellipsoid((0, 0.5, 0.17), (0.07, 0.07, 0.015), b, "root", seg=(5, 10))


def gifts(m, a, b, w, l):
    for k, (x, z, s, c) in enumerate(((-0.1, -0.08, 0.32, a), (0.16, 0.1, 0.24, b), (-0.05, 0.16, 0.18, GOLD), (0.1, -0.15, 0.2, "#B9A6F2"))):
        y = 0.5 * s if k != 2 else 0.32 + 0.5 * s
        m.box((x, y, z), (s, s, s), c, "root", rot=(0, 15 * k, 0))
        m.box((x, y, z), (s + 0.01, s + 0.01, 0.04), WHITE, "root", rot=(0, 15 * k, 0))
        m.box((x, y, z), (0.04, s + 0.01, s + 0.01), WHITE, "root", rot=(0, 15 * k, 0))
        m.ellipsoid((x, y + 0.5 * s + 0.02, z), (0.05, 0.03, 0.03), "#E8455C", "root", seg=(3, 6))


def floor_lamp(m, a, b, w, l):
    m.frustum(0, 0.04, 0.16, 0.16, a, "root", seg=16)
    m.frustum(0.04, 1.35, 0.02, 0.02, a, "root", seg=8)
    m.frustum(1.25, 1.55, 0.24, 0.12, b, "root", seg=16)
    m.ellipsoid((0, 1.3, 0), (0.09, 0.08, 0.09), "#FFFBEA", "root", seg=(5, 10))
    for k in range(8):
        t = k * math.pi / 4
        m.ellipsoid((0.24 * math.sin(t), 1.25, 0.24 * math.cos(t)), (0.03, 0.03, 0.03), "#F7A3BF", "root", seg=(3, 6))


def carousel(m, a, b, w, l):
    m.frustum(0, 0.03, 0.13, 0.13, a, "root", seg=16)
    m.frustum(0.03, 0.3, 0.012, 0.012, a, "root", seg=6)
    m.frustum(0.28, 0.36, 0.15, 0.02, b, "root", seg=16)
    for k in range(4):
        t = k * math.pi / 2
        x, z = 0.09 * math.sin(t), 0.09 * math.cos(t)
        m.frustum(0.03, 0.28, 0.004, 0.004, GOLD, "root", center=(x, z), seg=4)
        m.ellipsoid((x, 0.14, z), (0.025, 0.03, 0.04), WHITE, "root", seg=(4, 6), rot=(0, math.degrees(t) + 90, 0))


def candle(m, a, b, w, l):
    m.frustum(0, 0.02, 0.07, 0.07, a, "root", seg=12)
    m.frustum(0.02, 0.14, 0.015, 0.015, a, "root", seg=8)
    m.frustum(0.14, 0.16, 0.04, 0.04, a, "root", seg=10)
    m.frustum(0.16, 0.26, 0.02, 0.02, b, "root", seg=8)
    m.ellipsoid((0, 0.29, 0), (0.015, 0.03, 0.015), "#FFB347", "root", seg=(4, 6), shade=False)


def desk_lamp(m, a, b, w, l):
    m.frustum(0, 0.02, 0.07, 0.065, "#FFF0D8", "root", seg=12)
    m.frustum(0.02, 0.16, 0.012, 0.012, "#FFF0D8", "root", seg=6)
    m.ellipsoid((0, 0.17, 0), (0.11, 0.09, 0.11), a, "root", seg=(6, 12), cut=0.0)
    for k in range(5):
        t = k * 1.3
        m.ellipsoid((0.07 * math.sin(t), 0.22 - 0.01 * (k % 2), 0.07 * math.cos(t)), (0.02, 0.008, 0.02), WHITE, "root", seg=(3, 6))
    m.ellipsoid((0, 0.165, 0), (0.05, 0.02, 0.05), b, "root", seg=(3, 8), shade=False)


def books(m, a, b, w, l):
    for k, (c, h, rot) in enumerate(((a, 0.035, 0), (b, 0.03, 12), ("#7CC96A", 0.028, -8))):
        m.box((0, 0.02 + 0.035 * k, 0), (0.22 - 0.02 * k, h, 0.16 - 0.01 * k), c, "root", rot=(0, rot, 0))
        m.box((0.005, 0.02 + 0.035 * k, 0.005), (0.2 - 0.02 * k, h * 0.7, 0.155 - 0.01 * k), CREAM, "root", rot=(0, rot, 0))
    m.ellipsoid((0, 0.13, 0), (0.03, 0.02, 0.03), "#F2C14E", "root", seg=(3, 6))


def tea_set(m, a, b, w, l):
    m.frustum(0, 0.01, 0.14, 0.14, "#FFFDF6", "root", seg=16, scale=(1.2, 0.8))
    m.ellipsoid((-0.04, 0.07, 0), (0.06, 0.055, 0.06), a, "root", seg=(6, 10))
    m.ellipsoid((-0.04, 0.12, 0), (0.02, 0.015, 0.02), b, "root", seg=(3, 6))
    m.frustum(0.04, 0.1, 0.01, 0.006, a, "root", center=(0.03, 0), seg=5, rot=(0, 0, -50), pivot=(0.02, 0.05, 0))
    m.ellipsoid((-0.04, 0.07, 0.06), (0.02, 0.02, 0.005), b, "root", seg=(3, 6))
    m.frustum(0.01, 0.05, 0.022, 0.028, a, "root", center=(0.1, 0.06), seg=10)
    m.frustum(0.045, 0.05, 0.02, 0.02, "#C96B4B", "root", center=(0.1, 0.06), seg=10)


def teddy(m, a, b, w, l):
    m.ellipsoid((0, 0.08, 0), (0.07, 0.08, 0.06), a, "root", seg=(6, 10))
    m.ellipsoid((0, 0.2, 0.01), (0.06, 0.055, 0.055), a, "root", seg=(6, 10))
    for s in (-1, 1):
        m.ellipsoid((s * 0.045, 0.25, 0), (0.022, 0.022, 0.015), a, "root", seg=(3, 6))
        m.ellipsoid((s * 0.07, 0.09, 0.02), (0.025, 0.04, 0.025), a, "root", seg=(3, 6))
        m.ellipsoid((s * 0.04, 0.02, 0.05), (0.03, 0.025, 0.035), a, "root", seg=(3, 6))
        m.ellipsoid((s * 0.02, 0.215, 0.055), (0.008, 0.008, 0.005), BROWN, "root", seg=(3, 5))
    m.ellipsoid((0, 0.19, 0.058), (0.02, 0.015, 0.01), CREAM, "root", seg=(3, 6))
    m.box((0, 0.15, 0.05), (0.08, 0.02, 0.02), b, "root")


def globe(m, a, b, w, l):
    m.frustum(0, 0.02, 0.06, 0.06, GOLD, "root", seg=12)
    m.frustum(0.02, 0.08, 0.01, 0.01, GOLD, "root", seg=6)
    m.ellipsoid((0, 0.17, 0), (0.09, 0.09, 0.09), a, "root", seg=(8, 12))
    for (x, y, z) in ((0.05, 0.2, 0.06), (-0.06, 0.15, 0.05), (0.0, 0.24, -0.07), (0.07, 0.12, -0.04)):
        m.ellipsoid((x * 1.05, y, z * 1.05), (0.035, 0.025, 0.02), b, "root", seg=(3, 6))
    m.ellipsoid((0, 0.17, 0), (0.105, 0.105, 0.01), GOLD, "root", seg=(3, 16), rot=(0, 90, 0))


# Hanging things: the wall is behind them on -x; they stand out a little along +x.
def frame(m, a, b, w, l):
    hl = l / 2 - 0.06
    m.box((0.025, 1.35, 0), (0.04, 0.6, 2 * hl), a, "root")
    m.box((0.05, 1.35, 0), (0.02, 0.46, 2 * hl - 0.14), b, "root")
    m.ellipsoid((0.065, 1.3, 0.12), (0.005, 0.11, 0.14), "#7CC96A", "root", seg=(4, 10))
    m.ellipsoid((0.068, 1.45, -0.15), (0.005, 0.06, 0.06), "#F2C14E", "root", seg=(4, 10))


def wall_clock(m, a, b, w, l):
    m.box((0.04, 1.5, 0), (0.08, 0.36, 0.4), a, "root")
    m.ellipsoid((0.04, 1.74, 0), (0.04, 0.16, 0.22), a, "root", seg=(4, 10), cut=0.0)
    m.ellipsoid((0.085, 1.52, 0), (0.01, 0.12, 0.12), b, "root", seg=(4, 14))
    m.box((0.095, 1.55, 0), (0.008, 0.08, 0.012), BROWN, "root")
    m.box((0.095, 1.52, 0.03), (0.008, 0.012, 0.06), BROWN, "root")
    m.frustum(1.05, 1.32, 0.006, 0.006, GOLD, "root", center=(0.05, 0), seg=5)
    m.ellipsoid((0.05, 1.05, 0), (0.015, 0.05, 0.04), GOLD, "root", seg=(4, 8))
    m.ellipsoid((0.09, 1.74, 0), (0.01, 0.04, 0.04), "#E8455C", "root", seg=(3, 6))


def painting(m, a, b, w, l):
    hl = l / 2 - 0.06
    m.box((0.025, 1.4, 0), (0.05, 0.85, 2 * hl), a, "root")
    m.box((0.055, 1.4, 0), (0.02, 0.7, 2 * hl - 0.15), "#BFE6FF", "root")
    m.box((0.06, 1.18, 0), (0.02, 0.26, 2 * hl - 0.15), "#7CC96A", "root")
    m.ellipsoid((0.072, 1.55, -hl * 0.45), (0.005, 0.1, 0.1), "#FFE08A", "root", seg=(4, 10))
    for k in range(4):
        z = -hl * 0.3 + k * hl * 0.35
        m.frustum(1.12, 1.38, 0.006, 0.006, "#3E8A3A", "root", center=(0.073, z), seg=4)
        m.ellipsoid((0.078, 1.4, z), (0.008, 0.07, 0.07), b, "root", seg=(4, 10))
        m.ellipsoid((0.082, 1.4, z), (0.006, 0.03, 0.03), BROWN, "root", seg=(3, 6))


def wreath(m, a, b, w, l):
    for k in range(14):
        t = k * math.pi / 7
        m.ellipsoid((0.04, 1.45 + 0.2 * math.sin(t), 0.2 * math.cos(t)), (0.04, 0.07, 0.07), a, "root", seg=(4, 8))
        if k % 3 == 0:
            m.ellipsoid((0.08, 1.45 + 0.2 * math.sin(t), 0.2 * math.cos(t)), (0.02, 0.04, 0.04), b, "root", seg=(3, 6))
    m.ellipsoid((0.09, 1.24, 0), (0.025, 0.06, 0.08), "#F7A3BF", "root", seg=(3, 8))


def mirror(m, a, b, w, l):
    m.ellipsoid((0.02, 1.5, 0), (0.03, 0.4, 0.28), a, "root", seg=(5, 16))
    m.ellipsoid((0.04, 1.5, 0), (0.02, 0.34, 0.22), b, "root", seg=(5, 16))
    m.ellipsoid((0.05, 1.62, -0.08), (0.008, 0.1, 0.03), WHITE, "root", seg=(3, 6), shade=False)
    m.ellipsoid((0.04, 1.93, 0), (0.03, 0.06, 0.06), a, "root", seg=(3, 8))


def star_garland(m, a, b, w, l):
    hl = l / 2 - 0.05
    n = 7
    for k in range(n):
        z = -hl + 2 * hl * k / (n - 1)
        y = 1.9 - 0.18 * math.sin(math.pi * k / (n - 1))
        m.box((0.04, y - 0.08, z), (0.02, 0.16, 0.01), "#E8C98A", "root")
        m.ellipsoid((0.05, y - 0.2, z), (0.02, 0.07, 0.07), a if k % 2 else b, "root", seg=(3, 5), rot=(36 * k, 0, 0))
    m.box((0.03, 1.86, 0), (0.01, 0.01, 2 * hl), "#E8C98A", "root")


def curtain_window(m, a, b, w, l):
    hl = l / 2 - 0.05
    m.box((0.02, 1.3, 0), (0.04, 0.95, 2 * hl - 0.2), a, "root")
    m.box((0.035, 1.3, 0), (0.02, 0.85, 2 * hl - 0.3), "#BFE6FF", "root")
    m.box((0.045, 1.3, 0), (0.02, 0.85, 0.04), a, "root")
    m.box((0.045, 1.3, 0), (0.02, 0.04, 2 * hl - 0.3), a, "root")
    m.box((0.03, 0.82, 0), (0.08, 0.04, 2 * hl - 0.1), a, "root")
    m.box((0.06, 1.86, 0), (0.03, 0.04, 2 * hl + 0.04), GOLD, "root")
    for s in (-1, 1):
        m.box((0.08, 1.35, s * (hl - 0.12)), (0.03, 1.0, 0.2), b, "root")
        m.ellipsoid((0.1, 1.2, s * (hl - 0.12)), (0.02, 0.04, 0.08), "#FFFFFF", "root", seg=(3, 6))
    m.box((0.08, 1.8, 0), (0.03, 0.12, 2 * hl), b, "root")


def round_window(m, a, b, w, l):
    m.ellipsoid((0.02, 1.45, 0), (0.04, 0.36, 0.36), a, "root", seg=(5, 18))
    m.ellipsoid((0.04, 1.45, 0), (0.02, 0.3, 0.3), b, "root", seg=(5, 18))
    m.box((0.06, 1.45, 0), (0.01, 0.6, 0.03), a, "root")
    m.box((0.06, 1.45, 0), (0.01, 0.03, 0.6), a, "root")
    m.ellipsoid((0.06, 1.1, 0), (0.04, 0.05, 0.3), "#7CC96A", "root", seg=(4, 10), cut=0.0)
    for z in (-0.15, 0.0, 0.15):
        m.ellipsoid((0.09, 1.16, z), (0.02, 0.03, 0.03), "#E8455C", "root", seg=(3, 6))


def rug(m, a, b, w, l):
    hw, hl = w / 2 - 0.02, l / 2 - 0.02
    m.box((0, 0.006, 0), (2 * hw, 0.012, 2 * hl), a, "root")
    m.box((0, 0.013, 0), (2 * hw - 0.16, 0.004, 2 * hl - 0.16), b, "root")
    m.box((0, 0.016, 0), (2 * hw - 0.3, 0.004, 2 * hl - 0.3), a, "root")
    for k in range(5):
        m.ellipsoid((-hw * 0.6 + k * hw * 0.3, 0.018, 0), (0.08, 0.003, 0.08), CREAM, "root", seg=(2, 8))
    for z in (-hl, hl):
        for k in range(int(2 * hw / 0.08)):
            m.box((-hw + 0.04 + k * 0.08, 0.004, z + (0.025 if z > 0 else -0.025)), (0.02, 0.006, 0.05), CREAM, "root")


def round_rug(m, a, b, w, l):
    r = w / 2 - 0.04
    m.frustum(0, 0.012, r, r, a, "root", seg=40)
    m.frustum(0.012, 0.015, r * 0.78, r * 0.78, b, "root", seg=40)
    m.frustum(0.015, 0.018, r * 0.55, r * 0.55, a, "root", seg=40)
    for k in range(8):
        t = k * math.pi / 4
        m.ellipsoid((r * 0.66 * math.sin(t), 0.017, r * 0.66 * math.cos(t)), (0.06, 0.003, 0.06), "#F7A3BF", "root", seg=(2, 8))


def cloud_rug(m, a, b, w, l):
    hw, hl = w / 2 - 0.05, l / 2 - 0.05
    for (x, z, r) in ((0, 0, 0.55), (-hw + 0.42, 0.05, 0.42), (hw - 0.42, 0.05, 0.42), (-0.35, -hl + 0.4, 0.4), (0.35, -hl + 0.4, 0.38), (0.3, hl - 0.4, 0.4), (-0.3, hl - 0.4, 0.4)):
        m.frustum(0, 0.012, r, r, a, "root", center=(x, z), seg=24)
    for (x, z, r) in ((0, 0, 0.38), (-hw + 0.45, 0.05, 0.25), (hw - 0.45, 0.05, 0.25)):
        m.frustum(0.012, 0.016, r, r, b, "root", center=(x, z), seg=24)


def mushroom_bed(m, a, b, w, l):
    """A low bed under a toadstool's cap: the headboard is the cap, spotted, on a pale stalk."""
    hw, hl = w / 2 - 0.03, l / 2 - 0.03
    _legs(m, (-hw + 0.05, hw - 0.05), (-hl + 0.05, hl - 0.05), 0.14, 0.04, DARK_WOOD)
    m.box((0, 0.18, 0), (2 * hw, 0.1, 2 * hl), WOOD, "root")
    m.box((0, 0.27, 0.02), (2 * hw - 0.04, 0.1, 2 * hl - 0.06), CREAM, "root")
    m.box((0, 0.33, 0.18), (2 * hw - 0.02, 0.05, 2 * hl * 0.7), b, "root")
    m.ellipsoid((0, 0.36, -hl + 0.22), (min(0.26, hw * 0.42), 0.06, 0.12), WHITE, "root", seg=(5, 10))
    m.box((0, 0.4, -hl + 0.02), (0.34, 0.8, 0.08), "#FFF0D8", "root")
    m.ellipsoid((0, 0.78, -hl + 0.02), (hw + 0.08, 0.42, 0.1), a, "root", seg=(6, 18), cut=0.0)
    for x, y in ((-0.32, 0.9), (0.0, 1.08), (0.34, 0.92), (-0.14, 0.84), (0.18, 1.0)):
        m.ellipsoid((x * hw / 0.6, y, -hl + 0.1), (0.06, 0.05, 0.02), WHITE, "root", seg=(3, 8))
    m.box((0, 0.3, hl), (2 * hw + 0.04, 0.3, 0.07), WOOD, "root")
    m.ellipsoid((0, 0.48, hl), (0.12, 0.08, 0.04), a, "root", seg=(4, 10), cut=0.0)


def cloud_bed(m, a, b, w, l):
    """A bed whose head and foot are soft clouds, a crescent moon over the head."""
    hw, hl = w / 2 - 0.03, l / 2 - 0.03
    _legs(m, (-hw + 0.06, hw - 0.06), (-hl + 0.06, hl - 0.06), 0.14, 0.045, WHITE)
    m.box((0, 0.18, 0), (2 * hw, 0.1, 2 * hl), a, "root")
    m.box((0, 0.27, 0.02), (2 * hw - 0.04, 0.1, 2 * hl - 0.06), WHITE, "root")
    m.box((0, 0.33, 0.18), (2 * hw - 0.02, 0.05, 2 * hl * 0.7), b, "root")
    m.ellipsoid((0, 0.36, -hl + 0.22), (min(0.26, hw * 0.42), 0.06, 0.12), WHITE, "root", seg=(5, 10))
    for x, y, r in ((-hw * 0.62, 0.5, 0.26), (0.0, 0.62, 0.34), (hw * 0.62, 0.5, 0.26), (-hw * 0.3, 0.76, 0.2), (hw * 0.32, 0.74, 0.22)):
        m.ellipsoid((x, y, -hl + 0.02), (r, r * 0.8, 0.08), a, "root", seg=(5, 12))
    for x, r in ((-hw * 0.45, 0.18), (hw * 0.45, 0.18), (0.0, 0.22)):
        m.ellipsoid((x, 0.36, hl), (r, r * 0.7, 0.06), a, "root", seg=(5, 12))
    m.ellipsoid((hw * 0.55, 1.02, -hl + 0.02), (0.1, 0.12, 0.03), GOLD, "root", seg=(4, 10))
    m.ellipsoid((hw * 0.6, 1.05, -hl + 0.05), (0.08, 0.1, 0.02), a, "root", seg=(4, 10))


def iron_bed(m, a, b, w, l):
    """A bed with a painted iron frame: posts with brass knobs and a curled bar across head and foot."""
    hw, hl = w / 2 - 0.04, l / 2 - 0.04
    m.box((0, 0.2, 0), (2 * hw, 0.08, 2 * hl), a, "root")
    m.box((0, 0.28, 0.02), (2 * hw - 0.04, 0.1, 2 * hl - 0.06), CREAM, "root")
    m.box((0, 0.34, 0.2), (2 * hw - 0.02, 0.05, 2 * hl * 0.68), b, "root")
    m.box((0, 0.35, 2 * hl * 0.34 + 0.2 - 0.02), (2 * hw - 0.02, 0.06, 0.08), WHITE, "root")
    m.ellipsoid((0, 0.37, -hl + 0.22), (min(0.26, hw * 0.42), 0.06, 0.12), WHITE, "root", seg=(5, 10))
    for z, top in ((-hl, 1.1), (hl, 0.7)):
        for x in (-hw, hw):
            m.frustum(0, top, 0.03, 0.03, a, "root", center=(x, z), seg=8)
            m.ellipsoid((x, top + 0.03, z), (0.045, 0.045, 0.045), GOLD, "root", seg=(4, 8))
        m.box((0, top - 0.06, z), (2 * hw, 0.035, 0.035), a, "root")
        m.box((0, 0.42, z), (2 * hw, 0.035, 0.035), a, "root")
        n = 5 if top > 1 else 4
        for k in range(n):
            x = -hw + 2 * hw * (k + 1) / (n + 1)
            m.frustum(0.42, top - 0.06, 0.012, 0.012, a, "root", center=(x, z), seg=6)
        m.ellipsoid((0, (0.42 + top) / 2, z), (0.1, 0.1, 0.02), b, "root", seg=(4, 10))


def rocking_chair(m, a, b, w, l):
    """A rocking chair on two curved runners, a knitted cushion on its seat."""
    for s in (-1, 1):
        for k in range(6):
            t = -0.9 + 1.8 * k / 5
            z0, z1 = 0.36 * math.sin(t), 0.36 * math.sin(t + 0.36)
            y0, y1 = 0.06 + 0.18 * (1 - math.cos(t)), 0.06 + 0.18 * (1 - math.cos(t + 0.36))
            m.box((s * 0.22, (y0 + y1) / 2, (z0 + z1) / 2), (0.05, 0.05, math.hypot(z1 - z0, y1 - y0) + 0.02), a, "root", rot=(-math.degrees(math.atan2(y1 - y0, z1 - z0)), 0, 0))
        for z in (-0.18, 0.18):
            m.box((s * 0.22, 0.2, z), (0.05, 0.26, 0.05), a, "root")
        m.box((s * 0.24, 0.52, 0.02), (0.05, 0.04, 0.42), a, "root")
        m.box((s * 0.24, 0.44, 0.18), (0.04, 0.16, 0.04), a, "root")
    m.box((0, 0.33, 0), (0.5, 0.05, 0.46), a, "root")
    m.box((0, 0.365, 0.02), (0.42, 0.03, 0.4), b, "root")
    for x in (-0.2, 0.2):
        m.box((x, 0.72, -0.24), (0.05, 0.8, 0.05), a, "root", rot=(-10, 0, 0))
    for k in range(4):
        m.box((-0.12 + 0.08 * k, 0.7, -0.25), (0.03, 0.6, 0.03), a, "root", rot=(-10, 0, 0))
    m.box((0, 1.08, -0.3), (0.5, 0.08, 0.05), a, "root", rot=(-10, 0, 0))
    m.box((0, 0.7, -0.21), (0.36, 0.42, 0.04), b, "root", rot=(-10, 0, 0))


def dining_table(m, a, b, w, l):
    """A long table with turned legs and a lace runner down its middle."""
    hw, hl = w / 2 - 0.06, l / 2 - 0.06
    m.box((0, 0.62, 0), (2 * hw, 0.04, 2 * hl), a, "root")
    m.box((0, 0.57, 0), (2 * hw - 0.1, 0.06, 2 * hl - 0.1), a, "root")
    for x in (-hw + 0.08, hw - 0.08):
        for z in (-hl + 0.08, hl - 0.08):
            m.frustum(0.0, 0.56, 0.035, 0.045, a, "root", center=(x, z), seg=8)
            m.ellipsoid((x, 0.3, z), (0.055, 0.06, 0.055), a, "root", seg=(4, 8))
    m.box((0, 0.642, 0), (2 * hw - 0.3, 0.004, 0.3), b, "root")
    for k in range(7):
        m.ellipsoid((-hw + 0.2 + k * (2 * hw - 0.4) / 6, 0.6, 0.155), (0.025, 0.03, 0.008), b, "root", seg=(3, 6))


def side_table(m, a, b, w, l):
    """A small square side table with a drawer and a shelf below."""
    hw, hl = w / 2 - 0.08, l / 2 - 0.08
    _legs(m, (-hw + 0.04, hw - 0.04), (-hl + 0.04, hl - 0.04), 0.6, 0.025, a)
    m.box((0, 0.62, 0), (2 * hw + 0.04, 0.04, 2 * hl + 0.04), a, "root")
    m.box((0, 0.53, 0), (2 * hw, 0.12, 2 * hl), a, "root")
    m.box((0, 0.53, hl + 0.005), (2 * hw - 0.1, 0.08, 0.02), b, "root")
    m.ellipsoid((0, 0.53, hl + 0.02), (0.025, 0.025, 0.015), GOLD, "root", seg=(3, 6))
    m.box((0, 0.16, 0), (2 * hw, 0.03, 2 * hl), a, "root")
    m.box((0, 0.642, 0), (2 * hw - 0.08, 0.004, 2 * hl - 0.08), b, "root")


def china_cabinet(m, a, b, w, l):
    """A dresser of two parts: a cupboard below, glass doors above with plates standing on the shelves."""
    hw, hl = w / 2 - 0.04, l / 2 - 0.05
    m.box((0, 0.36, 0), (2 * hw, 0.64, 2 * hl), a, "root")
    m.box((0, 0.7, 0.02), (2 * hw + 0.04, 0.04, 2 * hl + 0.04), a, "root")
    for s in (-1, 1):
        m.box((s * hw / 2, 0.38, hl + 0.005), (hw - 0.08, 0.46, 0.02), b, "root")
        m.ellipsoid((s * 0.08, 0.4, hl + 0.02), (0.025, 0.025, 0.015), GOLD, "root", seg=(3, 6))
    m.box((0, 1.3, -0.06), (2 * hw - 0.04, 1.16, 2 * hl - 0.12), a, "root")
    m.box((0, 1.3, hl - 0.11), (2 * hw - 0.16, 1.04, 0.02), "#DDF2FF", "root")
    for y in (1.0, 1.36):
        m.box((0, y, hl - 0.14), (2 * hw - 0.2, 0.02, 0.12), a, "root")
        for k in range(3):
            x = -hw * 0.55 + k * hw * 0.55
            m.ellipsoid((x, y + 0.12, hl - 0.15), (0.1, 0.1, 0.015), WHITE, "root", seg=(4, 12))
            m.ellipsoid((x, y + 0.12, hl - 0.14), (0.06, 0.06, 0.01), "#4F74D9" if k % 2 else "#F7A3BF", "root", seg=(3, 10))
    m.box((0, 1.3, hl - 0.1), (0.03, 1.04, 0.03), a, "root")
    m.box((0, 1.91, -0.04), (2 * hw + 0.06, 0.06, 2 * hl - 0.06), a, "root")
    m.ellipsoid((0, 1.96, -0.04), (hw * 0.45, 0.1, 0.04), a, "root", seg=(4, 12), cut=0.0)
    _legs(m, (-hw + 0.05, hw - 0.05), (-hl + 0.05, hl - 0.05), 0.04, 0.03, GOLD)


def nightstand(m, a, b, w, l):
    """A bedside cupboard with a drawer over a little door, a night light on top."""
    hw, hl = w / 2 - 0.06, l / 2 - 0.06
    m.box((0, 0.3, 0), (2 * hw, 0.5, 2 * hl), a, "root")
    m.box((0, 0.565, 0), (2 * hw + 0.04, 0.03, 2 * hl + 0.03), b, "root")
    m.box((0, 0.46, hl + 0.005), (2 * hw - 0.06, 0.12, 0.02), b, "root")
    m.box((0, 0.24, hl + 0.005), (2 * hw - 0.06, 0.24, 0.02), b, "root")
    for y in (0.46, 0.24):
        m.ellipsoid((0, y, hl + 0.02), (0.025, 0.025, 0.015), GOLD, "root", seg=(3, 6))
    _legs(m, (-hw + 0.04, hw - 0.04), (-hl + 0.04, hl - 0.04), 0.05, 0.025, WOOD)
    m.frustum(0.58, 0.6, 0.06, 0.06, "#FFF0D8", "root", center=(-0.05, -0.03), seg=10)
    m.ellipsoid((-0.05, 0.66, -0.03), (0.06, 0.06, 0.06), "#FFE9A8", "root", seg=(5, 10), shade=False)
    m.ellipsoid((-0.05, 0.71, -0.03), (0.08, 0.04, 0.08), b, "root", seg=(4, 10), cut=0.0)


def monstera(m, a, b, w, l):
    """A big leafy plant in a tall pot: wide split leaves on long stems."""
    m.frustum(0, 0.36, 0.13, 0.17, a, "root", seg=14)
    m.frustum(0.34, 0.38, 0.18, 0.18, "#FFF0D8", "root", seg=14)
    for k in range(7):
        t = k * 2 * math.pi / 7 + 0.3
        reach, h = 0.18 + 0.05 * (k % 3), 0.8 + 0.14 * ((k * 2) % 3)
        x, z = reach * math.sin(t), reach * math.cos(t)
        m.frustum(0.36, h, 0.012, 0.01, "#3E8A3A", "root", center=(x * 0.4, z * 0.4), seg=5)
        tilt = 35 + 10 * (k % 2)
        m.ellipsoid((x, h + 0.02, z), (0.16, 0.012, 0.12), b, "root", seg=(3, 10), rot=(tilt * math.cos(t), math.degrees(t), -tilt * math.sin(t)))
        m.ellipsoid((x * 1.02, h + 0.035, z * 1.02), (0.02, 0.008, 0.1), "#9EDB86", "root", seg=(2, 6), rot=(tilt * math.cos(t), math.degrees(t), -tilt * math.sin(t)))


def succulents(m, a, b, w, l):
    """A low dish of little rosettes for a desk or a shelf."""
    m.frustum(0, 0.06, 0.08, 0.1, a, "root", seg=12)
    m.frustum(0.055, 0.065, 0.095, 0.095, "#8C6A4F", "root", seg=12)
    for x, z, r, c in ((-0.04, -0.02, 0.035, b), (0.04, 0.01, 0.03, "#9EDB86"), (0.0, 0.05, 0.028, "#B9A6F2")):
        for k in range(5):
            t = k * 2 * math.pi / 5
            m.ellipsoid((x + r * 0.5 * math.sin(t), 0.085, z + r * 0.5 * math.cos(t)), (r * 0.45, 0.015, r * 0.3), c, "root", seg=(2, 6), rot=(0, math.degrees(t), 0))
        m.ellipsoid((x, 0.095, z), (r * 0.4, 0.02, r * 0.4), c, "root", seg=(3, 6))


# Windows hang on the wall as the other hanging things do: their glass looks along +x into the room.
def arched_window(m, a, b, w, l):
    hl = l / 2 - 0.06
    m.box((0.02, 1.15, 0), (0.04, 0.7, 2 * hl), a, "root")
    m.ellipsoid((0.02, 1.5, 0), (0.02, hl, hl), a, "root", seg=(3, 14), cut=0.0, rot=(0, 0, 0))
    m.box((0.035, 1.15, 0), (0.02, 0.6, 2 * hl - 0.12), b, "root")
    m.ellipsoid((0.035, 1.5, 0), (0.012, hl - 0.06, hl - 0.06), b, "root", seg=(3, 14), cut=0.0)
    m.box((0.05, 1.3, 0), (0.012, 0.9, 0.04), a, "root")
    m.box((0.05, 1.2, 0), (0.012, 0.04, 2 * hl - 0.12), a, "root")
    m.box((0.05, 0.78, 0), (0.1, 0.05, 2 * hl + 0.06), a, "root")
    for z in (-hl * 0.6, 0.0, hl * 0.6):
        m.frustum(0.8, 0.9, 0.05, 0.06, "#C96B4B", "root", center=(0.07, z), seg=8)
        m.ellipsoid((0.07, 0.95, z), (0.05, 0.05, 0.05), "#F7A3BF" if z else "#F2C14E", "root", seg=(3, 8))


def shutter_window(m, a, b, w, l):
    hl = l / 2 - 0.06
    pane = hl * 0.55
    m.box((0.02, 1.3, 0), (0.04, 0.86, 2 * pane + 0.08), WHITE, "root")
    m.box((0.035, 1.3, 0), (0.02, 0.76, 2 * pane - 0.02), "#BFE6FF", "root")
    m.box((0.05, 1.3, 0), (0.012, 0.76, 0.03), WHITE, "root")
    m.box((0.05, 1.3, 0), (0.012, 0.03, 2 * pane), WHITE, "root")
    for s in (-1, 1):
        zc = s * (pane + 0.04 + (hl - pane) / 2)
        m.box((0.03, 1.3, zc), (0.03, 0.86, hl - pane - 0.02), a, "root")
        for k in range(8):
            m.box((0.05, 0.96 + k * 0.096, zc), (0.015, 0.03, hl - pane - 0.08), b, "root")
    m.box((0.06, 0.85, 0), (0.09, 0.04, 2 * pane + 0.14), WHITE, "root")


def lattice_window(m, a, b, w, l):
    hl = l / 2 - 0.06
    m.box((0.02, 1.35, 0), (0.04, 0.9, 2 * hl), a, "root")
    m.box((0.035, 1.35, 0), (0.02, 0.8, 2 * hl - 0.1), b, "root")
    for k in range(1, 4):
        m.box((0.05, 0.95 + k * 0.2, 0), (0.012, 0.025, 2 * hl - 0.1), a, "root")
    for k in range(1, 4):
        m.box((0.05, 1.35, -hl + 0.05 + k * (2 * hl - 0.1) / 4), (0.012, 0.8, 0.025), a, "root")
    m.box((0.06, 1.84, 0), (0.06, 0.08, 2 * hl + 0.1), a, "root")
    m.box((0.06, 0.88, 0), (0.09, 0.04, 2 * hl + 0.06), a, "root")
    for z in (-hl * 0.5, hl * 0.5):
        m.ellipsoid((0.09, 1.84, z), (0.02, 0.05, 0.05), "#E8455C", "root", seg=(3, 6))


def tall_window(m, a, b, w, l):
    hl = l / 2 - 0.05
    m.box((0.02, 1.08, 0), (0.04, 1.72, 2 * hl - 0.3), a, "root")
    m.box((0.035, 1.08, 0), (0.02, 1.62, 2 * hl - 0.4), "#CFEFFF", "root")
    m.box((0.05, 1.08, 0), (0.012, 1.62, 0.04), a, "root")
    for y in (0.62, 1.3):
        m.box((0.05, y, 0), (0.012, 0.03, 2 * hl - 0.4), a, "root")
    m.box((0.06, 2.0, 0), (0.03, 0.04, 2 * hl + 0.04), GOLD, "root")
    for s in (-1, 1):
        m.box((0.08, 1.1, s * (hl - 0.1)), (0.03, 1.82, 0.2), b, "root")
        m.box((0.09, 1.05, s * (hl - 0.1)), (0.02, 0.05, 0.22), GOLD, "root")
    m.box((0.08, 1.94, 0), (0.03, 0.12, 2 * hl), b, "root")


def heart_rug(m, a, b, w, l):
    """A heart-shaped rug: two round lobes and a point towards the front."""
    r = w / 4
    def heart(y, scale, c):
        for s in (-1, 1):
            m.frustum(y, y + 0.004, r * scale, r * scale, c, "root", center=(s * r * 0.72 * scale, -r * 0.35 * scale), seg=24)
        m.frustum(y, y + 0.004, r * 0.9 * scale, r * 0.9 * scale, c, "root", center=(0, r * 0.3 * scale), seg=4, scale=(1.15, 1.5), rot=(0, 0, 0))
    heart(0.0, 1.0, a)
    heart(0.008, 0.72, b)
    heart(0.016, 0.44, a)


def stripe_rug(m, a, b, w, l):
    """A long runner in bands of colour with a fringe at both ends."""
    hw, hl = w / 2 - 0.02, l / 2 - 0.04
    m.box((0, 0.006, 0), (2 * hw, 0.012, 2 * hl), a, "root")
    n = 9
    for k in range(n):
        if k % 2:
            z = -hl + (k + 0.5) * 2 * hl / n
            m.box((0, 0.014, z), (2 * hw - 0.06, 0.004, 2 * hl / n - 0.02), b, "root")
    m.box((0, 0.016, 0), (0.06, 0.004, 2 * hl - 0.1), CREAM, "root")
    for z in (-hl, hl):
        for k in range(int(2 * hw / 0.07)):
            m.box((-hw + 0.035 + k * 0.07, 0.004, z + (0.025 if z > 0 else -0.025)), (0.02, 0.006, 0.05), CREAM, "root")


def flower_rug(m, a, b, w, l):
    """A round flower: six round petals about a golden middle."""
    r = w / 2 - 0.04
    for k in range(6):
        t = k * math.pi / 3
        m.frustum(0, 0.01, r * 0.42, r * 0.42, a, "root", center=(r * 0.55 * math.sin(t), r * 0.55 * math.cos(t)), seg=20)
        m.frustum(0.01, 0.013, r * 0.26, r * 0.26, b, "root", center=(r * 0.58 * math.sin(t), r * 0.58 * math.cos(t)), seg=16)
    m.frustum(0, 0.016, r * 0.36, r * 0.36, GOLD, "root", seg=24)
    m.frustum(0.016, 0.019, r * 0.2, r * 0.2, "#E0712C", "root", seg=20)


LOOKS = {
    "bed": bed, "canopy_bed": lambda m, a, b, w, l: bed(m, a, b, w, l, canopy=True), "sofa": sofa, "chair": chair, "armchair": armchair,
    "stool": stool, "bench": bench, "round_table": round_table, "desk": desk, "dresser": dresser, "coffee_table": coffee_table,
    "bookshelf": bookshelf, "wardrobe": wardrobe, "drawers": drawers, "toy_chest": toy_chest, "potted_tree": potted_tree,
    "sunflower": sunflower, "cactus": cactus, "vase": vase, "piano": piano, "grandfather_clock": grandfather_clock, "gifts": gifts,
    "floor_lamp": floor_lamp, "carousel": carousel, "candle": candle, "desk_lamp": desk_lamp, "books": books, "tea_set": tea_set,
    "teddy": teddy, "globe": globe, "frame": frame, "wall_clock": wall_clock, "painting": painting, "wreath": wreath, "mirror": mirror,
    "star_garland": star_garland, "curtain_window": curtain_window, "round_window": round_window, "rug": rug, "round_rug": round_rug,
    "cloud_rug": cloud_rug, "mushroom_bed": mushroom_bed, "cloud_bed": cloud_bed, "iron_bed": iron_bed, "rocking_chair": rocking_chair,
    "dining_table": dining_table, "side_table": side_table, "china_cabinet": china_cabinet, "nightstand": nightstand,
    "monstera": monstera, "succulents": succulents, "arched_window": arched_window, "shutter_window": shutter_window,
    "lattice_window": lattice_window, "tall_window": tall_window, "heart_rug": heart_rug, "stripe_rug": stripe_rug,
    "flower_rug": flower_rug,
}


def _origin(n):
    return -((n - 1) // 2)


def centre(row):
    """Where the middle of the row's footprint lies from its "Point000" cell."""
    return ((2 * _origin(row["width"]) + row["width"] - 1) / 2 * CELL, (2 * _origin(row["length"]) + row["length"] - 1) / 2 * CELL)


def mesh(row):
    """The row's model, drawn about its footprint's middle and moved onto the footprint."""
    look = row["_look"]
    m = Mesh()
    LOOKS[look["look"]](m, look["colours"][0], look["colours"][1], row["width"] * CELL, row["length"] * CELL)
    cx, cz = centre(row)
    # A hanging thing stands on the wall cell's middle; the wall's face is a little behind it.
    back = -HANG_BACK if row["category"] == 5 else 0.0
    for p in m.pos:
        p[:, 0] += cx + back
        p[:, 2] += cz
    return m


def cells(row):
    """The footprint's cells as (x, z) offsets from Point000, Point000 first."""
    x0, z0 = _origin(row["width"]), _origin(row["length"])
    out = [(0, 0)] + [(i, j) for j in range(z0, z0 + row["length"]) for i in range(x0, x0 + row["width"]) if (i, j) != (0, 0)]
    return [(i * CELL, j * CELL) for i, j in out]


def slots(row):
    """The slots' local positions, read from the row's own seat positions so that model and table agree."""
    if not row["pointsInfo"]:
        return []
    return [tuple(float(v) for v in part.split(",")) for part in row["pointsInfo"].split(";") if part]


def nodes(row):
    """The model's top-level nodes: (name, position, mesh or None)."""
    out = [("model", (0.0, 0.0, 0.0), mesh(row))]
    out += [("Point%03d" % k, (x, 0.0, z), None) for k, (x, z) in enumerate(cells(row))]
    for k, p in enumerate(slots(row)):
        out.append(("slot%d" % (k + 1), p, None))
    cx, cz = centre(row)
    if row["category"] == 5:
        out.append(("lookPoint", (cx + 1.0, 0.0, cz), None))
    else:
        out.append(("lookPoint", (cx, 0.0, cz + 1.0), None))
    out.append(("shadow", (cx, 0.002, cz), None))
    if row["category"] == 7:
        hw, hl = row["width"] * CELL / 2, row["length"] * CELL / 2
        # Arrows at the edges: front +z, back -z, right -x, left +x (the house's sides).
        for name, (x, z) in (("b", (0, -hl)), ("r", (-hw, 0)), ("f", (0, hl)), ("l", (hw, 0))):
            out.append((name, (cx + x, 0.0, cz + z), None))
    return out
