"""The sprites of the league beast's screens: the rename and rules buttons' marks, the beast's stage backdrop, the
lock of a magic power and the marks of the chosen skill. Same look as the theme."""

from PIL import Image

import theme


def _mark(ch, d):
    img = Image.new("RGBA", (d, d))
    size = d - 8
    img.alpha_composite(theme.emoji(ch, size), (4, 4))
    return img


def sprites():
    s = {}
    s["beast_rename"] = (_mark("✏️", 40), None)
    s["beast_stage"] = (theme.circle(200, "#FFF7E3", "#F3D596", rim="#D9A441", rim_w=5), None)
    return s
