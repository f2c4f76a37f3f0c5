"""The sprites of the shop: the lottery's two pool cards with their pictures, the expand and collapse tags of a pool,
the reveal's title, the glows behind a drawn card by quality, the currency marks of the prices, and the recharge,
VIP and mall marks. Same look as the theme: parchment and gold, white text with coloured outlines."""

import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import theme

PAGE = "shop"  # the atlas page of these screens

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
# The two pools: the ordinary contract in spring green, the senior one in a starry blue.
POOLS = (("green", "#E9FBE3", "#9ED99A", "#3E8E4E", "📜", ("🍀", "🌸", "✨")),
         ("blue", "#E6F1FF", "#8DB8F2", "#3560A8", "🔮", ("⭐", "🌙", "💫")))
QUALITY_GLOW = {1: "#E8E2D4", 2: "#9BE39B", 3: "#7FC0FF", 4: "#C79BFF", 5: "#FFC65A"}


def _text(img, xy, text, size, fill="#FFFFFF", edge="#8C2E4C", stroke=3):
    font = ImageFont.truetype(FONT, size)
    ImageDraw.Draw(img).text(xy, text, font=font, anchor="mm", fill=theme.rgb(fill), stroke_width=stroke, stroke_fill=theme.rgb(edge))


def _pool_card(top, bottom, edge):
    return theme.rounded((160, 200), 30, top, bottom, rim=("#FFF1B8", "#C98E2E"), rim_w=6, inner="#FFFFFF", inner_w=2, shadow=True, gloss=True)


def _glow(w, h, colour, strength=1.0):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    r, g, b = theme.rgb(colour)[:3]
    for k in range(14, 0, -1):
        rw, rh = w * k // 30, h * k // 30
        d.ellipse((w // 2 - rw, h // 2 - rh, w // 2 + rw, h // 2 + rh), fill=(r, g, b, int(22 * strength)))
    return img


def _pool_art(kind, main, sparkles, colour):
    """A contract glowing over a little stand of light, with sparkles around it."""
    w, h = 520, 360
    img = _glow(w, h, "#FFFFFF", 1.2)
    img.alpha_composite(_glow(w, h, colour, 1.0))
    rays = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(rays)
    cx, cy = w // 2, h // 2 - 10
    for k in range(12):
        a = k * math.pi / 6
        d.polygon([(cx, cy), (cx + math.cos(a - 0.08) * 260, cy + math.sin(a - 0.08) * 260), (cx + math.cos(a + 0.08) * 260, cy + math.sin(a + 0.08) * 260)], fill=(255, 255, 255, 34))
    img.alpha_composite(rays.filter(ImageFilter.GaussianBlur(4)))
    shadow = Image.new("RGBA", (w, h))
    ImageDraw.Draw(shadow).ellipse((w // 2 - 130, h - 70, w // 2 + 130, h - 30), fill=(90, 60, 30, 70))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(8)))
    img.alpha_composite(theme.emoji(main, 240), ((w - 240) // 2, 48))
    for (x, y, s), ch in zip(((60, 60, 70), (400, 40, 80), (420, 210, 60)), sparkles):
        img.alpha_composite(theme.emoji(ch, s), (x, y))
    for (x, y, s) in ((120, 230, 40), (370, 140, 36), (80, 170, 30)):
        img.alpha_composite(theme.emoji("✨", s), (x, y))
    return img


def _tag(text, top, bottom, edge):
    img = theme.rounded((132, 52), 26, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True, gloss=True)
    _text(img, (66, 24), text, 26, edge=edge)
    return img


def _title_ribbon(text):
    img = theme.ribbon(560, 120, "#FF9CC0", "#D9577E", "#A53A62")
    sparkle = Image.new("RGBA", img.size)
    for x, y, s in ((30, 4, 44), (486, 0, 48), (250, -6, 30)):
        sparkle.alpha_composite(theme.emoji("✨", s), (x, max(0, y)))
    img.alpha_composite(sparkle)
    if text:
        _text(img, (280, 50), text, 44, edge="#8C2E4C", stroke=4)
    return img


def _card_glow(colour):
    img = _glow(240, 240, colour, 2.2)
    rays = Image.new("RGBA", (240, 240))
    d = ImageDraw.Draw(rays)
    r, g, b = theme.rgb(colour)[:3]
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        d.polygon([(120, 120), (120 + math.cos(a - 0.12) * 118, 120 + math.sin(a - 0.12) * 118), (120 + math.cos(a + 0.12) * 118, 120 + math.sin(a + 0.12) * 118)], fill=(r, g, b, 70))
    img.alpha_composite(rays.filter(ImageFilter.GaussianBlur(3)))
    return img


def _card_back():
    img = theme.rounded((112, 140), 18, "#B98AE8", "#6E48B8", rim=("#FFF1B8", "#C98E2E"), rim_w=5, inner="#FFFFFF", inner_w=2, shadow=True)
    img.alpha_composite(theme.emoji("🔔", 56), (28, 38))
    return img


def _coin(ch, size):
    return theme.emoji(ch, size)


def _discount(digit):
    img = theme.circle(56, "#FF8A8A", "#E03131", rim="#FFFFFF", rim_w=3)
    _text(img, (28, 24), "%d折" % digit, 20, edge="#8C1F1F", stroke=2)
    return img


def _label_tag(text, top, bottom, edge, w=96):
    img = theme.rounded((w, 40), 12, top, bottom, rim="#FFFFFF", rim_w=2, shadow=True)
    if text:
        _text(img, (w // 2, 18), text, 22, edge=edge, stroke=2)
    return img


def sprites():
    s = {}
    nine = [40, 40, 40, 40]
    for kind, top, bottom, edge, main, sparkles in POOLS:
        s["lottery_card_%s" % kind] = (_pool_card(top, bottom, edge), nine)
        s["lottery_art_%s" % kind] = (_pool_art(kind, main, sparkles, bottom), None)
    s["lottery_name_green"] = (_label_tag("普通契约", "#A8E39A", "#4FB270", "#2F6B3A", 180), None)
    s["lottery_name_blue"] = (_label_tag("高级契约", "#9FD3FF", "#4E9BE8", "#234C8C", 180), None)
    s["check"] = (_tag("点击查看", "#FFE07A", "#F2A93B", "#9A5A12"), None)
    s["back"] = (_tag("收起", "#F9A8C4", "#E0648F", "#8C2E4C"), None)
    s["lottery_title"] = (_title_ribbon(""), None)
    s["lottery_odds"] = (theme.emoji("📋", 112), None)
    for q, colour in QUALITY_GLOW.items():
        s["card_glow_%d" % q] = (_card_glow(colour), None)
    s["card_back"] = (_card_back(), [24, 24, 24, 24])
    # The prices' currency marks by award type, and their small forms.
    for name, ch, size in (("-2", "💎", 56), ("-2_mini", "💎", 40), ("-3_mini", "🪙", 40), ("-8_40", "💗", 40), ("-12", "🏅", 56),
                           ("-19", "🌸", 56)):
        s[name] = (_coin(ch, size), None)
    tree = Image.new("RGBA", (360, 360))
    tree.alpha_composite(theme.emoji("🌳", 300), (30, 20))
    for x, y in ((70, 80), (230, 60), (150, 140), (260, 170), (90, 190)):
        tree.alpha_composite(theme.emoji("🪙", 56), (x, y))
    s["shop_money_tree"] = (tree, None)
    drink = Image.new("RGBA", (340, 340))
    drink.alpha_composite(_glow(340, 340, "#FF9CC0", 1.5))
    drink.alpha_composite(theme.emoji("🧃", 240), (50, 50))
    drink.alpha_composite(theme.emoji("💗", 90), (220, 30))
    s["shop_energy"] = (drink, None)
    # The VIP levels' numerals (also a discount's digit; prefixed, since bare numbers are the heroes' heads), the VIP
    # word, the discount badge and the bought stamp.
    for n in range(0, 26):
        w = 48 if n < 10 else 84
        img = Image.new("RGBA", (w, 60))
        _text(img, (w // 2, 28), str(n), 48, fill="#FFE07A", edge="#9A5A12", stroke=4)
        s["vip_num_%d" % n] = (img, None)
    word = Image.new("RGBA", (148, 80))
    _text(word, (74, 38), "VIP", 58, fill="#FFE07A", edge="#8C2E4C", stroke=5)
    s["vip_word"] = (word, None)
    s["discount_bg"] = (theme.circle(120, "#FF8A8A", "#E03131", rim="#FFFFFF", rim_w=6), None)
    stamp = theme.rounded((280, 128), 30, "#FFF3F7", "#FAD0DE", rim="#D9577E", rim_w=6)
    _text(stamp, (140, 60), "已领取", 56, fill="#D9577E", edge="#FFFFFF", stroke=4)
    s["vip_bought"] = (stamp.rotate(-8, resample=Image.BICUBIC, expand=True), None)
    s["recommended"] = (_label_tag("推荐", "#FFA8C5", "#E0648F", "#8C2E4C", 80), None)
    for d in range(1, 10):
        s["discount_%d" % d] = (_discount(d), None)
    s["VIP"] = (_tag("VIP特权", "#E8B4FF", "#C06FE0", "#6B2E8C"), None)
    s["recharge"] = (_tag("充值", "#FFE07A", "#F2A93B", "#9A5A12"), None)
    s["purple-button"] = (theme.rounded((240, 92), 44, "#E8B4FF", "#C06FE0", rim="#F6E3FF", rim_w=3, shadow=True, gloss=True), [46, 46, 46, 46])
    s["select-btn"] = (theme.rounded((150, 64), 22, "#FFE07A", "#F2A93B", rim="#FFF3C4", rim_w=3, shadow=True, gloss=True), [28, 28, 28, 28])
    # The mall's tab not chosen: the parchment of every other screen's tabs.
    s["page-btn"] = (theme.rounded((150, 64), 22, "#FBEBD0", "#F0D7AC", rim="#D9B27A", rim_w=3, shadow=True), [28, 28, 28, 28])
    for tag, text, top, bottom, edge in (("hot", "热卖", "#FF9A6B", "#E0542F", "#8C2E12"), ("new", "新品", "#A8E39A", "#4FB270", "#2F6B3A"), ("sale", "折扣", "#FFA8C5", "#E0648F", "#8C2E4C"), ("vip", "VIP", "#E8B4FF", "#C06FE0", "#6B2E8C")):
        s["mall_tag_%s" % tag] = (_label_tag("", top, bottom, edge, 72), None)  # the row writes its own word
    return s
