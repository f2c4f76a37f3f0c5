"""The model step: one glTF file per character form, and the portraits and head icons drawn from the same geometry."""

import json
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import beasts  # noqa: F401 (the league beasts' bodies join the creature builders)
import build
import clips
import dolls
import gltf
import mesh as mesh_module
import raster
from mesh import hexrgb

TEMPLATE_EXT = ".prefab"
# Every character's model carries one coarser stand-in, drawn where it is small on screen: its round parts built
# with this share of their rings and sides, the large ones keeping enough to stay within about this many units of
# the model as drawn (a battle draws a hero some 110 to 125 pixels a unit).
STAND_IN_DETAIL = 0.6
STAND_IN_TOLERANCE = 0.008
CODE = ("models.py", "dolls.py", "beasts.py", "mesh.py", "gltf.py", "clips.py", "raster.py")


def model_name(cid, form):
    return "M%d%s" % (cid, "" if form == "base" else form)


def forms_of(look):
    if look["kind"] == "hero":
        return ["base", "S1", "R"]
    return ["base"]


def theme_colour(look):
    if look["kind"] == "hero":
        return look["dress"]["color"]
    return look["color"]


def _background(size, colour, radius):
    w, h = size
    c = hexrgb(colour)
    light = c * 0.35 + 0.65
    yy, xx = np.mgrid[0:h, 0:w]
    d = np.sqrt(((xx - w * 0.5) / w) ** 2 + ((yy - h * 0.42) / h) ** 2)
    t = np.clip(d / 0.7, 0, 1)[..., None]
    rgb = light * (1 - t) + (c * 0.7 + 0.3) * t
    img = Image.fromarray(np.round(rgb * 255).astype(np.uint8), "RGB").convert("RGBA")
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius=radius, fill=255)
    img.putalpha(mask)
    return img


def head_render(look, mesh, height, scale, size):
    pos, nrm, col, _, part, idx = mesh.arrays()
    pos = pos * scale
    if look["kind"] == "hero":
        center, span = (0, 1.03, 0), 0.94
    else:
        center, span = (0, height * scale * 0.55, 0), height * scale * 1.05
    fig = raster.render(pos, nrm, col, part, idx, (size, size), center, span, yaw=-14, outline=1.2)
    bg = _background((size, size), theme_colour(look), size // 6)
    shadow = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    shadow.putalpha(fig.split()[3].filter(ImageFilter.GaussianBlur(size / 60)).point(lambda v: v * 0.25))
    bg.alpha_composite(Image.composite(Image.new("RGBA", (size, size), (93, 65, 29, 255)), shadow, shadow.split()[3]), (size // 80, size // 60))
    out = Image.new("RGBA", (size, size))
    out.alpha_composite(bg)
    out.alpha_composite(fig)
    # Keep the figure inside the rounded square.
    mask = bg.split()[3]
    out.putalpha(Image.fromarray(np.minimum(np.asarray(out.split()[3]), np.asarray(mask))))
    return out


def body_render(mesh, height, scale, size):
    pos, nrm, col, _, part, idx = mesh.arrays()
    pos = pos * scale
    h = max(height * scale, 1.34)
    return raster.render(pos, nrm, col, part, idx, size, (0, h * 0.55, 0), h * 1.22, yaw=-20, outline=1.0)


def icon_keys(look, form):
    """Picture addresses that show this character's head (see the award and item picture rules)."""
    cid = look["id"]
    if look["kind"] == "hero":
        if form == "base":
            big = ["bundle/Icos/BigHeadIco/%d" % cid, "bundle/Icos/BigHeadIco/%d" % (3009 + 10 * cid), "bundle/Icos/Props/%d" % (3009 + 10 * cid), "bundle/Icos/Props/%d" % (3000 + 10 * cid), "bundle/Icos/BattleDialogue/%d" % cid]
            big.append("bundle/Icos/Props/%d" % (20000 + 10 * cid))  # the everyday garment's item
            big.append("bundle/BigBackground/Role/%d" % cid)  # the portrait of the week's featured role
            return {"big": big, "head": ["bundle/Icos/HeadIco/%d" % cid], "hp": ["bundle/Icos/HPHeadIco/%d" % cid]}
        if form == "S1":
            # The garment's item picture, and its head where the collection book lists the garments.
            return {"big": ["bundle/Icos/Props/%d" % look["garmentId"], "bundle/Icos/BigHeadIco/%d" % look["garmentId"]], "head": [], "hp": []}
        return {"big": ["bundle/Icos/BigHeadIco/%dR" % cid], "head": [], "hp": ["bundle/Icos/HPHeadIco/%dR" % cid]}
    keys = {"big": ["bundle/Icos/BigHeadIco/%d" % cid, "bundle/Icos/BattleDialogue/%d" % cid], "head": ["bundle/Icos/HeadIco/%d" % cid], "hp": ["bundle/Icos/HPHeadIco/%d" % cid]}
    if look.get("boss"):
        keys["big"].append("bundle/Icos/Boss/%d" % cid)
    return keys


def stand_in(look, form, mesh, scale):
    """The coarser stand-in of one form with its errors, the furthest its surface lies from the model's in the
    file's units: (Mesh, the body's error, the weapon's or None without one)."""
    coarse = dolls.build(look, form, STAND_IN_DETAIL, STAND_IN_TOLERANCE)[0]
    weapon = getattr(mesh, "weapon", None)
    held = mesh_module.parts_within(mesh, weapon) if weapon else []
    body = [k for k in range(len(mesh.pos)) if k not in held]
    body_error = mesh_module.surface_distance(mesh, coarse, body) * scale
    return coarse, body_error, mesh_module.surface_distance(mesh, coarse, held) * scale if held else None


def make_character(args):
    """Worker: builds every form of one character. Returns asset key -> record."""
    look, skill_counts, out = args
    assets = {}
    for form in forms_of(look):
        mesh, anchors, scale, height = dolls.build(look, form)
        name = model_name(look["id"], form)
        rel = "files/models/%s.glb" % name
        os.makedirs(os.path.join(out, "files/models"), exist_ok=True)
        # Heroes are also the doll house's dolls: every form carries the house's poses.
        poses = clips.pose_table() if look["kind"] == "hero" else ()
        extras = {"kind": look["kind"], "name": look["name"], "form": form, "height": round(height * scale, 3)}
        lods = [stand_in(look, form, mesh, scale)]
        gltf.write_glb(os.path.join(out, rel), name, mesh, anchors, scale, skill_counts, extras, poses, lods)
        key = "Assets/RoleModel/%s%s" % (name, TEMPLATE_EXT)
        assets[key] = {"file": rel, "bundle": "models_" + look["kind"]}
        if form == "base" and look["id"] <= 100:
            # The battle animator: which clip each state plays; the clips themselves are in the model.
            doc = {"model": key, "default": "f_Idle", "states": {c[0]: {"clip": c[0], "loop": c[2]} for c in clips.clip_table(*skill_counts)}}
            rel = build.write(out, "files/models/M%dbase.json" % look["id"], json.dumps(doc, sort_keys=True))
            assets["Animator/M%dbase" % look["id"]] = {"file": rel, "bundle": "models_" + look["kind"], "deps": [key]}
        if form == "base" and look["kind"] == "hero":
            # The idle animator of the screens that show a hero standing: its idle loop and nothing else.
            idle = [c for c in clips.clip_table(*skill_counts) if c[0] == "f_Idle"]
            doc = {"model": key, "default": "f_Idle", "states": {c[0]: {"clip": c[0], "loop": c[2]} for c in idle}}
            rel = build.write(out, "files/models/M%didle.json" % look["id"], json.dumps(doc, sort_keys=True))
            assets["Animator/M%didle" % look["id"]] = {"file": rel, "bundle": "models_" + look["kind"], "deps": [key]}
        if form == "base" and look["kind"] == "hero":
            # The doll house's animator: the stand, sit and lie poses that the house plays by name.
            doc = {"model": key, "default": "standPose1", "states": {c[0]: {"clip": c[0], "loop": c[2]} for c in clips.pose_table()}}
            rel = build.write(out, "files/models/M%dpos.json" % look["id"], json.dumps(doc, sort_keys=True))
            assets["Animator/M%dpos" % look["id"]] = {"file": rel, "bundle": "models_" + look["kind"], "deps": [key]}
        keys = icon_keys(look, form)
        big = head_render(look, mesh, height, scale, 256)
        for kind, size in (("big", 256), ("head", 128), ("hp", 96)):
            if not keys[kind]:
                continue
            img = big if size == 256 else big.resize((size, size), Image.LANCZOS)
            rel = build.save_png(out, "files/icons/%s_%s_%d.png" % (name, kind, size), img)
            for k in keys[kind]:
                assets[k] = {"file": rel, "bundle": "icons_heads"}
        rel = build.save_png(out, "preview/%s_body.png" % name, body_render(mesh, height, scale, (240, 320)))
        assets["preview/" + name] = {"file": rel, "bundle": None}
    return look["id"], assets
