"""Writes a skinned, animated doll as one binary glTF file; clip events travel in each animation's extras."""

import json
import struct

import numpy as np

import clips
from mesh import BONES, BONE_INDEX, shown_triangles


class _Buf:
    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors = [], []

    def add(self, arr, comp, kind, target=None, minmax=False, normalized=False):
        raw = np.ascontiguousarray(arr).tobytes()
        while len(self.data) % 4:
            self.data.append(0)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw)}
        if target:
            view["target"] = target
        self.data += raw
        self.views.append(view)
        acc = {"bufferView": len(self.views) - 1, "componentType": comp, "count": int(arr.shape[0]), "type": kind}
        if normalized:
            acc["normalized"] = True
        if minmax:
            a = arr.reshape(arr.shape[0], -1)
            acc["min"] = [float(round(v, 6)) for v in a.min(axis=0)]
            acc["max"] = [float(round(v, 6)) for v in a.max(axis=0)]
        self.accessors.append(acc)
        return len(self.accessors) - 1


FLOAT, U8, U16, U32 = 5126, 5121, 5123, 5125


BLOCK = 4  # texels of one palette colour, so that filtering never mixes two colours
# How far inside a prop's solid part (a share of the prop's size) a triangle's corners must lie to be left out: far
# past what the depth buffer tells apart, so that nothing it hid before shows now.
HIDDEN_MARGIN = 0.002


def _colour_keys(col):
    c = np.round(col * 255).clip(0, 255).astype(np.uint8)
    return c[:, 0].astype(np.int64) << 16 | c[:, 1].astype(np.int64) << 8 | c[:, 2]


def _palette(col):
    """The flat colours as a small palette texture: each vertex gets the texture coordinate of its colour's block.
    Returns (uv array, PNG bytes)."""
    import io

    from PIL import Image

    unique, inverse = np.unique(_colour_keys(col), return_inverse=True)
    per_row = 16
    while per_row * per_row < len(unique):
        per_row *= 2
    size = per_row * BLOCK
    img = np.zeros((size, size, 3), np.uint8)
    for i, k in enumerate(unique):
        bx, by = i % per_row, i // per_row
        img[by * BLOCK : (by + 1) * BLOCK, bx * BLOCK : (bx + 1) * BLOCK] = [(k >> 16) & 255, (k >> 8) & 255, k & 255]
    buf = io.BytesIO()
    Image.fromarray(img, "RGB").save(buf, "PNG")
    return _block_centres(len(unique), per_row, size)[inverse.reshape(-1)].astype(np.float32), buf.getvalue()


def _block_centres(n, per_row, size):
    idx = np.arange(n)
    return np.stack([(idx % per_row * BLOCK + BLOCK / 2) / size, (idx // per_row * BLOCK + BLOCK / 2) / size], 1)


def _palette_uv(col, other):
    """The texture coordinates, in the palette of colours `col`, of the colours `other` (which it must hold)."""
    unique = np.unique(_colour_keys(col))
    keys = _colour_keys(other)
    at = np.minimum(np.searchsorted(unique, keys), len(unique) - 1)
    if np.any(unique[at] != keys):
        raise ValueError("a stand-in has a colour its model does not")
    per_row = 16
    while per_row * per_row < len(unique):
        per_row *= 2
    return _block_centres(len(unique), per_row, per_row * BLOCK)[at].astype(np.float32)


def _textured(buf, col, others=()):
    """Adds the palette texture; returns the texture coordinate accessor, the glTF texture entries and the texture
    coordinate accessors of `others` (colour arrays drawn from the same palette)."""
    uv, png = _palette(col)
    a_uv = buf.add(uv, FLOAT, "VEC2", 34962)
    a_more = [buf.add(_palette_uv(col, c), FLOAT, "VEC2", 34962) for c in others]
    while len(buf.data) % 4:
        buf.data.append(0)
    buf.views.append({"buffer": 0, "byteOffset": len(buf.data), "byteLength": len(png)})
    buf.data += png
    parts = {
        "images": [{"name": "palette", "mimeType": "image/png", "bufferView": len(buf.views) - 1}],
        "samplers": [{"magFilter": 9728, "minFilter": 9728, "wrapS": 33071, "wrapT": 33071}],
        "textures": [{"sampler": 0, "source": 0}],
    }
    return a_uv, parts, a_more


def _material():
    return {"name": "toon", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "baseColorTexture": {"index": 0}, "metallicFactor": 0, "roughnessFactor": 1}, "extras": {"toon": True, "outline": "#5D411D"}}


def write_glb(path, name, mesh, anchors, scale, skill_counts, extras, more_clips=(), lods=()):
    """A combatant's model with its clips; `more_clips` (as `clips.pose_table` gives them) follow the battle's.
    `lods` are its coarser stand-ins, (Mesh, the body's error, the weapon's) with the errors in the file's units:
    each is written as meshes that no node draws, whose extras name the mesh they stand in for. A weapon that its
    stand-in would draw with as many triangles keeps none."""
    buf = _Buf()
    arrays = [m.arrays() for m in [mesh] + [l[0] for l in lods]]
    a_uvs, tex, more_uvs = _textured(buf, arrays[0][2], [a[2] for a in arrays[1:]])
    a_uvs = [a_uvs] + more_uvs

    def geometry(m, arr, a_uv):
        """The accessors of one build: its attributes, its body's indices and its weapon's (None without one)."""
        pos, nrm, _, joint, _, idx = arr
        idx = _posed_shown(m, pos, joint)
        pos = pos * scale
        a_pos = buf.add(pos, FLOAT, "VEC3", 34962, minmax=True)
        a_nrm = buf.add(nrm, FLOAT, "VEC3", 34962)
        joints = np.zeros((len(pos), 4), dtype=np.uint8)
        joints[:, 0] = joint
        weights = np.zeros((len(pos), 4), dtype=np.float32)
        weights[:, 0] = 1
        a_j = buf.add(joints, U8, "VEC4", 34962)
        a_w = buf.add(weights, FLOAT, "VEC4", 34962)
        tris = idx.reshape(-1, 3)
        weapon = getattr(m, "weapon", None)
        in_weapon = np.all((tris >= weapon[0]) & (tris < weapon[1]), axis=1) if weapon else np.zeros(len(tris), bool)
        wide = len(pos) > 65535
        kind, comp = (np.uint32, U32) if wide else (np.uint16, U16)
        a_i = buf.add(tris[~in_weapon].reshape(-1).astype(kind), comp, "SCALAR", 34963)
        a_wi = buf.add(tris[in_weapon].reshape(-1).astype(kind), comp, "SCALAR", 34963) if in_weapon.any() else None
        attributes = {"POSITION": a_pos, "NORMAL": a_nrm, "TEXCOORD_0": a_uv, "JOINTS_0": a_j, "WEIGHTS_0": a_w}
        return attributes, a_i, a_wi

    attributes, a_i, a_wi = geometry(mesh, arrays[0], a_uvs[0])
    meshes = [{"name": "body", "primitives": [{"attributes": attributes, "indices": a_i, "material": 0}]}]
    if a_wi is not None:
        meshes.append({"name": "weapon", "primitives": [{"attributes": attributes, "indices": a_wi, "material": 0}]})
    def count(i):
        return buf.accessors[i]["count"]

    for level, ((m, error, weapon_error), arr, a_uv) in enumerate(zip(lods, arrays[1:], a_uvs[1:]), 1):
        attr, b_i, b_wi = geometry(m, arr, a_uv)
        if (b_wi is None) != (a_wi is None):
            raise ValueError("a stand-in of %s carries no weapon where its model does, or the other way" % name)
        meshes.append({"name": "body_lod%d" % level, "primitives": [{"attributes": attr, "indices": b_i, "material": 0}], "extras": {"lodOf": 0, "error": round(float(error), 5)}})
        if b_wi is not None and count(b_wi) < count(a_wi):
            meshes.append({"name": "weapon_lod%d" % level, "primitives": [{"attributes": attr, "indices": b_wi, "material": 0}], "extras": {"lodOf": 1, "error": round(float(weapon_error), 5)}})

    world = {b[0]: np.array(b[2]) * scale for b in BONES}
    nodes = [{"name": name, "children": []}]
    joint_nodes = []
    for bname, parent, _ in BONES:
        local = world[bname] - (world[parent] if parent else 0)
        nodes.append({"name": bname, "translation": [float(round(v, 6)) for v in local]})
        joint_nodes.append(len(nodes) - 1)
    for i, (bname, parent, _) in enumerate(BONES):
        if parent:
            nodes[joint_nodes[BONE_INDEX[parent]]].setdefault("children", []).append(joint_nodes[i])
    nodes[0]["children"].append(joint_nodes[0])
    ibm = np.tile(np.eye(4, dtype=np.float32), (len(BONES), 1, 1))
    for i, (bname, _, _) in enumerate(BONES):
        ibm[i, 3, :3] = -world[bname]
    a_ibm = buf.add(ibm.reshape(len(BONES), 16), FLOAT, "MAT4")
    nodes.append({"name": "body", "mesh": 0, "skin": 0})
    nodes[0]["children"].append(len(nodes) - 1)
    if a_wi is not None:
        nodes.append({"name": "weapon", "mesh": 1, "skin": 0})
        nodes[0]["children"].append(len(nodes) - 1)
    for aname, p in anchors.items():
        nodes.append({"name": aname, "translation": [float(round(v * scale, 6)) for v in p]})
        nodes[0]["children"].append(len(nodes) - 1)

    animations = _animations(buf, joint_nodes, world, scale, list(clips.clip_table(*skill_counts)) + list(more_clips))

    doc = {
        "asset": {"version": "2.0", "generator": "morningbell dolls"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": nodes,
        "meshes": meshes,
        "materials": [_material()],
        "skins": [{"joints": joint_nodes, "inverseBindMatrices": a_ibm, "skeleton": joint_nodes[0]}],
        "animations": animations,
        "extras": extras,
    }
    doc.update(tex)
    return _finish(path, buf, doc)


def _finish(path, buf, doc):
    while len(buf.data) % 4:
        buf.data.append(0)
    doc["buffers"] = [{"byteLength": len(buf.data)}]
    doc["bufferViews"] = buf.views
    doc["accessors"] = buf.accessors
    js = json.dumps(doc, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    js += b" " * ((4 - len(js) % 4) % 4)
    out = bytearray(b"glTF") + struct.pack("<II", 2, 12 + 8 + len(js) + 8 + len(buf.data))
    out += struct.pack("<I", len(js)) + b"JSON" + js
    out += struct.pack("<I", len(buf.data)) + b"BIN\x00" + bytes(buf.data)
    with open(path, "wb") as f:
        f.write(out)
    return len(out)


def _animations(buf, joint_nodes, world, scale, table):
    """Every clip as a glTF animation: rotations of the bones that move, translations of the root and hips, and
    the clip's events in its extras."""
    parents = dict((b[0], b[1]) for b in BONES)
    animations = []
    for cname, dur, loops, fn, events in table:
        times, poses = clips.sample(fn, dur, loops)
        a_t = buf.add(times.astype(np.float32), FLOAT, "SCALAR", minmax=True)
        channels, samplers = [], []
        for bname, _, _ in BONES:
            rots = [p.get(bname, (0, 0, 0)) for p in poses]
            if any(r != (0, 0, 0) for r in rots):
                q = np.array([clips.quat(*r) for r in rots], dtype=np.float64)
                for k in range(1, len(q)):
                    if np.dot(q[k], q[k - 1]) < 0:
                        q[k] = -q[k]
                samplers.append({"input": a_t, "output": buf.add(q.astype(np.float32), FLOAT, "VEC4"), "interpolation": "LINEAR"})
                channels.append({"sampler": len(samplers) - 1, "target": {"node": joint_nodes[BONE_INDEX[bname]], "path": "rotation"}})
            moves = [p.get(bname + "@") for p in poses]
            if any(mv is not None for mv in moves):
                base = world[bname] - (world[parents[bname]] if bname != "root" else 0)
                tr = np.array([base + np.array(mv or (0, 0, 0)) * scale for mv in moves], dtype=np.float32)
                samplers.append({"input": a_t, "output": buf.add(tr, FLOAT, "VEC3"), "interpolation": "LINEAR"})
                channels.append({"sampler": len(samplers) - 1, "target": {"node": joint_nodes[BONE_INDEX[bname]], "path": "translation"}})
        animations.append({"name": cname, "channels": channels, "samplers": samplers, "extras": {"loop": loops, "events": [{"time": round(t, 3), "name": n} for t, n in events]}})
    return animations


def _posed_shown(mesh, pos, joint):
    """A figure's triangles less those inside another of its solid parts on the same bone: every part is bound
    wholly to one bone, so no pose brings them out."""
    extent = float(np.linalg.norm(pos.max(axis=0) - pos.min(axis=0))) if len(pos) else 0.0
    at = np.cumsum([0] + [len(p) for p in mesh.pos])
    bones = []
    for k in range(len(mesh.pos)):
        own = np.unique(joint[at[k] : at[k + 1]])
        bones.append(int(own[0]) if len(own) == 1 else None)
    return shown_triangles(mesh.idx, np.concatenate(mesh.pos), HIDDEN_MARGIN * extent, bones=bones).astype(np.uint32).reshape(-1)


def write_static_glb(path, name, mesh, extras):
    """A prop: one mesh with vertex colours, no skin and no clips. It stands still, so the triangles inside its own
    solid parts are left out (see `mesh.shown_triangles`)."""
    pos, nrm, col, _, _, idx = mesh.arrays()
    extent = float(np.linalg.norm(pos.max(axis=0) - pos.min(axis=0))) if len(pos) else 0.0

    # Faces of one colour and one normal stay: the renderer draws them by a program of their own where a piece has
    # enough of them, and a piece brought under that count would look a step of a channel otherwise.
    def one_colour(t):
        n, c = nrm[t], col[t]
        return (n[:, 0] == n[:, 1]).all(1) & (n[:, 0] == n[:, 2]).all(1) & (c[:, 0] == c[:, 1]).all(1) & (c[:, 0] == c[:, 2]).all(1)

    idx = shown_triangles(mesh.idx, np.concatenate(mesh.pos), HIDDEN_MARGIN * extent, keep=one_colour).astype(np.uint32)
    buf = _Buf()
    a_pos = buf.add(pos, FLOAT, "VEC3", 34962, minmax=True)
    a_nrm = buf.add(nrm, FLOAT, "VEC3", 34962)
    a_uv, tex, _ = _textured(buf, col)
    big = len(pos) > 65535
    a_i = buf.add(idx.reshape(-1).astype(np.uint32 if big else np.uint16), U32 if big else U16, "SCALAR", 34963)
    doc = {
        "asset": {"version": "2.0", "generator": "morningbell dolls"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [{"attributes": {"POSITION": a_pos, "NORMAL": a_nrm, "TEXCOORD_0": a_uv}, "indices": a_i, "material": 0}]}],
        "materials": [_material()],
        "extras": extras,
    }
    doc.update(tex)
    return _finish(path, buf, doc)


def read_doc(path):
    """The JSON part of a written file."""
    with open(path, "rb") as f:
        data = f.read()
    n = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20 : 20 + n])


def read_events(path):
    """The clip names and their event names in order, read back from a written file (for the build's checks)."""
    with open(path, "rb") as f:
        data = f.read()
    n = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20 : 20 + n])
    return {a["name"]: [e["name"] for e in a.get("extras", {}).get("events", [])] for a in doc["animations"]}, [nd["name"] for nd in doc["nodes"]]
