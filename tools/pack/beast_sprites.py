"""The sprites of the league beast's and boss's screens: the rename mark, the beast's stage backdrop, the boss's
lost stamp and health bar. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _stamp(text, top, bottom, edge):
    """A round stamp with a word across it: the boss's result."""
    img = theme.circle(150, top, bottom, rim="#FFFFFF", rim_w=6)
    font = ImageFont.truetype(_BOLD, 54)
    ImageDraw.Draw(img).text((75, 73), text, font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=4,
                             stroke_fill=theme.rgb(edge))
    return img


def _mark(ch, d):
    img = Image.new("RGBA", (d, d))
    size = d - 8
    img.alpha_composite(theme.emoji(ch, size), (4, 4))
    return img


def sprites():
    s = {}
    s["beast_rename"] = (_mark("✏️", 40), None)
    s["beast_stage"] = (theme.circle(200, "#FFF7E3", "#F3D596", rim="#D9A441", rim_w=5), None)
    # The boss's result when its window has closed: lost (the boss stood).
    s["lose"] = (_stamp("失败", "#C9D3E0", "#8C9BB0", "#5B6A80"), None)
    s["boss_blood_bg"] = (theme.rounded((120, 28), 14, "#6B3B3B", "#4A2626", rim="#FFFFFF", rim_w=3), [14, 14, 14, 14])
    return s
