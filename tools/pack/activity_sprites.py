"""The sprites of the activity center and its rows: the claim buttons (can claim, cannot claim, share), the advert
mark, the claimed and cannot-claim stamps, and the tab icons of the center's activities. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "activities"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
# The center's tab icons: an emoji on a round gold-rimmed badge.
_TAB_ICONS = (("fund_icon", "💰", "#FFE9A8", "#F6C75A"), ("recharge_icon", "💎", "#D6F0FF", "#8CC8F0"),
              ("recharge2_icon", "🎁", "#FFE1EC", "#F59AB4"), ("recharge3_icon", "🛍️", "#F3E3FF", "#C49AE8"),
              ("consume_icon", "🧾", "#FFF1D6", "#F2B45A"), ("vip_icon", "👑", "#FFF3B8", "#F2C542"),
              ("role_icon", "🧚", "#FFE7EF", "#F59AB4"), ("double_icon", "✨", "#E6F9DC", "#8FD07A"),
              ("exchange_icon", "🌸", "#FFE7EF", "#F28DB0"), ("invitation", "💌", "#FFEFE0", "#F2A07A"))


def _stamp(text, w, h, colour, edge):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 4, w - 5, h - 5), radius=h // 3, outline=theme.rgb(colour), width=5)
    d.rounded_rectangle((11, 11, w - 12, h - 12), radius=h // 4, outline=theme.rgb(colour, 150), width=2)
    font = ImageFont.truetype(_BOLD, int(h * 0.42))
    d.text((w / 2, h / 2), text, font=font, anchor="mm", fill=theme.rgb(colour), stroke_width=2, stroke_fill=theme.rgb(edge))
    return img.rotate(-12, resample=Image.BICUBIC, expand=False)


def _badge(ch, top, bottom):
    img = theme.circle(96, top, bottom, rim=("#F6D27A", "#C98E2E"), rim_w=5)
    img.alpha_composite(theme.emoji(ch, 56), (20, 18))
    return img


def _big_badge(ch, top, bottom, d=256, margin=6):
    """A badge shown large at the middle of a panel: drawn at its own size, on a clear margin so that its round rim
    is not cut flat at the picture's edges."""
    img = Image.new("RGBA", (d, d))
    inner = d - 2 * margin
    img.alpha_composite(theme.circle(inner, top, bottom, rim=("#F6D27A", "#C98E2E"), rim_w=10), (margin, margin - 2))
    size = int(inner * 0.6)
    img.alpha_composite(theme.emoji(ch, size), ((d - size) // 2, (d - size) // 2 - 2))
    return img


def sprites():
    s = {}
    nine = [46, 46, 46, 46]
    s["btn_default"] = (theme.rounded((240, 92), 44, "#FFE07A", "#F2A93B", rim="#FFF3C4", rim_w=3, shadow=True, gloss=True), nine)
    s["btn_gray"] = (theme.rounded((240, 92), 44, "#E3D8C6", "#BFB19A", rim="#F6EEDD", rim_w=3, shadow=True), nine)
    s["purple-button-small"] = (theme.rounded((240, 92), 44, "#E8B4FF", "#B46FE0", rim="#F6E3FF", rim_w=3, shadow=True, gloss=True), nine)
    ad = theme.circle(64, "#FFF3C4", "#F2A93B", rim="#FFFFFF", rim_w=3)
    ad.alpha_composite(theme.emoji("📺", 38), (13, 12))
    s["ad_mark"] = (ad, None)
    s["stamp_claimed"] = (_stamp("已领取", 224, 140, "#D9577E", "#FFFFFF"), None)
    s["stamp_cannot"] = (_stamp("未达成", 224, 112, "#A89C88", "#FFFFFF"), None)
    s["stamp_sold"] = (_stamp("已售罄", 224, 140, "#A89C88", "#FFFFFF"), None)
    # The prize cells of the diamond draws, and the look of a prize already drawn.
    s["items panel"] = (theme.rounded((112, 112), 24, "#FFFDF4", "#F8E6C4", rim="#D9A441", rim_w=4, shadow=True), [30, 30, 30, 30])
    s["items2 panel"] = (theme.rounded((112, 112), 24, "#E3D8C6", "#BFB19A", rim="#A89C88", rim_w=4, shadow=True), [30, 30, 30, 30])
    # The limited-offer tips: a gift box on a glow.
    glow = theme.circle(200, "#FFF6D8", "#FFD98A", rim="#FFFFFF", rim_w=4, shadow=False)
    glow.alpha_composite(theme.emoji("🎁", 132), (34, 30))
    s["limit_gift"] = (glow, None)
    for name, ch, top, bottom in _TAB_ICONS:
        s[name] = (_badge(ch, top, bottom), None)
    # The double drops' picture at the middle of its panel.
    s["double_art"] = (_big_badge("✨", "#E6F9DC", "#8FD07A"), None)
    return s
