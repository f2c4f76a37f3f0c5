"""The shop's painted pictures: the lottery hall under a starry sky with its magic circle, the first-recharge board,
the recharge offer's picture and the main-screen backgrounds on sale."""

import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import theme

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _circle_of_light(img, cx, cy, rx, ry, colour):
    """A glowing magic circle lying on the ground: rings, runes and rising motes."""
    w, h = img.size
    layer = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(layer)
    r, g, b = theme.rgb(colour)[:3]
    for k in range(10, 0, -1):
        d.ellipse((cx - rx * k / 7, cy - ry * k / 7, cx + rx * k / 7, cy + ry * k / 7), fill=(r, g, b, 10))
    for f, width in ((1.0, 6), (0.82, 3), (0.55, 4)):
        d.ellipse((cx - rx * f, cy - ry * f, cx + rx * f, cy + ry * f), outline=(255, 250, 230, 210), width=width)
    for k in range(12):
        a = k * math.pi / 6
        x, y = cx + math.cos(a) * rx * 0.69, cy + math.sin(a) * ry * 0.69
        d.ellipse((x - 9, y - 5, x + 9, y + 5), fill=(255, 240, 190, 220))
    for k in range(6):
        a1, a2 = k * math.pi / 3, (k + 2) * math.pi / 3
        d.line([(cx + math.cos(a1) * rx * 0.55, cy + math.sin(a1) * ry * 0.55), (cx + math.cos(a2) * rx * 0.55, cy + math.sin(a2) * ry * 0.55)], fill=(255, 250, 230, 170), width=3)
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(1.5)))
    beam = Image.new("RGBA", (w, h))
    bd = ImageDraw.Draw(beam)
    bd.polygon([(cx - rx * 0.7, cy), (cx + rx * 0.7, cy), (cx + rx * 0.35, 0), (cx - rx * 0.35, 0)], fill=(r, g, b, 40))
    img.alpha_composite(beam.filter(ImageFilter.GaussianBlur(30)))


def lottery_hall(w, h, seed):
    import art

    img = art.dusk_scene(w, h, seed, castle=False, mood="8").convert("RGBA")
    _circle_of_light(img, w // 2, int(h * 0.8), int(w * 0.3), int(h * 0.09), "#FFD98A")
    # Floating cards and sparkles above the circle.
    for k, (x, y, s, ch) in enumerate(((0.12, 0.32, 0.09, "🃏"), (0.86, 0.28, 0.08, "🎴"), (0.2, 0.62, 0.06, "✨"), (0.78, 0.6, 0.07, "✨"), (0.5, 0.16, 0.05, "🌟"), (0.32, 0.2, 0.04, "⭐"), (0.68, 0.22, 0.045, "⭐"))):
        e = theme.emoji(ch, int(h * s))
        e = e.rotate((k - 3) * 9, resample=Image.BICUBIC, expand=True)
        img.alpha_composite(e, (int(w * x - e.size[0] / 2), int(h * y - e.size[1] / 2)))
    return img.convert("RGB")


def first_recharge_board(w, h):
    """A gift board in rose and gold: a ribbon with the words, a heap of gifts and a hero's star."""
    img = theme.rounded((w, h), 36, "#FFF3F7", "#FAD0DE", rim=("#FFE7A0", "#C98E2E"), rim_w=10, inner="#FFFFFF", inner_w=3)
    glow = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(glow)
    for k in range(12, 0, -1):
        d.ellipse((w * 0.62 - w * k / 40, h * 0.56 - h * k / 26, w * 0.62 + w * k / 40, h * 0.56 + h * k / 26), fill=(255, 226, 122, 16))
    img.alpha_composite(glow)
    ribbon = theme.ribbon(int(w * 0.62), int(h * 0.2), "#FF9CC0", "#D9577E", "#A53A62")
    img.alpha_composite(ribbon, (int(w * 0.19), int(h * 0.04)))
    font = ImageFont.truetype(FONT, int(h * 0.085))
    ImageDraw.Draw(img).text((w / 2, h * 0.125), "首充豪礼", font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=5, stroke_fill=theme.rgb("#8C2E4C"))
    small = ImageFont.truetype(FONT, int(h * 0.05))
    ImageDraw.Draw(img).text((w / 2, h * 0.29), "充值任意金额即可领取", font=small, anchor="mm", fill=theme.rgb("#5D411D"), stroke_width=3, stroke_fill=theme.rgb("#FFFFFF"))
    for (x, y, s, ch) in ((0.12, 0.5, 0.3, "🎁"), (0.8, 0.4, 0.22, "💎"), (0.86, 0.68, 0.16, "✨"), (0.06, 0.32, 0.1, "⭐")):
        e = theme.emoji(ch, int(h * s))
        img.alpha_composite(e, (int(w * x - e.size[0] / 2), int(h * y - e.size[1] / 2)))
    return img


def offer_picture(w, h):
    """The recharge offer: one yuan for a hero, on a starry rose board."""
    img = first_recharge_board(w, h).convert("RGBA")
    tag = theme.circle(int(h * 0.3), "#FFE07A", "#F2A93B", rim="#FFFFFF", rim_w=6)
    font = ImageFont.truetype(FONT, int(h * 0.1))
    ImageDraw.Draw(tag).text((tag.size[0] / 2, tag.size[1] / 2 - 4), "1元", font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=4, stroke_fill=theme.rgb("#9A5A12"))
    img.alpha_composite(tag, (int(w * 0.64), int(h * 0.42)))
    return img


# The main-screen backgrounds on sale: id, mood of the sky, castle or not (background 1 is the hall's own sky).
HALL_SKIES = {2: ("2", True), 3: ("3", False), 4: ("6", True), 5: ("8", True), 6: ("7", False)}


def hall_sky(w, h, bg):
    import art

    mood, castle = HALL_SKIES[bg]
    return art.dusk_scene(w, h, 400 + bg, castle=castle, mood=mood)


def bg_card(w, h, bg):
    import art

    if bg == 1:
        return art.dusk_scene(w, h, 5)
    return hall_sky(w, h, bg)


def backgrounds():
    """(key, painter, size, bundle, built-in path) of the shop's pictures."""
    out = [("MainBg/%d" % bg, lambda w, h, bg=bg: bg_card(w, h, bg), (500, 200), "backgrounds", None) for bg in range(1, 7)]
    out += [("bundle/BigBackground/HallSky%d" % bg, lambda w, h, bg=bg: hall_sky(w, h, bg), (1920, 1080), "backgrounds", None) for bg in HALL_SKIES]
    return out + [
        ("bundle/BigBackground/magic_shop_bg1", lambda w, h: lottery_hall(w, h, 301), (1920, 1080), "backgrounds", None),
        ("bundle/BigBackground/magic_shop_bg2", lambda w, h: lottery_hall(w, h, 302), (1920, 1080), "backgrounds", None),
        ("bundle/BigBackground/first_recharge", first_recharge_board, (1000, 560), "backgrounds", None),
        ("bundle/BigBackground/1yuan", offer_picture, (900, 520), "backgrounds", None),
    ]
