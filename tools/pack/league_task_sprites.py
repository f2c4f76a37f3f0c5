"""The sprites of the league's task, member, diplomacy and dungeon screens: the empty-tab picture, the dungeon
cells' lock, stay-tuned and detail marks, and the position ribbon of the member card. Same look as the theme."""

from PIL import ImageDraw, ImageFont

import theme

PAGE = "league"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _icon(ch, d, top, bottom):
    img = theme.circle(d, top, bottom, rim="#FFFFFF", rim_w=4)
    size = int(d * 0.58)
    img.alpha_composite(theme.emoji(ch, size), ((d - size) // 2, (d - size) // 2 - 1))
    return img


def _tag(text, w, h, top, bottom, edge, size):
    img = theme.rounded((w, h), h // 2, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype(_BOLD, size)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 - 1), text, font=font, anchor="mm",
                             fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb(edge))
    return img


def sprites():
    s = {}
    s["league_task_none"] = (_icon("🌼", 240, "#FFFDF4", "#F2D9A6"), None)
    s["league_copy_lock"] = (_icon("🔒", 120, "#F4EEE4", "#D9CBB4"), None)
    s["league_copy_soon"] = (_tag("敬请期待", 220, 64, "#FFE7EF", "#F08DB0", "#B4496F", 30), None)
    s["league_copy_mask"] = (theme.rounded((64, 64), 18, "#3A2A1C", "#3A2A1C"), [20, 20, 20, 20])
    return s
