"""The sprites of the league's own hall: the mall's currency marks (named by their negated award types, as the
mall's cards ask for them), the management screen's tab and position marks, the event log's bullets and the
welfare tab's badges. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "league"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _tag(text, w, h, top, bottom, edge, size):
    img = theme.rounded((w, h), h // 2, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype(_BOLD, size)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 - 1), text, font=font, anchor="mm",
                             fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb(edge))
    return img


def _mark(ch, size=56):
    img = Image.new("RGBA", (size, size))
    img.alpha_composite(theme.emoji(ch, size - 4), (2, 2))
    return img


def sprites():
    s = {}
    # League contribution and personal contribution, as the top bar shows them.
    s["-14"] = (_mark("⭐"), None)
    s["-15"] = (_mark("🏅"), None)
    # The marks that replace a row's buttons once it is answered.
    s["league_hall_invited"] = (_tag("已邀请", 110, 44, "#D7EFD0", "#8CCB7E", "#3F7A33", 21), None)
    s["league_hall_agreed"] = (_tag("已同意", 110, 44, "#FFF3C9", "#F2C65A", "#A8741A", 21), None)
    s["league_hall_refused"] = (_tag("已拒绝", 110, 44, "#EDE6F2", "#B9A8C9", "#6B5A7E", 21), None)
    return s
