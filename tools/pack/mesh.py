"""Toon doll geometry: primitives with flat colours, each bound rigidly to one bone of a shared skeleton."""

import math

import numpy as np

# The skeleton every combatant shares, so that clips and anchors work for heroes, monsters and pets alike.
# name, parent, bind position in model space (y up, the doll faces +z).
BONES = [
    ("root", None, (0.0, 0.0, 0.0)),
    ("hips", "root", (0.0, 0.42, 0.0)),
    ("spine", "hips", (0.0, 0.56, 0.0)),
    ("head", "spine", (0.0, 0.80, 0.0)),
    ("armL", "spine", (0.15, 0.74, 0.0)),
    ("armR", "spine", (-0.15, 0.74, 0.0)),
    ("legL", "hips", (0.075, 0.40, 0.0)),
    ("legR", "hips", (-0.075, 0.40, 0.0)),
    ("tail", "hips", (0.0, 0.45, -0.12)),
]
BONE_INDEX = {b[0]: i for i, b in enumerate(BONES)}


def hexrgb(c):
    c = c.lstrip("#")
    return np.array([int(c[i : i + 2], 16) / 255.0 for i in (0, 2, 4)], dtype=np.float64)


def mix(a, b, t):
    return hexrgb(a) * (1 - t) + hexrgb(b) * t if isinstance(a, str) else a * (1 - t) + b * t


def rot_matrix(rx=0.0, ry=0.0, rz=0.0):
    """Rotation from Euler angles in degrees, applied x, then y, then z."""
    rx, ry, rz = (math.radians(v) for v in (rx, ry, rz))
    cx, sx, cy, sy, cz, sz = math.cos(rx), math.sin(rx), math.cos(ry), math.sin(ry), math.cos(rz), math.sin(rz)
    mx = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    my = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    mz = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return mz @ my @ mx


class Mesh:
    """Collects parts; each part keeps a part id so that the rasteriser can draw outlines between parts."""

    def __init__(self):
        self.pos, self.nrm, self.col, self.joint, self.part, self.idx = [], [], [], [], [], []
        self.count = 0
        self.parts = 0
        # Parts added while a group is set share one id, so no outline is drawn inside the group (a head of hair).
        self.group = None
        self._groups = {}

    def add(self, pos, nrm, tris, color, bone, shade=True):
        n = len(pos)
        tris = _wind_outward(pos, nrm, tris)
        # The rows at a sphere's poles and a frustum's pointed ends give triangles without area: they draw nothing
        # and cost the renderer as much as any other.
        a, b, c = pos[tris[:, 0]], pos[tris[:, 1]], pos[tris[:, 2]]
        tris = tris[np.linalg.norm(np.cross(b - a, c - a), axis=1) > 1e-12]
        color = hexrgb(color) if isinstance(color, str) else np.asarray(color, dtype=np.float64)
        cols = np.tile(color, (n, 1)) if color.ndim == 1 else color
        self.pos.append(pos)
        self.nrm.append(nrm)
        self.col.append(cols)
        self.joint.append(np.full(n, BONE_INDEX[bone], dtype=np.int32))
        pid = self.parts
        if self.group is not None:
            pid = self._groups.setdefault(self.group, self.parts)
        self.part.append(np.full(n, pid if shade else -1 - pid, dtype=np.int32))
        self.idx.append(tris + self.count)
        self.count += n
        self.parts += 1

    def ellipsoid(self, center, radii, color, bone, rot=(0, 0, 0), seg=(10, 14), cut=None, shade=True):
        """An ellipsoid; `cut` keeps only the part above a latitude (1 = top pole, -1 = bottom pole)."""
        lat_n, lon_n = seg
        lo = -1.0 if cut is None else cut
        vs = np.linspace(math.pi / 2, math.asin(max(-1.0, min(1.0, lo))), lat_n + 1)
        us = np.linspace(0, 2 * math.pi, lon_n + 1)
        vv, uu = np.meshgrid(vs, us, indexing="ij")
        unit = np.stack([np.cos(vv) * np.sin(uu), np.sin(vv), np.cos(vv) * np.cos(uu)], -1).reshape(-1, 3)
        r = np.asarray(radii, dtype=np.float64)
        m = rot_matrix(*rot)
        pos = (unit * r) @ m.T + np.asarray(center)
        nrm = (unit / r) @ m.T
        nrm /= np.linalg.norm(nrm, axis=1, keepdims=True) + 1e-12
        tris = _grid_tris(lat_n, lon_n)
        self.add(pos, nrm, tris, color, bone, shade)

    def frustum(self, y0, y1, r0, r1, color, bone, center=(0, 0), scale=(1, 1), seg=16, rot=(0, 0, 0), pivot=None, cap=True, hole=None):
        """A cone frustum along y from radius r0 at y0 to r1 at y1, with a flat cap at the top and bottom.

        `hole` (radius, center, scale): the top cap leaves out that ellipse, the foot of a frustum of as many sides
        that stands on it and hides it from any eye above. The cap is then a ring that meets that frustum's foot
        vertex for vertex, and the pixels under the frustum standing there are drawn once instead of twice."""
        us = np.linspace(0, 2 * math.pi, seg + 1)

        def ring(y, r, c, sc):
            return np.stack([np.sin(us) * r * sc[0] + c[0], np.full_like(us, y), np.cos(us) * r * sc[1] + c[1]], -1)

        rows = [ring(y1, r1, center, scale), ring(y0, r0, center, scale)]
        pos = np.concatenate(rows)
        slope = (r0 - r1) / max(1e-6, (y1 - y0))
        nrm = np.concatenate([np.stack([np.sin(us), np.full_like(us, slope), np.cos(us)], -1)] * 2)
        tris = _grid_tris(1, seg)
        if cap:
            base = len(pos)
            top = np.array([[center[0], y1, center[1]], [center[0], y0, center[1]]])
            pos = np.concatenate([pos, rows[0], rows[1], top])
            nrm = np.concatenate([nrm, np.tile([0, 1, 0], (seg + 1, 1)), np.tile([0, -1, 0], (seg + 1, 1)), [[0, 1, 0], [0, -1, 0]]])
            c_top, c_bot = base + 2 * (seg + 1), base + 2 * (seg + 1) + 1
            extra = []
            inner = len(pos)
            if hole is not None:
                pos = np.concatenate([pos, ring(y1, *hole)])
                nrm = np.concatenate([nrm, np.tile([0, 1, 0], (seg + 1, 1))])
            for i in range(seg):
                if hole is None:
                    extra.append([c_top, base + i, base + i + 1])
                else:
                    extra.append([base + i, base + i + 1, inner + i + 1])
                    extra.append([base + i, inner + i + 1, inner + i])
                extra.append([c_bot, base + seg + 1 + i + 1, base + seg + 1 + i])
            tris = np.concatenate([tris, np.array(extra)])
        nrm = nrm / (np.linalg.norm(nrm, axis=1, keepdims=True) + 1e-12)
        if rot != (0, 0, 0):
            m = rot_matrix(*rot)
            p = np.asarray(pivot if pivot is not None else (center[0], y0, center[1]))
            pos = (pos - p) @ m.T + p
            nrm = nrm @ m.T
        self.add(pos, nrm, tris, color, bone)

    def box(self, center, size, color, bone, rot=(0, 0, 0)):
        c = np.asarray(center, dtype=np.float64)
        h = np.asarray(size, dtype=np.float64) / 2
        faces = []
        m = rot_matrix(*rot)
        for axis in range(3):
            for sign in (-1, 1):
                n = np.zeros(3)
                n[axis] = sign
                a, b = [i for i in range(3) if i != axis]
                quad = []
                for da, db in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    p = np.zeros(3)
                    p[axis] = sign * h[axis]
                    p[a] = da * h[a]
                    p[b] = db * h[b]
                    quad.append(p)
                faces.append((np.array(quad), n))
        pos = np.concatenate([f[0] for f in faces]) @ m.T + c
        nrm = np.concatenate([np.tile(f[1], (4, 1)) for f in faces]) @ m.T
        tris = []
        for i, (_, n) in enumerate(faces):
            o = i * 4
            # Wind each face so that its front looks along its normal.
            q = pos[o : o + 4]
            if np.dot(np.cross(q[1] - q[0], q[2] - q[0]), n @ m.T) > 0:
                tris += [[o, o + 1, o + 2], [o, o + 2, o + 3]]
            else:
                tris += [[o, o + 2, o + 1], [o, o + 3, o + 2]]
        self.add(pos, nrm, np.array(tris), color, bone)

    def arrays(self):
        return (
            np.concatenate(self.pos).astype(np.float32),
            np.concatenate(self.nrm).astype(np.float32),
            np.concatenate(self.col).astype(np.float32),
            np.concatenate(self.joint),
            np.concatenate(self.part),
            np.concatenate(self.idx).astype(np.uint32),
        )


def _wind_outward(pos, nrm, tris):
    """Orders each triangle so that its front faces the way its vertex normals point (engines cull back faces)."""
    tris = np.asarray(tris, dtype=np.int64)
    a, b, c = pos[tris[:, 0]], pos[tris[:, 1]], pos[tris[:, 2]]
    face = np.cross(b - a, c - a)
    flip = np.einsum("ij,ij->i", face, nrm[tris].sum(axis=1)) < 0
    tris[flip] = tris[flip][:, [0, 2, 1]]
    return tris


def _grid_tris(rows, cols):
    out = []
    w = cols + 1
    for i in range(rows):
        for j in range(cols):
            a, b, c, d = i * w + j, i * w + j + 1, (i + 1) * w + j, (i + 1) * w + j + 1
            out.append([a, c, b])
            out.append([b, c, d])
    return np.array(out, dtype=np.int64)
