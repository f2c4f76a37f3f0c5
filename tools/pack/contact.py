"""A contact sheet of every model form, portrait and icon, for looking at the sample content in one picture."""

import json
import os

from PIL import Image, ImageDraw, ImageFont

import art
import theme

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _catalog(out):
    with open(os.path.join(out, ".pack-state.json")) as f:
        steps = json.load(f)
    assets = {}
    for s in steps.values():
        assets.update(s["assets"])
    return assets


def _img(out, assets, key, size=None):
    rec = assets.get(key)
    if not rec:
        return None
    im = Image.open(os.path.join(out, rec["file"])).convert("RGBA")
    if size:
        im.thumbnail(size, Image.LANCZOS)
    return im


HERO_H, CREATURE_H, SCENES_H, FURNITURE_H, HOUSE_H, ICON_STEP = 350, 270, 890, 300, 440, 92


def sheet(out, chars, path):
    """Heroes with their three forms and heads, then monsters and pets, scene previews, furniture and icons."""
    assets = _catalog(out)
    others = chars["monsters"] + chars["pets"] + chars.get("beasts", [])
    icons = _icon_keys(assets)
    W = 1900
    hero_rows, other_rows = (len(chars["heroes"]) + 1) // 2, (len(others) + 7) // 8
    H = 144 + hero_rows * HERO_H + other_rows * CREATURE_H + SCENES_H + FURNITURE_H + HOUSE_H + (len(icons) + 19) // 20 * ICON_STEP
    img = art.dusk_scene(W, H, 5, castle=False)
    panel = Image.new("RGBA", (W, H))
    ImageDraw.Draw(panel).rounded_rectangle((10, 10, W - 10, H - 10), 30, fill=theme.rgb("#FFF8E8", 235), outline=theme.rgb("#D9A441"), width=5)
    img.alpha_composite(panel)
    ImageDraw.Draw(img).text((W // 2, 34), "晨铃物语 · 角色与图标一览", font=ImageFont.truetype(FONT, 32), fill=theme.rgb("#5D411D"), anchor="mm")
    y = 64
    for i, h in enumerate(chars["heroes"]):
        _hero_block(img, out, assets, h, (i % 2) * (W // 2) + 20, y + (i // 2) * HERO_H)
    y += hero_rows * HERO_H
    for i, c in enumerate(others):
        _creature_block(img, out, assets, c, 20 + (i % 8) * 232, y + (i // 8) * CREATURE_H)
    y += other_rows * CREATURE_H
    for i, sid in enumerate(("Main", "Fight_1", "Fight_6", "Fight_9")):
        img.alpha_composite(scene_preview(out, sid, chars, (930, 430)), (15 + (i % 2) * 940, y + (i // 2) * 440))
    y += SCENES_H
    _furniture_row(img, chars.get("_house", []), y)
    y += FURNITURE_H
    if chars.get("_tables"):
        import house

        for i, pic in enumerate(house.sheet_pictures(chars, chars["_tables"])):
            img.alpha_composite(pic, (20 + i * 625, y))
    y += HOUSE_H
    for i, k in enumerate(icons):
        ic = _img(out, assets, k, (80, 80))
        if ic:
            tile = theme.rounded((88, 88), 18, "#FFFDF6", "#F6E6C6", rim="#E9C98A", rim_w=2)
            tile.alpha_composite(ic, ((88 - ic.size[0]) // 2, (88 - ic.size[1]) // 2))
            img.alpha_composite(tile, (20 + (i % 20) * 93, y + (i // 20) * ICON_STEP))
    img.convert("RGB").save(path)


def _icon_keys(assets):
    """Item, feature, skill and equipment pictures, without the hero portraits that the hero blocks show."""
    keys = sorted(k for k in assets if k.startswith(("bundle/Icos/Props/", "bundle/Icos/Module/", "bundle/Icos/SkillIco/1", "bundle/Icos/EquipIco/")))
    return [k for k in keys if not k.startswith(("bundle/Icos/Props/30", "bundle/Icos/Props/20"))][:120]


def _hero_block(img, out, assets, h, bx, by):
    d = ImageDraw.Draw(img)
    small = ImageFont.truetype(FONT, 16)
    d.text((bx + 10, by), "%s · %s" % (h["name"], h["title"]), font=ImageFont.truetype(FONT, 22), fill=theme.rgb("#5D411D"))
    for k, form in enumerate(("", "S1", "R")):
        body = _img(out, assets, "preview/M%d%s" % (h["id"], form), (200, 266))
        if body:
            img.alpha_composite(body, (bx + k * 200, by + 30))
        d.text((bx + k * 200 + 100, by + 300), ["本体", "时装", "变身"][k], font=small, fill=theme.rgb("#956A44"), anchor="mm")
    heads = (("bundle/Icos/BigHeadIco/%d" % h["id"], 128, 0, 0), ("bundle/Icos/HeadIco/%d" % h["id"], 80, 140, 0), ("bundle/Icos/HPHeadIco/%d" % h["id"], 60, 140, 90), ("bundle/Icos/Props/%d" % h["garmentId"], 80, 140, 160))
    for key, size, dx, dy in heads:
        hd = _img(out, assets, key, (size, size))
        if hd:
            img.alpha_composite(hd, (bx + 600 + dx, by + 40 + dy))


def _creature_block(img, out, assets, c, x, y):
    body = _img(out, assets, "preview/M%d" % c["id"], (180, 240))
    if body:
        img.alpha_composite(body, (x, y))
    hd = _img(out, assets, "bundle/Icos/BigHeadIco/%d" % c["id"], (70, 70))
    if hd:
        img.alpha_composite(hd, (x + 150, y + 170))
    ImageDraw.Draw(img).text((x + 90, y + 250), c["name"], font=ImageFont.truetype(FONT, 16), fill=theme.rgb("#5D411D"), anchor="mm")


def _furniture_row(img, items, y):
    import furniture
    import raster

    for i, it in enumerate(items[:24]):
        pos, nrm, col, _, part, idx = furniture.mesh(it).arrays()
        lo, hi = pos.min(axis=0), pos.max(axis=0)
        span = max(hi[1] - lo[1], hi[0] - lo[0], 0.6) * 1.35
        img.alpha_composite(raster.render(pos, nrm, col, part, idx, (140, 140), tuple((lo + hi) / 2), span, yaw=-30, pitch=18, outline=1.0), (20 + (i % 12) * 155, y + (i // 12) * 145))


def _place(mesh_arrays, pos, yaw, scale):
    import numpy as np

    from mesh import rot_matrix

    # glTF to the engine's left-handed space mirrors x; the engine camera looks along +z from negative z, which
    # for this rasteriser (looking along -z) mirrors z. Two mirrors keep the triangles' winding.
    p, n, c, j, part, idx = mesh_arrays
    m = rot_matrix(0, yaw, 0)
    sx, sz = np.array([-1.0, 1, 1]), np.array([1.0, 1, -1])
    return ((p * sx * scale) @ m.T + np.asarray(pos)) * sz, ((n * sx) @ m.T) * sz, c, part, idx


def scene_preview(out, scene_key, chars, size=(960, 540)):
    """The battle ground with its props, the first heroes on the left and monsters on the right, seen from the
    main camera's side."""
    import numpy as np

    import dolls
    import raster
    import scenes

    assets = _catalog(out)
    with open(os.path.join(out, assets[scene_key]["file"]), encoding="utf-8") as f:
        doc = json.load(f)
    mood = doc["sky"].rsplit("/", 1)[1]
    props = dict(scenes.props(mood if mood in art.MOODS else "1"), stage=scenes.prop_stage())
    parts = []

    def add(arrays, pos, yaw, scale, offset):
        p, n, c, part, idx = _place(arrays, pos, yaw, scale)
        parts.append((p, n, c, part + offset, idx))

    offset = 0
    stands = {}
    for node in scenes._walk(doc["nodes"]):
        stands[node["name"]] = node
        if "model" in node:
            kind = node["model"].rsplit("/", 1)[1].split(".")[0]
            if kind in props:
                add(props[kind].arrays(), node["position"], node["rotation"][1], node.get("scale", 1), offset)
                offset += 1000
    if "heroPos1" in stands:
        fighters = [("heroPos%d" % (i + 1), h) for i, h in enumerate(chars["heroes"][:3])]
    else:
        fighters = [("leftPos%d" % i, h) for i, h in enumerate(chars["heroes"][:5])] + [("rightPos%d" % i, m) for i, m in enumerate(chars["monsters"][:4])]
    for stand, look in fighters:
        mesh, _, scale, _ = dolls.build(look)
        s = stands[stand]
        add(mesh.arrays(), s["position"], s["rotation"][1], scale * 1.0, offset)
        offset += 1000
    pos = np.concatenate([p[0] for p in parts])
    nrm = np.concatenate([p[1] for p in parts])
    col = np.concatenate([p[2] for p in parts])
    counts = np.cumsum([0] + [len(p[0]) for p in parts])
    part = np.concatenate([p[3] for p in parts])
    idx = np.concatenate([p[4] + counts[i] for i, p in enumerate(parts)])
    fig = raster.render(pos, nrm, col, part, idx, size, (0, 0.9, -1.5), 5.6, yaw=0, pitch=14, outline=0.8)
    sky = Image.open(os.path.join(out, assets[doc["sky"]]["file"])).convert("RGBA").resize(size)
    sky.alpha_composite(fig)
    return sky
