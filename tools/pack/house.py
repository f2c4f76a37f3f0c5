"""The doll house's content: the furniture models and their textures, the three house models with their rooms,
walls, floors and grids, the wallpaper and floor textures, the house materials, and the picture of a furnished
house for the contact sheet.

Everything is drawn in the game's space (y up, x right, z forward) and mirrored into glTF's on writing, as the
model loader mirrors it back. A house model's nodes, found by name:

  DollHouseFloor             the house's floor behaviour, at the middle of the house (the camera's target); the
                             placed items tell the floor from a piece they stand on by its name beginning "Doll"
    DollGrid                 the floor's grid: its cell (0, 0); child GridEnd at its last cell (c - 1, r - 1)
    Romm1Grid .. Romm4Grid   each room's grid, likewise with a child GridEnd
    Room1Floor .. Room4Floor each room's floor piece (floor material, tiling one picture every TILE units)
    Wall0 .. Wall3           the outer walls by the side the camera hides them from: +z, -z, -x, +x
      Room<k>Wall<n>         a room's wallpapered face (wall material); also on the inner walls, one per side
    Cylinder0 .. Cylinder3   the corner pillars (-x-z, -x+z, +x+z, +x-z)
    CylinderM0 .. CylinderM3 the pillars along walls 1, 2, 0 and 3 (where the inner walls meet them)
"""

import io
import json
import math
import os
import struct

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import build
import furniture
import gltf
import lod
from mesh import Mesh, _wind_outward, hexrgb

CELL = furniture.CELL
EXT = ".prefab"
CODE = ("house.py", "furniture.py", "mesh.py", "gltf.py", "lod.py")
TEXTURE_COMMON = "Res/bundle/DollHouse/Texture/Common/"
TEXTURE_MODEL = "Res/bundle/DollHouse/Texture/Model/"
WALL_H = 2.4  # a wall's height over the floor
WALL_T = 0.12  # a wall's thickness
TILE = 1.32  # one wallpaper or floor picture covers this many units each way
GRID_PICTURE = "grid_cells"  # the cells' outlines that the editor shows over the floors
# The rooms' floors and the cells' outlines over them lie just under the grid, which is where the furniture stands
# and where a placed item's footprint marks and frame lines lie: those show over the floor, not through it.
FLOOR_Y = -0.003
CELLS_Y = -0.0015
BLENDED = {GRID_PICTURE}

# Each house: columns, rows, rooms as (first column, first row, columns, rows), its inner walls as segments
# ((x0, z0), (x1, z1)) in cells (a wall on a half cell line), and the ids of its default wallpaper and floor.
HOUSES = {
    1: {"c": 40, "r": 40, "rooms": [(0, 0, 40, 40)], "inner": [], "wall": "default wall_101", "floor": "default floor_101"},
    2: {"c": 60, "r": 40, "rooms": [(0, 0, 30, 40), (30, 0, 30, 20), (30, 20, 30, 20)], "inner": [((29.5, -0.5), (29.5, 39.5)), ((29.5, 19.5), (59.5, 19.5))], "wall": "default wall_201", "floor": "default floor_201"},
    3: {"c": 70, "r": 49, "rooms": [(0, 0, 29, 25), (29, 0, 41, 25), (0, 25, 43, 24), (43, 25, 27, 24)], "inner": [((-0.5, 24.5), (69.5, 24.5)), ((28.5, -0.5), (28.5, 24.5)), ((42.5, 24.5), (42.5, 48.5))], "wall": "default wall_301", "floor": "default floor_301"},
}
OUTSIDE = {1: ("#F7C6D4", "#E8455C"), 2: ("#FFF3D6", "#7CC96A"), 3: ("#CFC6F2", "#4F74D9")}


# ---------------------------------------------------------------- glTF with several nodes and materials


def _mirror(pos, nrm, idx):
    """Game space to glTF space: x mirrored, triangles re-wound to face along their normals."""
    pos, nrm = pos.copy(), nrm.copy()
    pos[:, 0] *= -1
    nrm[:, 0] *= -1
    return pos, nrm, _wind_outward(pos, nrm, idx.reshape(-1, 3))


def write_glb(path, name, nodes, extras, pictures=None, stand_ins=None):
    """nodes: (name, position, mesh or None, parent index or -1, picture name or None). A mesh is a Mesh with flat
    colours (the shared palette), or, with a picture, a dict of "pos", "nrm", "uv", "idx" tiling that picture.
    stand_ins: for a node of a flat mesh, by its index, the mesh's coarser stand-ins as (Mesh, error), finest
    first; each is written as a mesh of its own that no node draws, naming the mesh it stands in for."""
    buf = gltf._Buf()
    pictures = pictures or {}
    stand_ins = stand_ins or {}
    flat = [n[2] for n in nodes if isinstance(n[2], Mesh)]
    flat += [m for k in sorted(stand_ins) for m, _ in stand_ins[k]]
    colours = np.concatenate([m.arrays()[2] for m in flat]) if flat else np.zeros((1, 3), np.float32)
    uv_all, palette_png = gltf._palette(colours)
    images, textures, materials = [palette_png], [], [gltf._material()]
    textures.append({"sampler": 0, "source": 0})
    pic_material = {}
    for pname in sorted({n[4] for n in nodes if n[4]}):
        images.append(pictures[pname])
        textures.append({"sampler": 1, "source": len(images) - 1})
        materials.append({"name": pname, "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "baseColorTexture": {"index": len(textures) - 1}, "metallicFactor": 0, "roughnessFactor": 1}})
        if pname in BLENDED:
            materials[-1]["alphaMode"] = "BLEND"
        pic_material[pname] = len(materials) - 1
    meshes, gl_nodes, roots = [], [], []
    offset = 0

    def primitive(pos, nrm, uv, idx, material):
        pos, nrm, tris = _mirror(np.asarray(pos, np.float32), np.asarray(nrm, np.float32), np.asarray(idx))
        big = len(pos) > 65535
        return {
            "attributes": {
                "POSITION": buf.add(pos.astype(np.float32), gltf.FLOAT, "VEC3", 34962, minmax=True),
                "NORMAL": buf.add(nrm.astype(np.float32), gltf.FLOAT, "VEC3", 34962),
                "TEXCOORD_0": buf.add(np.asarray(uv, np.float32), gltf.FLOAT, "VEC2", 34962),
            },
            "indices": buf.add(tris.reshape(-1).astype(np.uint32 if big else np.uint16), gltf.U32 if big else gltf.U16, "SCALAR", 34963),
            "material": material,
        }

    drawn = {}
    for k, (nname, p, m, parent, pic) in enumerate(nodes):
        node = {"name": nname, "translation": [float(-p[0]), float(p[1]), float(p[2])]}
        if m is not None:
            if isinstance(m, Mesh):
                pos, nrm, _, _, _, idx = m.arrays()
                uv = uv_all[offset : offset + len(pos)]
                offset += len(pos)
                material = 0
            else:
                pos, nrm, uv, idx = m["pos"], m["nrm"], m["uv"], m["idx"]
                material = pic_material[pic]
            meshes.append({"name": nname, "primitives": [primitive(pos, nrm, uv, idx, material)]})
            node["mesh"] = drawn[k] = len(meshes) - 1
        gl_nodes.append(node)
        if parent < 0:
            roots.append(k)
        else:
            gl_nodes[parent].setdefault("children", []).append(k)
    for k in sorted(stand_ins):
        for level, (m, error) in enumerate(stand_ins[k], start=1):
            pos, nrm, _, _, _, idx = m.arrays()
            uv = uv_all[offset : offset + len(pos)]
            offset += len(pos)
            meshes.append({"name": "%s_lod%d" % (nodes[k][0], level), "primitives": [primitive(pos, nrm, uv, idx, 0)], "extras": {"lodOf": drawn[k], "error": round(float(error), 5)}})
    for png in images:
        while len(buf.data) % 4:
            buf.data.append(0)
        buf.views.append({"buffer": 0, "byteOffset": len(buf.data), "byteLength": len(png)})
        buf.data += png
    doc = {
        "asset": {"version": "2.0", "generator": "morningbell house"},
        "scene": 0,
        "scenes": [{"nodes": roots}],
        "nodes": gl_nodes,
        "meshes": meshes,
        "materials": materials,
        "images": [{"name": "palette" if i == 0 else "picture%d" % i, "mimeType": "image/png", "bufferView": len(buf.views) - len(images) + i} for i in range(len(images))],
        "samplers": [{"magFilter": 9728, "minFilter": 9728, "wrapS": 33071, "wrapT": 33071}, {"magFilter": 9729, "minFilter": 9729, "wrapS": 10497, "wrapT": 10497}],
        "textures": textures,
        "extras": dict({"name": name}, **extras),
    }
    return gltf._finish(path, buf, doc)


def read_nodes(path):
    """The node names of a written model with their parents' names (None at the top), for the checks."""
    with open(path, "rb") as f:
        data = f.read()
    n = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20 : 20 + n])
    parent = {}
    for i, nd in enumerate(doc["nodes"]):
        for c in nd.get("children", []):
            parent[c] = nd["name"]
    return [(nd["name"], parent.get(i), [-nd.get("translation", [0, 0, 0])[0]] + nd.get("translation", [0, 0, 0])[1:], "mesh" in nd) for i, nd in enumerate(doc["nodes"])]


# ---------------------------------------------------------------- furniture


def write_furniture(out, tables):
    """One model for each furniture row with its cells, slots and look point, and its texture (the model's own
    palette) under the three addresses that the house asks for."""
    made = {}
    os.makedirs(os.path.join(out, "files/house"), exist_ok=True)
    for row in tables["HouseItem"]:
        if "_look" not in row:
            continue
        rel = "files/house/furniture_%s.glb" % row["modelId"]
        nodes = [(n, p, m, -1, None) for n, p, m in furniture.nodes(row)]
        coarse = {k: lod.stand_ins(n[2]) for k, n in enumerate(nodes) if isinstance(n[2], Mesh)}
        write_glb(os.path.join(out, rel), row["modelId"], nodes, {"kind": "furniture", "title": row["name"], "category": row["category"]}, stand_ins=coarse)
        made["Doll/Model/%s%s" % (row["modelId"], EXT)] = {"file": rel, "bundle": "dollhouse"}
        _, png = gltf._palette(furniture.mesh(row).arrays()[2])
        tex = build.write(out, "files/house/texture_%s.png" % row["texture"], png)
        for key in (TEXTURE_MODEL + "%s", TEXTURE_MODEL + "%s.png", "DollHouse/Materials/Texture/%s"):
            made[key % row["texture"]] = {"file": tex, "bundle": "dollhouse"}
    return made


# ---------------------------------------------------------------- wallpapers and floors

PAPER = 256


def _tileable(draw_fn, bg):
    """A picture that repeats without a seam: drawn on a 3 x 3 canvas and cut from its middle."""
    big = Image.new("RGB", (PAPER * 3, PAPER * 3), bg)
    d = ImageDraw.Draw(big)
    for ox in range(3):
        for oy in range(3):
            draw_fn(d, ox * PAPER, oy * PAPER)
    return big.crop((PAPER, PAPER, 2 * PAPER, 2 * PAPER))


def _flower(d, x, y, r, petal, heart):
    for k in range(5):
        t = k * 2 * math.pi / 5
        d.ellipse((x + r * math.cos(t) - r * 0.7, y + r * math.sin(t) - r * 0.7, x + r * math.cos(t) + r * 0.7, y + r * math.sin(t) + r * 0.7), fill=petal)
    d.ellipse((x - r * 0.55, y - r * 0.55, x + r * 0.55, y + r * 0.55), fill=heart)


def _star(d, x, y, r, fill):
    pts = [(x + r * (1 if k % 2 == 0 else 0.45) * math.cos(-math.pi / 2 + k * math.pi / 5), y + r * (1 if k % 2 == 0 else 0.45) * math.sin(-math.pi / 2 + k * math.pi / 5)) for k in range(10)]
    d.polygon(pts, fill=fill)


def _planks(d, ox, oy, base, seam, n=4):
    h = PAPER // n
    for k in range(n):
        shade = tuple(int(c * (0.94 + 0.06 * ((k * 7) % 3) / 2)) for c in base)
        d.rectangle((ox, oy + k * h, ox + PAPER, oy + (k + 1) * h - 3), fill=shade)
        d.rectangle((ox, oy + (k + 1) * h - 3, ox + PAPER, oy + (k + 1) * h), fill=seam)
        cut = (k * 97) % PAPER
        d.rectangle((ox + cut, oy + k * h, ox + cut + 3, oy + (k + 1) * h), fill=seam)
        for g in range(3):
            gx = ox + (cut + 40 + g * 70) % PAPER
            d.line((gx, oy + k * h + 18 + g * 9, gx + 30, oy + k * h + 20 + g * 9), fill=tuple(max(0, c - 18) for c in shade), width=2)


def picture(texture):
    """The picture of a wallpaper or floor texture by its name."""
    if texture == "default wall_101":
        def f(d, ox, oy):
            for k in range(8):
                d.rectangle((ox + k * 32, oy, ox + k * 32 + 12, oy + PAPER), fill=(255, 236, 214))
            for k in range(2):
                _flower(d, ox + 64 + k * 128, oy + 64 + k * 128, 7, (247, 196, 212), (242, 193, 78))
        return _tileable(f, (255, 246, 232))
    if texture == "default wall_201":
        def f(d, ox, oy):
            for k in range(4):
                for j in range(4):
                    cx, cy = ox + k * 64 + (32 if j % 2 else 0), oy + j * 64 + 32
                    d.polygon([(cx, cy - 10), (cx + 7, cy), (cx, cy + 10), (cx - 7, cy)], fill=(240, 210, 160))
        return _tileable(f, (253, 234, 205))
    if texture == "default wall_301":
        def f(d, ox, oy):
            for k in range(6):
                _star(d, ox + (k * 83) % PAPER + 20, oy + (k * 131) % PAPER + 20, 7 + (k % 3) * 3, (255, 230, 160))
        return _tileable(f, (196, 186, 240))
    if texture == "wall_stripe":
        def f(d, ox, oy):
            for k in range(4):
                d.rectangle((ox + k * 64, oy, ox + k * 64 + 30, oy + PAPER), fill=(250, 190, 208))
                d.rectangle((ox + k * 64 + 36, oy, ox + k * 64 + 40, oy + PAPER), fill=(255, 255, 255))
        return _tileable(f, (255, 226, 234))
    if texture == "wall_flower":
        def f(d, ox, oy):
            for k, (x, y) in enumerate(((40, 50), (150, 30), (100, 140), (210, 170), (30, 210))):
                _flower(d, ox + x, oy + y, 12, [(247, 163, 191), (255, 214, 102), (185, 166, 242)][k % 3], (255, 250, 235))
                d.ellipse((ox + x + 18, oy + y + 10, ox + x + 34, oy + y + 18), fill=(124, 201, 106))
        return _tileable(f, (255, 248, 236))
    if texture == "wall_dots":
        def f(d, ox, oy):
            for k in range(4):
                for j in range(4):
                    cx, cy = ox + k * 64 + (32 if j % 2 else 0) + 16, oy + j * 64 + 16
                    d.ellipse((cx - 10, cy - 10, cx + 10, cy + 10), fill=(255, 255, 255))
        return _tileable(f, (176, 226, 204))
    if texture == "wall_star":
        def f(d, ox, oy):
            for k, (x, y, r) in enumerate(((30, 40, 10), (120, 20, 6), (200, 80, 12), (80, 150, 8), (170, 200, 10), (240, 160, 5), (20, 230, 6))):
                _star(d, ox + x, oy + y, r, (255, 224, 138))
            d.ellipse((ox + 150, oy + 110, ox + 190, oy + 150), fill=(255, 240, 190))
            d.ellipse((ox + 162, oy + 104, ox + 200, oy + 142), fill=(53, 66, 126))
        return _tileable(f, (53, 66, 126))
    if texture == "wall_plaid":
        def f(d, ox, oy):
            for k in range(4):
                d.rectangle((ox + k * 64 + 20, oy, ox + k * 64 + 44, oy + PAPER), fill=(236, 200, 214))
                d.rectangle((ox, oy + k * 64 + 20, ox + PAPER, oy + k * 64 + 44), fill=(236, 200, 214))
                d.rectangle((ox + k * 64 + 20, oy + k * 64 + 20, ox + k * 64 + 44, oy + k * 64 + 44), fill=(222, 172, 194))
                d.line((ox + k * 64 + 54, oy, ox + k * 64 + 54, oy + PAPER), fill=(255, 255, 255), width=2)
                d.line((ox, oy + k * 64 + 54, ox + PAPER, oy + k * 64 + 54), fill=(255, 255, 255), width=2)
            for k in range(4):
                for j in range(4):
                    d.rectangle((ox + k * 64 + 20, oy + j * 64 + 20, ox + k * 64 + 44, oy + j * 64 + 44), fill=(214, 160, 186))
        return _tileable(f, (252, 232, 238))
    if texture == "wall_heart":
        def f(d, ox, oy):
            for k in range(4):
                for j in range(4):
                    cx, cy = ox + k * 64 + (32 if j % 2 else 0) + 16, oy + j * 64 + 20
                    c = (240, 120, 150) if (k + j) % 3 else (255, 214, 102)
                    d.ellipse((cx - 9, cy - 6, cx + 1, cy + 4), fill=c)
                    d.ellipse((cx - 1, cy - 6, cx + 9, cy + 4), fill=c)
                    d.polygon([(cx - 9, cy), (cx + 9, cy), (cx, cy + 10)], fill=c)
        return _tileable(f, (255, 240, 232))
    if texture == "default floor_101":
        return _tileable(lambda d, ox, oy: _planks(d, ox, oy, (214, 170, 120), (160, 118, 80)), (214, 170, 120))
    if texture == "default floor_201":
        return _tileable(lambda d, ox, oy: _planks(d, ox, oy, (232, 196, 130), (190, 148, 90), 5), (232, 196, 130))
    if texture == "default floor_301":
        def f(d, ox, oy):
            for k in range(2):
                for j in range(2):
                    c = (214, 208, 236) if (k + j) % 2 else (236, 232, 250)
                    d.rectangle((ox + k * 128 + 2, oy + j * 128 + 2, ox + k * 128 + 126, oy + j * 128 + 126), fill=c)
        return _tileable(f, (170, 160, 210))
    if texture == "floor_check":
        def f(d, ox, oy):
            for k in range(4):
                for j in range(4):
                    if (k + j) % 2:
                        d.rectangle((ox + k * 64, oy + j * 64, ox + k * 64 + 63, oy + j * 64 + 63), fill=(240, 160, 182))
        return _tileable(f, (255, 246, 234))
    if texture == "floor_herring":
        def f(d, ox, oy):
            for k in range(-2, 6):
                for j in range(-2, 6):
                    x, y = ox + k * 64, oy + j * 64
                    c = (201, 154, 107) if (k + j) % 2 else (224, 182, 130)
                    d.polygon([(x, y), (x + 32, y + 32), (x + 32, y + 48), (x, y + 16)], fill=c, outline=(150, 110, 72))
                    d.polygon([(x + 32, y + 32), (x + 64, y), (x + 64, y + 16), (x + 32, y + 48)], fill=c, outline=(150, 110, 72))
        return _tileable(f, (201, 154, 107))
    if texture == "floor_tile":
        def f(d, ox, oy):
            for k in range(4):
                for j in range(4):
                    x, y = ox + k * 64, oy + j * 64
                    d.rectangle((x + 2, y + 2, x + 62, y + 62), fill=(220, 240, 250))
                    d.polygon([(x + 32, y + 10), (x + 54, y + 32), (x + 32, y + 54), (x + 10, y + 32)], fill=(79, 116, 217))
                    d.ellipse((x + 26, y + 26, x + 38, y + 38), fill=(255, 214, 102))
        return _tileable(f, (160, 190, 220))
    if texture == "floor_mint":
        def f(d, ox, oy):
            for k in range(4):
                for j in range(4):
                    x, y = ox + k * 64, oy + j * 64
                    c = (190, 232, 212) if (k + j) % 2 else (222, 246, 232)
                    d.rectangle((x + 2, y + 2, x + 62, y + 62), fill=c)
                    d.ellipse((x + 28, y + 28, x + 36, y + 36), fill=(255, 255, 255))
        return _tileable(f, (150, 200, 176))
    if texture == "floor_cherry":
        def f(d, ox, oy):
            _planks(d, ox, oy, (226, 160, 150), (176, 112, 104), 4)
            for x, y in ((40, 30), (170, 100), (90, 190), (220, 220)):
                _flower(d, ox + x, oy + y, 6, (255, 220, 230), (255, 240, 190))
        return _tileable(f, (226, 160, 150))
    if texture == "floor_marble":
        def f(d, ox, oy):
            for k in range(2):
                for j in range(2):
                    x, y = ox + k * 128, oy + j * 128
                    d.rectangle((x + 2, y + 2, x + 126, y + 126), fill=(246, 244, 240) if (k + j) % 2 else (234, 230, 226))
            for k in range(5):
                x0, y0 = ox + (k * 59) % PAPER, oy + (k * 97) % PAPER
                d.line((x0, y0, x0 + 40, y0 + 22, x0 + 70, y0 + 18), fill=(206, 200, 214), width=2)
        return _tileable(f, (200, 194, 190))
    if texture in ("select_wall", "select_floor"):
        # The highlight of a wall or floor that can take the chosen texture.
        def f(d, ox, oy):
            for k in range(8):
                d.line((ox + k * 32, oy, ox + k * 32 + PAPER, oy + PAPER), fill=(255, 236, 160), width=6)
        return _tileable(f, (255, 214, 102))
    raise build.PackError("no picture for the house texture %r" % texture)


def grid_picture():
    """One cell's outline, white and half clear, on a clear ground: repeated once a cell over the floors."""
    img = Image.new("RGBA", (32, 32), (255, 255, 255, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 1), fill=(255, 255, 255, 120))
    d.rectangle((0, 0, 1, 31), fill=(255, 255, 255, 120))
    return img


def _png(img):
    b = io.BytesIO()
    img.save(b, "PNG")
    return b.getvalue()


def write_textures(out, tables):
    """The wallpaper and floor pictures under the house's texture folder (cached and with ".png"); the two
    highlights and the house materials among the built-in resources."""
    made = {}
    names = [r["texture"] for r in tables["HouseItem"] if r["category"] in (6, 9)]
    for t in names:
        rel = build.save_png(out, "files/house/common_%s.png" % t.replace(" ", "_"), picture(t))
        for key in (TEXTURE_COMMON + t, TEXTURE_COMMON + t + ".png"):
            made[key] = {"file": rel, "bundle": "dollhouse"}
    for t in ("select_wall", "select_floor"):
        rel = build.save_png(out, "files/house/common_%s.png" % t, picture(t))
        made[TEXTURE_COMMON + t + ".png#builtin"] = {"file": rel, "bundle": "builtin", "path": TEXTURE_COMMON + t + ".png"}
        mat = json.dumps({"color": "#FFFFFF", "texture": TEXTURE_COMMON + t}, sort_keys=True)
        made[TEXTURE_COMMON + t + ".mat"] = {"file": build.write(out, "files/house/%s.mat" % t, mat), "bundle": "builtin", "path": TEXTURE_COMMON + t + ".mat"}
    for address, h in HOUSES.items():
        mat = json.dumps({"color": "#FFFFFF", "texture": TEXTURE_COMMON + h["wall"]}, sort_keys=True)
        made["DollHouse/Materials/wall%d.mat" % address] = {"file": build.write(out, "files/house/wall%d.mat" % address, mat), "bundle": "builtin", "path": "DollHouse/Materials/wall%d.mat" % address}
    mat = json.dumps({"color": "#FFFFFF", "texture": TEXTURE_COMMON + HOUSES[1]["floor"]}, sort_keys=True)
    made["DollHouse/Materials/floor.mat"] = {"file": build.write(out, "files/house/floor.mat", mat), "bundle": "builtin", "path": "DollHouse/Materials/floor.mat"}
    return made


def step(state, out, source, chars, tables):
    code = build.code_fingerprint(*CODE)
    assets, names = {}, []

    def run(name, fp, fn):
        assets.update(state.run(name, build.fingerprint(code, fp), fn))
        names.append(name)

    rows = [r for r in tables["HouseItem"] if "_look" in r]
    run("house:furniture", rows, lambda: write_furniture(out, tables))
    run("house:models", [HOUSES, OUTSIDE, WALL_H, WALL_T], lambda: write_houses(out))
    run("house:textures", [r["texture"] for r in tables["HouseItem"] if r["category"] in (6, 9)], lambda: write_textures(out, tables))
    return assets, names


# ---------------------------------------------------------------- houses


def _quad(corners, normal, uv_axes):
    """A textured quad: four corners in order, its normal, and the two axes (vectors) along which the picture
    repeats every TILE units."""
    p = np.array(corners, dtype=np.float64)
    n = np.tile(np.asarray(normal, dtype=np.float64), (4, 1))
    ua, va = (np.asarray(a, dtype=np.float64) for a in uv_axes)
    uv = np.stack([p @ ua / TILE, -(p @ va) / TILE], 1)
    return {"pos": p.astype(np.float32), "nrm": n.astype(np.float32), "uv": uv.astype(np.float32), "idx": np.array([[0, 1, 2], [0, 2, 3]])}


def _room_sides(h, room):
    """The four sides of a room, as (side, fixed coordinate, from, to) in units: sides "-x", "+x", "-z", "+z"."""
    a, b, c, r = room
    x0, x1, z0, z1 = (a - 0.5) * CELL, (a + c - 0.5) * CELL, (b - 0.5) * CELL, (b + r - 0.5) * CELL
    return [("-x", x0, z0, z1), ("+x", x1, z0, z1), ("-z", z0, x0, x1), ("+z", z1, x0, x1)]


# The outer wall that hides a side, by its index in the floor's wall list: +z 0, -z 1, -x 2, +x 3.
OUTER = {"+z": 0, "-z": 1, "-x": 2, "+x": 3}


def _is_outer(h, side, fixed):
    edge = {"-x": -0.5 * CELL, "+x": (h["c"] - 0.5) * CELL, "-z": -0.5 * CELL, "+z": (h["r"] - 0.5) * CELL}[side]
    return abs(fixed - edge) < 1e-6


def _face(side, fixed, lo, hi, inset):
    """A room's wallpapered face on a side: a quad facing into the room, `inset` in from the wall's middle."""
    y0, y1 = 0.0, WALL_H
    if side in ("-x", "+x"):
        x = fixed + (inset if side == "-x" else -inset)
        n = (1, 0, 0) if side == "-x" else (-1, 0, 0)
        return _quad([(x, y0, lo), (x, y0, hi), (x, y1, hi), (x, y1, lo)], n, ((0, 0, 1), (0, 1, 0)))
    z = fixed + (inset if side == "-z" else -inset)
    n = (0, 0, 1) if side == "-z" else (0, 0, -1)
    return _quad([(lo, y0, z), (hi, y0, z), (hi, y1, z), (lo, y1, z)], n, ((1, 0, 0), (0, 1, 0)))


def _wall_body(m, side, fixed, lo, hi, colour, trim):
    """The wall itself between lo and hi along a side, with its cap and skirting."""
    mid, length = (lo + hi) / 2, hi - lo
    if side in ("-x", "+x"):
        m.box((fixed, WALL_H / 2, mid), (WALL_T, WALL_H, length), colour, "root")
        m.box((fixed, WALL_H + 0.03, mid), (WALL_T + 0.08, 0.06, length + 0.08), trim, "root")
    else:
        m.box((mid, WALL_H / 2, fixed), (length, WALL_H, WALL_T), colour, "root")
        m.box((mid, WALL_H + 0.03, fixed), (length + 0.08, 0.06, WALL_T + 0.08), trim, "root")


def _skirting(m, side, fixed, lo, hi, inset):
    if side in ("-x", "+x"):
        x = fixed + (inset if side == "-x" else -inset)
        m.box((x, 0.06, (lo + hi) / 2), (0.03, 0.12, hi - lo), "#FFFDF6", "root")
    else:
        z = fixed + (inset if side == "-z" else -inset)
        m.box(((lo + hi) / 2, 0.06, z), (hi - lo, 0.12, 0.03), "#FFFDF6", "root")


def _window(m, side, fixed, at, outward):
    """A window in an outer wall, seen from both faces: frame, glass, sill and, outside, a flower box."""
    for face in (1, -1):
        off = (WALL_T / 2 + 0.01) * face * outward
        def box(c, s, col, u=0.0, y=0.0, depth=0.0):
            if side in ("-x", "+x"):
                m.box((fixed + off + depth * face * outward, y, at + u), (s[2], s[1], s[0]), col, "root")
            else:
                m.box((at + u, y, fixed + off + depth * face * outward), s, col, "root")
        box(None, (0.9, 0.9, 0.02), "#FFFFFF", y=1.35)
        box(None, (0.76, 0.76, 0.02), "#BFE6FF", y=1.35, depth=0.005)
        box(None, (0.04, 0.76, 0.02), "#FFFFFF", y=1.35, depth=0.01)
        box(None, (0.76, 0.04, 0.02), "#FFFFFF", y=1.35, depth=0.01)
        box(None, (1.0, 0.05, 0.08), "#FFFFFF", y=0.88, depth=0.03)
        if face == 1:
            box(None, (0.9, 0.14, 0.12), "#C96B4B", y=0.8, depth=0.08)
            for k in range(5):
                box(None, (0.1, 0.1, 0.1), ("#E8455C", "#F2C14E", "#F7A3BF")[k % 3], u=-0.36 + 0.18 * k, y=0.92, depth=0.08)


def _door(m, side, fixed, at, colour):
    """A door in an inner wall, on both its faces."""
    for face in (1, -1):
        off = (WALL_T / 2 + 0.01) * face
        def box(s, col, u=0.0, y=0.0, depth=0.0):
            if side in ("-x", "+x"):
                m.box((fixed + off + depth * face, y, at + u), (s[2], s[1], s[0]), col, "root")
            else:
                m.box((at + u, y, fixed + off + depth * face), s, col, "root")
        box((0.86, 1.7, 0.02), "#FFFFFF", y=0.85)
        box((0.74, 1.62, 0.02), colour, y=0.81, depth=0.006)
        for k in range(2):
            box((0.26, 0.5, 0.01), "#FFFDF6", u=-0.17 + 0.34 * k, y=1.2, depth=0.012)
            box((0.26, 0.4, 0.01), "#FFFDF6", u=-0.17 + 0.34 * k, y=0.45, depth=0.012)
        box((0.06, 0.06, 0.04), "#F2C14E", u=0.27, y=0.85, depth=0.02)
        box((0.3, 0.16, 0.01), "#FFFDF6", y=1.88, depth=0.006)


def _pillar(m, x, z, colour, trim):
    m.frustum(0.0, WALL_H, 0.12, 0.12, colour, "root", center=(x, z), seg=12)
    m.frustum(WALL_H, WALL_H + 0.08, 0.16, 0.16, trim, "root", center=(x, z), seg=12)
    m.ellipsoid((x, WALL_H + 0.12, z), (0.1, 0.1, 0.1), trim, "root", seg=(5, 10))
    m.frustum(0.0, 0.12, 0.16, 0.16, trim, "root", center=(x, z), seg=12)


def house_nodes(address):
    """The house model's nodes: (name, position, mesh, parent index, picture name)."""
    h = HOUSES[address]
    c, r = h["c"], h["r"]
    centre = np.array([(c - 1) * CELL / 2, 0.0, (r - 1) * CELL / 2])
    outside, trim = OUTSIDE[address]
    nodes = []

    def add(name, pos, mesh=None, parent=-1, pic=None):
        nodes.append((name, tuple(float(v) for v in pos), mesh, parent, pic))
        return len(nodes) - 1

    def local(mesh_or_quad):
        """Moves geometry drawn in grid units to the floor's space (the floor stands at the house's middle)."""
        if isinstance(mesh_or_quad, Mesh):
            for p in mesh_or_quad.pos:
                p -= centre
        else:
            mesh_or_quad["pos"] = mesh_or_quad["pos"] - centre.astype(np.float32)
        return mesh_or_quad

    floor = add("DollHouseFloor", (0, 0, 0))
    grid = add("DollGrid", -centre, parent=floor)
    add("GridEnd", ((c - 1) * CELL, 0, (r - 1) * CELL), parent=grid)
    for k, (a, b, rc, rr) in enumerate(h["rooms"], 1):
        g = add("Romm%dGrid" % k, np.array([a * CELL, 0, b * CELL]) - centre, parent=floor)
        add("GridEnd", ((rc - 1) * CELL, 0, (rr - 1) * CELL), parent=g)
    # The plinth the house stands on, a little wider than its walls.
    base = Mesh()
    x0, x1, z0, z1 = -0.5 * CELL - 0.25, (c - 0.5) * CELL + 0.25, -0.5 * CELL - 0.25, (r - 0.5) * CELL + 0.25
    base.box(((x0 + x1) / 2, -0.16, (z0 + z1) / 2), (x1 - x0, 0.3, z1 - z0), "#FFF3D6", "root")
    base.box(((x0 + x1) / 2, -0.035, (z0 + z1) / 2), (x1 - x0 + 0.06, 0.06, z1 - z0 + 0.06), trim, "root")
    base.box(((x0 + x1) / 2, -0.3, (z0 + z1) / 2), (x1 - x0 + 0.1, 0.06, z1 - z0 + 0.1), "#C99A6B", "root")
    for k in range(3):
        base.box(((c - 1) * CELL / 2, -0.25 + k * 0.08, z1 + 0.3 - k * 0.1), (2.2 - 0.3 * k, 0.08, 0.3), "#E8D2A8", "root")
    add("base", (0, 0, 0), local(base), parent=floor)
    for k, room in enumerate(h["rooms"], 1):
        a, b, rc, rr = room
        rx0, rx1, rz0, rz1 = (a - 0.5) * CELL, (a + rc - 0.5) * CELL, (b - 0.5) * CELL, (b + rr - 0.5) * CELL
        q = _quad([(rx0, FLOOR_Y, rz0), (rx0, FLOOR_Y, rz1), (rx1, FLOOR_Y, rz1), (rx1, FLOOR_Y, rz0)], (0, 1, 0), ((1, 0, 0), (0, 0, -1)))
        add("Room%dFloor" % k, (0, 0, 0), local(q), parent=floor, pic=h["floor"])
    # The cells' outlines over every room's floor, shown while the editor is open.
    cells = add("Hide0", (0, 0, 0), parent=floor)
    for k, (a, b, rc, rr) in enumerate(h["rooms"], 1):
        rx0, rx1, rz0, rz1 = (a - 0.5) * CELL, (a + rc - 0.5) * CELL, (b - 0.5) * CELL, (b + rr - 0.5) * CELL
        corners = np.array([(rx0, CELLS_Y, rz0), (rx0, CELLS_Y, rz1), (rx1, CELLS_Y, rz1), (rx1, CELLS_Y, rz0)], dtype=np.float64)
        uv = np.stack([(corners[:, 0] / CELL + 0.5), -(corners[:, 2] / CELL + 0.5)], 1)
        q = {"pos": corners.astype(np.float32), "nrm": np.tile(np.float32([0, 1, 0]), (4, 1)), "uv": uv.astype(np.float32), "idx": np.array([[0, 1, 2], [0, 2, 3]])}
        add("Room%dCells" % k, (0, 0, 0), local(q), parent=cells, pic=GRID_PICTURE)
    walls = [add("Wall%d" % i, (0, 0, 0), parent=floor) for i in range(4)]
    inner = add("InnerWalls", (0, 0, 0), parent=floor)
    # The outer walls' bodies, each hiding with its side.
    ext = {"+z": (r - 0.5) * CELL, "-z": -0.5 * CELL, "-x": -0.5 * CELL, "+x": (c - 0.5) * CELL}
    for side, fixed in ext.items():
        m = Mesh()
        lo, hi = (-0.5 * CELL - WALL_T / 2, (c - 0.5) * CELL + WALL_T / 2) if side in ("+z", "-z") else (-0.5 * CELL - WALL_T / 2, (r - 0.5) * CELL + WALL_T / 2)
        _wall_body(m, side, fixed, lo, hi, outside, trim)
        outward = 1 if side in ("+z", "+x") else -1
        span = hi - lo
        count = max(1, int(span // 4.0))
        for k in range(count):
            at = lo + span * (k + 0.5) / count
            if side == "+z" and count % 2 == 1 and k == count // 2:
                continue  # the front steps lead to the middle of the front wall
            _window(m, side, fixed, at, outward)
        add("Wall%dBody" % OUTER[side], (0, 0, 0), local(m), parent=walls[OUTER[side]])
    # The inner walls with a door in each.
    for (x0w, z0w), (x1w, z1w) in h["inner"]:
        m = Mesh()
        if x0w == x1w:
            side, fixed, lo, hi = "-x", x0w * CELL, z0w * CELL, z1w * CELL
        else:
            side, fixed, lo, hi = "-z", z0w * CELL, x0w * CELL, x1w * CELL
        _wall_body(m, side, fixed, lo, hi, "#FFF8E8", "#E9C98A")
        _door(m, side, fixed, lo + (hi - lo) * 0.3, "#C99A6B")
        add("InnerWall%d" % len(nodes), (0, 0, 0), local(m), parent=inner)
    # Each room's wallpapered faces and skirting.
    for k, room in enumerate(h["rooms"], 1):
        for n, (side, fixed, lo, hi) in enumerate(_room_sides(h, room), 1):
            parent = walls[OUTER[side]] if _is_outer(h, side, fixed) else inner
            add("Room%dWall%d" % (k, n), (0, 0, 0), local(_face(side, fixed, lo, hi, WALL_T / 2 + 0.002)), parent=parent, pic=h["wall"])
            sk = Mesh()
            _skirting(sk, side, fixed, lo, hi, WALL_T / 2 + 0.015)
            add("Room%dSkirting%d" % (k, n), (0, 0, 0), local(sk), parent=parent)
    # Corner pillars, then the pillars along the walls where inner walls meet them (or their middles).
    corners = [(-0.5, -0.5), (-0.5, r - 0.5), (c - 0.5, r - 0.5), (c - 0.5, -0.5)]
    for i, (gx, gz) in enumerate(corners):
        m = Mesh()
        _pillar(m, gx * CELL, gz * CELL, trim, "#FFF8E8")
        add("Cylinder%d" % i, (0, 0, 0), local(m), parent=floor)
    joins = {1: (c / 2 - 0.5, -0.5), 2: (-0.5, r / 2 - 0.5), 0: (c / 2 - 0.5, r - 0.5), 3: (c - 0.5, r / 2 - 0.5)}
    for (x0w, z0w), (x1w, z1w) in h["inner"]:
        for gx, gz in ((x0w, z0w), (x1w, z1w)):
            for wall, (ex, ez) in ((1, (None, -0.5)), (0, (None, r - 0.5)), (2, (-0.5, None)), (3, (c - 0.5, None))):
                if (ex is not None and abs(gx - ex) < 1e-6) or (ez is not None and abs(gz - ez) < 1e-6):
                    joins[wall] = (gx, gz)
    for i, wall in enumerate((1, 2, 0, 3)):
        gx, gz = joins[wall]
        m = Mesh()
        _pillar(m, gx * CELL, gz * CELL, trim, "#FFF8E8")
        add("CylinderM%d" % i, (0, 0, 0), local(m), parent=floor)
    return nodes


def write_houses(out):
    """The three house models "DollHouse/Dollhouse<address>"."""
    made = {}
    os.makedirs(os.path.join(out, "files/house"), exist_ok=True)
    pictures = {t: _png(picture(t)) for h in HOUSES.values() for t in (h["wall"], h["floor"])}
    pictures[GRID_PICTURE] = _png(grid_picture())
    for address, h in HOUSES.items():
        rel = "files/house/Dollhouse%d.glb" % address
        write_glb(os.path.join(out, rel), "Dollhouse%d" % address, house_nodes(address), {"kind": "house", "address": address, "columns": h["c"], "rows": h["r"], "cell": CELL}, pictures)
        made["DollHouse/Dollhouse%d%s" % (address, EXT)] = {"file": rel, "bundle": "dollhouse"}
    return made


# ---------------------------------------------------------------- pictures of furnished houses


def _as_mesh(q, colour):
    m = Mesh()
    m.add(q["pos"].astype(np.float64), q["nrm"].astype(np.float64), q["idx"], colour, "root")
    return m


def _merge(parts):
    """(mesh, offset) pairs into one set of arrays, for the rasteriser."""
    out = [[], [], [], [], [], []]
    count, pid = 0, 0
    for m, off in parts:
        pos, nrm, col, joint, part, idx = m.arrays()
        out[0].append(pos + np.asarray(off, np.float32))
        out[1].append(nrm)
        out[2].append(col)
        out[3].append(joint)
        out[4].append(np.where(part >= 0, part + pid, part - pid))
        out[5].append(idx + count)
        count += len(pos)
        pid += int(np.abs(part).max()) + 2
    return [np.concatenate(a) for a in out]


def posed_doll(look, clip, t=0.0, form="base"):
    """A hero's doll mesh in one of the house's poses at time t (bones applied rigidly, as the skin binds them)."""
    import clips
    import dolls
    from mesh import BONES, rot_matrix

    m, _, scale, _ = dolls.build(look, form)
    table = {c[0]: c for c in clips.pose_table()}
    name, dur, loops, fn, _ = table[clip]
    pose = fn(t, dur)
    bind = {b[0]: np.array(b[2]) for b in BONES}
    world = {}
    for bname, parent, _ in BONES:
        local = bind[bname] - (bind[parent] if parent else 0) + np.array(pose.get(bname + "@", (0, 0, 0)))
        rot = rot_matrix(*pose.get(bname, (0, 0, 0)))
        if parent:
            pr, pt = world[parent]
            world[bname] = (pr @ rot, pr @ local + pt)
        else:
            world[bname] = (rot, local)
    out = Mesh()
    pos, nrm, col, joint, part, idx = m.arrays()
    pos = pos.astype(np.float64)
    nrm = nrm.astype(np.float64)
    for k, (bname, _, _) in enumerate(BONES):
        sel = joint == k
        r, tr = world[bname]
        pos[sel] = (pos[sel] - bind[bname]) @ r.T + tr
        nrm[sel] = nrm[sel] @ r.T
    out.add(pos * scale, nrm, idx, col.astype(np.float64), "root")
    out.part = [part]
    return out


# ---------------------------------------------------------------- the contact sheet's pictures

# Furnished houses for the sheet: (item id, column, row, quarter turns, [(slot, hero index, pose)]) on the floor grid;
# a hero index in place of an item id stands a doll there.
SHOWN = {
    1: [(9009, 20, 27, 0, []), (11030, 20, 23, 0, [(0, 0, "sitPose1"), (1, 1, "sitPose2")]), (11042, 20, 28, 0, []), (9001, 6, 6, 0, [(0, 2, "liePose1")]),
        (11050, 14, 1, 0, []), (9002, 30, 1, 0, []), (9005, 37, 1, 0, []), (11100, 27, 22, 0, []), (11040, 31, 14, 0, []), (11031, 31, 17, 2, [(0, 3, "sitPose3")]),
        (9006, 3, 22, 1, []), (9011, 22, 0, -1, []), (11070, 0, 14, 0, []), (9008, 8, 0, -1, []), (11071, 39, 20, 2, []), (("doll", 4), 13, 16, 0, "standPose2")],
    2: [(9050, 9, 18, 0, []), (11030, 9, 14, 0, [(0, 0, "sitPose1"), (1, 1, "sitPose4")]), (11042, 9, 19, 0, []), (9006, 21, 2, 0, []), (9002, 4, 1, 0, []),
        (11100, 14, 1, 0, []), (9005, 27, 1, 0, []), (11032, 17, 17, 3, []), (9011, 9, 0, -1, []), (9008, 0, 20, 0, []),
        (9009, 44, 11, 0, []), (9001, 34, 4, 0, [(0, 2, "liePose2")]), (11051, 41, 1, 0, []), (11041, 53, 1, 0, []), (11033, 53, 4, 0, []), (11052, 56, 14, 0, []), (11072, 34, 0, -1, []),
        (11040, 39, 23, 0, []), (11031, 39, 26, 2, [(0, 4, "sitPose3")]), (11050, 51, 21, 0, []), (9007, 57, 21, 0, []), (11060, 32, 37, 0, []), (11090, 48, 32, 0, []), (11071, 59, 29, 2, []),
        (("doll", 3), 22, 26, 0, "standPose1")],
    3: [(11010, 6, 5, 0, [(0, 6, "liePose3")]), (11051, 14, 1, 0, []), (11041, 22, 1, 0, []), (11090, 17, 14, 0, []), (11074, 12, 0, -1, []),
        (9006, 37, 2, 0, []), (11034, 37, 6, 0, [(0, 7, "sitPose5")]), (9002, 47, 1, 0, []), (9002, 52, 1, 0, []), (11100, 59, 1, 0, []), (9050, 57, 14, 0, []), (11032, 57, 12, 0, []), (9007, 67, 1, 0, []),
        (11030, 12, 34, 0, [(0, 3, "sitPose1")]), (11042, 12, 39, 0, []), (9009, 12, 37, 0, []), (9005, 2, 27, 0, []), (11060, 40, 27, 0, []), (11052, 30, 27, 0, []), (9012, 34, 27, 0, []),
        (11040, 55, 28, 0, []), (11031, 55, 31, 2, []), (11050, 64, 26, 0, []), (9004, 49, 39, 0, []), (("doll", 5), 60, 40, 0, "standPose3")],
}


def _turned(mesh, turns):
    if turns:
        a = math.radians(90 * turns)
        rot = np.array([[math.cos(a), 0, math.sin(a)], [0, 1, 0], [-math.sin(a), 0, math.cos(a)]])
        for p in mesh.pos:
            p[:] = p @ rot.T
        for n in mesh.nrm:
            n[:] = n @ rot.T
    return mesh


def shown_house(address, rows, heroes, hide=(0, 3)):
    """Arrays for the rasteriser of a furnished house with its dolls, its near walls hidden."""
    h = HOUSES[address]
    # The dolls wear the looks of the heroes that a house has always shown.
    heroes = [look for look in heroes if not look.get("compoundOnly")]
    centre = np.array([(h["c"] - 1) * CELL / 2, 0.0, (h["r"] - 1) * CELL / 2])
    parts = [(m, (0, 0, 0)) for m in _house_parts(address, hide)]
    by_id = {r["id"]: r for r in rows}
    for iid, col, row, turns, extra in SHOWN[address]:
        at = np.array([col * CELL, 0, row * CELL]) - centre
        if isinstance(iid, tuple):
            look = heroes[iid[1] % len(heroes)]
            parts.append((_turned(posed_doll(look, extra, 0.4), turns), at))
            continue
        r = by_id[iid]
        wall = {0: 2, 1: 0, -1: 1, 2: 3}[turns] if r["category"] == 5 else None
        if wall in hide:
            continue  # the house hides what hangs on the walls it hides
        parts.append((_turned(furniture.mesh(r), turns), at))
        for slot, hero, pose in extra:
            s = np.array(furniture.slots(r)[slot])
            a = math.radians(90 * turns)
            s = np.array([s[0] * math.cos(a) + s[2] * math.sin(a), s[1], -s[0] * math.sin(a) + s[2] * math.cos(a)])
            parts.append((_turned(posed_doll(heroes[hero % len(heroes)], pose, 0.4), turns), at + s))
    return _merge(parts)


def _house_parts(address, hide):
    """The house's meshes as the camera in front and to the right sees them (the walls `hide` hidden), wallpapers
    and floors drawn in their pictures' colours."""
    nodes = house_nodes(address)
    names = {n[0]: i for i, n in enumerate(nodes)}
    pillar = {(0, 3): 2, (0, 2): 1, (1, 2): 0, (1, 3): 3}.get(tuple(sorted(hide)))
    along = {1: 0, 2: 1, 0: 2, 3: 3}
    hidden = {names["Wall%d" % w] for w in hide} | {names["CylinderM%d" % along[w]] for w in hide} | ({names["Cylinder%d" % pillar]} if pillar is not None else set())
    out = []
    hidden |= {names["Hide0"]}  # the editor's cell outlines
    for i, (name, pos, m, parent, pic) in enumerate(nodes):
        if m is None or i in hidden or parent in hidden:
            continue
        if pic:
            avg = np.asarray(picture(pic).resize((1, 1), Image.BOX)).reshape(3) / 255.0
            m = _as_mesh(m, avg)
        out.append(m)
    return out


def sheet_pictures(chars, tables, size=(620, 420)):
    """Pictures of the three furnished houses for the contact sheet."""
    import raster

    rows = [r for r in tables["HouseItem"] if "_look" in r]
    out = []
    for address in HOUSES:
        pos, nrm, col, _, part, idx = shown_house(address, rows, chars["heroes"])
        lo, hi = pos.min(axis=0), pos.max(axis=0)
        out.append(raster.render(pos, nrm, col, part, idx, size, tuple((lo + hi) / 2), ((hi[0] - lo[0]) + (hi[2] - lo[2])) * 0.5, yaw=-35, pitch=42, outline=0.8))
    return out
