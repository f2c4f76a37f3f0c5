"""The opening movie as a real movie file: the timeline's shots rendered frame by frame (pans, zooms, cross-fades,
captions) as JPEG pictures in an MP4 file. The container is written here, box by box, so that the same pictures
always give the same bytes."""

import io
import struct

from PIL import Image, ImageDraw, ImageFont

import art

SIZE = (960, 540)
FPS = 24
QUALITY = 85


def _box(kind, *parts):
    body = b"".join(parts)
    return struct.pack(">I4s", 8 + len(body), kind) + body


def _full(kind, version, flags, *parts):
    return _box(kind, struct.pack(">I", (version << 24) | flags), *parts)


_MATRIX = struct.pack(">9I", 0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000)


def mp4(jpegs, size, fps):
    """An MP4 file of one video track whose samples are the given JPEG pictures, all key frames, one chunk."""
    w, h = size
    n = len(jpegs)
    ftyp = _box(b"ftyp", b"isom", struct.pack(">I", 0x200), b"isomiso2mp41")
    mdat = _box(b"mdat", *jpegs)
    first = len(ftyp) + 8
    ms = n * 1000 // fps
    mvhd = _full(b"mvhd", 0, 0, struct.pack(">IIII", 0, 0, 1000, ms), struct.pack(">IH", 0x10000, 0x100), bytes(10), _MATRIX, bytes(24), struct.pack(">I", 2))
    tkhd = _full(b"tkhd", 0, 3, struct.pack(">IIIII", 0, 0, 1, 0, ms), bytes(8), struct.pack(">hhhH", 0, 0, 0, 0), _MATRIX, struct.pack(">II", w << 16, h << 16))
    mdhd = _full(b"mdhd", 0, 0, struct.pack(">IIII", 0, 0, fps, n), struct.pack(">HH", 0x55C4, 0))
    hdlr = _full(b"hdlr", 0, 0, struct.pack(">I4s", 0, b"vide"), bytes(12), b"VideoHandler\0")
    vmhd = _full(b"vmhd", 0, 1, bytes(8))
    dinf = _box(b"dinf", _full(b"dref", 0, 0, struct.pack(">I", 1), _full(b"url ", 0, 1)))
    name = b"Photo - JPEG"
    entry = _box(b"jpeg", bytes(6), struct.pack(">HHH", 1, 0, 0), bytes(12), struct.pack(">HHIII", w, h, 0x480000, 0x480000, 0), struct.pack(">H", 1), bytes([len(name)]) + name.ljust(31, b"\0"), struct.pack(">Hh", 24, -1))
    stsd = _full(b"stsd", 0, 0, struct.pack(">I", 1), entry)
    stts = _full(b"stts", 0, 0, struct.pack(">III", 1, n, 1))
    stsc = _full(b"stsc", 0, 0, struct.pack(">IIII", 1, 1, n, 1))
    stsz = _full(b"stsz", 0, 0, struct.pack(">II", 0, n), struct.pack(">%dI" % n, *[len(j) for j in jpegs]))
    stco = _full(b"stco", 0, 0, struct.pack(">II", 1, first))
    stbl = _box(b"stbl", stsd, stts, stsc, stsz, stco)
    trak = _box(b"trak", tkhd, _box(b"mdia", mdhd, hdlr, _box(b"minf", vmhd, dinf, stbl)))
    return ftyp + mdat + _box(b"moov", mvhd, trak)


def boxes(data, start=0, end=None):
    """(kind, offset of the body, body length) of each box in data[start:end]; for tests and checks."""
    end = len(data) if end is None else end
    out = []
    while start < end:
        size, kind = struct.unpack_from(">I4s", data, start)
        if size < 8 or start + size > end:
            raise ValueError("bad box at %d" % start)
        out.append((kind.decode("latin-1"), start + 8, size - 8))
        start += size
    return out


def _ease(u):
    return u * u * (3 - 2 * u)


def _view(img, move, u):
    """The shot's picture at `u` (0 to 1) of its pan and zoom, scaled to the movie's size."""
    a, b = move
    k = _ease(u)
    zoom, x, y = (a[i] + (b[i] - a[i]) * k for i in range(3))
    W, H = img.size
    vw, vh = W / zoom, H / zoom
    cx = min(max(W / 2 + x, vw / 2), W - vw / 2)
    cy = min(max(H / 2 + y, vh / 2), H - vh / 2)
    return img.resize(SIZE, Image.BILINEAR, box=(cx - vw / 2, cy - vh / 2, cx + vw / 2, cy + vh / 2))


def _caption(text):
    layer = Image.new("RGBA", SIZE, (0, 0, 0, 0))
    if text:
        f = ImageFont.truetype(art.FONT, 30)
        d = ImageDraw.Draw(layer)
        d.rounded_rectangle((90, SIZE[1] - 92, SIZE[0] - 90, SIZE[1] - 38), 18, fill=(47, 33, 23, 120))
        d.text((SIZE[0] / 2, SIZE[1] - 65), text, font=f, anchor="mm", fill=(255, 255, 255, 255), stroke_width=2, stroke_fill=(201, 79, 120, 255))
    return layer


def frames(shots, fade):
    """Yields the movie's pictures (RGB, SIZE) for shots of (picture, duration, (from, to) as (zoom, x, y),
    caption): each shot cross-fades into the next over `fade` seconds; the first fades in from black and the last
    out to black; a caption fades in and out with its shot."""
    starts, t = [], 0.0
    for s in shots:
        starts.append(t)
        t += s[1]
    total = t
    layers = [_caption(s[3]) for s in shots]
    black = Image.new("RGB", SIZE)
    for n in range(round(total * FPS)):
        t = (n + 0.5) / FPS
        i = max(k for k in range(len(shots)) if starts[k] <= t)

        def shot(k):
            img, dur, move, _ = shots[k]
            u = min(max((t - starts[k]) / dur, 0.0), 1.0)
            pic = _view(img, move, u).convert("RGBA")
            local = t - starts[k]
            a = min(1.0, local / fade, (dur - local) / fade) if shots[k][3] else 0.0
            if a > 0:
                cap = layers[k].copy()
                cap.putalpha(cap.getchannel("A").point(lambda v: int(v * a)))
                pic.alpha_composite(cap)
            return pic.convert("RGB")

        pic = shot(i)
        left = starts[i] + shots[i][1] - t
        if i + 1 < len(shots) and left < fade / 2:
            pic = Image.blend(pic, shot(i + 1), 0.5 - left / fade)
        elif i > 0 and t - starts[i] < fade / 2:
            pic = Image.blend(shot(i - 1), pic, 0.5 + (t - starts[i]) / fade)
        edge = min(t, total - t)
        if edge < fade:
            pic = Image.blend(black, pic, edge / fade)
        yield pic


def jpeg(img):
    buf = io.BytesIO()
    img.save(buf, "JPEG", quality=QUALITY, optimize=False, progressive=False, subsampling="4:2:0")
    return buf.getvalue()


def render(shots, fade):
    return mp4([jpeg(p) for p in frames(shots, fade)], SIZE, FPS)
