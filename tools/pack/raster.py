"""A small toon rasteriser: draws the same doll geometry that the models carry, so portraits match the 3D dolls."""

import numpy as np
from PIL import Image

from mesh import rot_matrix

LIGHT = np.array([-0.35, 0.6, 0.75])
LIGHT = LIGHT / np.linalg.norm(LIGHT)
OUTLINE = np.array([0x5D, 0x41, 0x1D]) / 255.0


def render(pos, nrm, col, part, idx, size, center, span, yaw=-18.0, pitch=4.0, supersample=2, outline=1.0):
    """Renders triangles orthographically. `center` is the model point at the image centre, `span` the model
    height that fills the image. Returns an RGBA image of `size` (w, h)."""
    w, h = size
    W, H = w * supersample, h * supersample
    zbuf, cbuf, nbuf, pbuf = _rasterise(pos, nrm, col, part, idx, W, H, center, span, yaw, pitch)
    covered = zbuf > -1e8
    rgb = _shade(cbuf, nbuf, pbuf)
    edge = _edges(pbuf, zbuf, covered, max(1, int(round(outline * supersample))))
    alpha = np.where(edge & ~covered, 1.0, covered.astype(np.float64))
    line = np.where(covered[..., None], rgb * 0.35 + OUTLINE * 0.65, OUTLINE)
    rgb = np.where(edge[..., None], line, rgb)
    img = np.concatenate([rgb * alpha[..., None], alpha[..., None]], axis=2)
    img = img.reshape(h, supersample, w, supersample, 4).mean(axis=(1, 3))
    out = np.zeros_like(img)
    a = img[..., 3:4]
    out[..., :3] = np.where(a > 0, img[..., :3] / np.maximum(a, 1e-9), 0)
    out[..., 3:4] = a
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


def _rasterise(pos, nrm, col, part, idx, W, H, center, span, yaw, pitch):
    """Depth, colour, normal and part buffers of the front faces."""
    m = rot_matrix(pitch, yaw, 0)
    p = (pos - np.asarray(center)) @ m.T
    n = nrm @ m.T
    scale = H / span
    sx = p[:, 0] * scale + W / 2
    sy = -p[:, 1] * scale + H / 2
    sz = p[:, 2]
    zbuf = np.full((H, W), -1e9)
    cbuf = np.zeros((H, W, 3))
    nbuf = np.zeros((H, W, 3))
    pbuf = np.full((H, W), -(10**9), dtype=np.int64)
    t = idx.reshape(-1, 3)
    x0, x1, x2 = sx[t[:, 0]], sx[t[:, 1]], sx[t[:, 2]]
    y0, y1, y2 = sy[t[:, 0]], sy[t[:, 1]], sy[t[:, 2]]
    area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
    # Screen y points down, so front faces have negative area here.
    keep = area < -1e-9
    order = np.nonzero(keep)[0]
    minx = np.clip(np.floor(np.minimum(np.minimum(x0, x1), x2)).astype(int), 0, W - 1)
    maxx = np.clip(np.ceil(np.maximum(np.maximum(x0, x1), x2)).astype(int), 0, W - 1)
    miny = np.clip(np.floor(np.minimum(np.minimum(y0, y1), y2)).astype(int), 0, H - 1)
    maxy = np.clip(np.ceil(np.maximum(np.maximum(y0, y1), y2)).astype(int), 0, H - 1)
    for i in order:
        ax, bx, cx, ay, by, cy = x0[i], x1[i], x2[i], y0[i], y1[i], y2[i]
        if maxx[i] < minx[i] or maxy[i] < miny[i]:
            continue
        xs = np.arange(minx[i], maxx[i] + 1) + 0.5
        ys = np.arange(miny[i], maxy[i] + 1) + 0.5
        X, Y = np.meshgrid(xs, ys)
        a = area[i]
        w0 = ((bx - X) * (cy - Y) - (cx - X) * (by - Y)) / a
        w1 = ((cx - X) * (ay - Y) - (ax - X) * (cy - Y)) / a
        w2 = 1 - w0 - w1
        inside = (w0 >= -1e-6) & (w1 >= -1e-6) & (w2 >= -1e-6)
        if not inside.any():
            continue
        ti = t[i]
        z = w0 * sz[ti[0]] + w1 * sz[ti[1]] + w2 * sz[ti[2]]
        sl = (slice(miny[i], maxy[i] + 1), slice(minx[i], maxx[i] + 1))
        zb = zbuf[sl]
        win = inside & (z > zb)
        if not win.any():
            continue
        zb[win] = z[win]
        nn = w0[..., None] * n[ti[0]] + w1[..., None] * n[ti[1]] + w2[..., None] * n[ti[2]]
        nbuf[sl][win] = nn[win]
        cbuf[sl][win] = col[ti[0]]
        pbuf[sl][win] = part[ti[0]]
    return zbuf, cbuf, nbuf, pbuf


def _shade(cbuf, nbuf, pbuf):
    """Two toon bands and a soft rim; parts drawn flat (eye highlights, blush) keep their colour."""
    nb = nbuf / (np.linalg.norm(nbuf, axis=2, keepdims=True) + 1e-9)
    ndl = nb @ LIGHT
    shade = np.where(ndl > -0.22, 1.0, 0.85)[..., None]
    rim = np.clip(1.0 - nb[..., 2], 0, 1) ** 3 * 0.12
    flat = (pbuf < 0)[..., None]
    return np.where(flat, cbuf, np.clip(cbuf * shade + rim[..., None] * (1 - cbuf * 0.4), 0, 1))


def _edges(pbuf, zbuf, covered, th):
    """Outlines where the part changes with a step in depth, and round the silhouette. Neighbours come from
    edge-padded copies, so a figure cut by the frame gets no line along the cut."""
    H, W = zbuf.shape
    pp = np.pad(pbuf, th, mode="edge")
    zp = np.pad(zbuf, th, mode="edge")
    cp = np.pad(covered, th, mode="edge")
    edge = np.zeros((H, W), dtype=bool)
    for dy, dx in ((0, th), (th, 0), (th, th), (-th, th)):
        ys, xs = slice(th + dy, th + dy + H), slice(th + dx, th + dx + W)
        pa, za, ca = pp[ys, xs], zp[ys, xs], cp[ys, xs]
        diff = (pa != pbuf) & (np.abs(za - zbuf) > 0.02) & covered & ca
        edge |= diff | (covered != ca)
    return edge
