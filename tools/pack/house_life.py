"""Life at home in the house scene: the money tree's five models and its state effects (one for each model and
state: idle leaves, a harvest of rising gold, a ready tree shining), the watering drop and the watering shower, the
event markers (garbage and repair, with the bubble that pops when one is done) and their pictures, the mailbox,
and the tree pictures of the level preview."""

import math

from PIL import Image, ImageDraw

import build
import theme
from mesh import Mesh
from scenes import EXT, write_props

CODE = ("house_life.py", "mesh.py", "gltf.py", "theme.py", "art.py")
PICTURES = "Res/bundle/DollHouse/Texture/Common/"
# The event pictures by their number: garbage below 200, repairs from 201.
EVENT_PICTURES = {101: ("🧻", "#FFE3A8", "#F2C36B"), 102: ("🍌", "#FFF1B8", "#F2D36B"), 103: ("🧦", "#FFD9E6", "#F2A0BC"),
                  201: ("💡", "#D6E4FF", "#8FA8E8"), 202: ("🪑", "#E8D6FF", "#B08FE8")}
# Each model: canopy colours, blossom colour (or None), coins, tiers.
TREES = {1: ("#7CC46A", "#9BD77F", None, 3, 1), 2: ("#6AB85E", "#8ED07A", None, 5, 2),
         3: ("#5FB45A", "#86CC74", "#FFB3CE", 7, 2), 4: ("#58A858", "#7FC36E", "#FFD36A", 9, 3),
         5: ("#E8B84A", "#FFD86B", "#FFF1A8", 12, 3)}
# How tall each model stands in the scene, and the scale the client gives it.
TREE_HEIGHT = {1: 2.1, 2: 2.6, 3: 2.6, 4: 3.5, 5: 3.6}
MODEL_SCALE = {1: 2.854007, 2: 2.319136, 3: 2.115982, 4: 2.04815, 5: 1.799853}
GOLD, GOLD_EDGE, BARK = "#FFD23F", "#D99A1E", "#8A5A36"


def tree_mesh(model):
    c1, c2, blossom, coins, tiers = TREES[model]
    m = Mesh()
    m.frustum(0.0, 0.12, 0.36, 0.3, "#B07A4E", "root", seg=16)  # the pot
    m.frustum(0.12, 0.16, 0.32, 0.32, "#8FCB6B", "root", seg=16)  # its soil and moss
    m.frustum(0.12, 0.75, 0.09, 0.06, BARK, "root", seg=10)
    m.frustum(0.45, 0.78, 0.035, 0.02, BARK, "root", seg=6, center=(0.1, 0.04), rot=(0, 0, -25))
    m.frustum(0.5, 0.8, 0.035, 0.02, BARK, "root", seg=6, center=(-0.1, -0.03), rot=(0, 0, 25))
    blobs = [(0, 0.95, 0, 0.38), (0.27, 0.85, 0.08, 0.26), (-0.26, 0.88, -0.06, 0.27), (0.05, 0.86, -0.25, 0.25), (-0.05, 0.87, 0.26, 0.25)]
    if tiers >= 2:
        blobs += [(0, 1.22, 0, 0.3), (0.18, 1.12, 0.15, 0.2), (-0.17, 1.13, -0.15, 0.2)]
    if tiers >= 3:
        blobs += [(0, 1.44, 0, 0.2), (0.32, 1.02, -0.18, 0.18), (-0.3, 1.04, 0.2, 0.18)]
    for k, (x, y, z, r) in enumerate(blobs):
        m.ellipsoid((x, y, z), (r, r * 0.88, r), c1 if k % 2 == 0 else c2, "root", seg=(8, 12))
    if blossom:
        for k in range(8 + tiers * 2):
            a = k * 2.39996
            y = 0.85 + (k % 5) * 0.12
            rr = 0.34 if y < 1.2 else 0.22
            m.ellipsoid((math.cos(a) * rr, y, math.sin(a) * rr), (0.05, 0.05, 0.05), blossom, "root", seg=(4, 6))
    # Gold coins hang round the canopy, flat discs facing out.
    for k in range(coins):
        a = k * 2 * math.pi / coins + 0.3
        y = 0.78 + (k % 3) * 0.17 + (0.15 if tiers >= 2 and k % 2 else 0)
        rr = 0.42 if y < 1.1 else 0.3
        x, z = math.cos(a) * rr, math.sin(a) * rr
        yaw = -math.degrees(a) + 90
        m.ellipsoid((x, y, z), (0.085, 0.085, 0.022), GOLD, "root", rot=(0, yaw, 0), seg=(6, 10))
        m.ellipsoid((x * 1.02, y, z * 1.02), (0.045, 0.045, 0.012), GOLD_EDGE, "root", rot=(0, yaw, 0), seg=(4, 8))
    if model == 5:
        m.ellipsoid((0, 1.68, 0), (0.09, 0.09, 0.03), "#FFF6C8", "root", seg=(6, 10))  # the crown's star coin
    # The client scales each model by its own factor; at that scale the canopy's top stands just under the drop.
    top = 1.3 if tiers == 1 else 1.5 if tiers == 2 else 1.7
    m.pos = [p * (TREE_HEIGHT[model] / (MODEL_SCALE[model] * top)) for p in m.pos]
    return m


def mailbox_mesh():
    m = Mesh()
    m.frustum(0.0, 0.9, 0.05, 0.05, "#8A5A36", "root", seg=8)
    m.box((0, 1.05, 0), (0.36, 0.3, 0.56), "#E86A8A", "root")
    m.ellipsoid((0, 1.2, 0), (0.18, 0.1, 0.28), "#F28BA5", "root", seg=(6, 10))
    m.box((0, 1.05, -0.285), (0.26, 0.18, 0.02), "#FFF8E8", "root")
    m.box((0.2, 1.2, 0.05), (0.02, 0.22, 0.04), "#FFD23F", "root")
    m.box((0.2, 1.3, 0.1), (0.02, 0.1, 0.12), "#FFD23F", "root")
    return m


def _p(**kw):
    return "  <particles %s/>" % " ".join('%s="%s"' % kv for kv in sorted(kw.items()))


def _tex(name):
    return "Effects/Textures/%s" % name


def tree_effect(model, state):
    """Idle: a few leaves and motes drift round the tree. Harvesting: gold motes rise from the canopy all the
    while. Ready: a warm glow pools under it and coins of light sparkle and burst out of it."""
    h = TREE_HEIGHT[model] / 2.2
    if state == 1:
        body = [_p(name="leaves", texture=_tex("petal"), blend="alpha", color="#9BE08AFF", endColor="#9BE08A00", rate="3", max="12", lifetime="2.4", speed="0.25", speedRandom="0.1", size="0.35", endSize="0.2", gravity="0 -0.15 0", shape="sphere", radius="1.2", pos="0 %g 0" % (h * 1.5), loop="true", duration="2.4")]
    elif state == 2:
        body = [_p(name="rise", texture=_tex("spark"), blend="alpha", color="#FFE27AFF", endColor="#FFD23F00", rate="10", max="40", lifetime="1.8", speed="0.6", speedRandom="0.3", size="0.35", endSize="0.1", gravity="0 0.6 0", shape="sphere", radius="1.3", pos="0 %g 0" % (h * 1.4), loop="true", duration="1.8"),
                _p(name="ring", texture=_tex("ring"), blend="alpha", color="#FFE27ACC", endColor="#FFE27A00", rate="0.8", max="3", lifetime="2.5", speed="0", size="1.5", endSize="4", gravity="0 0 0", shape="point", align="ground", pos="0 0.05 0", loop="true", duration="2.5")]
    else:
        body = [_p(name="glow", texture=_tex("glow"), blend="alpha", color="#FFD23FCC", endColor="#FFD23F55", rate="1.5", max="4", lifetime="2", speed="0", size="5", endSize="6", gravity="0 0 0", shape="point", align="ground", pos="0 0.05 0", loop="true", duration="2"),
                _p(name="coins", texture=_tex("star"), blend="alpha", color="#FFF1A8FF", endColor="#FFD23F00", rate="14", max="50", lifetime="1.4", speed="1.4", speedRandom="0.6", size="0.45", endSize="0.15", gravity="0 -0.8 0", shape="sphere", radius="1.0", pos="0 %g 0" % (h * 1.6), loop="true", duration="1.4")]
    return body, [_tex("petal"), _tex("ring"), _tex("spark")] if state != 3 else [_tex("glow"), _tex("star")]


def effects():
    fx = {}
    for model in TREES:
        for state in (1, 2, 3):
            body, tex = tree_effect(model, state)
            fx["Doll/Fxs/LV%d_%d" % (model, state)] = (body, sorted(set(tex)))
    # The drop over a tree that wants watering: a blue glow that pulses, its sparkle, and the box a tap hits.
    fx["Doll/Fxs/Water_Quad"] = ([
        _p(name="drop", texture=_tex("glow"), blend="alpha", color="#7EC8FFFF", endColor="#7EC8FF88", rate="2", max="4", lifetime="1.2", speed="0", size="1.5", endSize="1.9", gravity="0 0 0", shape="point", loop="true", duration="1.2"),
        _p(name="heart", texture=_tex("heart"), blend="alpha", color="#4FA8F0FF", endColor="#4FA8F0CC", rate="1.2", max="2", lifetime="1.6", speed="0", size="0.9", endSize="0.9", gravity="0 0 0", shape="point", loop="true", duration="1.6"),
        _p(name="twinkle", texture=_tex("star"), blend="alpha", color="#FFFFFFFF", endColor="#BFE6FF00", rate="5", max="10", lifetime="0.9", speed="0.5", size="0.4", endSize="0", gravity="0 0 0", shape="sphere", radius="0.8", loop="true", duration="0.9"),
        '  <box-collider center="0 0 0" size="2 2 2"/>'], [_tex("glow"), _tex("heart"), _tex("star")])
    # The mailbox's light: news in the help log.
    fx["Doll/Fxs/Email_Glow"] = ([
        _p(name="glow", texture=_tex("glow"), blend="alpha", color="#FFE27ADD", endColor="#FFB3CE55", rate="2", max="4", lifetime="1.2", speed="0", size="1.2", endSize="1.6", gravity="0 0 0", shape="point", loop="true", duration="1.2"),
        _p(name="hearts", texture=_tex("heart"), blend="alpha", color="#FF8FB0FF", endColor="#FF8FB000", rate="3", max="8", lifetime="1.4", speed="0.5", size="0.35", endSize="0.15", gravity="0 0.5 0", shape="sphere", radius="0.3", loop="true", duration="1.4")], [_tex("glow"), _tex("heart")])
    # The watering: a shower of drops over the canopy.
    fx["Doll/Fxs/Water"] = ([
        _p(name="shower", texture=_tex("glow"), blend="alpha", color="#9BD4FFFF", endColor="#4FA8F000", rate="40", max="80", lifetime="1", speed="0.3", size="0.35", endSize="0.15", gravity="0 -6 0", shape="box", box="2.5 0.2 2.5", pos="0 6 0", loop="false", duration="1.6"),
        _p(name="splash", texture=_tex("ring"), blend="alpha", color="#BFE6FFCC", endColor="#BFE6FF00", burst="2", rate="0", max="2", lifetime="1.2", speed="0", size="2", endSize="5", gravity="0 0 0", shape="point", align="ground", pos="0 0.05 0", loop="false", duration="1.2")], [_tex("glow"), _tex("ring")])
    return fx


def marker(kind):
    """An event marker: its picture (turned to the camera, with the box a tap hits), a halo behind it and the
    bubble that pops when the event is done."""
    halo = "#FFE27A" if kind == "Garbage" else "#FF9C7A"
    lines = [
        '<node name="Sweep_%s">' % kind,
        '  <node name="body">',
        '    <node name="halo">',
        "  " + _p(name="halo", texture=_tex("glow"), blend="alpha", color=halo + "CC", endColor=halo + "66", rate="1.5", max="3", lifetime="1.4", speed="0", size="1.7", endSize="1.9", gravity="0 0 0", shape="point", loop="true", duration="1.4"),
        '    </node>',
        '    <node name="qingjietu" tag="Sweep">',
        '      <billboard size="0.62 0.62" color="#FFFFFF"/>',
        '      <box-collider center="0 0 0" size="0.7 0.7 0.7"/>',
        '    </node>',
        '    <node name="paopao" active="false">',
        "  " + _p(name="pop", texture=_tex("ring"), blend="alpha", color="#FFFFFFFF", endColor="#BFE6FF00", burst="1", rate="0", max="1", lifetime="0.6", speed="0", size="0.6", endSize="2.2", gravity="0 0 0", shape="point", loop="false", duration="0.6"),
        "  " + _p(name="bubbles", texture=_tex("glow"), blend="alpha", color="#E3F4FFFF", endColor="#BFE6FF00", burst="14", rate="0", max="14", lifetime="1.2", speed="1.2", speedRandom="0.5", size="0.3", endSize="0.1", gravity="0 0.8 0", shape="sphere", radius="0.3", loop="false", duration="1.2"),
        "  " + _p(name="sparkle", texture=_tex("star"), blend="alpha", color="#FFF1A8FF", endColor="#FFD23F00", burst="10", rate="0", max="10", lifetime="0.9", speed="1.8", speedRandom="0.6", size="0.25", endSize="0", gravity="0 -1 0", shape="sphere", radius="0.2", loop="false", duration="0.9"),
        '    </node>',
        '  </node>',
        '</node>', '']
    return "\n".join(lines), [_tex("glow"), _tex("ring"), _tex("star")]


def write_effects(out):
    made = {}
    for key, (body, tex) in effects().items():
        text = "\n".join(['<node name="%s">' % key.rsplit("/", 1)[1]] + body + ["</node>", ""])
        rel = build.write(out, "files/effects/%s.xml" % key.replace("/", "_"), text)
        made[key + EXT] = {"file": rel, "bundle": "dollhouse_life", "deps": tex}
    for kind in ("Garbage", "Repair"):
        text, tex = marker(kind)
        rel = build.write(out, "files/effects/Doll_Fxs_Sweep_%s.xml" % kind, text)
        made["Doll/Fxs/Sweep_%s%s" % (kind, EXT)] = {"file": rel, "bundle": "dollhouse_life", "deps": tex}
    return made


def event_picture(ch, top, bottom):
    img = theme.circle(256, top, bottom, rim="#FFFFFF", rim_w=10)
    img.alpha_composite(theme.emoji(ch, 150), (53, 50))
    return img


def tree_picture(model):
    """The preview's picture of a tree model: the tree's emoji on a card tinted by its canopy."""
    c1, c2, blossom, coins, tiers = TREES[model]
    img = theme.rounded((256, 256), 40, c2, c1, rim="#D9A441", rim_w=8, inner="#FFF8E8", inner_w=3)
    img.alpha_composite(theme.emoji("🌳" if model < 5 else "🌟", 150), (53, 40))
    for k in range(min(coins, 6)):
        img.alpha_composite(theme.emoji("🪙", 44), (24 + k * 36, 186))
    return img


# The house purchase's pictures of the two larger houses, and the help log's pictures by entry type (cleaning,
# repair, watering, the tree's new level).
HOUSE_PICTURES = {"dollhouse middle_bg": ("🏡", "2", ("🌹", "🌷", "🌹")), "dollhouse big_bg": ("🏰", "3", ("✨", "🌙", "⭐"))}
LOG_PICTURES = {1: ("🧹", "#FFE3A8", "#F2C36B"), 2: ("🔧", "#D6E4FF", "#8FA8E8"), 3: ("💧", "#CFE8F8", "#7FBCE0"),
                4: ("🌳", "#CFE8D8", "#8CC49C")}


def house_picture(ch, mood, flowers):
    """A larger house at dusk among its flowers, in a gold-rimmed frame."""
    import art
    w, h = 440, 310
    img = art.dusk_scene(w, h, 71 if mood == "2" else 73, castle=False, mood=mood).convert("RGBA")
    img.alpha_composite(theme.emoji(ch, 190), (125, 62))
    for k, f in enumerate(flowers):
        img.alpha_composite(theme.emoji(f, 56), (40 + k * 150, 236))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), 26, fill=255)
    out = Image.new("RGBA", (w, h))
    out.paste(img, (0, 0), mask)
    ImageDraw.Draw(out).rounded_rectangle((2, 2, w - 3, h - 3), 24, outline=theme.rgb("#D9A441"), width=6)
    return out


def set_piece(row):
    """A collection set's piece as the card shows it: the furniture's picture with a soft shadow under it; a rug lies
    flat on the floor as an oval in its own colours."""
    img = Image.new("RGBA", (96, 96))
    d = ImageDraw.Draw(img)
    if row.get("category") == 7:
        c1, c2 = (row.get("_look") or {}).get("colours", ["#E0712C", "#F2C14E"])[:2]
        d.ellipse((2, 40, 94, 86), fill=theme.rgb(c1), outline=theme.rgb(c2), width=5)
        d.ellipse((22, 52, 74, 74), outline=theme.rgb(c2), width=3)
        return img
    d.ellipse((16, 76, 80, 92), fill=(47, 33, 23, 70))
    img.alpha_composite(theme.emoji(row["_emoji"], 82), (7, 2))
    return img


def pictures(out, tables):
    made = {}
    rows = {r["id"]: r for r in tables["HouseItem"]}
    for iid in sorted({r["id"] for r in tables["HouseSet"]}):
        if iid in rows and rows[iid].get("_emoji"):
            rel = build.save_png(out, "files/house/set_piece_%d.png" % iid, set_piece(rows[iid]))
            made["CollCards/%d" % iid] = {"file": rel, "bundle": "dollhouse_cards"}
    for name, (ch, mood, flowers) in HOUSE_PICTURES.items():
        rel = build.save_png(out, "files/house/%s.png" % name.replace(" ", "_"), house_picture(ch, mood, flowers))
        made["UI/DollHouse/%s.png" % name] = {"file": rel, "bundle": "dollhouse_life"}
    for n, (ch, top, bottom) in LOG_PICTURES.items():
        rel = build.save_png(out, "files/house/log_%d.png" % n, event_picture(ch, top, bottom))
        made["%sLog/%d.png" % (PICTURES, n)] = {"file": rel, "bundle": "dollhouse_life"}
    for n, (ch, top, bottom) in EVENT_PICTURES.items():
        rel = build.save_png(out, "files/house/event_%d.png" % n, event_picture(ch, top, bottom))
        made["%s%d.png" % (PICTURES, n)] = {"file": rel, "bundle": "dollhouse_life"}
    for model in TREES:
        rel = build.save_png(out, "files/house/tree_%d.png" % model, tree_picture(model))
        made["%stree%d.png" % (PICTURES, model)] = {"file": rel, "bundle": "dollhouse_life"}
    return made


def models(out):
    meshes = {"Doll/OtherModel/Tree_%d%s" % (k, EXT): ("life_tree%d" % k, tree_mesh(k), {}) for k in TREES}
    meshes["Doll/OtherModel/Mailbox" + EXT] = ("life_mailbox", mailbox_mesh(), {})
    return write_props(out, meshes, "dollhouse_life", "prop")


def step(state, out, source, chars, tables):
    code = build.code_fingerprint(*CODE)
    assets, names = {}, []
    for name, fn in (("life-models", lambda: models(out)), ("life-effects", lambda: write_effects(out)), ("life-pictures", lambda: pictures(out, tables))):
        # The set pieces' pictures follow the sets of the table.
        extra = repr(sorted(r["id"] for r in tables["HouseSet"])) if name == "life-pictures" else ""
        assets.update(state.run(name, build.fingerprint(code, name, extra), fn))
        names.append(name)
    return assets, names
