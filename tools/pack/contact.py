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
    H = 60 + hero_rows * (ch + 50) + other_rows * 270 + ((len(icon_keys) + 19) // 20) * 92 + 80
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
    for i, k in enumerate(icon_keys):
        ic = _img(out, assets, k, (80, 80))
        if ic:
            tile = theme.rounded((88, 88), 18, "#FFFDF6", "#F6E6C6", rim="#E9C98A", rim_w=2)
            tile.alpha_composite(ic, ((88 - ic.size[0]) // 2, (88 - ic.size[1]) // 2))
            img.alpha_composite(tile, (20 + (i % 20) * 93, y + (i // 20) * 92))
    img.convert("RGB").save(path)
