"""Coarser stand-ins for flat-coloured meshes, which the renderer draws where a mesh is small on screen.

Vertices of each part are gathered into boxes: every vertex of a box moves to the mean of that box's vertices, so
surfaces that met still meet, and a triangle whose corners fall into fewer than three boxes goes. A vertex keeps
its own colour, and vertices of one box whose colours or normals differ stay apart, so that flat faces keep
their hard edges and no colour is made that the palette does not hold."""

import numpy as np

from mesh import Mesh

# The sizes of the cubes of each stand-in, finest first, in the model's units (a cell of the house is 0.33).
CUBES = (0.03, 0.06, 0.1, 0.15)
# A stand-in that keeps more than this share of the triangles of the one before it saves too little to draw.
KEEP_AT_MOST = 0.8


def coarser(mesh, cube):
    """The mesh with its vertices gathered into cubes `cube` wide; returns (Mesh, error), the error being the
    furthest any vertex moved, or None when nothing would be left."""
    pos, nrm, col, _, part, idx = mesh.arrays()
    pos64 = pos.astype(np.float64)
    # Each part (a leg, a lamp's pole, a petal) is gathered on its own. A long thin one is gathered into boxes no
    # wider than a third of its own thickness, so that it keeps three rows across instead of folding into a line that
    # draws nothing; one small every way may fold away.
    cell = np.zeros((len(pos), 4), np.int64)
    cell[:, 0] = part
    for p in np.unique(part):
        mine = part == p
        lo, hi = pos64[mine].min(axis=0), pos64[mine].max(axis=0)
        size = np.full(3, cube)
        if (hi - lo).max() > cube:
            size = np.maximum(np.minimum(cube, (hi - lo) / 3), 1e-6)
        cell[mine, 1:] = np.floor((pos64[mine] - lo) / size).astype(np.int64)
    _, where = np.unique(cell, axis=0, return_inverse=True)
    where = where.reshape(-1)
    counts = np.bincount(where).astype(np.float64)
    centre = np.stack([np.bincount(where, weights=pos64[:, k]) / counts for k in range(3)], axis=1)
    # Vertices of one cube stay apart where their colours differ or their normals part by more than about 30°.
    colour = np.round(col * 255).astype(np.int64)
    facing = np.round(nrm.astype(np.float64) * 2).astype(np.int64)
    keys = np.concatenate([where[:, None], colour, facing], axis=1)
    _, first, vertex = np.unique(keys, axis=0, return_index=True, return_inverse=True)
    vertex = vertex.reshape(-1)
    normal = np.stack([np.bincount(vertex, weights=nrm[:, k].astype(np.float64)) for k in range(3)], axis=1)
    normal /= np.linalg.norm(normal, axis=1, keepdims=True) + 1e-12
    tris = vertex[idx.reshape(-1, 3)]
    cubes = where[first][tris]
    whole = (cubes[:, 0] != cubes[:, 1]) & (cubes[:, 1] != cubes[:, 2]) & (cubes[:, 0] != cubes[:, 2])
    tris = tris[whole]
    if not len(tris):
        return None
    # Two faces folded onto the same corners draw once.
    _, once = np.unique(np.sort(tris, axis=1), axis=0, return_index=True)
    tris = tris[np.sort(once)]
    used = np.unique(tris)
    renumber = np.full(len(first), -1, np.int64)
    renumber[used] = np.arange(len(used))
    out = Mesh()
    out.add(centre[where[first]][used], normal[used], renumber[tris], col[first][used].astype(np.float64), "root")
    if not out.idx or not len(out.idx[0]):
        return None
    error = float(np.linalg.norm(pos64 - centre[where], axis=1).max())
    return out, error


def stand_ins(mesh):
    """The coarser stand-ins worth drawing in place of `mesh`: (Mesh, error) pairs, finest first."""
    out = []
    triangles = len(mesh.arrays()[5])
    for cube in CUBES:
        made = coarser(mesh, cube)
        if made is None:
            break
        n = len(made[0].arrays()[5])
        if n > KEEP_AT_MOST * triangles:
            continue
        out.append(made)
        triangles = n
    return out
