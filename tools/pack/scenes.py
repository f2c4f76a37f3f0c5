"""Scenes (the battle grounds, the hall stage, the start scene), their props, the battle effects, and the opening
movie (a timeline of painted shots and the movie file rendered from it)."""

import json
import math
import os
import re

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import art
import build
import dolls
import raster
import video
from mesh import Mesh, mix

# The music number of each battle scene.
SCENE_MUSIC = {"1": 1, "2": 2, "3": 2, "4": 3, "5": 2, "6": 4, "7": 5, "8": 4, "9": 1, "10": 7}
CODE = ("scenes.py", "art.py", "theme.py", "mesh.py", "gltf.py", "video.py")
EXT = ".prefab"


# ---------------------------------------------------------------- props


def prop_tree(c1, c2):
    m = Mesh()
    m.frustum(0.0, 0.9, 0.09, 0.06, "#956A44", "root", seg=10)
    for (x, y, z, r) in ((0, 1.15, 0, 0.45), (0.25, 0.95, 0.1, 0.3), (-0.25, 1.0, -0.05, 0.32), (0, 1.45, 0, 0.3)):
        m.ellipsoid((x, y, z), (r, r * 0.9, r), c1 if y < 1.3 else c2, "root", seg=(8, 12))
    return m


def prop_rock(c):
    m = Mesh()
    m.ellipsoid((0, 0.12, 0), (0.35, 0.2, 0.28), c, "root", seg=(5, 8), rot=(0, 20, 8))
    m.ellipsoid((0.25, 0.08, 0.1), (0.18, 0.12, 0.15), c, "root", seg=(5, 8))
    return m


def prop_flowers(c):
    m = Mesh()
    for k in range(7):
        a = k * 2.4
        x, z = math.cos(a) * 0.25 * (k % 3 + 1) / 3, math.sin(a) * 0.25 * (k % 3 + 1) / 3
        m.frustum(0, 0.18, 0.01, 0.01, "#6DBB6A", "root", center=(x, z), seg=5)
        m.ellipsoid((x, 0.2, z), (0.05, 0.035, 0.05), c if k % 2 else "#FFFFFF", "root", seg=(4, 6))
        m.ellipsoid((x, 0.215, z), (0.02, 0.02, 0.02), "#FFD36A", "root", seg=(3, 5))
    return m


def prop_ground(c1, c2, radius=9.0):
    m = Mesh()
    m.frustum(-0.2, 0.0, radius, radius, c1, "root", seg=48)
    m.frustum(0.0, 0.02, radius * 0.55, radius * 0.56, c2, "root", seg=48, scale=(1.0, 0.6))
    return m


def prop_field(lawn, field):
    """The battle's ground under all three waves: one long lawn, the field on it with a soft rim, a lane of stepping
    stones down its middle between the two sides, and tufts of grass on the lawn beside it. One piece, so that no
    edge of one wave's field crosses the next one's."""
    m = Mesh()
    mid = (FIELDS_DEPTH[0] + FIELDS_DEPTH[1]) / 2
    reach = (FIELDS_DEPTH[1] - FIELDS_DEPTH[0]) / 2
    # The lawn reaches past the bottom of the battle camera's view in front and past the last wave behind.
    # The field takes every stand of every wave, the outer back ones of the first wave too. Each layer leaves out
    # what the one on it covers: nearly every pixel of a view of the battle lies on them, and is drawn once.
    rim = (6.9, (0, mid), (1.0, (reach + 3.6) / 6.9))
    inner = (6.3, (0, mid), (1.0, (reach + 3.0) / 6.3))
    m.frustum(-0.2, 0.0, 9.5, 9.5, lawn, "root", center=(0, 7.0), scale=(1.0, 18.0 / 9.5), seg=64, hole=rim)
    m.frustum(0.0, 0.012, rim[0], rim[0], mix(field, lawn, 0.5), "root", center=rim[1], scale=rim[2], seg=64, hole=inner)
    m.frustum(0.012, 0.024, inner[0], inner[0], field, "root", center=inner[1], scale=inner[2], seg=64)
    # Patches of lighter grass on either half of the field, so that it does not lie as one flat colour.
    patch = mix(field, lawn, 0.22)
    for x, z, r in ((-2.2, -2.6, 0.9), (1.6, -0.4, 0.7), (-1.4, 3.4, 1.1), (2.6, 5.2, 0.8), (-3.0, 8.0, 0.7), (1.9, 9.6, 1.0), (-1.8, 12.8, 0.9), (3.1, 14.0, 0.6)):
        m.frustum(0.024, 0.03, r, r, patch, "root", center=(x, z), scale=(1.0, 0.6), seg=24)
    # The lane's stones, pale and a little uneven, from the first wave's front to the last one's back.
    stone = mix(lawn, "#FFF4DC", 0.7)
    z, k = FIELDS_DEPTH[0] + 0.8, 0
    while z < FIELDS_DEPTH[1] - 0.6:
        dx, r = (0.22, -0.18, 0.05)[k % 3], (0.34, 0.28, 0.31)[k % 3]
        m.frustum(0.024, 0.04, r, r * 0.96, stone, "root", center=(dx, z), scale=(1.0, 0.72), seg=14)
        z, k = z + 1.25 + 0.15 * (k % 2), k + 1
    # Tufts: five thin blades each, splayed, on the lawn outside the field's rim on both sides.
    blade = mix(field, lawn, 0.25)
    rng = np.random.RandomState(7)
    spots = [(side * rng.uniform(7.3, 9.0), rng.uniform(FIELDS_DEPTH[0] - 2, FIELDS_DEPTH[1] + 4)) for side in (-1, 1) for _ in range(14)]
    for x, z in spots:
        for ox, oz, hgt, tilt in ((0, 0, 0.3, (0, 0, 4)), (0.07, 0.02, 0.24, (0, 0, -24)), (-0.07, 0.03, 0.24, (0, 0, 24)), (0.03, -0.05, 0.2, (22, 0, -10)), (-0.03, 0.06, 0.2, (-22, 0, 10))):
            m.frustum(0.0, hgt, 0.022, 0.0, blade, "root", center=(x + ox, z + oz), seg=4, rot=tilt)
    return m


def prop_stage():
    m = Mesh()
    m.frustum(-0.15, 0.0, 3.6, 3.5, "#D9A441", "root", seg=48, scale=(1.0, 0.45))
    m.frustum(0.0, 0.03, 3.45, 3.45, "#F8E6C4", "root", seg=48, scale=(1.0, 0.43))
    return m


def prop_lamp():
    m = Mesh()
    m.frustum(0, 1.6, 0.04, 0.03, "#5D411D", "root", seg=8)
    m.ellipsoid((0, 1.72, 0), (0.14, 0.16, 0.14), "#FFE9A8", "root", seg=(6, 10), shade=False)
    m.frustum(1.84, 1.9, 0.12, 0.02, "#5D411D", "root", seg=8)
    return m


def prop_crystal(c):
    m = Mesh()
    for k, (x, z, hgt) in enumerate(((0, 0, 0.7), (0.18, 0.1, 0.45), (-0.15, 0.05, 0.5))):
        m.frustum(0, hgt, 0.08, 0.0, c, "root", center=(x, z), seg=6)
    return m


def props(mood):
    top, bottom, far, near, ground = art.MOODS[mood]
    special = {"2": ("tree", "#F7B6CF", "#FFD9E6"), "3": ("tree", "#E8C86E", "#F2D98A"), "6": ("crystal", "#BFE6FF", None), "7": ("tree", "#FFB3CE", "#FFE27A"), "8": ("crystal", "#B9A3E8", None), "9": ("tree", "#6B3A7C", "#D97BA0")}
    kind, c1, c2 = special.get(mood, ("tree", near, ground))
    return {
        "ground": prop_ground(ground, near),
        "field": prop_field(ground, near),
        "tree": prop_tree(c1, c2 or c1) if kind == "tree" else prop_crystal(c1),
        "rock": prop_rock("#C9C0AE"),
        "flowers": prop_flowers("#FFB7D0" if mood != "6" else "#FFFFFF"),
        "lamp": prop_lamp(),
    }


# ---------------------------------------------------------------- scenes


def node(name, pos=(0, 0, 0), rot=(0, 0, 0), **kw):
    n = {"name": name, "position": [round(v, 3) for v in pos], "rotation": list(rot)}
    n.update(kw)
    return n


# The battle's wide cameras: framed for 16:9, and on a narrower screen they keep that width, so that no stand is cut
# at the sides; a wider screen only shows more ground. The main camera is not one of them: the client gives it the
# field of the screen's shape (25 at 16:9 and wider, 33 below 1.7:1, whatever field it carries here), which already
# widens it on a narrow screen, and a kept width on top would widen it twice.
WIDE_VIEW = {"fov": 25, "keep-width": 1.7778}
# The victory shot is taken with that field from knee height beside the right close spot: the two sides stand far
# enough apart that it shows the winning team from head to toe. The boss camera, a wide one, flies in from the main
# camera's spot with the field that it has on a 16:9 screen.
MAIN_FIELD = 25
MAIN_VIEW = {"fov": MAIN_FIELD}


# The ground that the three waves' fields take, from the first wave's front to the last one's back, with room for
# a prop's crown beside the outer stands and the victory camera beside the right close spot.
FIELDS_HALF_WIDTH = 6.6
FIELDS_DEPTH = (-4.0, 15.5)


def on_the_fields(x, z):
    return abs(x) < FIELDS_HALF_WIDTH and FIELDS_DEPTH[0] < z < FIELDS_DEPTH[1]


def battle_scene(sid, mood):
    """A battle ground: the stands of both teams, the skill spots, the rig stands of three waves and the cameras."""
    # The first three stands climb from the outer front toward the middle, so that neither the battle camera in
    # front nor the victory camera at the other side's close spot sees one combatant hide another; the other three
    # stand behind them, staggered, and a full line-up of six on each side stays inside the frame. The sides stand
    # apart by as much as the victory shot needs to show the winners whole, and deep enough that they fill its width;
    # the sixth stands in front, where the arena's turned view, which has the right side near, keeps it whole.
    stands = [(-3.9, -1.54), (-3.45, 0.28), (-3.0, 2.1), (-4.62, -0.49), (-4.17, 1.33), (-4.9, -1.3)]
    # The right side is not the left's mirror: the arena's turned view looks at it from its front corner, along the
    # line of its first three stands, so they reach deeper and its back three stand out wider, and none of them hides
    # much of another from any of the three battle cameras.
    right_stands = [(3.69, -1.32), (3.31, 0.32), (2.9, 2.5), (4.57, 0.32), (4.31, 2.5), (4.81, -1.37)]
    # Each side faces the other, turned a little toward the camera, which stands in front at negative z.
    left = [node("leftPos%d" % i, (x, 0, z), (0, 120, 0)) for i, (x, z) in enumerate(stands)]
    right = [node("rightPos%d" % i, (x, 0, z), (0, -120, 0)) for i, (x, z) in enumerate(right_stands)]
    # A side's skill spot, where its pet stands and where what is aimed at the side lands, is just behind its back
    # row: clear of every stand, it hides none of the side from the battle cameras or the arena's turned view, and the
    # close-up on it, which looks from behind the spot toward the front, shows the side whole beyond it.
    team = node("teamPoss", children=left + right + [
        node("skillPos"), node("leftSkillPos", (-3.8, 0, 3.2)), node("rightSkillPos", (3.6, 0, 3.6)),
        # A close-combat caster runs to the other side's close spot, in front of the middle stands, which it faces.
        node("leftSkillClosePos", (-2.5, 0, 0.6), (0, 90, 0)), node("rightSkillClosePos", (2.5, 0, 0.6), (0, -90, 0))])
    cams = node("cameras", (0, 0, 0), children=[
        node("carmerPos1", (0, 4.5, -15.33), (14, 0, 0)), node("carmerPos2", (2.71, 4.2, -15.07), (13, -10, 0)),
        node("closeCamera", children=[node(n, camera=c) for n, c in (("CloseUpCamera", {"fov": 60, "near": 0.05}), ("mainCamera", MAIN_VIEW), ("bossCloseCamera", WIDE_VIEW), ("summonCamera", WIDE_VIEW), ("summonBgCamera", WIDE_VIEW))])])
    init = node("ScenceInit", components={
        "ScenceInit": {"carmerPos1": "carmerPos1", "carmerPos2": "carmerPos2", "hpBarPanel": "hpBarPanel", "uiRoot": "uiRoot", "closeCamera": "closeCamera", "speedLine": "speedLine"},
        "ScenePosField": {"leftTeamPos": [n["name"] for n in left], "rightTeamPos": [n["name"] for n in right], "skillPos": "skillPos", "leftSkillPos": "leftSkillPos", "rightSkillPos": "rightSkillPos",
                          "leftSkillClosePos": "leftSkillClosePos", "rightSkillClosePos": "rightSkillClosePos", "battlePoss": ["battlePos1", "battlePos2", "battlePos3"], "teamPoss": "teamPoss", "cameras": "cameras"},
    }, children=[team, cams, node("battlePos1"), node("battlePos2", (0, 0, 6)), node("battlePos3", (0, 0, 12)), node("hpBarPanel", ui=True), node("uiRoot", ui=True),
                 node("speedLine", effect="Effects/common/speedline" + EXT, active=False)])
    rng = np.random.RandomState(int(sid))
    # The team fights its three waves 6 apart along z: the ground and its props reach every wave's stand. A prop of
    # one wave's ring never stands on any wave's field, where it would hide a combatant from the battle camera, stand
    # in the way of the boss camera's flight or fill the victory shot.
    decor = []
    decor.append(node("ground", model="Scenes/Props/%s/field%s" % (mood, EXT), tag="scene"))
    for w, dz in enumerate((0, 6, 12)):
        for k in range(12):
            while True:
                a = rng.rand() * 6.28
                r = 6.8 + rng.rand() * 2.2
                if not on_the_fields(math.cos(a) * r, abs(math.sin(a)) * r + 1.5 + dz):
                    break
            kind = ["tree", "tree", "rock", "flowers", "lamp"][k % 5]
            name = "%s%d" % (kind, k) if w == 0 else "%s%d_%d" % (kind, k, w + 1)
            decor.append(node(name, (math.cos(a) * r, 0, abs(math.sin(a)) * r + 1.5 + dz), (0, float(rng.randint(0, 360)), 0), model="Scenes/Props/%s/%s%s" % (mood, kind, EXT), tag="scene", scale=round(0.8 + rng.rand() * 0.6, 2)))
    for k in range(8):
        decor.append(node("flowers_front%d" % k, (rng.uniform(-6, 6), 0, rng.uniform(-3.5, -2.2)), model="Scenes/Props/%s/flowers%s" % (mood, EXT), tag="scene"))
    top, bottom, far, near, ground = art.MOODS[mood]
    light = {"direction": [-0.4, -0.8, 0.45], "colour": "#FFF4E6", "intensity": LIGHT_INTENSITY, "ambient": _ambient(top)}
    return {"name": "Fight_%s" % sid, "sky": "Scenes/Sky/%s" % mood, "fog": bottom, "music": "Audio/SceneBGM/Scene_%d" % SCENE_MUSIC.get(sid, 1), "light": light, "nodes": [init] + decor}


# The light and the ambient together come to about white on a lit face: more washes skin and white trims out to
# white. The ambient takes the sky's hue, softened.
LIGHT_INTENSITY = 0.45


def _ambient(sky):
    rgb = [int(sky[k:k + 2], 16) / 255 for k in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(255 * 0.7 * (c + (1 - c) * 0.5)) for c in rgb)


def hall_scene():
    nodes = [node("stage", model="Scenes/Props/hall/stage" + EXT, tag="scene"), node("ground", (0, -0.05, 0), model="Scenes/Props/1/ground" + EXT, tag="scene")]
    for k, (x, z) in enumerate(((0, 0.2), (-2.1, 0.6), (2.1, 0.6))):
        nodes.append(node("heroPos%d" % (k + 1), (x, 0.03, z), (0, 180, 0)))
    for k, (x, z) in enumerate(((-5, 3), (5, 3.5), (-6.5, 1), (6.5, 1.5))):
        nodes.append(node("tree%d" % k, (x, 0, z), model="Scenes/Props/1/tree" + EXT, tag="scene"))
    nodes.append(node("mainCamera", (0, 2.2, -8.5), (8, 0, 0), camera={"fov": 25}))
    return {"name": "Main", "sky": "bundle/BigBackground/HallSky", "light": {"direction": [-0.3, -0.8, 0.5], "colour": "#FFF4E6", "intensity": LIGHT_INTENSITY, "ambient": "#9A8AB0"}, "music": "Audio/Main_background", "nodes": nodes}


def begin_scene():
    return {"name": "BeginGame", "sky": "UI/login", "music": "Audio/NewMain_background", "nodes": [node("mainCamera", (0, 1, -6), camera={"fov": 25})]}


# ---------------------------------------------------------------- effects


# The particles' pictures, white on clear so that an emitter's colours tint them: `Effects/Textures/<name>`.
PARTICLE_TEXTURES = ("star", "petal", "heart", "ring", "glow", "spark")


def particle_texture(kind):
    s = 128 * 4
    img = Image.new("RGBA", (s, s), (255, 255, 255, 0))  # white under the clear parts, so soft edges do not darken
    d = ImageDraw.Draw(img)
    c = s / 2
    if kind == "star":
        pts = [(c + c * (0.95 if k % 2 == 0 else 0.4) * math.cos(math.pi / 2 + k * math.pi / 5), c - c * (0.95 if k % 2 == 0 else 0.4) * math.sin(math.pi / 2 + k * math.pi / 5)) for k in range(10)]
        d.polygon(pts, fill=(255, 255, 255, 255))
    elif kind == "petal":
        # A petal: pointed at the stem (below), round at its tip.
        ts = np.linspace(0, 2 * math.pi, 72, endpoint=False)
        xs = np.sin(ts) * np.sin(ts / 2) ** 1.2
        xs = xs / np.abs(xs).max()
        d.polygon([(c + c * 0.6 * x, c + c * 0.92 * math.cos(t)) for x, t in zip(xs, ts)], fill=(255, 255, 255, 255))
    elif kind == "heart":
        d.ellipse((c * 0.15, c * 0.3, c * 1.05, c * 1.2), fill=(255, 255, 255, 255))
        d.ellipse((c * 0.95, c * 0.3, c * 1.85, c * 1.2), fill=(255, 255, 255, 255))
        d.polygon([(c * 0.22, c * 0.95), (c * 1.78, c * 0.95), (c, c * 1.85)], fill=(255, 255, 255, 255))
    elif kind == "ring":
        # A bright band with a soft rim on both sides, so that a ring lying on the floor has no jagged edge.
        d.ellipse((s * 0.06, s * 0.06, s * 0.94, s * 0.94), outline=(255, 255, 255, 150), width=s // 8)
        img = img.filter(ImageFilter.GaussianBlur(s / 60))
        d = ImageDraw.Draw(img)
        d.ellipse((s * 0.09, s * 0.09, s * 0.91, s * 0.91), outline=(255, 255, 255, 255), width=s // 18)
    elif kind == "spark":
        # A twinkle: four thin rays about a bright core.
        for a in range(4):
            t = a * math.pi / 2
            tip = (c + c * 0.97 * math.cos(t), c - c * 0.97 * math.sin(t))
            side = [(c + c * 0.16 * math.cos(t + k * math.pi / 2), c - c * 0.16 * math.sin(t + k * math.pi / 2)) for k in (1, -1)]
            d.polygon([tip, side[0], side[1]], fill=(255, 255, 255, 255))
        img = img.filter(ImageFilter.GaussianBlur(s / 200))
        d = ImageDraw.Draw(img)
        d.ellipse((c * 0.78, c * 0.78, c * 1.22, c * 1.22), fill=(255, 255, 255, 255))
    else:  # glow: soft round
        d.ellipse((c * 0.5, c * 0.5, c * 1.5, c * 1.5), fill=(255, 255, 255, 255))
        img = img.filter(ImageFilter.GaussianBlur(s / 10))
    return img.resize((128, 128), Image.LANCZOS)


ELEMENT_COLOURS = {0: ["#FFF6C8", "#FFC94A"], 1: ["#F6E2B8", "#D9A55A"], 2: ["#BFE6FF", "#6FB6F0"], 3: ["#FFD0B0", "#F28C5A"], 4: ["#C8F2E4", "#5CC7A8"]}

# Where a ring lies: just above the floor, under the figure's feet, so that it neither sinks into the ground nor
# flickers against it.
GROUND_LIFT = "0 0.03 0"


def _fade(colour, alpha="00"):
    """The colour with the given opacity (two hex digits), for the end of a particle's life."""
    return colour[:7] + alpha


def effect(shape, texture, colours, count=24, duration=0.8, size=(0.08, 0.22), speed=(1.0, 3.0), gravity=-0.5, extra=None):
    """One effect as the engine's template: a node with one or two particle emitters (and a line for beams).
    The pictures blend over the scene by their opacity (the battle grounds are pale: light added to them turns
    white) and fade out as they end. A ring lies on the floor at the feet, growing and fading; a ring of other
    pictures is such a floor ring with those pictures bursting out of it."""
    extra = extra or {}
    loop = bool(extra.get("loop"))
    p = {
        "texture": "Effects/Textures/%s" % texture, "blend": "alpha", "color": colours[0], "endColor": _fade(colours[-1]),
        "duration": _g(duration), "lifetime": _g(duration), "lifetimeRandom": _g(duration * 0.25), "loop": "true" if loop else "false",
        "speed": _g((speed[0] + speed[1]) / 2), "speedRandom": _g((speed[1] - speed[0]) / 2), "size": _g(size[1]), "endSize": _g(size[0] * 0.5),
        "sizeRandom": _g((size[1] - size[0]) / 2), "gravity": "0 %s 0" % _g(-gravity), "shape": "sphere", "radius": "0.2",
    }
    if shape in ("burst", "ring") and not loop:
        p.update(burst=str(count), rate="0")
    else:
        p.update(rate=_g(count / max(0.1, duration)), max=str(count * 2))
    emitters = [p]
    if shape == "ring":
        floor = dict(p, align="ground", pos=GROUND_LIFT, shape="point", speed="0", speedRandom="0", gravity="0 0 0", sizeRandom="0",
                     size=_g(size[0]), endSize=_g(size[1] * extra.get("grow", 1.5)), lifetimeRandom="0")
        if texture in ("ring", "glow"):
            # The picture itself lies on the floor and grows: a ring, or a glow pooling under the feet. A looping
            # one pulses a few at a time; a single one plays once. It starts in the deeper of its colours, which
            # reads on pale grounds, and fades towards the lighter one.
            floor.update(burst="1" if not loop else "0", rate=_g(min(count, 3) / max(0.1, duration)) if loop else "0", max="4",
                         color=colours[-1], endColor=_fade(colours[0]))
            emitters = [floor]
            if extra.get("steady"):
                # A place marked for as long as the effect shows: one ring that stays, under the pulses.
                emitters.insert(0, dict(floor, color=extra["steady"], endColor=extra["steady"], burst="1", rate="0", max="1", duration="3600",
                                        lifetime="3600", size=_g(size[1]), endSize=_g(size[1]), pos="0 0.02 0"))
        else:
            floor.update(texture="Effects/Textures/ring", color=colours[-1], burst="1", rate="0", max="1", size="0.5", endSize="1.8")
            # The pictures start small in a tight cluster and grow as they spread and fade, so the start is no blot.
            p.update(radius="0.3", size=_g(size[0]), endSize=_g(size[1]))
            emitters = [floor, p]
    elif shape == "projectile":
        p.update(shape="point", space="world", lifetime="0.35", lifetimeRandom="0.1", speed="0.3")
    elif shape == "rise":
        p.update(shape="box", box="0.6 0.1 0.6", gravity="0 %s 0" % _g(abs(gravity) + 0.5))
    elif shape == "orbit":
        p.update(radius="0.45", speed="0.4")
    elif shape == "lines":
        p.update(shape="box", box="6 3 0.1", size="0.05", endSize="0.05")
    body = ["  <particles %s/>" % " ".join('%s="%s"' % kv for kv in sorted(e.items())) for e in emitters]
    if shape == "beam":
        body.append('  <line points="0 0 0 0 0 %s" width="0.3" color="%s"/>' % (_g(extra.get("length", 6.0)), colours[0]))
    if extra.get("rise") or extra.get("spin"):
        body.append('  <particles name="sparkle" texture="Effects/Textures/star" blend="alpha" color="#FFFFFF" endColor="%s" burst="12" rate="0" duration="%s" lifetime="%s" speed="1.5" speedRandom="0.8" size="0.12" endSize="0" gravity="0 %s 0" shape="sphere" radius="0.3" spin="%s" loop="false"/>' % (_fade(colours[-1]), _g(duration), _g(duration), _g(extra.get("rise", 0.5)), _g(extra.get("spin", 0) * 90)))
    textures = sorted({e["texture"] for e in emitters} | ({"Effects/Textures/star"} if extra.get("rise") or extra.get("spin") else set()))
    return {"textures": textures, "xml": body}


def _g(v):
    return ("%.3f" % v).rstrip("0").rstrip(".") if v != int(v) else str(int(v))


def skill_effects(row):
    col = ELEMENT_COLOURS.get(row["element"], ELEMENT_COLOURS[0])
    play = row["artPlayType"]
    tex = {"1": "star", "2": "glow", "3": "petal", "4": "petal", "5": "star", "6": "spark", "7": "glow", "8": "heart", "9": "spark", "10": "glow", "11": "star"}.get(play, "star")
    a = effect("ring", "ring", col, 6, 0.9, (0.5, 1.6), (0.0, 0.2), 0.0, {"grow": 1.4})
    if play in ("2", "3", "5", "10", "11"):
        b = effect("projectile", tex, col, 18, float(row["artTime"]) / 1000 + 0.3, (0.1, 0.3), (0.2, 0.6), 0.0, {"trail": True})
    elif play == "7":
        b = effect("beam", "glow", col, 1, 0.8, (0.3, 0.3), (0, 0), 0.0, {"length": 6.0})
    else:
        b = effect("burst", tex, col, 30, 0.8)
    c = effect("burst", tex, col, 26, 0.7, (0.08, 0.25), (1.5, 3.5), -1.2)
    return a, b, c


def attack_flight(play, col):
    """What flies from attacker to target in a normal attack: a shot for the ranged play, a line for the beam play,
    a short flash for the others."""
    if play == "2":
        return effect("projectile", "glow", col, 14, 0.7, (0.08, 0.22), (0.2, 0.5), 0.0, {"trail": True})
    if play == "3":
        return effect("beam", "glow", col, 1, 0.6, (0.2, 0.2), (0, 0), 0.0, {"length": 6.0})
    return effect("burst", "glow", col, 8, 0.4, (0.05, 0.14), (0.5, 1.5))


def all_effects(tables, chars):
    """Every effect by its address (without the template extension): skills, attacks, transformations, common ones."""
    fx = {}
    for s in tables["SkillConst"]:
        base = "Effects/skill/%d/normal/" % s["id"]
        for name, doc in zip((s["artEffectA"], s["artEffectB"], s["artEffectC"]), skill_effects(s)):
            fx[base + name] = doc
    for r in tables["AttackConst"]:
        col = ELEMENT_COLOURS.get(r["element"] + 1, ELEMENT_COLOURS[0])
        base = "Effects/role/%d/%s/" % (r["id"], "shift" if r["shift"] else "normal")
        fx[base + r["artEffectA"]] = effect("burst", "spark", col, 14, 0.5, (0.06, 0.18), (1.0, 2.5))
        flight = r["artEffectB"].split(",")[0]
        if flight:
            fx[base + flight] = attack_flight(r["artPlayType"], col)
    for h in chars["heroes"]:
        fx["Effects/role/%d/shift/shift_%d" % (h["id"], h["id"])] = effect("ring", "star", ["#FFF1A8", "#FFE27A", "#FF9DB0"], 40, 1.4, (0.1, 0.3), (0.5, 2.0), -0.3, {"rise": 1.5})
    common = {
        "hurt2": effect("burst", "spark", ["#FFF6C0", "#FFB347"], 16, 0.4, (0.05, 0.15), (2, 4), -2),
        "ready_shift": effect("ring", "glow", ["#FFE27A", "#FF9DB0"], 12, 1.2, (0.8, 1.2), (0.1, 0.3), 0, {"loop": True}),
        "ready_attack": effect("ring", "ring", ["#FFE7A8C0", "#FFD27A"], 2, 1.0, (0.8, 1.1), (0, 0), 0, {"loop": True, "steady": "#D9A441E6", "grow": 1.3}),
        "buff": effect("rise", "heart", ["#FF9DB0", "#FFE27A"], 20, 1.0, (0.08, 0.16), (0.5, 1.2), 0.8),
        "debuff": effect("rise", "spark", ["#A97BE8", "#5A2E6B"], 16, 1.0, (0.08, 0.16), (0.3, 0.8), -0.5),
        "heal": effect("rise", "petal", ["#CFF2B8", "#7CC96A"], 18, 1.0, (0.08, 0.18), (0.5, 1.2), 0.5),
        "summon": effect("ring", "star", ["#FFFFFF", "#BFE6FF", "#FFE27A"], 50, 1.6, (0.1, 0.35), (0.5, 3.0), 0.2, {"grow": 3.0}),
        "transform": effect("ring", "petal", ["#FFD9E6", "#FFE27A", "#FFFFFF"], 60, 1.5, (0.1, 0.3), (1.0, 3.0), 0.4, {"spin": 2.0}),
        "speedline": effect("lines", "glow", ["#FFFFFF"], 40, 0.6, (0.02, 0.04), (8, 14), 0, {"loop": True}),
        "skill_c_2": effect("burst", "star", ["#FFFFFF", "#FFE27A"], 24, 0.7, (0.08, 0.22), (1.5, 3.2), -1.0),
        "fb_battle_monster_broken": effect("burst", "spark", ["#C9C0AE", "#FFFFFF"], 30, 0.9, (0.08, 0.25), (1.0, 3.0), -2.0),
        # Each hero as the team stands up again: a ring spreading at the feet and stars rising around the figure.
        "fb_battle_enter": effect("ring", "star", ["#FFF1A8", "#FFE27A", "#FFFFFF"], 24, 1.2, (0.08, 0.22), (0.4, 1.4), -0.8, {"rise": 1.2}),
    }
    # Buff effects by effect type; the battle finds them by name ("buff_" and the type) among the common ones.
    for t in range(1, 15):
        col = [["#FFE27A"], ["#BFE6FF"], ["#7CC96A"], ["#A97BE8"], ["#F28C5A"]][t % 5]
        common["buff_%d" % t] = effect("orbit", ["star", "heart", "spark", "petal"][t % 4], col + ["#FFFFFF"], 10, 2.0, (0.1, 0.2), (0.5, 0.8), 0, {"loop": True})
    # The buffs that the stand-in server's battles give: a burn, and the special stacking buffs. Three of those carry
    # their bobbing decoration on a part at the waist (the third also spins a pinwheel of stars); the fourth grows
    # with its stacks.
    common["buff_131"] = effect("rise", "spark", ["#F28C5A", "#FFD27A"], 14, 0.9, (0.06, 0.14), (0.3, 0.7), 0.6, {"loop": True})
    for t, (tex, col) in {7044: ("heart", "#E0648F"), 7045: ("star", "#5B8DEF"), 7046: ("star", "#4FB270")}.items():
        doc = effect("orbit", tex, [col, "#FFFFFF"], 8, 1.2, (0.08, 0.16), (0.2, 0.4), 0, {"loop": True})
        body = ["    " + line for line in doc["xml"]]
        if t == 7046:
            body = ['    <node name="rotMain">'] + ["  " + line for line in body] + ["    </node>"]
        rot = ' rotMain="rotMain"' if t == 7046 else ""
        doc["xml"] = ['  <node name="decorate" pos="0 0.8 0">', '    <component type="SkillDecorate%d"%s/>' % (t, rot)] + body + ["  </node>"]
        common["buff_%d" % t] = doc
    common["buff_7047"] = effect("orbit", "glow", ["#F2A93B", "#FFFFFF"], 10, 1.4, (0.1, 0.2), (0.3, 0.6), 0, {"loop": True})
    fx.update({"Effects/common/" + k: v for k, v in common.items()})
    return fx


def write_effects(out, fx):
    made = {}
    for key, doc in fx.items():
        text = "\n".join(['<node name="%s">' % key.rsplit("/", 1)[1]] + doc["xml"] + ["</node>", ""])
        rel = build.write(out, "files/effects/%s.xml" % key.replace("/", "_"), text)
        made[key + EXT] = {"file": rel, "bundle": "effects", "deps": doc["textures"]}
    return made


def write_props(out, meshes, bundle, kind):
    """meshes: asset key -> (file stem, mesh, extra fields of the model's extras)."""
    import os

    import gltf

    os.makedirs(os.path.join(out, "files/props"), exist_ok=True)
    made = {}
    for key, (stem, mesh, extras) in meshes.items():
        rel = "files/props/%s.glb" % stem
        gltf.write_static_glb(os.path.join(out, rel), stem.split("_", 1)[-1], mesh, dict({"kind": kind}, **extras))
        made[key] = {"file": rel, "bundle": bundle}
    return made


def write_scene(out, doc, key):
    deps = sorted({n["model"] for n in _walk(doc["nodes"]) if "model" in n} | {doc["sky"]} | ({doc["music"]} if "music" in doc else set()))
    rel = build.write(out, "files/scenes/%s.json" % doc["name"], json.dumps(doc, ensure_ascii=False, indent=1))
    return {key: {"file": rel, "bundle": "scenes", "deps": deps}}


def character_base(out, chars):
    """The base character template: a node with the anchor points, in the engine's template form; and the templates
    of their own of the models above 1000 whose anchors the base one, fitted to their height, misplaces."""
    anchors = dolls.standard_anchors(1.0)
    lines = ['<node name="charactor">'] + ['  <node name="%s" pos="%g %g %g"/>' % (k, *v) for k, v in anchors.items()] + ["</node>", ""]
    rel = build.write(out, "files/templates/charactor.xml", "\n".join(lines))
    made = {"CharaBox/charactor" + EXT: {"file": rel, "bundle": "models_hero"}}
    for m in chars["monsters"]:
        own = dolls.own_template_anchors(m)
        if m["id"] <= 1000 or own is None:
            continue
        lines = ['<node name="%d">' % m["id"], '  <component type="Charactor"/>'] + ['  <node name="%s" pos="%g %g %g"/>' % (k, *v) for k, v in own.items()] + ["</node>", ""]
        rel = build.write(out, "files/templates/charactor_%d.xml" % m["id"], "\n".join(lines))
        made["CharaBox/%d%s" % (m["id"], EXT)] = {"file": rel, "bundle": "models_hero"}
    return made


def step(state, out, source, chars, tables):
    code = build.code_fingerprint(*CODE)
    assets, names = {}, []

    def run(name, fp, fn):
        assets.update(state.run(name, build.fingerprint(code, fp), fn))
        names.append(name)

    for mood in art.MOODS:
        run("props:" + mood, mood, lambda mood=mood: write_props(out, {"Scenes/Props/%s/%s%s" % (mood, p, EXT): ("%s_%s" % (mood, p), m, {}) for p, m in props(mood).items()}, "scenes", "prop"))
    run("props:hall", "hall", lambda: write_props(out, {"Scenes/Props/hall/stage" + EXT: ("hall_stage", prop_stage(), {})}, "scenes", "prop"))
    for sid in [str(k) for k in range(1, 11)]:
        run("scene:Fight_" + sid, sid, lambda sid=sid: write_scene(out, battle_scene(sid, sid), "Fight_" + sid))
    run("scene:Main", "Main", lambda: write_scene(out, hall_scene(), "Main"))
    run("scene:BeginGame", "BeginGame", lambda: write_scene(out, begin_scene(), "BeginGame"))
    run("effect-textures", "tex", lambda: {"Effects/Textures/%s" % k: {"file": build.save_png(out, "files/effects/tex_%s.png" % k, particle_texture(k)), "bundle": "effects"} for k in PARTICLE_TEXTURES})
    run("effects", [tables["SkillConst"], tables["AttackConst"], [h["id"] for h in chars["heroes"]]], lambda: write_effects(out, all_effects(tables, chars)))
    run("movie", [chars["heroes"][:3], chars["monsters"][-2:]], lambda: movie(out, chars))
    run("character-base", ["charactor", build.code_fingerprint("dolls.py"), chars["monsters"]], lambda: character_base(out, chars))
    builds = build_version()
    run("builds", builds, lambda: {"Data/Builds": {"file": build.write(out, "files/data/Builds.txt", builds), "bundle": "builtin", "path": "Data/Builds.txt"}})
    return assets, names


PROJECT_FILE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "CMakeLists.txt")


def build_version(project_file=PROJECT_FILE):
    """The build version text that the application carries and shows on its login screens: the project's version
    as the top-level build file declares it, so the build and the application name one version."""
    with open(project_file, encoding="utf-8") as f:
        m = re.search(r"^project\(\s*\S+\s+VERSION\s+([0-9][0-9.]*)", f.read(), re.MULTILINE)
    if not m:
        raise ValueError("%s declares no project version" % project_file)
    return m.group(1) + "\n"


def _walk(nodes):
    for n in nodes:
        yield n
        yield from _walk(n.get("children", []))


# ---------------------------------------------------------------- opening movie


def _body(look, size, form="base"):
    mesh, anchors, scale, height = dolls.build(look, form)
    pos, nrm, col, _, part, idx = mesh.arrays()
    h = max(height * scale, 1.34)
    return raster.render(pos * scale, nrm, col, part, idx, size, (0, h * 0.52, 0), h * 1.12, yaw=-12, outline=1.2)


def movie(out, chars):
    """Four painted shots with pans, fades and captions: the timeline, and the movie file rendered from it that the
    application carries as "pv.mp4"."""
    W, H = 1920, 1080
    made = {}
    shots = []
    s1 = art.dusk_scene(W, H, 101)
    shots.append(("sky", s1, 1.2, [1.0, 0, 0], [1.12, 0, -40], "很久很久以前，晨铃镇的清晨总有银铃声响起。"))
    s2 = art.dusk_scene(W, H, 102, castle=False, mood="2")
    for k, (look, x) in enumerate(zip(chars["heroes"][:3], (W * 0.5, W * 0.27, W * 0.73))):
        img = _body(look, (520, 700))
        s2.alpha_composite(img, (int(x - 260), int(H * 0.9 - 700 + (0 if k == 0 else 30))))
    shots.append(("friends", s2, 1.2, [1.08, 0, 0], [1.0, 0, 0], "晨露和伙伴们，守护着小镇的每一朵花。"))
    s3 = art.dusk_scene(W, H, 103, castle=False, mood="9", thorns=True)
    boss = _body(chars["monsters"][-2], (760, 960))
    s3.alpha_composite(boss, (int(W * 0.5 - 380), int(H - 960)))
    shots.append(("thorns", s3, 1.2, [1.0, 0, 0], [1.15, 0, -60], "直到有一天，荆棘魔女把花园锁进了长夜。"))
    s4 = art.dusk_scene(W, H, 104, title="晨铃物语", subtitle="摇响清晨的铃，唤醒沉睡的童话")
    shots.append(("title", s4, 1.4, [1.1, 0, 0], [1.0, 0, 0], ""))
    timeline = {"size": [W, H], "music": "Audio/Begin/First.mp3", "fade": 0.3, "shots": []}
    for name, img, dur, zoom_from, zoom_to, caption in shots:
        key = "Movie/opening/%s" % name
        made[key] = {"file": build.save_png(out, "files/movie/%s.png" % name, img.convert("RGB")), "bundle": "movie"}
        timeline["shots"].append({"picture": key, "duration": dur, "from": {"zoom": zoom_from[0], "x": zoom_from[1], "y": zoom_from[2]}, "to": {"zoom": zoom_to[0], "x": zoom_to[1], "y": zoom_to[2]}, "caption": caption})
    clip = video.render([(img.convert("RGB"), dur, (zoom_from, zoom_to), caption) for _, img, dur, zoom_from, zoom_to, caption in shots], timeline["fade"])
    made["pv.mp4"] = {"file": build.write(out, "files/movie/pv.mp4", clip), "bundle": "builtin", "path": "pv.mp4"}
    made["Movie/opening"] = {"file": build.write(out, "files/movie/opening.json", json.dumps(timeline, ensure_ascii=False, indent=1)), "bundle": "movie", "deps": sorted(k for k in made if k.startswith("Movie/"))}
    return made
