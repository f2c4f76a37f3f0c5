"""The sprites of the friends screen: the marks of a row (received, given, applied, rejected, SOS), the ring round a
friend's head, the empty-list and no-result pictures, the friend icon of the counts and the small grey button of an
item that cannot be given. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "social"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _tag(text, w, h, top, bottom, edge, size):
    img = theme.rounded((w, h), h // 2, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype(_BOLD, size)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 - 1), text, font=font, anchor="mm",
                             fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb(edge))
    return img


def _picture(ch, d, top, bottom):
    img = theme.circle(d, top, bottom, rim="#FFFFFF", rim_w=4)
    e = int(d * 0.6)
    img.alpha_composite(theme.emoji(ch, e), ((d - e) // 2, (d - e) // 2))
    return img


def sprites():
    s = {}
    s["friend_received"] = (_tag("已领取", 84, 40, "#EADCC2", "#B8A688", "#6B4C2A", 19), None)
    s["friend_given"] = (_tag("已赠送", 84, 40, "#F9C3D6", "#E0648F", "#8C2E4C", 19), None)
    s["friend_applied"] = (_tag("已申请", 96, 40, "#C9E3F7", "#7EB2E0", "#234E7A", 20), None)
    s["friend_rejected"] = (_tag("已拒绝", 96, 40, "#EADCC2", "#B8A688", "#6B4C2A", 20), None)
    s["friend_sos"] = (_picture("🆘", 48, "#FFE7EF", "#F59AB4"), None)
    s["friend_icon"] = (_picture("👭", 48, "#FFF3B8", "#FFD66A"), None)
    s["friend_empty"] = (_picture("💌", 96, "#FFFDF4", "#F2D9A6"), None)
    s["friend_search_none"] = (_picture("🔍", 96, "#F3EEE4", "#D6CCBA"), None)
    ring = Image.new("RGBA", (80, 80))
    ImageDraw.Draw(ring).ellipse((2, 2, 77, 77), fill=theme.rgb("#FFF3D6"), outline=theme.rgb(theme.GOLD), width=5)
    s["friend_head_ring"] = (ring, None)
    s["nocolor-button-small"] = (theme.rounded((240, 92), 44, "#EADCC2", "#D9C6A4", rim="#F6EEDD", rim_w=3, shadow=True, gloss=True), [46, 46, 46, 46])
    return s
