"""The sprites of the league screens: the crest, the entry's two ways in, the position badges, the hub's buttons,
the beast kinds' heads and the task marks. Same look as the theme."""

import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import theme

PAGE = "league"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _icon(ch, d, top, bottom, size=None):
    img = theme.circle(d, top, bottom, rim="#FFFFFF", rim_w=4)
    size = size or int(d * 0.58)
    img.alpha_composite(theme.emoji(ch, size), ((d - size) // 2, (d - size) // 2 - 1))
    return img


def _tag(text, w, h, top, bottom, edge, size):
    img = theme.rounded((w, h), h // 2, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype(_BOLD, size)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 - 1), text, font=font, anchor="mm",
                             fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb(edge))
    return img


def _crest(d):
    img = theme.circle(d, "#FFE7A3", "#E9A93B", rim="#FFFFFF", rim_w=6)
    inner = theme.circle(d - 40, "#FFF8E8", "#F8D9A0", rim="#D9A441", rim_w=4, shadow=False)
    img.alpha_composite(inner, (20, 18))
    mark = theme.emoji("🏰", int(d * 0.5))
    img.alpha_composite(mark, ((d - mark.size[0]) // 2, (d - mark.size[1]) // 2 - 2))
    return img


def _sky(w, h):
    """The hub's sky: a gradient with soft white clouds laid over it, opaque (clouds drawn into the picture's own
    alpha showed grey over the dark clear colour under the screen)."""
    img = theme.gradient((w, h), "#8FC6F0", "#FCE6C8")
    k = 4  # the clouds drawn four times larger and scaled down, so that their edges are smooth when stretched
    clouds = Image.new("RGBA", (w * k, h * k))
    d = ImageDraw.Draw(clouds)
    for cx, cy, r in ((80, 60, 26), (120, 52, 34), (160, 62, 24), (340, 90, 22), (372, 80, 30), (404, 92, 20)):
        d.ellipse(((cx - r) * k, (cy - r * 0.6) * k, (cx + r) * k, (cy + r * 0.6) * k), fill=(255, 255, 255, 200))
    img.alpha_composite(clouds.resize((w, h), Image.LANCZOS))
    return img


def _meadow(w, h):
    """The mines' map: the hub's sky over rolling meadows, the far hills paler, with flowers in the near grass, so
    that the mines stand on ground and not in the air. Drawn four times larger and scaled down, for smooth hills."""
    k = 4
    img = _sky(w, h).convert("RGBA").resize((w * k, h * k), Image.BICUBIC)
    d = ImageDraw.Draw(img)
    W, H = w * k, h * k
    for cx, cy, rx, ry, colour in ((0.18, 0.5, 0.45, 0.16, "#CFE8C0"), (0.8, 0.47, 0.5, 0.17, "#C6E4B5"),
                                   (0.5, 0.6, 0.75, 0.2, "#B5DDA3")):
        d.ellipse((W * (cx - rx), H * (cy - ry), W * (cx + rx), H * (cy + ry)), fill=theme.rgb(colour))
    d.rectangle((0, int(H * 0.6), W, H), fill=theme.rgb("#B5DDA3"))
    d.ellipse((-W * 0.2, H * 0.72, W * 1.2, H * 1.5), fill=theme.rgb("#A6D694"))
    for n, r in enumerate((37, 11, 73, 29, 53, 97, 17, 61, 83, 41, 5, 67)):
        x = ((r * 13 + n * 41) % w) * k
        y = (int(h * 0.66) + (r * 7 + n * 5) % int(h * 0.32)) * k
        colour = ("#FFFFFF", "#FFD6E5", "#FFF3B0")[n % 3]
        d.ellipse((x - 2 * k, y - 2 * k, x + 2 * k, y + 2 * k), fill=theme.rgb(colour))
    return img.resize((w, h), Image.LANCZOS)


def _rays(d):
    img = Image.new("RGBA", (d, d))
    draw = ImageDraw.Draw(img)
    c = d / 2
    for k in range(7):
        a0 = math.radians(-90 - 30 + k * 10)
        a1 = a0 + math.radians(4)
        pts = [(c, c), (c + math.cos(a0) * c, c - math.sin(a0) * c), (c + math.cos(a1) * c, c - math.sin(a1) * c)]
        draw.polygon(pts, fill=(255, 246, 214, 70))
    return img.filter(ImageFilter.GaussianBlur(6))


def sprites():
    s = {}
    nine = [30, 30, 30, 30]
    s["league_crest"] = (_crest(200), None)
    s["league_way"] = (theme.rounded((120, 120), 32, "#FFF3C9", "#F7D58A", rim="#FFFFFF", rim_w=5, shadow=True,
                                     gloss=True), nine)
    s["league_way_rose"] = (theme.rounded((120, 120), 32, "#FFE7EF", "#F5A9C2", rim="#FFFFFF", rim_w=5, shadow=True,
                                          gloss=True), nine)
    s["league_icon_list"] = (_icon("📜", 92, "#FFFDF4", "#F2D9A6"), None)
    s["league_icon_create"] = (_icon("🚩", 92, "#FFF1F5", "#F59AB4"), None)
    # The list rows: the level badge, the members and fighting marks, and the mark of a pending application.
    s["league_level_badge"] = (theme.circle(64, "#FFE7A3", "#E9A93B", rim="#FFFFFF", rim_w=4), None)
    for name, ch in (("league_icon_members", "👥"), ("league_icon_fight", "⚔️")):
        img = Image.new("RGBA", (40, 40))
        img.alpha_composite(theme.emoji(ch, 36), (2, 2))
        s[name] = (img, None)
    s["league_applied"] = (_tag("审核中", 120, 48, "#D7EFD0", "#8CCB7E", "#3F7A33", 22), None)
    s["league_beast_well"] = (theme.circle(132, "#FFFDF4", "#F2D9A6", rim="#D9A441", rim_w=4), None)
    # The hub: its six buttons' pictures, the task monsters' plates, the sky and the sweeping light.
    for name, ch in (("league_btn_task", "📋"), ("league_btn_hall", "🏛️"), ("league_btn_copy", "🗝️"),
                     ("league_btn_mall", "🛍️"), ("league_btn_beast", "🐉"), ("league_btn_mine", "⛏️")):
        img = Image.new("RGBA", (64, 64))
        img.alpha_composite(theme.emoji(ch, 56), (4, 4))
        s[name] = (img, None)
    s["league_task_plate"] = (theme.rounded((64, 36), 18, "#FFF3C9", "#F2C65A", rim="#FFFFFF", rim_w=3, shadow=True), [18, 18, 18, 18])
    s["league_sky"] = (_sky(480, 270), None)
    s["league_meadow"] = (_meadow(480, 270), None)
    s["league_holy_light"] = (_rays(380), None)
    return s
