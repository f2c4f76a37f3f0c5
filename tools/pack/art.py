"""Painted backgrounds (splash, login, loading, campaign map, scene skies) and the emoji pictures of items, features,
skills, equipment, recharge offers, currencies and titles."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

import badges
import build
import theme

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
CODE = ("art.py", "theme.py", "badges.py", "shop_art.py", "welfare_art.py", "permit_art.py")

# Scene moods: sky top, sky bottom, far hills, near hills, ground.
MOODS = {
    "1": ("#7C6BD6", "#F3B8D0", "#9FD3B5", "#7CC39B", "#B9E2A0"),  # 晨铃小镇
    "2": ("#8E77D9", "#FFC9DC", "#E9A9C8", "#C98FB8", "#F4D3E2"),  # 樱花小径
    "3": ("#6E8BE0", "#FFE3A8", "#E8C86E", "#D9A441", "#F2D98A"),  # 金色麦田
    "4": ("#5B5AB8", "#F7C9B5", "#A99BD6", "#8C7FC2", "#CFC3E6"),  # 钟楼之顶
    "5": ("#4E7D9E", "#CFE8D8", "#6FAE8C", "#4E8F6E", "#8CC49C"),  # 雾之森林
    "6": ("#5C84D6", "#E3F4FF", "#BFE0F2", "#9CCBE8", "#E9F6FF"),  # 冰湖
    "7": ("#E07AA8", "#FFE6B3", "#FFB3CE", "#F28CB8", "#FFD9A8"),  # 糖果集市
    "8": ("#2E2F6E", "#8C6BC2", "#4B4A8F", "#3A3A78", "#5E5AA0"),  # 星空天文台
    "9": ("#4B2A6B", "#D97BA0", "#6B3A7C", "#5A2E6B", "#8A5A8C"),  # 荆棘花园
    "10": ("#5A3C8F", "#FF9E6B", "#C9705A", "#A85A4B", "#E0A070"),  # 暮色之巅
}


def _sky(w, h, top, bottom, seed, stars=True):
    t = np.linspace(0, 1, h)[:, None, None] ** 0.9
    a, b = np.array(theme.rgb(top)[:3], float), np.array(theme.rgb(bottom)[:3], float)
    arr = np.broadcast_to(a * (1 - t) + b * t, (h, w, 3)).copy()
    img = Image.fromarray(arr.round().astype(np.uint8), "RGB").convert("RGBA")
    if stars:
        rng = np.random.RandomState(seed)
        d = ImageDraw.Draw(img)
        for _ in range(int(w * h / 9000)):
            x, y = rng.randint(0, w), rng.randint(0, int(h * 0.6))
            r = rng.choice([1, 1, 1.5, 2, 2.5]) * w / 1920
            alpha = int(140 + 115 * rng.rand() * (1 - y / (h * 0.6)))
            d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, alpha))
    return img


def _moon(img, cx, cy, r):
    glow = Image.new("RGBA", img.size)
    d = ImageDraw.Draw(glow)
    d.ellipse((cx - r * 1.6, cy - r * 1.6, cx + r * 1.6, cy + r * 1.6), fill=(255, 240, 250, 60))
    glow = glow.filter(ImageFilter.GaussianBlur(r * 0.4))
    img.alpha_composite(glow)
    d = ImageDraw.Draw(img)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(252, 226, 240, 150))


def _hills(img, base_y, amp, colour, seed, freq=2.0):
    w, h = img.size
    rng = np.random.RandomState(seed)
    phase = rng.rand(3) * 6.28
    xs = np.arange(w + 1)
    ys = base_y + amp * (0.6 * np.sin(xs / w * math.pi * freq + phase[0]) + 0.3 * np.sin(xs / w * math.pi * freq * 2.3 + phase[1]) + 0.1 * np.sin(xs / w * math.pi * freq * 5 + phase[2]))
    layer = Image.new("RGBA", img.size)
    ImageDraw.Draw(layer).polygon([(0, h)] + [(int(x), float(y)) for x, y in zip(xs[::8], ys[::8])] + [(w, h)], fill=theme.rgb(colour))
    img.alpha_composite(layer)


def _castle(img, cx, base, s, colour="#A48BD6", window="#FFE9A8"):
    d = ImageDraw.Draw(img)
    c = theme.rgb(colour)
    roof = theme.rgb("#8C72C9")
    for dx, tw, th, rh in ((0, 0.18, 0.62, 0.22), (-0.22, 0.12, 0.44, 0.17), (0.22, 0.12, 0.5, 0.17), (-0.36, 0.09, 0.3, 0.13), (0.36, 0.09, 0.34, 0.13)):
        x0, x1 = cx + (dx - tw / 2) * s, cx + (dx + tw / 2) * s
        top = base - th * s
        d.rectangle((x0, top, x1, base), fill=c)
        d.polygon([(x0 - 0.02 * s, top), ((x0 + x1) / 2, top - rh * s), (x1 + 0.02 * s, top)], fill=roof)
        wy = top + 0.08 * s
        d.rounded_rectangle(((x0 + x1) / 2 - 0.012 * s, wy, (x0 + x1) / 2 + 0.012 * s, wy + 0.04 * s), radius=int(0.01 * s), fill=theme.rgb(window))
    d.rectangle((cx - 0.3 * s, base - 0.22 * s, cx + 0.3 * s, base), fill=c)


def _title(img, text, cx, cy, size, fill="#FFFFFF", stroke="#C94F78"):
    d = ImageDraw.Draw(img)
    f = ImageFont.truetype(FONT, size)
    shadow = Image.new("RGBA", img.size)
    ImageDraw.Draw(shadow).text((cx, cy + size * 0.06), text, font=f, anchor="mm", fill=(47, 33, 23, 120), stroke_width=max(2, size // 12), stroke_fill=(47, 33, 23, 120))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(size / 25)))
    d.text((cx, cy), text, font=f, anchor="mm", fill=theme.rgb(fill), stroke_width=max(2, size // 14), stroke_fill=theme.rgb(stroke))


def _flowers(img, y0, y1, seed, n=80):
    rng = np.random.RandomState(seed)
    d = ImageDraw.Draw(img)
    w = img.size[0]
    for _ in range(n):
        x, y = rng.randint(0, w), rng.randint(y0, y1)
        r = (3 + rng.rand() * 4) * w / 1920 * (0.6 + 0.8 * (y - y0) / max(1, y1 - y0))
        col = [(255, 214, 230), (255, 255, 255), (255, 236, 160), (214, 200, 255)][rng.randint(4)]
        for k in range(5):
            a = k * 1.2566
            d.ellipse((x + math.cos(a) * r - r * 0.7, y + math.sin(a) * r - r * 0.7, x + math.cos(a) * r + r * 0.7, y + math.sin(a) * r + r * 0.7), fill=col + (230,))
        d.ellipse((x - r * 0.5, y - r * 0.5, x + r * 0.5, y + r * 0.5), fill=(255, 200, 90, 255))


def dusk_scene(w, h, seed, castle=True, title=None, subtitle=None, mood="1", thorns=False):
    top, bottom, far, near, ground = MOODS[mood]
    img = _sky(w, h, top, bottom, seed)
    _moon(img, int(w * 0.72), int(h * 0.3), int(h * 0.2))
    _hills(img, h * 0.62, h * 0.05, far, seed + 1, 1.5)
    if castle:
        # Under a title the castle stands smaller and lower, so that the words have the sky to themselves.
        _castle(img, w * 0.5, h * (0.74 if title else 0.66), h * (0.44 if title else 0.75))
    _hills(img, h * 0.72, h * 0.04, near, seed + 2, 2.2)
    _hills(img, h * 0.86, h * 0.03, ground, seed + 3, 1.2)
    _flowers(img, int(h * 0.76), h, seed)
    if thorns:
        _thorns(img, seed)
    # The words keep clear of the top tenth, which a screen wider than the picture crops away.
    if title:
        _title(img, title, w // 2, int(h * 0.18), int(h * 0.12))
    if subtitle:
        _title(img, subtitle, w // 2, int(h * 0.265), int(h * 0.042), stroke="#956A44")
    return img


# Titles laid over a backdrop, and the boards with round corners that stand over a screen.
CLEAR_PICTURES = {
    "bundle/BigBackground/treeupgrade",
    "bundle/BigBackground/dialogue_panel",
    "bundle/BigBackground/content2_panel",
    "bundle/BigBackground/property_PVP_panel",
    "bundle/BigBackground/type2_panel",
    "bundle/BigBackground/properties4",
    "bundle/BigBackground/attrDetails",
    "bundle/BigBackground/first_recharge",
    "bundle/BigBackground/1yuan",
    "bundle/BigBackground/Festival/1",
    "bundle/BigBackground/Festival/2",
    "bundle/BigBackground/Festival/3",
    "bundle/BigBackground/Festival/4",
    "bundle/BigBackground/Festival/5",
    "bundle/BigBackground/Rep/NoDaily",
    "bundle/BigBackground/Rep/NoCopy",
}


def stored(key, img):
    """The picture as the bundle keeps it: one laid over a screen (a title, a board with round corners) keeps its
    clear ground; the other pictures are opaque."""
    return img if key in CLEAR_PICTURES else img.convert("RGB")


def tree_title(w, h):
    """The money tree's level-up title: a gold ribbon with the words, coins at its ends, on clear ground
    so that the reveal's backdrop shows round it."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    band_h = int(h * 0.72)
    img.alpha_composite(theme.ribbon(w - 40, band_h, "#FFE08A", "#F0B445", "#C98E2E"), (20, int(h * 0.16)))
    font = ImageFont.truetype(FONT, int(h * 0.36))
    d = ImageDraw.Draw(img)
    d.text((w / 2, h * 0.16 + band_h * 0.42), "摇钱树升级", font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=4, stroke_fill=theme.rgb("#B0446A"))
    for x, y, ch, size in ((0.06, 0.3, "🪙", 0.34), (0.94, 0.3, "🪙", 0.34), (0.16, 0.04, "✨", 0.22), (0.84, 0.04, "✨", 0.22)):
        e = theme.emoji(ch, int(h * size))
        img.alpha_composite(e, (int(w * x - e.size[0] / 2), max(0, int(h * y))))
    return img


def _thorns(img, seed):
    """Dark vines with thorns and a few closed roses, climbing from the bottom corners."""
    w, h = img.size
    rng = np.random.RandomState(seed)
    d = ImageDraw.Draw(img)
    vine = theme.rgb("#3A1F4A")
    for k in range(7):
        x0 = rng.uniform(-0.1, 0.25) * w if k % 2 == 0 else rng.uniform(0.75, 1.1) * w
        reach, rise, curl = rng.uniform(0.2, 0.35), rng.uniform(0.3, 0.55), rng.uniform(2.5, 4.5)
        side = 1 if x0 < w / 2 else -1
        pts = []
        for t in np.linspace(0, 1, 40):
            x = x0 + side * t * w * reach + math.sin(t * curl + k) * h * 0.04
            y = h * (1.02 - t * rise) + math.cos(t * curl * 1.3 + k) * h * 0.02
            pts.append((x, y))
        d.line(pts, fill=vine, width=int(h * 0.012), joint="curve")
        for i in range(3, len(pts) - 1, 4):
            (x, y), (x2, y2) = pts[i], pts[i + 1]
            a = math.atan2(y2 - y, x2 - x) + (1.2 if i % 8 else -1.2)
            L = h * 0.025
            d.polygon([(x - 4, y), (x + 4, y), (x + math.cos(a) * L, y + math.sin(a) * L)], fill=vine)
        x, y = pts[-1]
        d.ellipse((x - h * 0.02, y - h * 0.02, x + h * 0.02, y + h * 0.02), fill=theme.rgb("#B03A6A"))


def campaign_map(w, h, chapter, gates):
    """A parchment map of one chapter: meadows, a river, trees and the dotted road through its ten gates."""
    img = theme.gradient((w, h), "#FFF3D6", "#F3DDB0")
    d = ImageDraw.Draw(img)
    rng = np.random.RandomState(chapter)
    mood = MOODS[str((chapter - 1) % 10 + 1)]
    for _ in range(14):
        x, y, r = rng.randint(0, w), rng.randint(0, h), rng.randint(h // 10, h // 4)
        d.ellipse((x - r * 1.6, y - r, x + r * 1.6, y + r), fill=theme.rgb(mood[4], 120))
    river = [(0, h * 0.2)] + [(w * k / 8, h * (0.2 + 0.12 * math.sin(k + chapter))) for k in range(1, 9)]
    d.line(river, fill=theme.rgb("#9FD3F2"), width=h // 22, joint="curve")
    d.line(river, fill=theme.rgb("#CFEAFB"), width=h // 60, joint="curve")
    for _ in range(26):
        x, y = rng.randint(0, w), rng.randint(h // 3, h)
        s = rng.randint(h // 40, h // 22)
        d.rectangle((x - s * 0.15, y, x + s * 0.15, y + s * 0.8), fill=theme.rgb("#956A44"))
        d.ellipse((x - s, y - s * 1.4, x + s, y + s * 0.3), fill=theme.rgb(mood[3]))
    pts = [(gx * w / 960, gy * h / 540) for gx, gy in gates]
    for a, b in zip(pts, pts[1:]):
        n = int(math.dist(a, b) / (h / 40))
        for k in range(1, n):
            x = a[0] + (b[0] - a[0]) * k / n
            y = a[1] + (b[1] - a[1]) * k / n
            d.ellipse((x - h / 150, y - h / 150, x + h / 150, y + h / 150), fill=theme.rgb("#C98E2E"))
    rim = Image.new("RGBA", (w, h))
    ImageDraw.Draw(rim).rounded_rectangle((6, 6, w - 7, h - 7), h // 20, outline=theme.rgb("#D9A441"), width=h // 90)
    img.alpha_composite(rim)
    return img


def icon_tile(ch, size, colour):
    """An emoji on a soft round tile (skills, features, equipment)."""
    img = theme.rounded((size, size), size // 4, colour[0], colour[1], rim="#FFFFFF", rim_w=max(2, size // 28), gloss=True)
    e = theme.emoji(ch, int(size * 0.66))
    img.alpha_composite(e, ((size - e.size[0]) // 2, (size - e.size[1]) // 2))
    return img


ELEMENT_TILES = {1: ("#F6E2B8", "#D9A55A"), 2: ("#BFE6FF", "#6FB6F0"), 3: ("#FFD0B0", "#F28C5A"), 4: ("#C8F2E4", "#5CC7A8")}
PLAY_EMOJI = {"1": "✨", "2": "🔔", "3": "🌾", "4": "🌸", "5": "⭐", "6": "🗡️", "7": "📖", "8": "🍬", "9": "❄️", "10": "🏮", "11": "🖌️"}
CURRENCY = {1: "🍎", 2: "💎", 3: "🪙", 4: "💗", 5: "⭐", 6: "✨", 7: "🌟", 8: "🔥", 9: "🏠", 10: "💠", 11: "🐾", 12: "🏅", 13: "🎫", 14: "🏰", 15: "🎖️", 16: "🌠", 17: "⚡", 19: "🌸", 20: "📈"}
EQUIP_EMOJI = {1: "🗡️", 2: "👗", 3: "🎗️", 4: "🧤", 5: "🧶", 6: "👠", 7: "👒", 8: "📿", 9: "🛡️", 10: "💅"}
CHARGE = {k: e for k, e in zip(range(1, 31), "💎💎💎💎💎💎💰💰💰👑🎁🎁💳💳🌙🌙⭐⭐🎀🎀💝💝🏆🏆🌈🌈🎉🎉🔔🔔")}
# The time cards, the card and the donation entry of the recharge list.
CHARGE.update({50: "🌹", 51: "❤️", 52: "💚", 53: "💙", 66: "🃏", 80: "🧋"})


def parchment_board(w, h):
    """A parchment board with a gold rim, for the guide's boards."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    top, bottom = np.array([0xFF, 0xF8, 0xE8]), np.array([0xF8, 0xE6, 0xC4])
    fill = Image.new("RGBA", (w, h))
    t = np.linspace(0, 1, h)[:, None, None]
    rows = (top * (1 - t) + bottom * t).astype(np.uint8)
    fill.paste(Image.fromarray(np.repeat(rows, w, axis=1), "RGB").convert("RGBA"))
    r = max(8, h // 6)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), r, fill=255)
    img.paste(fill, (0, 0), mask)
    rim = max(4, h // 40)
    ImageDraw.Draw(img).rounded_rectangle((rim // 2, rim // 2, w - 1 - rim // 2, h - 1 - rim // 2), r, outline="#D9A441", width=rim)
    return img


def _glow_board(w, h, glow):
    """A parchment board with a soft light rising from its middle."""
    img = Image.alpha_composite(Image.new("RGBA", (w, h), "#F8E6C4"), parchment_board(w, h).convert("RGBA"))
    light = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(light)
    r, g, b = theme.rgb(glow)[:3]
    for k in range(12, 0, -1):
        rw, rh = w * k // 26, h * k // 26
        d.ellipse((w // 2 - rw, h // 2 - rh, w // 2 + rw, h // 2 + rh), fill=(r, g, b, 18))
    return Image.alpha_composite(img, light)


def backgrounds(tables):
    """(key, painter, size, bundle, built-in path) of every painted background."""
    out = [
        ("UI/splash", lambda w, h: dusk_scene(w, h, 7, title="晨铃物语", subtitle="在暮色的童话里，摇响清晨的铃"), (1920, 1080), "builtin", "UI/splash.png"),
        ("UI/login", lambda w, h: dusk_scene(w, h, 11), (1920, 1080), "builtin", "UI/login.png"),
        ("UI/loading", lambda w, h: dusk_scene(w, h, 23, castle=False, mood="2"), (1920, 1080), "builtin", "UI/loading.png"),
        ("bundle/BigBackground/HallSky", lambda w, h: dusk_scene(w, h, 5), (1920, 1080), "backgrounds", None),
        ("bundle/BigBackground/dialogue_panel", parchment_board, (800, 200), "backgrounds", None),
        ("bundle/BigBackground/content2_panel", parchment_board, (600, 240), "backgrounds", None),
        ("bundle/BigBackground/type2_panel", parchment_board, (800, 70), "backgrounds", None),
        ("bundle/BigBackground/team_battle", lambda w, h: dusk_scene(w, h, 131, castle=True, mood="3"), (1920, 1080), "backgrounds", None),
    ]
    for k in range(8):
        out.append(("bundle/BigBackground/loading%d" % k, lambda w, h, k=k: dusk_scene(w, h, 80 + k, castle=k % 2 == 0, mood=str(k % 4 + 1)), (1920, 1080), "backgrounds", None))
    for k in range(1, 5):
        out.append(("bundle/BigBackground/Activity/direct%d" % k, lambda w, h, k=k: dusk_scene(w, h, 40 + k, castle=k % 2 == 0, mood=str(k + 1)), (1280, 640), "backgrounds", None))
    # One map a chapter picture: a season's chapter shows the picture of its number in the season's ten (the
    # first, fourth and seventh seasons share 1 to 10, the second ... 11 to 20, the third ... 21 to 30).
    gates = {}
    for g in tables["GateDefine"]:
        picture = g["sectionId"] + [20, 0, 10][g["chapterId"] % 3]
        gates.setdefault(picture, {})[g["innerId"]] = (g["posX"], g["posY"])
    for ch, places in sorted(gates.items()):
        pts = [places[k] for k in sorted(places)]
        out.append(("bundle/BigBackground/Gate/%d" % ch, lambda w, h, ch=ch, pts=pts: campaign_map(w, h, ch, pts), (1920, 1080), "backgrounds", None))
    # The season list's pictures: one scene a season (seasons 7 to 9 reuse 1 to 3) and the grey one of a locked season;
    # the card's name plate carries the season's name.
    for k in range(1, 7):
        out.append(("bundle/BigBackground/season%d" % k, lambda w, h, k=k: dusk_scene(w, h, 120 + k, castle=k % 2 == 1, mood=str(k)), (480, 400), "backgrounds", None))
    out.append(("bundle/BigBackground/seasongray", lambda w, h: ImageOps.grayscale(dusk_scene(w, h, 127, castle=False, mood="5")).convert("RGB"), (480, 400), "backgrounds", None))
    # The challenge hub's entry pictures, in the shape of the cards' pictures.
    for k, name in enumerate(("gold", "exp", "starpve", "pk", "superpvp", "league"), 1):
        out.append(("bundle/BigBackground/Challenge/%s" % name, lambda w, h, k=k: dusk_scene(w, h, 140 + k, castle=k % 2 == 0, mood=str((k - 1) % 4 + 3)), (512, 400), "backgrounds", None))
    # The league dungeons' pictures, one scene a dungeon row.
    for r in tables.get("LeagueCopyDefine", []):
        out.append(("bundle/BigBackground/LeagueFB/%s" % r["icon1"], lambda w, h, k=r.get("_seed", 300): dusk_scene(w, h, k, castle=k % 2 == 1, mood=str(k % 4 + 1), thorns=k == 301), (480, 300), "backgrounds", None))
    # The story told before the guide's first battle: the town of the morning bells under a late moon.
    out.append(("bundle/BigBackground/GuiderAside", lambda w, h: dusk_scene(w, h, 151, castle=True, mood="4"), (1920, 1080), "backgrounds", None))
    # The acquisition reveal's backdrop and the money tree's title.
    out.append(("bundle/BigBackground/TenBg", lambda w, h: dusk_scene(w, h, 31, castle=False, mood="3"), (1920, 1080), "backgrounds", None))
    out.append(("bundle/BigBackground/treeupgrade", tree_title, (640, 160), "backgrounds", None))
    # The grade-advance success panel: the big board when a skill opens, the small one otherwise.
    out.append(("bundle/BigBackground/Role/transbg1", lambda w, h: _glow_board(w, h, "#FFE9A8"), (600, 400), "backgrounds", None))
    out.append(("bundle/BigBackground/Role/transbg2", lambda w, h: _glow_board(w, h, "#FFF3D6"), (520, 330), "backgrounds", None))
    # The boards behind the hero's property explanations and the battle's help window.
    for name in ("properties4", "attrDetails", "property_PVP_panel"):
        out.append(("bundle/BigBackground/%s" % name, parchment_board, (800, 560), "backgrounds", None))
    import shop_art

    out += shop_art.backgrounds()
    import welfare_art

    out += welfare_art.backgrounds()
    import permit_art

    out += permit_art.backgrounds()
    for mood in MOODS:
        out.append(("Scenes/Sky/%s" % mood, lambda w, h, mood=mood: dusk_scene(w, h, 60 + int(mood), castle=mood in ("1", "4"), mood=mood), (1024, 512), "scenes", None))
    return out


GOT_FROM = {
    "PVE": "🗺️", "PVP": "⚔️", "ROB": "🗡️", "COMBINE": "⚗️", "EXPERIENCE": "📘", "STARPVE": "🌌", "SHOP": "🛍️",
    "MAGICSHOP": "🔮", "QUEST": "📜", "ACTIVITY": "🎁", "ARENA": "🏟️", "SUPERARENA": "🏆", "ARMY": "🛡️",
    "RANK": "🥇", "DOLLHOUSE": "🏠", "FRIENDS": "🤝", "LEAGUE": "🏰", "PERMIT": "🎫",
}


# Items whose emoji is a bare coloured disc are painted as glossy beads of that colour instead.
BEADS = {"🟣": ("#C59BFF", "#7A3FD1"), "🟡": ("#FFF1A0", "#E0A020"), "🔵": ("#A8DAFF", "#2F7FD9"), "🟢": ("#B8F0B0", "#3E9E4E"), "🟤": ("#E0B890", "#7A4A2A")}


def bead(colours, size):
    """A glossy bead: a shaded sphere with a soft shadow, a bright highlight and a twinkle."""
    light, dark = colours
    n = size * 4
    img = Image.new("RGBA", (n, n))
    shadow = Image.new("L", (n, n))
    ImageDraw.Draw(shadow).ellipse((n * 0.18, n * 0.78, n * 0.82, n * 0.94), fill=110)
    img.paste(Image.new("RGBA", (n, n), (60, 40, 30, 255)), (0, 0), shadow.filter(ImageFilter.GaussianBlur(n * 0.03)))
    r, cx, cy = n * 0.38, n * 0.5, n * 0.47
    y, x = np.mgrid[0:n, 0:n].astype(float)
    d = np.hypot(x - cx, y - cy) / r
    lit = np.clip(np.maximum(np.hypot(x - (cx - r * 0.35), y - (cy - r * 0.4)) / (r * 1.5), np.clip(d, 0, 1) ** 4), 0, 1)[..., None]
    a, b = np.array(theme.rgb(light), float), np.array(theme.rgb(dark), float)
    body = a * (1 - lit) + b * lit
    body[..., 3] = np.clip((1 - d) * r * 0.5, 0, 1) * 255
    img.alpha_composite(Image.fromarray(body.round().astype(np.uint8), "RGBA"))
    gloss = Image.new("RGBA", (n, n))
    ImageDraw.Draw(gloss).ellipse((cx - r * 0.62, cy - r * 0.78, cx - r * 0.02, cy - r * 0.3), fill=(255, 255, 255, 170))
    img.alpha_composite(gloss.filter(ImageFilter.GaussianBlur(n * 0.015)))
    tw = ImageDraw.Draw(img)
    sx, sy, k = cx + r * 0.42, cy + r * 0.3, r * 0.22
    tw.polygon([(sx, sy - k), (sx + k * 0.25, sy - k * 0.25), (sx + k, sy), (sx + k * 0.25, sy + k * 0.25), (sx, sy + k), (sx - k * 0.25, sy + k * 0.25), (sx - k, sy), (sx - k * 0.25, sy - k * 0.25)], fill=(255, 255, 255, 230))
    return img.resize((size, size), Image.LANCZOS)


def prop_picture(e, size):
    """An item's picture from its emoji: a painted bead for a bare disc, else the emoji itself."""
    return bead(BEADS[e], size) if e in BEADS else theme.emoji(e, size)


def prop_emoji(tables):
    """Picture name -> emoji of every item picture: items by id or icon id, furniture by id, resources by "-" and type."""
    names = {}
    for it in tables["ItemBase"]:
        if it.get("_emoji"):
            names[str(it["icon"] or it["id"])] = it["_emoji"]
    for it in tables["HouseItem"]:
        if it.get("_emoji"):  # dolls show their hero's head instead
            names.setdefault(str(it["id"]), it["_emoji"])
    for t, e in CURRENCY.items():
        names["-%d" % t] = e
    # The league tasks' pictures, named by the task rows.
    for r in tables.get("LeagueTaskDefine", []):
        if r.get("_emoji"):
            names.setdefault(r["icon"], r["_emoji"])
    # The where-to-get pop-up's rows show their source by the source's key.
    for key, e in GOT_FROM.items():
        names[key] = e
    return names


def prop_sprites(tables, size=96):
    """The item pictures once more as sprites of the theme's atlas, for the icons and dialog cells that draw sprites:
    "prop_" and the picture's name, so that they never clash with the other sprites named by a number; "prop_1" is
    the picture of an item that has none of its own."""
    s = {"prop_" + name: (prop_picture(e, size), None) for name, e in prop_emoji(tables).items()}
    s["prop_1"] = (badges.unknown_item(size), None)
    return s


def icon_groups(tables):
    """Group name -> {key: painter} of every small picture drawn from the emoji font or the theme's shapes."""
    props = {"bundle/Icos/Props/" + name: (lambda e=e: prop_picture(e, 128)) for name, e in prop_emoji(tables).items()}
    props["bundle/Icos/Props/icon_bomb"] = lambda: theme.emoji("💣", 128)
    skills = {"bundle/Icos/SkillIco/%d" % s["id"]: (lambda s=s: icon_tile(s.get("_emoji") or PLAY_EMOJI.get(s["artPlayType"], "✨"), 128, ELEMENT_TILES.get(s["element"], ELEMENT_TILES[1]))) for s in tables["SkillConst"]}
    features = {"bundle/Icos/Module/%s" % r["ico"]: (lambda e=r["_emoji"]: theme.emoji(e, 128)) for r in tables["OpenLevelDefine"]}
    # The ways to raise the beauty level that the pet info window offers.
    features.update({"bundle/Icos/Module/%s" % k: (lambda e=e: theme.emoji(e, 128)) for k, e in (("icon_fashion_01", "👗"), ("icon_dollhouse2_01", "🏠"), ("icon_furniture up_01", "🛋️"))})
    features.update({"bundle/Icos/EquipIco/%d" % ty: (lambda e=e: icon_tile(e, 128, ("#FFF3D6", "#F2D08A"))) for ty, e in EQUIP_EMOJI.items()})
    # The hero detail screen's slots name their icons: each hero's weapon, and the common pieces by slot and sex.
    features.update({"bundle/Icos/EquipIco/weapon_%d" % r["id"]: (lambda: icon_tile(EQUIP_EMOJI[1], 128, ("#FFF3D6", "#F2D08A"))) for r in tables["RoleConfig"]})
    for piece in (2, 3, 4, 5, 6):
        for sex in (0, 1, 2):
            features["bundle/Icos/EquipIco/equip_common_%d%d" % (piece, sex)] = lambda e=EQUIP_EMOJI[piece]: icon_tile(e, 128, ("#FFF3D6", "#F2D08A"))
    # The league beast's four pieces: helmet, necklace, breastplate and claw cover.
    for piece, e in ((7, "⛑️"), (8, "📿"), (9, "🛡️"), (10, "🐾")):
        features["bundle/Icos/EquipIco/equip_common_%d" % piece] = lambda e=e: icon_tile(e, 128, ("#FFF3D6", "#F2D08A"))
    misc = {"bundle/Icos/Charge/%d" % k: (lambda e=e: icon_tile(e, 160, ("#FFE6F0", "#F7A3BF"))) for k, e in CHARGE.items()}
    misc.update({"Icos/Charge/%d" % k: misc["bundle/Icos/Charge/%d" % k] for k in range(13, 31)})
    for sex in (0, 1):
        for n in range(16):
            misc["bundle/Icos/Title/face_%d_%d" % (sex, n)] = lambda n=n, sex=sex: _title_badge(n, sex)
    for k, (top, bottom), charm in ((1001, ("#FFE6F0", "#F7A3BF"), "🔔"), (1002, ("#FFF3B0", "#F2C14E"), "🌸")):
        misc["MainBg/%d" % k] = lambda top=top, bottom=bottom, charm=charm: _head_bg(top, bottom, charm)
        misc["MainBg/%dPlus" % k] = lambda top=top, bottom=bottom: theme.rounded((192, 192), 96, top, bottom, rim=("#F6D27A", "#C98E2E"), rim_w=8, gloss=True)
    # The heads of the gates' bosses by door type.
    for door, ch in ((1, "🌹"), (2, "🐉"), (3, "👑")):
        misc["bundle/Icos/Boss/%d" % door] = lambda ch=ch: icon_tile(ch, 128, ("#FFE6F0", "#E0648F"))
    for k in range(1, 4):
        misc["bundle/Icos/SummonBG/%d" % k] = lambda k=k: dusk_scene(640, 360, 90 + k, castle=False, mood=str(k)).convert("RGB")
    return {"props": props, "skills": skills, "features": features, "misc": misc}


def step(state, out, source, chars, tables):
    code = build.code_fingerprint(*CODE)
    assets, names = {}, []
    for key, paint, size, bundle, path in backgrounds(tables):
        def make(key=key, paint=paint, size=size, bundle=bundle, path=path):
            rec = {"file": build.save_png(out, "files/bg/%s.png" % key.replace("/", "_"), stored(key, paint(*size))), "bundle": bundle}
            if path:
                rec["path"] = path
            return {key: rec}

        assets.update(state.run("bg:" + key, build.fingerprint(code, key, size), make))
        names.append("bg:" + key)
    # The item pictures are painted from their emoji, so a changed emoji must paint the group anew.
    emoji = sorted(prop_emoji(tables).items())
    for group, entries in icon_groups(tables).items():
        def make(group=group, entries=entries):
            return {key: {"file": build.save_png(out, "files/icons/%s.png" % key.replace("bundle/Icos/", "").replace("/", "_"), paint()), "bundle": "icons_" + group} for key, paint in entries.items()}

        assets.update(state.run("icons:" + group, build.fingerprint(code, group, sorted(entries), emoji if group == "props" else None), make))
        names.append("icons:" + group)
    return assets, names


def _head_bg(top, bottom, charm):
    """A head background: a round plate in the frame's colours with its charms strewn along the rim."""
    img = theme.rounded((128, 128), 64, top, bottom, rim="#FFFFFF", rim_w=4)
    small = theme.emoji(charm, 26)
    for k in range(6):
        a = math.radians(90 + 60 * k)
        x, y = 64 + 50 * math.cos(a), 64 + 50 * math.sin(a)
        img.alpha_composite(small, (round(x - 13), round(y - 13)))
    return img


# A face title badge: the title's name on a ribbon and its stars in a row under it. Every holder shows it at this
# shape (two to one), and the smallest, 36 units high, still gives the name the look's smallest text.
TITLE_BADGE_SIZE = (256, 128)
TITLE_BADGE_NAME_PX = 56
# The sixteen titles in rising order, one each ten beauty levels.
TITLE_NAMES = ["萌新", "可爱", "甜心", "灵动", "闪耀", "璀璨", "优雅", "迷人", "华美", "炫目", "星辉", "月华", "绝代", "传奇", "不朽", "至尊"]


def _title_badge(n, sex):
    w, h = TITLE_BADGE_SIZE
    img = Image.new("RGBA", (w, h))
    gold = n < 8
    band = round(h * 0.66)
    img.alpha_composite(theme.ribbon(w, band, "#FFE08A" if gold else "#F7A3BF", "#F0B445" if gold else "#E46E96", "#C98E2E" if gold else "#C94F78"))
    d = ImageDraw.Draw(img)
    f = ImageFont.truetype(FONT, TITLE_BADGE_NAME_PX)
    d.text((w / 2, band * 0.44), TITLE_NAMES[n], font=f, anchor="mm", fill=(255, 255, 255, 255), stroke_width=3, stroke_fill=theme.rgb("#956A44"))
    count, size, gap = n % 5 + 1, round(h * 0.27), 4
    x = (w - count * size - (count - 1) * gap) // 2
    for k in range(count):
        star = theme.star(size, True)
        img.alpha_composite(star, (x + k * (size + gap), h - size - 2))
    return img
