"""Builds the dolls (heroes, monsters, pets) from their text descriptions: geometry, anchors and the palette of each form."""

import numpy as np

from mesh import Mesh, mix

HEAD_Y = 1.02
EYE_Y = 0.975


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#2F2117", t)


def form_palette(look, form):
    """The colours of one form: the base look, a garment variant (its own dress colours) or the transformed form."""
    p = {
        "skin": look.get("skin", "#FFE3D3"),
        "hair": look["hair"]["color"],
        "hair2": look["hair"].get("accent", look["hair"]["color"]),
        "eyes": look.get("eyes", "#5B3A8C"),
        "dress": look["dress"]["color"],
        "trim": look["dress"].get("trim", "#FFFFFF"),
        "dress2": look["dress"].get("second", look["dress"].get("trim", "#FFFFFF")),
        "weapon": look.get("weapon", {}).get("color", "#D9A441"),
        "gem": look.get("weapon", {}).get("gem", "#F47CA8"),
    }
    if form.startswith("S"):
        g = look["garment"]
        p["dress"], p["trim"], p["dress2"] = g["color"], g.get("trim", p["trim"]), g.get("second", g.get("trim", p["dress2"]))
    if form == "R":
        r = look.get("transform", {})
        p["dress"] = r.get("color", lighten(p["dress"], 0.35))
        p["trim"] = r.get("trim", "#FFE27A")
        p["dress2"] = r.get("second", "#FFF6D0")
        p["hair2"] = r.get("hairAccent", lighten(p["hair"], 0.45))
    return p


# ---------------------------------------------------------------- humanoid dolls


def build_doll(look, form="base", detail=1.0, tolerance=0.0):
    m = Mesh(detail, tolerance)
    p = form_palette(look, form)
    dress = look["dress"]["style"] if not form.startswith("S") else look["garment"].get("style", look["dress"]["style"])
    _legs(m, p, dress)
    _body(m, p, dress)
    _arms(m, p, dress)
    _head(m, p, look)
    _hair(m, p, look["hair"]["style"])
    acc = look.get("accessory")
    if form.startswith("S"):
        acc = look["garment"].get("accessory", acc)
    if acc:
        _accessory(m, p, acc)
    if look.get("weapon"):
        # The weapon's vertices, so that the model carries it as a part of its own that the doll house hides.
        start = m.count
        _weapon(m, p, look["weapon"]["type"])
        m.weapon = (start, m.count)
    if form == "R":
        _wings(m, p, look.get("transform", {}).get("wings", "fairy"))
        _halo(m, p)
    return m, standard_anchors(1.0)


def _legs(m, p, dress):
    sock = p["trim"] if dress not in ("pants", "knight") else darken(p["dress"], 0.25)
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.frustum(0.06, 0.41, 0.042, 0.05, p["skin"] if dress in ("short", "gown") else sock, bone, center=(0.075 * s, 0.0), seg=12)
        m.ellipsoid((0.075 * s, 0.045, 0.025), (0.055, 0.045, 0.085), darken(p["dress"], 0.45), bone, seg=(6, 12))
        if dress in ("pants", "knight"):
            m.frustum(0.22, 0.44, 0.058, 0.066, p["dress2"], bone, center=(0.075 * s, 0.0), seg=12)


def _body(m, p, dress):
    m.frustum(0.40, 0.76, 0.125, 0.095, p["dress"], "spine", seg=16)
    m.ellipsoid((0, 0.76, 0), (0.1, 0.04, 0.085), p["dress"], "spine", seg=(5, 12))
    m.frustum(0.74, 0.84, 0.045, 0.042, p["skin"], "spine", seg=10)
    m.ellipsoid((0, 0.745, 0.05), (0.07, 0.03, 0.06), p["trim"], "spine", rot=(15, 0, 0), seg=(5, 12))
    if dress == "gown":
        m.frustum(0.06, 0.52, 0.30, 0.12, p["dress"], "hips", seg=24)
        m.frustum(0.04, 0.09, 0.315, 0.30, p["trim"], "hips", seg=24)
        m.frustum(0.30, 0.52, 0.20, 0.125, p["dress2"], "hips", scale=(1.0, 0.98), center=(0, 0.012), seg=24)
        m.ellipsoid((0, 0.50, 0.11), (0.045, 0.03, 0.02), p["gem"], "spine", seg=(5, 10))
    elif dress == "short":
        m.frustum(0.27, 0.50, 0.24, 0.12, p["dress"], "hips", seg=24)
        m.frustum(0.25, 0.29, 0.25, 0.24, p["trim"], "hips", seg=24)
        m.ellipsoid((0, 0.52, 0.11), (0.055, 0.035, 0.02), p["trim"], "spine", seg=(5, 10))
    elif dress in ("robe", "kimono"):
        m.frustum(0.05, 0.52, 0.22, 0.125, p["dress"], "hips", seg=24)
        m.frustum(0.04, 0.08, 0.225, 0.215, p["trim"], "hips", seg=24)
        m.box((0, 0.30, 0.2), (0.05, 0.48, 0.03), p["dress2"], "hips", rot=(-17, 0, 0))
        if dress == "kimono":
            m.frustum(0.46, 0.56, 0.135, 0.125, p["trim"], "spine", seg=16)
            m.box((0, 0.5, -0.14), (0.16, 0.1, 0.06), p["trim"], "spine")
    elif dress == "knight":
        m.frustum(0.26, 0.50, 0.18, 0.125, p["dress"], "hips", seg=16)
        m.frustum(0.44, 0.50, 0.135, 0.13, darken(p["dress2"], 0.3), "hips", seg=16)
        m.ellipsoid((0, 0.62, 0.075), (0.085, 0.1, 0.04), p["trim"], "spine", seg=(6, 12))
        for s in (1, -1):
            m.ellipsoid((0.14 * s, 0.75, 0), (0.075, 0.045, 0.075), p["trim"], "spine", seg=(6, 12))
    elif dress == "pants":
        m.frustum(0.36, 0.50, 0.14, 0.125, p["dress2"], "hips", seg=16)
        m.frustum(0.50, 0.76, 0.13, 0.1, p["dress"], "spine", seg=16)
        m.box((0, 0.62, 0.11), (0.03, 0.22, 0.02), p["trim"], "spine")
    if dress in ("robe", "kimono"):
        m.frustum(0.64, 0.66, 0.128, 0.125, p["trim"], "spine", seg=16)


def _arms(m, p, dress):
    wide = dress in ("robe", "kimono")
    for s, bone in ((1, "armL"), (-1, "armR")):
        m.ellipsoid((0.185 * s, 0.62, 0), (0.042, 0.13, 0.042), p["dress"] if dress != "short" else p["skin"], bone, rot=(0, 0, 14 * s), seg=(6, 10))
        m.ellipsoid((0.17 * s, 0.72, 0), (0.06, 0.05, 0.058), p["dress"], bone, seg=(6, 10))
        if wide:
            m.frustum(0.48, 0.66, 0.09, 0.05, p["dress"], bone, center=(0.2 * s, 0.0), seg=12, rot=(0, 0, 14 * s), pivot=(0.2 * s, 0.6, 0))
            m.frustum(0.47, 0.5, 0.093, 0.09, p["trim"], bone, center=(0.2 * s, 0.0), seg=12, rot=(0, 0, 14 * s), pivot=(0.2 * s, 0.6, 0))
        else:
            m.frustum(0.52, 0.55, 0.05, 0.05, p["trim"], bone, center=(0.213 * s, 0.0), seg=10, rot=(0, 0, 14 * s), pivot=(0.213 * s, 0.53, 0))
        m.ellipsoid((0.225 * s, 0.47, 0.005), (0.045, 0.05, 0.045), p["skin"], bone, seg=(6, 10))


def _head(m, p, look):
    m.ellipsoid((0, HEAD_Y, 0), (0.3, 0.28, 0.27), p["skin"], "head", seg=(14, 22))
    face = look.get("face", {})
    eye_shape = face.get("eyes", "round")
    ey = EYE_Y
    for s in (1, -1):
        if eye_shape == "smile":
            # Closed happy eyes: a thin arc of three beads.
            for k in range(7):
                t = (k - 3) / 3
                m.ellipsoid((0.11 * s + t * 0.05, ey + 0.02 - 0.03 * t * t, 0.258 - 0.01 * t * t), (0.014, 0.012, 0.012), "#3A2418", "head", seg=(4, 6))
            m.ellipsoid((0.175 * s, 0.895, 0.195), (0.05, 0.026, 0.02), "#FF9DB0", "head", rot=(0, 38 * s, 0), seg=(5, 10), shade=False)
            continue
        h = 0.085 if eye_shape == "round" else 0.065
        w = 0.058 if eye_shape != "sleepy" else 0.062
        m.ellipsoid((0.11 * s, ey, 0.243), (w, h, 0.03), p["eyes"], "head", seg=(8, 12))
        m.ellipsoid((0.11 * s, ey + h * 0.35, 0.252), (w * 0.98, h * 0.62, 0.027), darken(p["eyes"], 0.55), "head", seg=(6, 12))
        m.ellipsoid((0.11 * s, ey - h * 0.45, 0.259), (w * 0.6, h * 0.3, 0.02), lighten(p["eyes"], 0.45), "head", seg=(5, 10))
        m.ellipsoid((0.11 * s - 0.018 * s, ey + h * 0.32, 0.271), (0.02, 0.024, 0.01), "#FFFFFF", "head", seg=(5, 8), shade=False)
        m.ellipsoid((0.11 * s + 0.02 * s, ey - h * 0.2, 0.27), (0.009, 0.01, 0.006), "#FFFFFF", "head", seg=(4, 6), shade=False)
        lash_tilt = -12 * s if eye_shape != "sleepy" else -4 * s
        m.ellipsoid((0.112 * s, ey + h * 0.95, 0.248), (w * 1.12, 0.012, 0.018), "#2F2117", "head", rot=(0, 0, lash_tilt), seg=(4, 10))
        if eye_shape == "sleepy":
            m.ellipsoid((0.11 * s, ey + h * 0.55, 0.258), (w * 1.02, h * 0.45, 0.02), p["skin"], "head", seg=(5, 10))
        m.ellipsoid((0.175 * s, 0.895, 0.195), (0.05, 0.026, 0.02), "#FF9DB0", "head", rot=(0, 38 * s, 0), seg=(5, 10), shade=False)
        brow_y = ey + h + 0.055
        m.ellipsoid((0.11 * s, brow_y, 0.232), (0.04, 0.009, 0.012), darken(p["hair"], 0.3), "head", rot=(0, 0, (-16 if face.get("brows") == "brave" else -6) * s), seg=(3, 8))
    mouth = face.get("mouth", "smile")
    if mouth == "open":
        m.ellipsoid((0, 0.872, 0.238), (0.032, 0.022, 0.014), "#C94F5E", "head", seg=(6, 10))
        m.ellipsoid((0, 0.866, 0.246), (0.02, 0.01, 0.008), "#FF9DA8", "head", seg=(4, 8), shade=False)
    elif mouth == "cat":
        for s in (1, -1):
            m.ellipsoid((0.016 * s, 0.875, 0.24), (0.018, 0.007, 0.01), "#8A3A3A", "head", rot=(0, 0, 20 * s), seg=(3, 8))
    else:
        m.ellipsoid((0, 0.872, 0.239), (0.028, 0.01, 0.01), "#A8404F", "head", seg=(4, 10))
    m.ellipsoid((0, 0.92, 0.265), (0.012, 0.008, 0.006), darken(p["skin"], 0.18), "head", seg=(3, 6), shade=False)


def _hair(m, p, style):
    m.group = "hair"
    _hair_parts(m, p, style)
    m.group = None


def _hair_parts(m, p, style):
    hc, ha = p["hair"], p["hair2"]
    m.ellipsoid((0, 1.06, -0.03), (0.322, 0.285, 0.3), hc, "head", seg=(12, 22), cut=0.1, rot=(-28, 0, 0))
    m.ellipsoid((0, 1.0, -0.07), (0.318, 0.29, 0.25), hc, "head", seg=(12, 22))
    # Bangs: a fan of locks across the forehead.
    if style not in ("short", "spiky"):
        for i, a in enumerate(np.linspace(-1, 1, 7)):
            x = a * 0.235
            y = 1.16 - 0.07 * a * a + (0.015 if i == 3 else 0)
            z = 0.205 - 0.08 * a * a
            m.ellipsoid((x, y, z), (0.07, 0.11 + 0.03 * a * a, 0.06), hc, "head", rot=(-18, a * 28, -a * 22), seg=(6, 10))
    else:
        for i, a in enumerate(np.linspace(-1, 1, 5)):
            m.ellipsoid((a * 0.2, 1.2 - 0.03 * abs(a), 0.18 - 0.05 * a * a), (0.08, 0.085, 0.07), hc, "head", rot=(-35, a * 20, -a * 40), seg=(6, 10))
    for s in (1, -1):
        m.ellipsoid((0.27 * s, 0.93, 0.08), (0.06, 0.14 if style != "short" else 0.09, 0.07), hc, "head", rot=(8, 0, 10 * s), seg=(6, 10))
    if style == "long":
        m.ellipsoid((0, 0.75, -0.19), (0.27, 0.36, 0.1), hc, "head", rot=(10, 0, 0), seg=(10, 16))
        for s in (1, -1):
            m.ellipsoid((0.26 * s, 0.72, -0.08), (0.075, 0.3, 0.08), hc, "head", rot=(0, 0, -6 * s), seg=(8, 10))
            m.ellipsoid((0.25 * s, 0.46, -0.1), (0.06, 0.07, 0.06), ha, "head", seg=(5, 8))
    elif style == "twintails":
        for s in (1, -1):
            m.ellipsoid((0.36 * s, 1.08, -0.05), (0.06, 0.05, 0.06), ha, "head", seg=(6, 10))
            m.ellipsoid((0.45 * s, 0.82, -0.06), (0.1, 0.28, 0.1), hc, "head", rot=(0, 0, -14 * s), seg=(8, 12))
            m.ellipsoid((0.5 * s, 0.6, -0.05), (0.06, 0.1, 0.06), hc, "head", rot=(0, 0, -25 * s), seg=(6, 10))
    elif style == "bob":
        m.ellipsoid((0, 0.9, -0.1), (0.345, 0.2, 0.24), hc, "head", seg=(10, 20))
        for s in (1, -1):
            m.ellipsoid((0.3 * s, 0.86, 0.04), (0.08, 0.12, 0.1), hc, "head", rot=(0, 0, 12 * s), seg=(6, 10))
    elif style == "ponytail":
        m.ellipsoid((0, 1.15, -0.3), (0.06, 0.05, 0.05), ha, "head", seg=(6, 10))
        m.ellipsoid((0, 0.9, -0.38), (0.1, 0.3, 0.1), hc, "head", rot=(-20, 0, 0), seg=(8, 12))
        m.ellipsoid((0, 0.62, -0.43), (0.06, 0.1, 0.06), hc, "head", rot=(-10, 0, 0), seg=(6, 10))
    elif style == "bun":
        m.ellipsoid((0, 1.33, -0.08), (0.14, 0.12, 0.14), hc, "head", seg=(8, 14))
        m.frustum(1.26, 1.29, 0.12, 0.12, ha, "head", center=(0, -0.07), seg=14)
        for s in (1, -1):
            m.ellipsoid((0.3 * s, 0.86, -0.02), (0.05, 0.15, 0.05), hc, "head", rot=(0, 0, 5 * s), seg=(6, 8))
    elif style == "braids":
        for s in (1, -1):
            for k in range(5):
                m.ellipsoid((0.28 * s, 0.86 - k * 0.085, 0.02 - k * 0.01), (0.065 - k * 0.004, 0.055, 0.06), hc, "head", seg=(6, 10))
            m.ellipsoid((0.28 * s, 0.42, -0.03), (0.04, 0.025, 0.04), ha, "head", seg=(5, 8))
    elif style == "curly":
        for k in range(14):
            ang = k / 14 * 2 * np.pi
            x, z = np.sin(ang) * 0.31, np.cos(ang) * 0.27 - 0.05
            if z > 0.15:
                continue
            m.ellipsoid((x, 0.86 + 0.06 * np.cos(ang * 3), z), (0.1, 0.11, 0.1), hc, "head", seg=(6, 10))
        m.ellipsoid((0, 1.3, -0.05), (0.13, 0.09, 0.13), hc, "head", seg=(6, 12))
    elif style == "fluffy":
        for k in range(10):
            ang = k / 10 * 2 * np.pi
            m.ellipsoid((np.sin(ang) * 0.3, 1.16 + 0.04 * np.sin(ang * 2), np.cos(ang) * 0.25 - 0.05), (0.14, 0.12, 0.13), hc, "head", seg=(6, 10))
        m.ellipsoid((0, 0.8, -0.17), (0.3, 0.22, 0.12), hc, "head", seg=(8, 14))
    elif style in ("short", "spiky"):
        for k, a in enumerate(np.linspace(-0.8, 0.8, 5)):
            m.ellipsoid((a * 0.25, 1.3 - 0.05 * abs(a), -0.1), (0.07, 0.12, 0.07), hc, "head", rot=(-30, 0, -a * 50), seg=(5, 8))


def _accessory(m, p, acc):
    gold = "#F2C14E"
    if acc == "crown":
        m.frustum(1.27, 1.33, 0.13, 0.14, gold, "head", center=(0, 0.02), seg=16)
        for k in range(5):
            ang = (k - 2) * 0.5
            x, z = np.sin(ang) * 0.13, np.cos(ang) * 0.13 + 0.02
            m.frustum(1.32, 1.42, 0.03, 0.0, gold, "head", center=(x, z), seg=8, cap=False)
            m.ellipsoid((x, 1.3, z + 0.01), (0.018, 0.018, 0.01), p["gem"], "head", seg=(4, 8))
    elif acc == "bow":
        for s in (1, -1):
            m.ellipsoid((0.26 * s, 1.26, -0.02), (0.1, 0.065, 0.04), p["dress"], "head", rot=(0, 0, 22 * s), seg=(6, 10))
            m.ellipsoid((0.2 * s, 1.26, 0.0), (0.035, 0.035, 0.035), p["trim"], "head", seg=(5, 8))
    elif acc == "ribbon":
        for s in (1, -1):
            m.ellipsoid((0.1 * s, 1.33, -0.05), (0.11, 0.07, 0.035), p["dress"], "head", rot=(0, 0, 25 * s), seg=(6, 10))
        m.ellipsoid((0, 1.32, -0.04), (0.04, 0.04, 0.04), p["trim"], "head", seg=(5, 8))
    elif acc == "flower":
        for k in range(5):
            ang = k / 5 * 2 * np.pi
            m.ellipsoid((0.24 + np.cos(ang) * 0.045, 1.2 + np.sin(ang) * 0.045, 0.14), (0.035, 0.035, 0.02), "#FFB7D0", "head", seg=(5, 8))
        m.ellipsoid((0.24, 1.2, 0.155), (0.025, 0.025, 0.02), "#FFE27A", "head", seg=(5, 8))
    elif acc == "witchhat":
        m.frustum(1.24, 1.27, 0.4, 0.4, darken(p["dress"], 0.2), "head", seg=24)
        m.frustum(1.27, 1.62, 0.21, 0.02, darken(p["dress"], 0.2), "head", seg=16, rot=(-12, 0, 0), pivot=(0, 1.27, 0))
        m.frustum(1.27, 1.32, 0.215, 0.2, gold, "head", seg=16)
    elif acc == "catears":
        for s in (1, -1):
            m.frustum(1.2, 1.42, 0.08, 0.0, p["hair"], "head", center=(0.19 * s, -0.02), seg=8, rot=(0, 0, -18 * s), pivot=(0.19 * s, 1.2, -0.02))
            m.frustum(1.23, 1.38, 0.05, 0.0, "#FFC3CF", "head", center=(0.19 * s, 0.02), seg=8, rot=(0, 0, -18 * s), pivot=(0.19 * s, 1.23, 0.02))
    elif acc == "beret":
        m.ellipsoid((0.05, 1.28, -0.02), (0.3, 0.08, 0.28), p["dress"], "head", rot=(0, 0, -10), seg=(6, 16))
        m.ellipsoid((0.05, 1.36, -0.02), (0.025, 0.025, 0.025), p["trim"], "head", seg=(4, 8))
    elif acc == "star":
        _star(m, (0.24, 1.22, 0.15), 0.07, "#FFE27A", "head")
    elif acc == "leafband":
        m.frustum(1.17, 1.2, 0.31, 0.31, "#6DBB6A", "head", center=(0, -0.02), seg=20)
        for s in (1, -1):
            m.ellipsoid((0.2 * s, 1.24, 0.17), (0.05, 0.025, 0.02), "#8DD67F", "head", rot=(0, 0, 30 * s), seg=(4, 8))
    elif acc == "horns":
        for s in (1, -1):
            m.frustum(1.2, 1.38, 0.05, 0.0, "#F6E7C8", "head", center=(0.16 * s, 0.0), seg=8, rot=(0, 0, -25 * s), pivot=(0.16 * s, 1.2, 0))


def _star(m, c, r, color, bone):
    for k in range(5):
        ang = k / 5 * 360
        m.ellipsoid(c, (r * 0.32, r, r * 0.25), color, bone, rot=(0, 0, ang), seg=(4, 6))
    m.ellipsoid(c, (r * 0.45, r * 0.45, r * 0.3), color, bone, seg=(4, 8))


def _weapon(m, p, kind):
    hx, hy, hz = -0.23, 0.47, 0.02
    w, gem = p["weapon"], p["gem"]
    b = "armR"
    if kind == "wand":
        m.frustum(hy - 0.08, hy + 0.28, 0.012, 0.012, w, b, center=(hx, hz), seg=8)
        _star(m, (hx, hy + 0.33, hz), 0.075, "#FFE27A", b)
        m.ellipsoid((hx, hy + 0.33, hz + 0.02), (0.025, 0.025, 0.02), gem, b, seg=(4, 8))
    elif kind == "sword":
        m.box((hx, hy + 0.28, hz), (0.05, 0.4, 0.012), "#E8F1FA", b)
        m.box((hx, hy + 0.07, hz), (0.15, 0.03, 0.04), w, b)
        m.frustum(hy - 0.06, hy + 0.06, 0.018, 0.018, darken(w, 0.4), b, center=(hx, hz), seg=8)
        m.ellipsoid((hx, hy + 0.07, hz + 0.025), (0.02, 0.02, 0.012), gem, b, seg=(4, 8))
    elif kind == "staff":
        m.frustum(0.05, hy + 0.42, 0.016, 0.014, w, b, center=(hx, hz), seg=8)
        m.ellipsoid((hx, hy + 0.48, hz), (0.06, 0.06, 0.06), gem, b, seg=(8, 10))
        m.frustum(hy + 0.4, hy + 0.44, 0.035, 0.045, "#F2C14E", b, center=(hx, hz), seg=10)
    elif kind == "bow":
        for k in range(9):
            t = (k - 4) / 4
            y = hy + t * 0.28
            z = hz + 0.1 * (1 - t * t)
            m.ellipsoid((hx, y, z), (0.022, 0.045, 0.022), w, b, rot=(-t * 40, 0, 0), seg=(4, 6))
        m.box((hx, hy, hz - 0.005), (0.005, 0.56, 0.005), "#FFF8E8", b)
    elif kind == "fan":
        m.ellipsoid((hx - 0.02, hy + 0.1, hz + 0.04), (0.17, 0.14, 0.015), p["dress2"], b, rot=(0, 0, 20), seg=(6, 14), cut=0.0)
        m.ellipsoid((hx - 0.02, hy + 0.1, hz + 0.045), (0.15, 0.12, 0.014), w, b, rot=(0, 0, 20), seg=(6, 14), cut=0.55)
    elif kind == "umbrella":
        m.frustum(hy - 0.05, hy + 0.98, 0.011, 0.011, "#8A5A3C", b, center=(hx, hz - 0.04), seg=8)
        m.frustum(hy + 0.86, hy + 1.05, 0.36, 0.0, w, b, center=(hx, hz - 0.04), seg=16)
        m.frustum(hy + 0.84, hy + 0.87, 0.365, 0.36, p["trim"], b, center=(hx, hz - 0.04), seg=16)
    elif kind == "book":
        m.box((hx, hy + 0.02, hz + 0.07), (0.05, 0.2, 0.16), w, b)
        m.box((hx + 0.002, hy + 0.02, hz + 0.07), (0.052, 0.18, 0.14), "#FFF8E8", b)
        _star(m, (hx - 0.03, hy + 0.04, hz + 0.07), 0.03, "#FFE27A", b)
    elif kind == "lance":
        m.frustum(0.1, hy + 0.3, 0.014, 0.014, w, b, center=(hx, hz), seg=8)
        m.frustum(hy + 0.3, hy + 0.55, 0.05, 0.0, "#CFF3FF", b, center=(hx, hz), seg=6)
        m.ellipsoid((hx, hy + 0.3, hz), (0.04, 0.02, 0.04), gem, b, seg=(4, 8))
    elif kind == "hammer":
        m.frustum(hy - 0.06, hy + 0.3, 0.015, 0.015, "#FFF8E8", b, center=(hx, hz), seg=8)
        m.ellipsoid((hx, hy + 0.38, hz), (0.13, 0.1, 0.1), w, b, seg=(8, 12))
        m.ellipsoid((hx, hy + 0.38, hz), (0.135, 0.03, 0.105), p["trim"], b, seg=(4, 12))
    elif kind == "lantern":
        m.frustum(hy - 0.03, hy + 0.32, 0.01, 0.01, "#8A5A3C", b, center=(hx, hz), seg=8)
        m.box((hx - 0.06, hy + 0.32, hz), (0.14, 0.015, 0.015), "#8A5A3C", b)
        m.ellipsoid((hx - 0.13, hy + 0.22, hz), (0.07, 0.09, 0.07), "#FFD76A", b, seg=(8, 10), shade=False)
        m.frustum(hy + 0.3, hy + 0.32, 0.04, 0.02, w, b, center=(hx - 0.13, hz), seg=8)
    elif kind == "brush":
        m.frustum(hy - 0.05, hy + 0.3, 0.014, 0.012, w, b, center=(hx, hz), seg=8)
        m.frustum(hy + 0.3, hy + 0.42, 0.03, 0.0, "#2F2117", b, center=(hx, hz), seg=8)
    elif kind == "bell":
        m.frustum(hy - 0.04, hy + 0.25, 0.011, 0.011, w, b, center=(hx, hz), seg=8)
        m.frustum(hy + 0.25, hy + 0.4, 0.09, 0.03, "#F2C14E", b, center=(hx, hz), seg=14)
        m.ellipsoid((hx, hy + 0.4, hz), (0.035, 0.025, 0.035), "#F2C14E", b, seg=(4, 8))
        m.ellipsoid((hx, hy + 0.24, hz), (0.025, 0.025, 0.025), gem, b, seg=(4, 8))


def _wings(m, p, kind):
    c1 = lighten(p["trim"], 0.25)
    c2 = lighten(p["dress"], 0.35)
    m.group = "wings"
    for s in (1, -1):
        m.ellipsoid((0.27 * s, 0.98, -0.2), (0.28, 0.18, 0.02), c2, "spine", rot=(0, 28 * s, 32 * s), seg=(6, 14))
        m.ellipsoid((0.27 * s, 0.98, -0.19), (0.19, 0.11, 0.022), c1, "spine", rot=(0, 28 * s, 32 * s), seg=(6, 12))
        m.ellipsoid((0.22 * s, 0.66, -0.18), (0.18, 0.12, 0.02), c1, "spine", rot=(0, 28 * s, -30 * s), seg=(6, 12))
    m.group = None
    # A sash of light across the dress.
    m.frustum(0.5, 0.56, 0.133, 0.128, p["trim"], "spine", seg=16)


def _halo(m, p):
    for k in range(16):
        ang = k / 16 * 2 * np.pi
        m.ellipsoid((np.cos(ang) * 0.2, 1.44, np.sin(ang) * 0.2 - 0.04), (0.035, 0.02, 0.035), "#FFE27A", "head", seg=(3, 6), shade=False)


def standard_anchors(scale, height=1.34, eyes=None):
    """Anchor points that the battle aims at, in model space. The close-ups look at the eyes: at a hero's height they
    stand at 0.72 of it; a creature that wears something tall above its head gives its eye level itself."""
    h = height * scale
    look = eyes * scale if eyes is not None else h * 0.72
    return {
        "hpBarPosition": (0.0, h + 0.18 * scale, 0.0),
        "attackPosition": (0.0, 0.0, 0.75 * scale),
        "intervenePos": (0.0, 0.0, 0.45 * scale),
        "skillPos1": (0.0, 0.02, 0.0),
        "skillPos2": (0.0, h * 0.45, 0.05 * scale),
        "skillPos3": (0.0, h * 0.78, 0.05 * scale),
        "closeLookPos": (0.0, look, 0.2 * scale),
        "closeLookPos2": (0.0, h * 0.45, 0.3 * scale),
    }


# ---------------------------------------------------------------- creatures


def _creature_eyes(m, c, spread, size, bone, color="#2F2117", z=0.0):
    for s in (1, -1):
        x, y, zz = c[0] + spread * s, c[1], c[2] + z
        m.ellipsoid((x, y, zz), (size * 0.75, size, size * 0.45), color, bone, seg=(6, 10))
        m.ellipsoid((x - size * 0.25 * s, y + size * 0.35, zz + size * 0.4), (size * 0.3, size * 0.32, size * 0.12), "#FFFFFF", bone, seg=(4, 8), shade=False)


def _blush(m, c, spread, r, bone):
    for s in (1, -1):
        m.ellipsoid((c[0] + spread * s, c[1], c[2]), (r, r * 0.5, r * 0.35), "#FF9DB0", bone, rot=(0, 30 * s, 0), seg=(4, 8), shade=False)


def build_creature(look, form="base", detail=1.0, tolerance=0.0):
    # The tolerance holds for the model as drawn, at its scale.
    m = Mesh(detail, tolerance / look.get("scale", 1.0))
    kind = look["body"]
    col = look["color"]
    c2 = look.get("second", lighten(col, 0.4))
    if form == "R":
        col, c2 = lighten(col, 0.25), "#FFE27A"
    builder = CREATURES[kind]
    height = builder(m, col, c2, look)
    scale = look.get("scale", 1.0)
    if form == "R":
        _halo_small(m, height)
    return m, standard_anchors(1.0, height, CREATURE_EYES.get(kind)), scale


def own_template_anchors(look):
    """The anchors of a creature's own character template, in the combatant's space (its scale applied), or None
    when the shared template, fitted to the model's height, aims well enough."""
    if look.get("kind") == "hero" or look["body"] not in CREATURE_EYES:
        return None
    scale = look.get("scale", 1.0)
    height = CREATURES[look["body"]](Mesh(), look["color"], look.get("second", lighten(look["color"], 0.4)), look)
    return {k: tuple(v * scale for v in p) for k, p in standard_anchors(1.0, height, CREATURE_EYES[look["body"]]).items()}


def _halo_small(m, h):
    for k in range(12):
        ang = k / 12 * 2 * np.pi
        m.ellipsoid((np.cos(ang) * 0.16, h + 0.08, np.sin(ang) * 0.16), (0.03, 0.018, 0.03), "#FFE27A", "head", seg=(3, 6), shade=False)


def _slime(m, col, c2, look):
    m.ellipsoid((0, 0.3, 0), (0.42, 0.32, 0.38), col, "hips", seg=(12, 20), cut=-0.4)
    m.ellipsoid((0.0, 0.62, 0.0), (0.1, 0.08, 0.1), col, "head", seg=(6, 10))
    m.ellipsoid((-0.15, 0.45, 0.25), (0.08, 0.06, 0.04), lighten(col, 0.6), "hips", seg=(5, 8), shade=False)
    _creature_eyes(m, (0, 0.36, 0.33), 0.12, 0.06, "hips")
    _blush(m, (0, 0.27, 0.33), 0.21, 0.045, "hips")
    m.ellipsoid((0, 0.24, 0.36), (0.05, 0.025, 0.02), "#8A3A3A", "hips", seg=(4, 8))
    return 0.7


def _mushroom(m, col, c2, look):
    m.frustum(0.05, 0.5, 0.2, 0.16, "#FFF1DC", "hips", seg=16)
    m.ellipsoid((0, 0.58, 0), (0.42, 0.28, 0.42), col, "head", seg=(10, 20), cut=-0.1)
    for k, (x, z, r) in enumerate(((0.2, 0.25, 0.07), (-0.22, 0.2, 0.06), (0.0, 0.36, 0.05), (0.3, -0.1, 0.06), (-0.28, -0.12, 0.07))):
        m.ellipsoid((x, 0.72, z), (r, r * 0.6, r), "#FFFFFF", "head", seg=(4, 8), shade=False)
    _creature_eyes(m, (0, 0.34, 0.17), 0.08, 0.045, "hips")
    _blush(m, (0, 0.27, 0.17), 0.15, 0.035, "hips")
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.1 * s, 0.05, 0.05), (0.08, 0.05, 0.1), "#C99A6B", bone, seg=(5, 8))
    return 0.86


def _ghost(m, col, c2, look):
    m.ellipsoid((0, 0.75, 0), (0.32, 0.34, 0.3), col, "head", seg=(12, 18))
    m.frustum(0.3, 0.72, 0.3, 0.31, col, "hips", seg=18, cap=False)
    for k in range(6):
        ang = k / 6 * 2 * np.pi
        m.ellipsoid((np.sin(ang) * 0.24, 0.3, np.cos(ang) * 0.24), (0.1, 0.1, 0.1), col, "hips", seg=(5, 8))
    for s, bone in ((1, "armL"), (-1, "armR")):
        m.ellipsoid((0.33 * s, 0.62, 0.05), (0.1, 0.06, 0.06), col, bone, rot=(0, 0, -30 * s), seg=(5, 8))
    _creature_eyes(m, (0, 0.8, 0.27), 0.1, 0.055, "head")
    _blush(m, (0, 0.7, 0.27), 0.17, 0.04, "head")
    m.ellipsoid((0, 0.66, 0.29), (0.04, 0.03, 0.02), "#5D411D", "head", seg=(4, 8))
    return 1.1


def _golem(m, col, c2, look):
    m.ellipsoid((0, 0.55, 0), (0.36, 0.32, 0.3), col, "spine", seg=(8, 10))
    m.ellipsoid((0, 0.95, 0.02), (0.22, 0.18, 0.2), col, "head", seg=(7, 9))
    for s, bone in ((1, "armL"), (-1, "armR")):
        m.ellipsoid((0.42 * s, 0.5, 0.05), (0.12, 0.2, 0.12), darken(col, 0.15), bone, seg=(6, 8))
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.16 * s, 0.14, 0.02), (0.12, 0.14, 0.13), darken(col, 0.2), bone, seg=(6, 8))
    for (x, y, z) in ((0.12, 0.7, 0.26), (-0.2, 0.45, 0.26), (0.18, 0.35, 0.24)):
        m.ellipsoid((x, y, z), (0.07, 0.04, 0.03), "#8DD67F", "spine", seg=(4, 8))
    _creature_eyes(m, (0, 0.97, 0.19), 0.08, 0.04, "head", color="#45D6F0")
    return 1.15


def _bat(m, col, c2, look):
    m.ellipsoid((0, 0.8, 0), (0.22, 0.22, 0.2), col, "head", seg=(10, 14))
    for s, bone in ((1, "armL"), (-1, "armR")):
        for k in range(3):
            m.ellipsoid((0.26 * s + 0.1 * k * s, 0.85 - 0.03 * k, -0.02), (0.12, 0.14 - 0.02 * k, 0.015), c2, bone, rot=(0, 0, (30 - k * 25) * s), seg=(5, 8))
        m.frustum(0.95, 1.1, 0.06, 0.0, col, "head", center=(0.12 * s, 0.0), seg=8, rot=(0, 0, -15 * s), pivot=(0.12 * s, 0.95, 0))
    _creature_eyes(m, (0, 0.84, 0.17), 0.08, 0.045, "head")
    _blush(m, (0, 0.76, 0.17), 0.13, 0.03, "head")
    for s in (1, -1):
        m.frustum(0.7, 0.74, 0.012, 0.0, "#FFFFFF", "head", center=(0.03 * s, 0.19), seg=6, rot=(180, 0, 0), pivot=(0.03 * s, 0.72, 0.19))
    return 1.05


def _hedgehog(m, col, c2, look):
    m.ellipsoid((0, 0.35, 0), (0.32, 0.3, 0.34), c2, "spine", seg=(10, 16))
    for k in range(22):
        ang = k * 2.399
        y = 0.35 + 0.28 * np.cos(k * 0.37) * 0.8
        d = np.array([np.sin(ang) * 0.9, (y - 0.35) / 0.3, np.cos(ang) * 0.9 - 0.6])
        d /= np.linalg.norm(d)
        base = np.array([0, 0.35, -0.02]) + d * 0.28
        if d[2] > 0.55:
            continue
        m.ellipsoid(tuple(base), (0.07, 0.07, 0.07), col, "spine", seg=(4, 6))
    _creature_eyes(m, (0, 0.42, 0.3), 0.1, 0.045, "spine")
    m.ellipsoid((0, 0.33, 0.34), (0.04, 0.03, 0.03), "#2F2117", "spine", seg=(4, 8))
    _blush(m, (0, 0.32, 0.29), 0.18, 0.035, "spine")
    return 0.75


def _witch(m, col, c2, look):
    doll = {
        "hair": {"style": "long", "color": "#4B2A6B", "accent": "#B03A6A"},
        "eyes": "#C0304A",
        "skin": "#F3D9E8",
        "dress": {"style": "gown", "color": col, "trim": c2, "second": "#2E1B3C"},
        "weapon": {"type": "staff", "color": "#3A2418", "gem": "#B03AFF"},
        "accessory": "witchhat",
        "face": {"eyes": "sleepy", "mouth": "smile", "brows": "brave"},
    }
    p = form_palette(doll, "base")
    _legs(m, p, "gown")
    _body(m, p, "gown")
    _arms(m, p, "gown")
    _head(m, p, doll)
    _hair(m, p, "long")
    _accessory(m, p, "witchhat")
    _weapon(m, p, "staff")
    for s in (1, -1):
        m.ellipsoid((0.2 * s, 0.7, -0.14), (0.05, 0.3, 0.02), "#2E1B3C", "spine", rot=(0, 0, 8 * s), seg=(5, 8))
    return 1.62


def _dragon(m, col, c2, look):
    m.ellipsoid((0, 0.5, 0), (0.34, 0.34, 0.36), col, "spine", seg=(10, 16))
    m.ellipsoid((0, 0.45, 0.15), (0.22, 0.26, 0.2), c2, "spine", seg=(8, 12))
    m.ellipsoid((0, 0.98, 0.08), (0.28, 0.24, 0.26), col, "head", seg=(10, 16))
    m.ellipsoid((0, 0.9, 0.3), (0.15, 0.1, 0.1), lighten(col, 0.2), "head", seg=(8, 10))
    for s in (1, -1):
        m.frustum(1.12, 1.34, 0.05, 0.0, "#FFF1C4", "head", center=(0.14 * s, -0.02), seg=8, rot=(-25, 0, -15 * s), pivot=(0.14 * s, 1.12, -0.02))
        m.ellipsoid((0.06 * s, 0.93, 0.39), (0.015, 0.01, 0.01), "#2F2117", "head", seg=(3, 6))
    for s, bone in ((1, "armL"), (-1, "armR")):
        m.ellipsoid((0.42 * s, 0.82, -0.22), (0.34, 0.22, 0.025), c2, bone, rot=(0, 25 * s, 25 * s), seg=(6, 10))
        m.ellipsoid((0.3 * s, 0.5, 0.12), (0.07, 0.11, 0.07), col, bone, seg=(5, 8))
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.17 * s, 0.12, 0.06), (0.11, 0.12, 0.14), col, bone, seg=(6, 8))
    for k in range(5):
        m.ellipsoid((0, 0.3 - k * 0.03, -0.35 - k * 0.13), (0.1 - k * 0.015, 0.09 - k * 0.012, 0.1), col, "tail", seg=(5, 8))
    for k in range(4):
        m.ellipsoid((0, 0.85 - k * 0.16, -0.3 + k * 0.02), (0.035, 0.06, 0.04), "#FFE27A", "spine", seg=(4, 6))
    _creature_eyes(m, (0, 1.02, 0.315), 0.1, 0.055, "head", color="#A4242B")
    _blush(m, (0, 0.92, 0.27), 0.18, 0.035, "head")
    return 1.35


def _bunny(m, col, c2, look):
    m.ellipsoid((0, 0.3, 0), (0.22, 0.24, 0.22), col, "spine", seg=(8, 12))
    m.ellipsoid((0, 0.66, 0.03), (0.24, 0.22, 0.22), col, "head", seg=(10, 14))
    for s in (1, -1):
        m.ellipsoid((0.09 * s, 1.0, -0.02), (0.055, 0.2, 0.04), col, "head", rot=(0, 0, -8 * s), seg=(6, 8))
        m.ellipsoid((0.09 * s, 1.0, 0.015), (0.03, 0.15, 0.01), "#FFC3CF", "head", rot=(0, 0, -8 * s), seg=(5, 6), shade=False)
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.1 * s, 0.06, 0.08), (0.07, 0.05, 0.1), col, bone, seg=(5, 8))
    m.ellipsoid((0, 0.25, -0.22), (0.08, 0.08, 0.08), "#FFFFFF", "tail", seg=(5, 8))
    _creature_eyes(m, (0, 0.68, 0.21), 0.09, 0.04, "head")
    _blush(m, (0, 0.6, 0.2), 0.15, 0.035, "head")
    m.ellipsoid((0, 0.61, 0.25), (0.02, 0.015, 0.01), "#E86A8A", "head", seg=(3, 6))
    return 1.0


def _fox(m, col, c2, look):
    m.ellipsoid((0, 0.3, -0.05), (0.2, 0.2, 0.28), col, "spine", seg=(8, 12))
    m.ellipsoid((0, 0.62, 0.07), (0.22, 0.19, 0.2), col, "head", seg=(10, 14))
    m.ellipsoid((0, 0.56, 0.22), (0.1, 0.07, 0.1), "#FFFFFF", "head", seg=(6, 8))
    for s in (1, -1):
        m.frustum(0.72, 0.92, 0.08, 0.0, col, "head", center=(0.13 * s, 0.04), seg=8, rot=(0, 0, -15 * s), pivot=(0.13 * s, 0.72, 0.04))
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.1 * s, 0.08, 0.05), (0.05, 0.09, 0.05), darken(col, 0.3), bone, seg=(5, 8))
    m.ellipsoid((0, 0.4, -0.42), (0.14, 0.14, 0.24), col, "tail", rot=(40, 0, 0), seg=(6, 10))
    m.ellipsoid((0, 0.56, -0.58), (0.08, 0.09, 0.09), "#FFE27A" if c2 == "#FFE27A" else "#FFFFFF", "tail", seg=(5, 8))
    _creature_eyes(m, (0, 0.65, 0.22), 0.08, 0.035, "head")
    _blush(m, (0, 0.58, 0.2), 0.14, 0.03, "head")
    m.ellipsoid((0, 0.57, 0.32), (0.025, 0.02, 0.02), "#2F2117", "head", seg=(3, 6))
    return 0.9


def _owl(m, col, c2, look):
    m.ellipsoid((0, 0.45, 0), (0.3, 0.38, 0.28), col, "spine", seg=(10, 14))
    m.ellipsoid((0, 0.38, 0.12), (0.2, 0.25, 0.18), c2, "spine", seg=(8, 12))
    for s in (1, -1):
        m.ellipsoid((0.11 * s, 0.6, 0.22), (0.1, 0.1, 0.04), "#FFF8E8", "head", seg=(6, 10))
        m.frustum(0.78, 0.9, 0.05, 0.0, col, "head", center=(0.17 * s, 0.0), seg=6, rot=(0, 0, -20 * s), pivot=(0.17 * s, 0.78, 0))
    for s, bone in ((1, "armL"), (-1, "armR")):
        m.ellipsoid((0.28 * s, 0.42, 0.0), (0.07, 0.22, 0.14), darken(col, 0.2), bone, rot=(0, 0, 8 * s), seg=(6, 8))
    _creature_eyes(m, (0, 0.6, 0.24), 0.11, 0.045, "head")
    m.frustum(0.48, 0.55, 0.0, 0.035, "#F2A83B", "head", center=(0, 0.27), seg=6)
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.08 * s, 0.06, 0.08), (0.05, 0.03, 0.07), "#F2A83B", bone, seg=(4, 6))
    return 0.9


def _pony(m, col, c2, look):
    m.ellipsoid((0, 0.45, -0.05), (0.22, 0.2, 0.32), col, "spine", seg=(8, 12))
    m.ellipsoid((0, 0.78, 0.2), (0.18, 0.19, 0.2), col, "head", seg=(10, 12))
    m.ellipsoid((0, 0.72, 0.34), (0.11, 0.09, 0.1), lighten(col, 0.2), "head", seg=(6, 8))
    m.frustum(0.93, 1.15, 0.035, 0.0, "#FFE27A", "head", center=(0, 0.24), seg=8, rot=(20, 0, 0), pivot=(0, 0.93, 0.24))
    for k in range(4):
        m.ellipsoid((0, 0.9 - k * 0.09, 0.05 - k * 0.06), (0.06, 0.09, 0.07), c2, "head", seg=(5, 8))
    for s, bone in ((1, "legL"), (-1, "legR")):
        for z in (0.12, -0.2):
            m.frustum(0.04, 0.34, 0.035, 0.04, col, bone, center=(0.1 * s, z), seg=8)
            m.frustum(0.0, 0.05, 0.04, 0.04, "#B98DD8", bone, center=(0.1 * s, z), seg=8)
    m.ellipsoid((0, 0.5, -0.42), (0.06, 0.16, 0.06), c2, "tail", rot=(-30, 0, 0), seg=(5, 8))
    _creature_eyes(m, (0, 0.8, 0.35), 0.09, 0.035, "head")
    _blush(m, (0, 0.74, 0.34), 0.12, 0.025, "head")
    return 1.1


def _cat(m, col, c2, look):
    m.ellipsoid((0, 0.28, -0.02), (0.2, 0.2, 0.24), col, "spine", seg=(8, 12))
    m.ellipsoid((0, 0.6, 0.05), (0.24, 0.2, 0.2), col, "head", seg=(10, 14))
    for s in (1, -1):
        m.frustum(0.7, 0.86, 0.08, 0.0, col, "head", center=(0.14 * s, 0.03), seg=8, rot=(0, 0, -14 * s), pivot=(0.14 * s, 0.7, 0.03))
        for k in range(2):
            m.box((0.2 * s, 0.56 + k * 0.03, 0.21), (0.12, 0.006, 0.006), "#5D411D", "head", rot=(0, 0, (8 - 16 * k) * s))
    m.ellipsoid((0.0, 0.73, 0.17), (0.09, 0.04, 0.04), c2, "head", seg=(4, 8))
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.09 * s, 0.06, 0.07), (0.06, 0.05, 0.08), "#FFFFFF", bone, seg=(5, 8))
    m.ellipsoid((0, 0.45, -0.3), (0.045, 0.2, 0.045), col, "tail", rot=(-25, 0, 0), seg=(5, 8))
    _creature_eyes(m, (0, 0.62, 0.21), 0.085, 0.04, "head", color="#3A8F5A")
    _blush(m, (0, 0.55, 0.2), 0.15, 0.03, "head")
    m.ellipsoid((0, 0.56, 0.25), (0.018, 0.013, 0.01), "#E86A8A", "head", seg=(3, 6))
    return 0.9


def _babydragon(m, col, c2, look):
    m.ellipsoid((0, 0.32, 0), (0.22, 0.24, 0.22), col, "spine", seg=(8, 12))
    m.ellipsoid((0, 0.3, 0.1), (0.14, 0.17, 0.13), c2, "spine", seg=(6, 10))
    m.ellipsoid((0, 0.68, 0.04), (0.24, 0.21, 0.22), col, "head", seg=(10, 14))
    for s in (1, -1):
        m.frustum(0.82, 0.96, 0.04, 0.0, "#FFF1C4", "head", center=(0.11 * s, -0.02), seg=6, rot=(-15, 0, -10 * s), pivot=(0.11 * s, 0.82, -0.02))
    for s, bone in ((1, "armL"), (-1, "armR")):
        m.ellipsoid((0.22 * s, 0.5, -0.15), (0.16, 0.12, 0.02), c2, bone, rot=(0, 20 * s, 30 * s), seg=(5, 8))
    for s, bone in ((1, "legL"), (-1, "legR")):
        m.ellipsoid((0.1 * s, 0.07, 0.05), (0.07, 0.07, 0.08), col, bone, seg=(5, 8))
    m.ellipsoid((0, 0.2, -0.28), (0.07, 0.06, 0.15), col, "tail", seg=(5, 8))
    _creature_eyes(m, (0, 0.7, 0.22), 0.09, 0.045, "head")
    _blush(m, (0, 0.62, 0.21), 0.15, 0.03, "head")
    return 0.95


# Eye levels of the creatures that take a character template of their own: the witch, whose height to the tip of her
# hat puts 0.72 of it above her eyes, and the dragon, whose size the base template's attack point does not follow (an
# attacker would stand in its snout, and the boss camera, set off from that point, would end at the side of its head).
CREATURE_EYES = {"witch": EYE_Y, "dragon": 1.02}

CREATURES = {
    "slime": _slime,
    "mushroom": _mushroom,
    "ghost": _ghost,
    "golem": _golem,
    "bat": _bat,
    "hedgehog": _hedgehog,
    "witch": _witch,
    "dragon": _dragon,
    "bunny": _bunny,
    "fox": _fox,
    "owl": _owl,
    "pony": _pony,
    "cat": _cat,
    "babydragon": _babydragon,
}


def build(look, form="base", detail=1.0, tolerance=0.0):
    """Returns (mesh, anchors, scale, height) for a character description and one of its forms, its round parts
    built at `detail` (see `Mesh`)."""
    if look["kind"] == "hero":
        m, anchors = build_doll(look, form, detail, tolerance)
        return m, anchors, 1.0, 1.34
    m, anchors, scale = build_creature(look, form, detail, tolerance)
    height = anchors["hpBarPosition"][1] - 0.18
    return m, anchors, scale, height
