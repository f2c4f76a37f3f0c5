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


# The fewest rings and sides a round part is built with at a lower detail: as many as the smallest parts have at
# full detail, so that no part folds into a sliver.
LEAST_RINGS, LEAST_SIDES = 3, 6


def at_detail(n, detail, least):
    """`n` rings or sides scaled by `detail`, never below `least` (nor above `n`); an even count stays even, so that
    a part symmetric front to back at full detail stays so."""
    if detail >= 1:
        return n
    m = max(min(n, least), int(round(n * detail)))
    if n % 2 == 0 and m % 2:
        m += 1
    return min(n, m)


# The rings and sides found for each shape of round part at a lower detail, as the same shapes recur in many parts.
_FITTED = {}


class Mesh:
    """Collects parts; each part keeps a part id so that the rasteriser can draw outlines between parts. Built at a
    `detail` below 1, every round part has that share of its rings and sides (a coarser stand-in of the same parts,
    in the same order, on the same bones and in the same colours)."""

    def __init__(self, detail=1.0, tolerance=0.0):
        self.detail = detail
        # At a lower detail a part keeps as many rings and sides as it needs for its surface to stay within
        # `tolerance` of its surface at full detail (no limit when 0).
        self.tolerance = tolerance
        self.pos, self.nrm, self.col, self.joint, self.part, self.idx = [], [], [], [], [], []
        self.count = 0
        self.parts = 0
        # Parts added while a group is set share one id, so no outline is drawn inside the group (a head of hair).
        self.group = None
        self._groups = {}

    def _fitted(self, seg, shape, form):
        """The geometry (positions, normals, triangles) that `shape(rings, sides)` makes for a round part of `seg`
        (rings, sides) at full detail, at this mesh's detail: `detail` of its rings and sides, or, where that would
        lie further than `tolerance` from the part at full detail, the fewest more that stay within it. `form` names
        the part's shape up to where it stands and how it is turned (which change no distance within it)."""
        if self.detail >= 1:
            return shape(*seg)
        least = (at_detail(seg[0], self.detail, LEAST_RINGS), at_detail(seg[1], self.detail, LEAST_SIDES))
        if self.tolerance <= 0 or least == tuple(seg):
            return shape(*least)
        key = (form, tuple(seg), self.detail, self.tolerance)
        if key not in _FITTED:
            full = shape(*seg)
            step = 2 if seg[1] % 2 == 0 else 1
            tried = sorted((r * s, r, s) for r in range(least[0], seg[0] + 1) for s in range(least[1], seg[1] + 1, step))
            _FITTED[key] = next(((r, s) for _, r, s in tried if _within(full, shape(r, s), self.tolerance)), tuple(seg))
        return shape(*_FITTED[key])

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
        lo = -1.0 if cut is None else cut

        def shape(rings, sides):
            vs = np.linspace(math.pi / 2, math.asin(max(-1.0, min(1.0, lo))), rings + 1)
            us = np.linspace(0, 2 * math.pi, sides + 1)
            vv, uu = np.meshgrid(vs, us, indexing="ij")
            unit = np.stack([np.cos(vv) * np.sin(uu), np.sin(vv), np.cos(vv) * np.cos(uu)], -1).reshape(-1, 3)
            r = np.asarray(radii, dtype=np.float64)
            m = rot_matrix(*rot)
            pos = (unit * r) @ m.T + np.asarray(center)
            nrm = (unit / r) @ m.T
            nrm /= np.linalg.norm(nrm, axis=1, keepdims=True) + 1e-12
            return pos, nrm, _grid_tris(rings, sides)

        self.add(*self._fitted(seg, shape, ("ellipsoid", tuple(float(v) for v in radii), lo)), color, bone, shade)

    def frustum(self, y0, y1, r0, r1, color, bone, center=(0, 0), scale=(1, 1), seg=16, rot=(0, 0, 0), pivot=None, cap=True, hole=None):
        """A cone frustum along y from radius r0 at y0 to r1 at y1, with a flat cap at the top and bottom.

        `hole` (radius, center, scale): the top cap leaves out that ellipse, the foot of a frustum of as many sides
        that stands on it and hides it from any eye above. The cap is then a ring that meets that frustum's foot
        vertex for vertex, and the pixels under the frustum standing there are drawn once instead of twice."""

        def shape(_, seg):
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
            return pos, nrm, tris

        hole_key = None if hole is None else (float(hole[0]), tuple(hole[1]), tuple(hole[2]))
        self.add(*self._fitted((1, seg), shape, ("frustum", float(y1 - y0), float(r0), float(r1), tuple(scale), cap, hole_key)), color, bone)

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


def _solid_planes(pos, tris, eps):
    """The outward planes (normals, offsets) of the triangles of a part that is a closed convex solid (an ellipsoid,
    a capped frustum, a box: every edge between two of its triangles, every vertex behind every face), else None."""
    key = {}
    welded = np.array([key.setdefault(tuple(np.round(p / eps).astype(np.int64)), len(key)) for p in pos])
    t = welded[tris]
    edges = np.sort(np.concatenate([t[:, [0, 1]], t[:, [1, 2]], t[:, [2, 0]]]), axis=1)
    _, counts = np.unique(edges, axis=0, return_counts=True)
    if len(tris) < 4 or (counts != 2).any():
        return None
    a, b, c = pos[tris[:, 0]], pos[tris[:, 1]], pos[tris[:, 2]]
    n = np.cross(b - a, c - a)
    n /= np.linalg.norm(n, axis=1, keepdims=True)
    d = np.einsum("ij,ij->i", n, a)
    corners = np.unique(pos[np.unique(tris)], axis=0)
    if (corners @ n.T - d > eps).any():
        return None
    return n, d


def shown_triangles(parts, pos, margin, keep=None, bones=None):
    """The triangles of `parts` (each part's, as global indices into `pos`) less those whose three corners lie more
    than `margin` inside another part that is a closed convex solid: on a piece that stands still they show from no
    eye outside it, and each costs the renderer as much as one that shows. The others keep their order, and so do
    those that `keep` (triangles to true) holds. On a posed piece, `bones` gives the one bone each part moves with
    wholly (None for a part that does not): a solid then hides only the triangles of parts on its own bone, which no
    pose moves apart."""
    solids = [_solid_planes(pos, t, margin * 1e-3) for t in parts]
    kept = []
    for i, t in enumerate(parts):
        hidden = np.zeros(len(t), dtype=bool)
        corners = pos[t]  # triangles, 3, xyz
        for j, planes in enumerate(solids):
            if j == i or planes is None:
                continue
            if bones is not None and (bones[i] is None or bones[i] != bones[j]):
                continue
            n, d = planes
            hidden |= (np.einsum("tkx,px->tkp", corners, n) - d < -margin).all(axis=(1, 2))
        if keep is not None:
            hidden &= ~keep(t)
        kept.append(t[~hidden])
    return np.concatenate(kept) if kept else np.zeros((0, 3), dtype=np.int64)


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


def _barycentric_samples(tris):
    """Points spread over each triangle ((k, 3, 3) corners): its centre, the middles of its edges and its corners,
    in that order (the centres lie furthest from another build of the same surface, most often)."""
    out = []
    for w in ([(1 / 3, 1 / 3, 1 / 3)], [(0.5, 0.5, 0), (0, 0.5, 0.5), (0.5, 0, 0.5)], [(1, 0, 0), (0, 1, 0), (0, 0, 1)]):
        # Corners and edges that triangles share are measured once.
        out.append(np.unique(np.einsum("sc,tcd->tsd", np.array(w), tris).reshape(-1, 3).astype(np.float32), axis=0))
    return np.concatenate(out)


def _distance_to_triangles(points, tris, limit=None, chunk=1 << 17):
    """The distance from each point to the nearest of the triangles ((k, 3, 3) corners); with a `limit`, the points
    after one lying further than it are left out (at 0)."""
    tris = np.asarray(tris, np.float32)
    a, b, c = tris[:, 0], tris[:, 1], tris[:, 2]
    normal = np.cross(b - a, c - a)
    area2 = np.einsum("ij,ij->i", normal, normal)
    keep = area2 > 1e-20
    a, b, c, normal, area2 = a[keep], b[keep], c[keep], normal[keep], area2[keep]
    unit = normal / np.sqrt(area2)[:, None]
    corners = (a, b, c)
    edges = (b - a, c - b, a - c)
    # Inward edge normals: a point projects inside a triangle where it lies on the inner side of all three edges.
    inward = [np.cross(unit, e) for e in edges]
    lengths = [np.einsum("ij,ij->i", e, e) + 1e-30 for e in edges]
    out = np.zeros(len(points), np.float32)
    rows = max(1, chunk // max(1, len(a)))
    pts = np.asarray(points, np.float32)
    for s in range(0, len(pts), rows):
        px, py, pz = (pts[s : s + rows, k : k + 1] for k in range(3))
        best = None
        inside = None
        for corner, e, length, n in zip(corners, edges, lengths, inward):
            dx, dy, dz = px - corner[:, 0], py - corner[:, 1], pz - corner[:, 2]
            side = dx * n[:, 0] + dy * n[:, 1] + dz * n[:, 2] >= 0
            inside = side if inside is None else inside & side
            t = np.clip((dx * e[:, 0] + dy * e[:, 1] + dz * e[:, 2]) / length, 0, 1)
            gx, gy, gz = dx - t * e[:, 0], dy - t * e[:, 1], dz - t * e[:, 2]
            dist = gx * gx + gy * gy + gz * gz
            best = dist if best is None else np.minimum(best, dist)
            if corner is a:
                plane = dx * unit[:, 0] + dy * unit[:, 1] + dz * unit[:, 2]
        best = np.where(inside, plane * plane, best)
        out[s : s + rows] = np.sqrt(best.min(axis=1))
        if limit is not None and out[s : s + rows].max() > limit:
            break
    return out


def _within(a, b, limit):
    """Whether two shapes' surfaces ((positions, normals, triangles)) lie within `limit` of each other."""
    ta, tb = a[0][a[2]], b[0][b[2]]
    return _distance_to_triangles(_barycentric_samples(tb), ta, limit).max() <= limit and _distance_to_triangles(_barycentric_samples(ta), tb, limit).max() <= limit


def surface_distance(full, coarse, parts=None):
    """How far apart the surfaces of two builds of the same parts lie, at most, in model units: for each part (of
    `parts`, indices in the order they were added; every part when None), the furthest a point spread over either
    surface lies from the other's, the largest over the parts."""
    if len(full.pos) != len(coarse.pos):
        raise ValueError("the two builds have different parts")
    worst = 0.0
    for k in range(len(full.pos)) if parts is None else parts:
        fp, cp = full.pos[k], coarse.pos[k]
        if fp.shape == cp.shape and np.array_equal(fp, cp):
            continue  # a part built the same both times
        ft, ct = fp[full.idx[k] - _first(full, k)], cp[coarse.idx[k] - _first(coarse, k)]
        if not len(ft) or not len(ct):
            continue
        worst = max(worst, _distance_to_triangles(_barycentric_samples(ct), ft).max(), _distance_to_triangles(_barycentric_samples(ft), ct).max())
    return float(worst)


def parts_within(mesh, span):
    """The indices of the parts whose vertices lie in the vertex range `span` (start, end)."""
    out, at = [], 0
    for k, p in enumerate(mesh.pos):
        if span[0] <= at and at + len(p) <= span[1]:
            out.append(k)
        at += len(p)
    return out


def _first(mesh, k):
    """The index of part `k`'s first vertex in the whole mesh."""
    return sum(len(p) for p in mesh.pos[:k])
