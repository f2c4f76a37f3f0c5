"""The season pass's painted pictures: the banner along the top (a twilight sky with the pass's sparkles), the tab
column's board and the board behind the panels."""

from PIL import Image, ImageDraw

import theme


# The window's parchment behind each picture, top to bottom: the pictures are opaque, so their rounded corners show
# the window's own colours.
_BEHIND_TOP = ("#FDF5E1", "#FCF2DB")
_BEHIND_SIDE = ("#FDF5E1", "#F9E7C6")


def _on_parchment(img, colours):
    out = theme.gradient(img.size, *colours)
    out.alpha_composite(img.convert("RGBA"))
    return out


# The banner's sparkles, (x, y, size) as shares of its width and height (size of its height): in the gaps between
# the texts laid over it (the experience's figures, the petals, the deadline and its count-down), never under one.
SPARKLES = ((0.42, 0.64, 0.3), (0.93, 0.8, 0.14))
# Where the deadline and its count-down stand over the banner: x from, x to, y from, y to.
TEXT_BAND = (0.48, 0.82, 0.1, 0.8)


def _banner(w, h, sparkles=SPARKLES):
    import art

    img = art.dusk_scene(w, h, 163, castle=False, mood="2").convert("RGBA")
    veil = Image.new("RGBA", (w, h), theme.rgb("#FFF8E8", 150))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((6, 6, w - 7, h - 7), h // 5, fill=255)
    img.alpha_composite(Image.composite(veil, Image.new("RGBA", (w, h)), mask))
    for x, y, size in sparkles:
        img.alpha_composite(theme.emoji("✨", int(h * size)), (int(w * x), int(h * y)))
    out = Image.new("RGBA", (w, h))
    out.paste(img, (0, 0), mask)
    ImageDraw.Draw(out).rounded_rectangle((2, 2, w - 3, h - 3), h // 5, outline=theme.rgb("#D9A441"), width=4)
    return _on_parchment(out, _BEHIND_TOP)


def _column(w, h):
    img = theme.rounded((w, h), 24, "#F3E3FF", "#E3CCF5", rim="#D9A441", rim_w=4, shadow=False)
    d = ImageDraw.Draw(img)
    for k in range(7):
        x, y = w * (0.2 + 0.6 * ((k * 37) % 10) / 10), h * (0.08 + 0.13 * k)
        d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=theme.rgb("#FFFFFF", 200))
    return _on_parchment(img, _BEHIND_SIDE)


def _board(w, h):
    import art

    return _on_parchment(art.parchment_board(w, h), _BEHIND_SIDE)


def backgrounds():
    """(key, painter, size, bundle, built-in path) of the pass's pictures."""
    return [
        ("bundle/BigBackground/Passport/TOP", _banner, (1472, 208), "backgrounds", None),
        ("bundle/BigBackground/Passport/Left_BG", _column, (260, 800), "backgrounds", None),
        ("bundle/BigBackground/Passport/BG", _board, (1472, 648), "backgrounds", None),
    ]
