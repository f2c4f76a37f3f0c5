"""The sprites of the shared icons: item quality frames and backgrounds, hero grade frames, element, class and
star badges, fragment marks, the missing-head stand-in, pet growth backings and VIP badges. Same look as the
theme: rounded parchment cells with a coloured rim, text in the game's brown with white outlines."""

from PIL import Image, ImageDraw, ImageFont

import theme

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"

# One colour ramp for item qualities (0 to 10) and head-frame steps (0 to 8): grey, white, green, blue, purple,
# orange, gold, red, then rose for the top steps.
RAMP = [("#D8D0C2", "#B9AE9C"), ("#FBF6EC", "#E3D6BF"), ("#B8EBA3", "#6CBF5B"), ("#B4DCFF", "#5AA7EE"),
        ("#E3C6FF", "#A97BE8"), ("#FFD29A", "#F08C3A"), ("#FFEC8A", "#E0B21E"), ("#FFA3A3", "#E04848"),
        ("#FFB0E4", "#E0329E"), ("#FFB0E4", "#E0329E"), ("#FFB0E4", "#E0329E")]
ELEMENTS = {1: ("地", "#C08A3E"), 2: ("水", "#4FA3E8"), 3: ("火", "#E8603C"), 4: ("风", "#3FB59A")}
ELEMENT_LETTERS = {"d": 1, "s": 2, "h": 3, "f": 4}
CLASSES = {1: ("攻", "#E0648F"), 2: ("防", "#5A86D6"), 3: ("辅", "#58B07A"), 4: ("疗", "#E8A23C")}
PET_LEVELS = {"white": "#CAE4EF", "green": "#6DE887", "blue": "#5FB7EF", "purple": "#B36EDF", "orange": "#E59E56",
              "gold": "#ECDC62", "red": "#FE0000", "colorful": "#FE00B3"}


def _text(img, text, size, fill="#FFFFFF", stroke="#5D411D", stroke_w=3, dy=0):
    font = ImageFont.truetype(FONT, size)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 + dy), text, font=font, anchor="mm", fill=theme.rgb(fill),
                             stroke_width=stroke_w, stroke_fill=theme.rgb(stroke))
    return img


def _frame(d, colour, width):
    W = d * theme.SS
    img = Image.new("RGBA", (W, W))
    dr = ImageDraw.Draw(img)
    r = 24 * theme.SS
    dr.rounded_rectangle((0, 0, W - 1, W - 1), r, outline=theme.rgb("#FFFFFF"), width=(width + 3) * theme.SS)
    dr.rounded_rectangle((3 * theme.SS, 3 * theme.SS, W - 1 - 3 * theme.SS, W - 1 - 3 * theme.SS), r - 3 * theme.SS,
                         outline=theme.rgb(colour), width=width * theme.SS)
    return img.resize((d, d), Image.LANCZOS)


def _badge(d, glyph, colour, size=None):
    img = theme.circle(d, colour, colour, rim="#FFFFFF", rim_w=3, shadow=False)
    return _text(img, glyph, size or int(d * 0.62), stroke=colour, stroke_w=1)


def _que(d):
    img = theme.rounded((d, d), d // 5, "#F4E8D0", "#E6D3B0", rim="#D9B27A", rim_w=3)
    dr = ImageDraw.Draw(img)
    dr.ellipse((d * 0.3, d * 0.16, d * 0.7, d * 0.56), fill=theme.rgb("#D6BE94"))
    dr.rounded_rectangle((d * 0.18, d * 0.58, d * 0.82, d * 0.95), d // 5, fill=theme.rgb("#D6BE94"))
    return _text(img, "?", int(d * 0.42), fill="#FFFFFF", stroke="#B8996A", stroke_w=2, dy=-d * 0.1)


def unknown_item(d):
    """The picture of an item that has none of its own: a plain parchment tile with a question mark."""
    img = theme.rounded((d, d), d // 5, "#F4E8D0", "#E6D3B0", rim="#D9B27A", rim_w=3)
    return _text(img, "?", int(d * 0.6), fill="#FFFFFF", stroke="#B8996A", stroke_w=3)


def _pill(w, h, colour):
    return theme.rounded((w, h), h // 2, colour, colour, rim="#FFFFFF", rim_w=2)


def _stars(d, n):
    img = theme.circle(d, "#FFF3C4", "#FFD36A", rim="#E08A1E", rim_w=3, shadow=False)
    return _text(img, str(n), int(d * 0.5), fill="#FFFFFF", stroke="#C9701E", stroke_w=3)


def sprites():
    s = {}
    for q, (top, bottom) in enumerate(RAMP):
        s["headframe_%02d" % q] = (_frame(128, bottom, 5), [32, 32, 32, 32])
        s["headframe_bg_%02d" % q] = (theme.rounded((128, 128), 24, top, bottom, rim="#FFFFFF", rim_w=5, shadow=True), [32, 32, 32, 32])
        if q <= 8:
            s["sheadframe_%02d" % q] = (_frame(128, bottom, 7), [32, 32, 32, 32])
    s["no-color-sheadframe"] = (_frame(128, "#A89F92", 7), [32, 32, 32, 32])
    s["no-colorheadframe_bg"] = (theme.rounded((128, 128), 24, "#D9D4CC", "#BDB6AA", rim="#FFFFFF", rim_w=5), [32, 32, 32, 32])
    for n, (glyph, colour) in ELEMENTS.items():
        s["element_%d" % n] = (_badge(48, glyph, colour), None)
    for letter, n in ELEMENT_LETTERS.items():
        s["element_" + letter] = s["element_%d" % n]
    for n, (glyph, colour) in CLASSES.items():
        s["class_%d" % n] = (_badge(48, glyph, colour), None)
    for n in range(1, 7):
        s["star_%d_" % n] = (_stars(48, n), None)
    for digit in range(10):
        img = theme.rounded((44, 44), 10, "#FFE9A8", "#F2B845", rim="#FFFFFF", rim_w=2)
        s["p%d" % digit] = (_text(img, str(digit), 30, stroke="#B26A12"), None)
    s["que"] = (_que(128), None)
    for name, colour in PET_LEVELS.items():
        s[name] = (_pill(72, 36, colour), [18, 18, 18, 18])
    for level in range(16):
        img = theme.rounded((84, 44), 16, "#FFE07A", "#F2A93B", rim="#FFF3C4", rim_w=3)
        s["vip_%d" % level] = (_text(img, "V%d" % level, 28, stroke="#B26A12"), None)
    return s
