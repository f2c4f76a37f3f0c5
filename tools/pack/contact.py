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


def sheet(out, chars, path):
    assets = _catalog(out)
    font = ImageFont.truetype(FONT, 22)
    small = ImageFont.truetype(FONT, 16)
    rows = []
    for h in chars["heroes"]:
        cells = [_img(out, assets, "preview/M%d%s" % (h["id"], f), (200, 266)) for f in ("", "S1", "R")]
        heads = [_img(out, assets, k, (s, s)) for k, s in (("bundle/Icos/BigHeadIco/%d" % h["id"], 128), ("bundle/Icos/HeadIco/%d" % h["id"], 80), ("bundle/Icos/HPHeadIco/%d" % h["id"], 60), ("bundle/Icos/Props/%d" % h["garmentId"], 80))]
        rows.append(("%s · %s" % (h["name"], h["title"]), cells, heads))
    others = [("M%d" % c["id"], c["name"], "bundle/Icos/BigHeadIco/%d" % c["id"]) for c in chars["monsters"] + chars["pets"]]
    cw, ch = 210, 300
    W = 1900
    per_row = 2
    block_w = W // per_row
    hero_rows = (len(rows) + per_row - 1) // per_row
    other_rows = (len(others) + 7) // 8
    icon_keys = sorted(k for k in assets if k.startswith(("bundle/Icos/Props/", "bundle/Icos/Module/", "bundle/Icos/SkillIco/1", "bundle/Icos/EquipIco/")) and not k.startswith("bundle/Icos/Props/30"))
    icon_keys = [k for k in icon_keys if not k.startswith("bundle/Icos/Props/2000") and not k.startswith("bundle/Icos/Props/2010") and not k.startswith("bundle/Icos/Props/2019")][:120]
    H = 1100 + hero_rows * (ch + 50) + other_rows * 270 + ((len(icon_keys) + 19) // 20) * 92 + 80
    img = art.dusk_scene(W, H, 5, castle=False)
    panel = Image.new("RGBA", (W, H))
    ImageDraw.Draw(panel).rounded_rectangle((10, 10, W - 10, H - 10), 30, fill=theme.rgb("#FFF8E8", 235), outline=theme.rgb("#D9A441"), width=5)
    img.alpha_composite(panel)
    d = ImageDraw.Draw(img)
    d.text((W // 2, 34), "晨铃物语 · 角色与图标一览", font=ImageFont.truetype(FONT, 32), fill=theme.rgb("#5D411D"), anchor="mm")
    y0 = 64
    for i, (label, cells, heads) in enumerate(rows):
        bx = (i % per_row) * block_w + 20
        by = y0 + (i // per_row) * (ch + 50)
        d.text((bx + 10, by), label, font=font, fill=theme.rgb("#5D411D"))
        for k, c in enumerate(cells):
            if c:
                img.alpha_composite(c, (bx + k * 200, by + 30))
            d.text((bx + k * 200 + 100, by + 300), ["本体", "时装", "变身"][k], font=small, fill=theme.rgb("#956A44"), anchor="mm")
        hx = bx + 600
        hy = by + 40
        for k, hd in enumerate(heads):
            if hd:
                img.alpha_composite(hd, (hx + (0 if k == 0 else 140), hy if k == 0 else hy + [0, 0, 90, 160][k] - (0 if k == 1 else 0)))
    y = y0 + hero_rows * (ch + 50)
    for i, (mid, name, head) in enumerate(others):
        x = 20 + (i % 8) * 232
        yy = y + (i // 8) * 270
        body = _img(out, assets, "preview/" + mid, (180, 240))
        if body:
            img.alpha_composite(body, (x, yy))
        hd = _img(out, assets, head, (70, 70))
        if hd:
            img.alpha_composite(hd, (x + 150, yy + 170))
        d.text((x + 90, yy + 250), name, font=small, fill=theme.rgb("#5D411D"), anchor="mm")
    y += other_rows * 270
    for i, sid in enumerate(("Main", "Fight_1", "Fight_6", "Fight_9")):
        img.alpha_composite(scene_preview(out, sid, chars, (930, 430)), (15 + (i % 2) * 940, y + (i // 2) * 440))
    y += 890
    import raster
    import scenes

    for i, it in enumerate(chars.get("_house", [])):
        pos, nrm, col, _, part, idx = scenes.furniture(it).arrays()
        lo, hi = pos.min(axis=0), pos.max(axis=0)
        span = max(hi[1] - lo[1], hi[0] - lo[0], 0.6) * 1.35
        fig = raster.render(pos, nrm, col, part, idx, (140, 140), tuple((lo + hi) / 2), span, yaw=-30, pitch=18, outline=1.0)
        img.alpha_composite(fig, (20 + i * 150, y))
    y += 150
    for i, k in enumerate(icon_keys):
        ic = _img(out, assets, k, (80, 80))
        if ic:
            tile = theme.rounded((88, 88), 18, "#FFFDF6", "#F6E6C6", rim="#E9C98A", rim_w=2)
            tile.alpha_composite(ic, ((88 - ic.size[0]) // 2, (88 - ic.size[1]) // 2))
            img.alpha_composite(tile, (20 + (i % 20) * 93, y + (i // 20) * 92))
    img.convert("RGB").save(path)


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
    for stand, spec in fighters:
        mesh, _, scale, _ = dolls.build(spec)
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
