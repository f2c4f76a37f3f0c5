"""The theme: the sprite atlas of windows, ribbons, tabs, buttons, wells, bars, frames, points and currency icons,
drawn at twice the design size; the theme styles; and the screen templates, copied one by one."""

import json
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

import badges
import gates
import build
import importlib

# Each feature draws its own sprites in a module of its own (a `sprites()` that returns name -> picture); the atlas
# takes them in this order. One a line, so that features adding theirs merge cleanly. A module's `PAGE` names the
# atlas page of its screens (see `pages`); one without goes to the first page, which every screen may show.
FEATURE_SPRITES = [
    "hero_sprites",
    "growth_sprites",
    "tab_sprites",
    "activity_sprites",
    "shop_sprites",
    "social_sprites",
    "friend_sprites",
    "house_sprites",
    "house_life_sprites",
    "furniture_sprites",
    "quiz_sprites",
    "welfare_sprites",
    "editor_sprites",
    "league_sprites",
    "league_hall_sprites",
    "league_task_sprites",
    "pvp_sprites",
    "permit_sprites",
    "invite_sprites",
    "beast_sprites",
]

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
SS = 4  # supersampling of hand-drawn shapes
PARCH_TOP, PARCH_BOTTOM, GOLD = "#FFF8E8", "#F8E6C4", "#D9A441"
BROWN, BROWN_MID, BROWN_DARK = "#5D411D", "#956A44", "#2F2117"


def rgb(c, a=255):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4)) + (a,)


def gradient(size, top, bottom):
    w, h = size
    t = np.linspace(0, 1, h)[:, None, None]
    a, b = np.array(rgb(top), float), np.array(rgb(bottom), float)
    arr = a * (1 - t) + b * t
    return Image.fromarray(np.broadcast_to(arr, (h, w, 4)).round().astype(np.uint8), "RGBA")


def rounded(size, radius, fill_top, fill_bottom, rim=None, rim_w=0, inner=None, inner_w=0, shadow=False, gloss=False):
    """A rounded box drawn large and scaled down, with a vertical gradient, a rim, an inner line and a gloss."""
    w, h = size[0] * SS, size[1] * SS
    r = radius * SS
    img = Image.new("RGBA", (w, h))
    if shadow:
        sh = Image.new("L", (w, h))
        ImageDraw.Draw(sh).rounded_rectangle((0, 3 * SS, w - 1, h - 1), r, fill=90)
        img.paste(Image.new("RGBA", (w, h), rgb(BROWN_DARK)), (0, 0), sh.filter(ImageFilter.GaussianBlur(2 * SS)))
    bottom_pad = 3 * SS if shadow else 0
    box = (0, 0, w - 1, h - 1 - bottom_pad)
    if rim:
        m = Image.new("L", (w, h))
        ImageDraw.Draw(m).rounded_rectangle(box, r, fill=255)
        img.paste(gradient((w, h), rim if isinstance(rim, str) else rim[0], rim if isinstance(rim, str) else rim[1]), (0, 0), m)
    m = Image.new("L", (w, h))
    d = rim_w * SS
    ImageDraw.Draw(m).rounded_rectangle((box[0] + d, box[1] + d, box[2] - d, box[3] - d), max(1, r - d), fill=255)
    img.paste(gradient((w, h), fill_top, fill_bottom), (0, 0), m)
    if inner:
        ov = Image.new("RGBA", (w, h))
        e = d + 2 * SS
        ImageDraw.Draw(ov).rounded_rectangle((box[0] + e, box[1] + e, box[2] - e, box[3] - e), max(1, r - e), outline=rgb(inner), width=inner_w * SS)
        img.alpha_composite(ov)
    if gloss:
        ov = Image.new("RGBA", (w, h))
        e = d + 3 * SS
        ImageDraw.Draw(ov).rounded_rectangle((box[0] + e * 2, box[1] + e, box[2] - e * 2, box[1] + (box[3] - box[1]) * 0.45), max(1, r - e), fill=(255, 255, 255, 85))
        img.alpha_composite(ov)
    return img.resize(size, Image.LANCZOS)


def emoji(ch, size):
    """An emoji from the colour font, trimmed and fitted into a square of `size`."""
    font = ImageFont.truetype(EMOJI_FONT, 109)
    im = Image.new("RGBA", (160, 160))
    ImageDraw.Draw(im).text((80, 80), ch, font=font, embedded_color=True, anchor="mm")
    bbox = im.getbbox()
    if bbox:
        im = im.crop(bbox)
    s = size / max(im.size)
    im = im.resize((max(1, round(im.size[0] * s)), max(1, round(im.size[1] * s))), Image.LANCZOS)
    out = Image.new("RGBA", (size, size))
    out.alpha_composite(im, ((size - im.size[0]) // 2, (size - im.size[1]) // 2))
    return out


def ribbon(w, h, top, bottom, edge):
    """A title ribbon with folded swallowtail ends."""
    W, H = w * SS, h * SS
    img = Image.new("RGBA", (W, H))
    tail = H * 0.45
    fold = Image.new("L", (W, H))
    dd = ImageDraw.Draw(fold)
    for side in (0, 1):
        xs = [0, tail * 1.3, tail * 1.3, 0, tail * 0.55] if side == 0 else [W, W - tail * 1.3, W - tail * 1.3, W, W - tail * 0.55]
        dd.polygon([(xs[0], H * 0.28), (xs[1], H * 0.28), (xs[2], H * 0.98), (xs[3], H * 0.98), (xs[4], H * 0.63)], fill=255)
    img.paste(gradient((W, H), edge, bottom), (0, 0), fold)
    band = Image.new("L", (W, H))
    ImageDraw.Draw(band).polygon([(tail * 0.9, H * 0.05), (W - tail * 0.9, H * 0.05), (W - tail * 1.25, H * 0.82), (tail * 1.25, H * 0.82)], fill=255)
    img.paste(gradient((W, H), top, bottom), (0, 0), band)
    ov = Image.new("RGBA", (W, H))
    o = ImageDraw.Draw(ov)
    o.line([(tail * 1.0, H * 0.13), (W - tail * 1.0, H * 0.13)], fill=(255, 255, 255, 110), width=2 * SS)
    o.line([(tail * 1.2, H * 0.74), (W - tail * 1.2, H * 0.74)], fill=rgb(edge, 200), width=2 * SS)
    img.alpha_composite(ov)
    return img.resize((w, h), Image.LANCZOS)


def band(w, h):
    """A screen-wide band of the boss entrance: deep rose toward the screen's edge, a gold trim and a soft fade along
    its inner edge. Even along its length, so that it stretches to any width and unrolls by its fill."""
    img = gradient((w, h), "#9E3560", "#DE6A93")
    a = np.array(img)
    trim, fade = round(h * 0.16), round(h * 0.1)
    body = h - trim - fade
    a[body : body + trim] = np.array(gradient((w, trim), "#FFE7A0", "#C98E2E"))
    a[body + 1, :, :3] = rgb("#FFF6D6")[:3]
    tail = np.array(gradient((w, fade), "#DE6A93", "#DE6A93"))
    tail[:, :, 3] = np.linspace(200, 0, fade)[:, None].round().astype(np.uint8)
    a[body + trim :] = tail
    return Image.fromarray(a, "RGBA")


def circle(d, top, bottom, rim=None, rim_w=0, gloss=True, shadow=True):
    return rounded((d, d + (3 if shadow else 0)), d // 2, top, bottom, rim=rim, rim_w=rim_w, shadow=shadow, gloss=gloss)


def red_point(d):
    img = circle(d, "#FF6B6B", "#E03131", rim="#FFFFFF", rim_w=2, shadow=False)
    return img


def cross(d):
    img = circle(d, "#F59AB4", "#D9577E", rim="#FFFFFF", rim_w=3)
    dr = ImageDraw.Draw(img)
    c, k = d / 2, d * 0.2
    for a, b in (((c - k, c - k), (c + k, c + k)), ((c - k, c + k), (c + k, c - k))):
        dr.line([a, b], fill=(255, 255, 255, 255), width=max(3, d // 10))
    return img


def plus(d):
    img = circle(d, "#FFD56A", "#E9A23B", rim="#FFF8E8", rim_w=2, shadow=False)
    dr = ImageDraw.Draw(img)
    c, k = d / 2, d * 0.24
    dr.line([(c - k, c), (c + k, c)], fill=(255, 255, 255, 255), width=max(3, d // 8))
    dr.line([(c, c - k), (c, c + k)], fill=(255, 255, 255, 255), width=max(3, d // 8))
    return img


def arrow(d, left):
    img = circle(d, "#FFE08A", "#E9A23B", rim=GOLD, rim_w=2)
    dr = ImageDraw.Draw(img)
    c, k = d / 2, d * 0.2
    pts = [(c + k * 0.6, c - k), (c - k * 0.8, c), (c + k * 0.6, c + k)] if left else [(c - k * 0.6, c - k), (c + k * 0.8, c), (c - k * 0.6, c + k)]
    dr.line(pts, fill=(255, 255, 255, 255), width=max(3, d // 9), joint="curve")
    return img


def star(d, on):
    img = Image.new("RGBA", (d * SS, d * SS))
    dr = ImageDraw.Draw(img)
    c = d * SS / 2
    pts = []
    for k in range(10):
        r = c * (0.95 if k % 2 == 0 else 0.42)
        a = np.pi / 2 + k * np.pi / 5
        pts.append((c + r * np.cos(a), c - r * np.sin(a) + c * 0.05))
    dr.polygon(pts, fill=rgb("#FFC83D") if on else rgb("#E6D3B0"), outline=rgb("#E08A1E") if on else rgb("#C9AE85"), width=2 * SS)
    return img.resize((d, d), Image.LANCZOS)


QUALITY = {1: ("#F4EEE2", "#E3D6BF"), 2: ("#A7E08F", "#6CBF5B"), 3: ("#9FD3FF", "#5AA7EE"), 4: ("#D8B4FF", "#A97BE8"), 5: ("#FFCB73", "#F39A2D")}


HALL_ICONS = {
    "mail": "💌", "chat": "💬", "rank": "🏆", "friend": "🤝", "league": "🏰", "role": "🧚", "lineup": "🛡️", "bag": "🎒",
    "pet": "🦄", "compound": "⚗️", "dollhouse": "🏠", "furniture": "🪑", "radar": "📡", "mall": "🛍️", "challenge": "⚔️",
    "campaign": "🗺️", "task": "📜", "sign": "📅", "activity": "🎁", "center": "🎪", "magic": "🔮", "charge": "💰",
    "firstcharge": "🎀", "share": "📣", "passport": "🎟️", "limit": "⏳", "quiz": "❓", "free": "📺", "festival": "🏮",
    "tomorrow": "🎈", "finger": "👆", "levelup": "🌟", "quest": "📜", "arena": "🏟️",
    "starcard": "🃏", "relation": "💞", "teacher": "🎓",
}


def sprites():
    """name -> (image, border) for every sprite of the atlas. Sizes are in atlas pixels (twice the design size)."""
    s = _own()
    for _, part in _parts():
        s.update(part())
    return s


def _own():
    """The theme's own sprites: windows, buttons, bars, frames, icons and the battle's marks."""
    s = {}
    s["win_panel"] = (rounded((176, 176), 40, PARCH_TOP, PARCH_BOTTOM, rim=("#F0C766", "#C98E2E"), rim_w=7, inner="#E9C98A", inner_w=2, shadow=True), [56, 56, 56, 56])
    s["win_inner"] = (rounded((112, 112), 28, "#FFFDF6", "#FBF0DA", rim="#EAD2A4", rim_w=2), [34, 34, 34, 34])
    s["well"] = (rounded((112, 112), 26, "#F1DDB5", "#F6E6C6", rim="#E2C594", rim_w=2), [32, 32, 32, 32])
    s["ribbon_rose"] = (ribbon(440, 104, "#F7A3BF", "#E46E96", "#C94F78"), [120, 0, 120, 0])
    s["ribbon_gold"] = (ribbon(440, 104, "#FFE08A", "#F0B445", "#C98E2E"), [120, 0, 120, 0])
    s["band_rose"] = (band(64, 128), None)
    for name, top, bottom, rim in (("btn_gold", "#FFE07A", "#F2A93B", "#FFF3C4"), ("btn_rose", "#F9A8C4", "#E0648F", "#FFE1EC"), ("btn_green", "#A8E39A", "#5DB46A", "#E6F9DC"), ("btn_plain", "#FFF6E4", "#F1DCB6", "#D9A441")):
        s[name] = (rounded((240, 92), 44, top, bottom, rim=rim, rim_w=3, shadow=True, gloss=True), [46, 46, 46, 46])
        s[name + "_down"] = (rounded((240, 92), 44, bottom, top, rim=rim, rim_w=3, shadow=False), [46, 46, 46, 46])
    s["btn_off"] = (rounded((240, 92), 44, "#EADCC2", "#D9C6A4", rim="#F6EEDD", rim_w=3, shadow=True), [46, 46, 46, 46])
    s["btn_close"] = (cross(96), None)
    s["btn_round"] = (circle(120, "#FFFDF4", "#F6E2BD", rim=("#F6D27A", "#C98E2E"), rim_w=6), None)
    s["btn_round_big"] = (circle(180, "#FFFDF4", "#F6E2BD", rim=("#F6D27A", "#C98E2E"), rim_w=8), None)
    s["tab_on"] = (rounded((200, 80), 22, "#FFD36A", "#F0A83A", rim="#FFF1C4", rim_w=3, shadow=True, gloss=True), [32, 32, 32, 32])
    s["tab_off"] = (rounded((200, 80), 22, "#FBEBD0", "#F0D7AC", rim="#D9B27A", rim_w=3, shadow=True), [32, 32, 32, 32])
    s["bar_bg"] = (rounded((64, 32), 16, "#E4CFA6", "#EEDDBC", rim="#CFB084", rim_w=2), [16, 16, 16, 16])
    for name, top, bottom in (("bar_green", "#9BE39B", "#4FB270"), ("bar_gold", "#FFE27A", "#F2A93B"), ("bar_rose", "#FFA8C5", "#E0648F"), ("bar_blue", "#9FD3FF", "#4E9BE8")):
        s[name] = (rounded((64, 32), 16, top, bottom, rim="#FFFFFF", rim_w=1, gloss=True), [16, 16, 16, 16])
    s["res_bar"] = (rounded((220, 60), 30, "#4A3A78", "#3A2C63", rim=("#F6D27A", "#C98E2E"), rim_w=3), [30, 30, 30, 30])
    s["name_plate"] = (rounded((320, 108), 22, "#FFFBEF", "#F8E6C4", rim=("#F6D27A", "#C98E2E"), rim_w=4, shadow=True), [40, 40, 40, 40])
    s["toast"] = (rounded((200, 72), 36, "#6B4C2A", "#4E361B", rim="#D9A441", rim_w=2), [36, 36, 36, 36])
    s["select"] = (rounded((128, 128), 26, "#FFF3B0", "#FFE27A", rim="#FFD21F", rim_w=6), [32, 32, 32, 32])
    s["divider"] = (_divider(96, 8), [12, 0, 12, 0])
    for q, (top, bottom) in QUALITY.items():
        s["cell_q%d" % q] = (rounded((128, 128), 24, top, bottom, rim="#FFFFFF", rim_w=5, shadow=True), [32, 32, 32, 32])
        s["frame_q%d" % q] = (_frame(128, bottom), [32, 32, 32, 32])
    s["red_point"] = (red_point(32), None)
    s["btn_plus"] = (plus(88), None)
    s["arrow_left"] = (arrow(96, True), None)
    s["arrow_right"] = (arrow(96, False), None)
    # The saved-account list's arrow, closed and open (the template turns it to point down and up).
    s["btn1"] = (arrow(96, False), None)
    s["btn2"] = (arrow(96, True), None)
    s["star_on"] = (star(40, True), None)
    s["star_off"] = (star(40, False), None)
    s["head_ring"] = (_ring(176), None)
    # The result screens: their big stars, and the counters' icons named by award type (gold, apple, experience).
    s["star_big_on"] = (star(144, True), None)
    for name, ch in (("-3", "🪙"), ("-5", "🍎"), ("-7", "✨")):
        s[name] = (emoji(ch, 56), None)
    # The battle HUD: the speed button by level, and the attribute arrows of a fighter's buffs by attribute.
    s["on"] = (_switch(True), None)
    s["off"] = (_switch(False), None)
    for n, text in ((1, "x1"), (2, "x1.5"), (3, "x2")):
        s["button_x%d" % n] = (_speed(text), None)
    for n, colour in enumerate(("#E0648F", "#5B8DEF", "#4FB270", "#F2A93B", "#9B6BE0", "#3FB7C9", "#E9553B", "#8A8F98"), 1):
        s["arrow_up_0%d" % n] = (_attr_arrow(36, colour), None)
    # The head bar's icons of the special stacking buffs, by buff type.
    for n, colour in ((7044, "#E0648F"), (7045, "#5B8DEF"), (7046, "#4FB270"), (7047, "#F2A93B")):
        s[str(n)] = (circle(24, "#FFFDF4", colour, rim="#C98E2E", rim_w=2), None)
    # The names that the widget elements fall back to when a template names no sprite.
    s["panel"] = s["win_panel"]
    s["ribbon"] = s["ribbon_rose"]
    s["close"] = s["btn_close"]
    s["bar_fill"] = s["bar_green"]
    s["thumb"] = (circle(40, "#FFFDF4", "#F6D27A", rim="#C98E2E", rim_w=3), None)
    s["input"] = (rounded((160, 64), 18, "#FFFFFF", "#FFF8E8", rim="#E2C594", rim_w=2), [24, 24, 24, 24])
    s["check_off"] = (rounded((88, 88), 20, "#FFFDF6", "#F6E6C6", rim="#D9A441", rim_w=4), None)
    s["check_on"] = (_check(88), None)
    for d in "0123456789-":
        s["num_" + d] = (_digit(d, 40), None)
    # The battle's flying numbers: green gains with a plus, red losses with a minus, each with its decimal point.
    for prefix, fill, edge in (("g", "#7CE07A", "#1E6B2A"), ("r", "#FF6F6F", "#7A1616")):
        for d in "0123456789+-":
            s[prefix + d] = (_battle_digit(d, 44, fill, edge), None)
        s[prefix + "point"] = (_battle_digit(".", 44, fill, edge), None)
        s[prefix + "p"] = s[prefix + "point"]
    # The battle's status words as pictures, and the arrows of raised and lowered attributes.
    for name, text, colour in (("poison", "中毒", "#6BBF3A"), ("poison_damage", "中毒伤害", "#6BBF3A"), ("vertigo", "眩晕", "#E0A21E"),
                               ("chaos", "混乱", "#9B6BE0"), ("burn", "灼烧", "#E9553B"), ("burn_injury", "燃烧伤害", "#E9553B"),
                               ("frozen", "冰冻", "#3FB7C9"), ("anti_injury", "反伤", "#E0648F"), ("attack", "攻击", "#E9553B"),
                               ("be_restrained", "被克制", "#8A8F98"), ("burst_free", "免爆", "#5B8DEF"), ("crit", "暴击", "#E9553B"),
                               ("defense", "防御", "#5B8DEF"), ("fall_injury", "降伤", "#4FB270"), ("hit", "命中", "#F2A93B"),
                               ("increase", "增加", "#4FB270"), ("reduce", "减少", "#E0648F"), ("restraint", "克制", "#F2A93B"),
                               ("speed", "速度", "#3FB7C9"), ("suction_injury", "吸伤", "#9B6BE0"), ("dodge", "闪避", "#5B8DEF")):
        s[name] = (_battle_word(text, 40, colour), None)
    s["up"] = (_attr_arrow(30, "#4FB270"), None)
    s["down"] = (_attr_arrow(30, "#E0648F").rotate(180), None)
    # The main hall's feature buttons and the guide's finger.
    for name, ch in HALL_ICONS.items():
        s["hall_" + name] = (emoji(ch, 112), None)
    s["hall_sign"] = (_calendar(112), None)  # the colour font's calendar page is written in English and dated
    # The server screen's account and tool buttons.
    for name, ch in (("notice", "📢"), ("privacy", "🛡️"), ("age", "🎈"), ("settings", "⚙️"), ("switch", "🔄"), ("repair", "🔧")):
        s["tool_" + name] = (emoji(ch, 96), None)
    for name, ch in (("icon_gold", "🪙"), ("icon_diamond", "💎"), ("icon_energy", "💗"), ("icon_apple", "🍎"), ("icon_score", "⭐"), ("icon_medal", "🏅"), ("icon_token", "🎫"), ("icon_power", "⚡"), ("icon_lock", "🔒"), ("icon_petal", "🌸"), ("icon_exp", "✨"), ("icon_lingxi", "🪶"), ("icon_friendship", "🤝")):
        s[name] = (emoji(ch, 64), None)
    # The PVP result finds an opponent's head by the opponent's player id: the head of the stand-in servers' series
    # opponent, 夜莺, the player 90001.
    s["90001"] = (_ringed_head("🧙", 176), None)
    # Its award cells name their pictures by award type, or by item id for items: the stand-in series pays gold
    # (type 3) and star crystals (item 102).
    s["3"] = (emoji("🪙", 64), None)
    s["102"] = (emoji("🔮", 64), None)
    # The game modes' cards: the two modes that are not open yet.
    for name, ch in (("mode_fairyland", "🌈"), ("mode_chaotic", "🌀")):
        s[name] = (emoji(ch, 224), None)
    # The tips card and result screens: elements, hero classes, ownership plates, head frames by quality.
    for e, ch in ((1, "☀️"), (2, "💧"), (3, "🌿"), (4, "🌙"), (5, "🔥")):
        s["element_%d" % e] = (emoji(ch, 48), None)
    for c, ch in ((1, "⚔️"), (2, "🛡️"), (3, "🎵"), (4, "💚")):
        s["class_%d" % c] = (emoji(ch, 48), None)
    for name, text, top, bottom in (("notget", "未获得", "#EADCC2", "#CDBB9A"), ("playing", "出战中", "#FFA8C5", "#E0648F"), ("ready", "待命", "#A8E39A", "#5DB46A")):
        s[name] = (_plate(text, top, bottom), None)
    for q in QUALITY:
        s["sheadframe_0%d" % q] = s["frame_q%d" % q]
        s["headframe_bg_0%d" % q] = s["cell_q%d" % q]
    # The bag's and the item pop-ups' button colours, named as their screens name them. The screens give a second
    # action the "blue" ones; the storybook palette has rose for a second button, so they are drawn in the rose of
    # btn_rose.
    for name, top, bottom, rim in (("gold-button-small", "#FFE07A", "#F2A93B", "#FFF3C4"), ("blue-button-small", "#F9A8C4", "#E0648F", "#FFE1EC"), ("purple-pink-button-small", "#E8B4FF", "#C06FE0", "#F6E3FF"), ("blue-button", "#F9A8C4", "#E0648F", "#FFE1EC"), ("purple-pink-button-", "#E8B4FF", "#C06FE0", "#F6E3FF"), ("nocolor-button", "#EADCC2", "#D9C6A4", "#F6EEDD")):
        s[name] = (rounded((240, 92), 44, top, bottom, rim=rim, rim_w=3, shadow=True, gloss=True), [46, 46, 46, 46])
    # The compounding screen's protection lock (on, off) and robs left (some, none).
    s["open the protection"] = (emoji("🛡️", 96), None)
    s["shut down the protection"] = (emoji("🔓", 96), None)
    s["rob"] = (emoji("🗡️", 80), None)
    s["rob_gray"] = (emoji("🗡️", 80).convert("LA").convert("RGBA"), None)
    # The pet radar's disc inside its gold ring: a meadow seen from above, where the found pets stand.
    s["radar_disc"] = (circle(330, "#F3FAEA", "#D5EBCB", rim="#FFFDF4", rim_w=3, gloss=False, shadow=False), None)
    # The night sky behind a full-screen panel, spread over the window in its own shape: the hall's dusk, dimmed,
    # with its moon, stars and hills, so that no screen stands on black.
    s["backdrop_night"] = (night_backdrop((384, 216)), None)
    # Plain parchment, for the edges of a painted map on a window of another shape than the map's.
    s["backdrop_paper"] = (gradient((16, 16), "#F1E3C3", "#EAD8B0"), None)
    return s


def _parts():
    """(page, sprites()) of every module after the theme's own, in the order they are taken."""
    modules = [badges, gates] + [importlib.import_module(name) for name in FEATURE_SPRITES]
    return [(getattr(m, "PAGE", ""), m.sprites) for m in modules]


def pages(extra=()):
    """The atlas in pages: [(page, {name: (image, border)})], the first page ("") first and the others by name.

    The first page holds the sprites that any screen may show: the theme's own, the shared badges and those of
    modules that name no page. Each other page holds the sprites of one group of screens: the game reads it when
    one of those screens shows and lets it go when none does, so a battle holds only the first page in memory.
    `extra` adds (page, {name: (image, border)}) groups after the modules. A name set twice keeps the last picture,
    on the page of the module that set it last."""
    page_of, pictures = {}, {}
    groups = [("", _own)] + _parts() + [(page, (lambda g=group: g)) for page, group in extra]
    for page, part in groups:
        for name, picture in part().items():
            page_of[name], pictures[name] = page, picture
    names = sorted(set(page_of.values()), key=lambda p: (p != "", p))
    return [(p, {n: pictures[n] for n in pictures if page_of[n] == p}) for p in names]


def page_file(page):
    return "theme.png" if not page else "theme_%s.png" % page


def night_backdrop(size):
    # Drawn four times larger and scaled down, so that the stars, the moon's glow and the hills' edges stay soft when
    # the picture is spread over a window.
    w, h = size
    k = 4
    W, H = w * k, h * k
    img = gradient((W, H), "#6A5CB0", "#3B355E")
    # A faint full moon with its halo, high on the right, as in the hall's dusk.
    glow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    g = ImageDraw.Draw(glow)
    mx, my, mr = W * 0.74, H * 0.3, H * 0.2
    g.ellipse((mx - mr * 1.5, my - mr * 1.5, mx + mr * 1.5, my + mr * 1.5), fill=rgb("#B9A8F0", 60))
    g.ellipse((mx - mr, my - mr, mx + mr, my + mr), fill=rgb("#D9CCF6", 90))
    glow = glow.filter(ImageFilter.GaussianBlur(H * 0.02))
    img = Image.alpha_composite(img, glow)
    stars = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    sd = ImageDraw.Draw(stars)
    rng = np.random.RandomState(23)
    for _ in range(70):
        x, y = rng.randint(0, W), rng.randint(0, int(H * 0.72))
        r = (0.5 + rng.rand() * 1.1) * k
        sd.ellipse((x - r, y - r, x + r, y + r), fill=rgb("#FFFFFF", int(120 + rng.rand() * 120)))
    img = Image.alpha_composite(img, stars)
    d = ImageDraw.Draw(img)
    # Two rows of dark hills along the bottom.
    for base, amp, colour, seed in ((0.8, 0.05, "#4A4B7A", 3), (0.9, 0.04, "#3A3C5E", 5)):
        r2 = np.random.RandomState(seed)
        phase, freq = r2.rand() * 6.28, 1.6 + r2.rand()
        xs = np.linspace(0, W, 64)
        ys = H * base - H * amp * (np.sin(xs / W * 6.28 * freq + phase) + 0.4 * np.sin(xs / W * 6.28 * freq * 2.3))
        d.polygon([(0, H)] + list(zip(xs.tolist(), ys.tolist())) + [(W, H)], fill=rgb(colour))
    return img.resize(size, Image.LANCZOS)


def _calendar(size):
    """A tear-off calendar page ticked off: a red band with its two rings, a green tick under it. The page names no
    month or day, as a fixed picture cannot know today's."""
    img = rounded((96, 96), 16, "#FFFFFF", "#F1ECE4", rim="#C9C1B5", rim_w=2, shadow=True)
    band = rounded((92, 34), 14, "#F26262", "#D93F3F")
    img.alpha_composite(band, ((img.size[0] - band.size[0]) // 2, 4))
    d = ImageDraw.Draw(img)
    for x in (30, 66):
        d.ellipse((x - 6, 15, x + 6, 27), fill=rgb("#FFFFFF"), outline=rgb("#B83232"), width=2)
    d.line([(28, 62), (43, 77), (70, 48)], fill=rgb("#3FA45B"), width=11, joint="curve")
    out = Image.new("RGBA", (size, size))
    out.alpha_composite(img, ((size - img.size[0]) // 2, (size - img.size[1]) // 2))
    return out


def _plate(text, top, bottom):
    img = rounded((132, 52), 26, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", 30)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 - 2), text, font=font, anchor="mm", fill=rgb("#FFFFFF"), stroke_width=3, stroke_fill=rgb("#6B4C2A"))
    return img


def _speed(text):
    img = circle(112, "#FFE07A", "#F2A93B", rim=("#FFF3C4", "#C98E2E"), rim_w=5)
    font = ImageFont.truetype("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", 40 if len(text) < 3 else 32)
    ImageDraw.Draw(img).text((56, 55), text, font=font, anchor="mm", fill=rgb("#FFFFFF"), stroke_width=3, stroke_fill=rgb("#B26A12"))
    return img


def _switch(on):
    img = rounded((128, 64), 32, "#A8E39A" if on else "#EADCC2", "#5DB46A" if on else "#CDBB9A", rim="#FFFFFF", rim_w=3, shadow=True)
    dr = ImageDraw.Draw(img)
    x = 96 if on else 32
    dr.ellipse((x - 24, 8, x + 24, 56), fill=rgb("#FFFDF4"), outline=rgb("#C98E2E"), width=2)
    return img


def _attr_arrow(d, colour):
    img = Image.new("RGBA", (d, d))
    dr = ImageDraw.Draw(img)
    pts = [(d * 0.5, d * 0.08), (d * 0.92, d * 0.55), (d * 0.66, d * 0.55), (d * 0.66, d * 0.92), (d * 0.34, d * 0.92), (d * 0.34, d * 0.55), (d * 0.08, d * 0.55)]
    dr.polygon(pts, fill=rgb(colour), outline=rgb("#FFFFFF"), width=2)
    return img


def _check(d):
    img = rounded((d, d), d // 4, "#FFE07A", "#F2A93B", rim="#C98E2E", rim_w=3)
    dr = ImageDraw.Draw(img)
    dr.line([(d * 0.25, d * 0.52), (d * 0.43, d * 0.7), (d * 0.76, d * 0.3)], fill=(255, 255, 255, 255), width=max(3, d // 9), joint="curve")
    return img


def _digit(ch, h):
    font = ImageFont.truetype("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", h)
    img = Image.new("RGBA", (int(h * 0.7), int(h * 1.15)))
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2), ch, font=font, anchor="mm", fill=rgb("#FFFFFF"), stroke_width=3, stroke_fill=rgb("#B26A12"))
    return img


def _battle_digit(ch, h, fill, edge):
    font = ImageFont.truetype("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", h)
    width = int(h * 0.36) if ch == "." else int(h * 0.62)
    img = Image.new("RGBA", (width, int(h * 1.15)))
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2), ch, font=font, anchor="mm", fill=rgb(fill), stroke_width=4, stroke_fill=rgb(edge))
    return img


def _battle_word(text, h, colour):
    font = ImageFont.truetype("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", h)
    img = Image.new("RGBA", (int(h * 1.05 * len(text)) + 12, int(h * 1.3)))
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2), text, font=font, anchor="mm", fill=rgb("#FFFFFF"), stroke_width=4, stroke_fill=rgb(colour))
    return img


def _frame(d, colour):
    W = d * SS
    img = Image.new("RGBA", (W, W))
    dr = ImageDraw.Draw(img)
    dr.rounded_rectangle((0, 0, W - 1, W - 1), 24 * SS, outline=rgb("#FFFFFF"), width=7 * SS)
    dr.rounded_rectangle((4 * SS, 4 * SS, W - 1 - 4 * SS, W - 1 - 4 * SS), 21 * SS, outline=rgb(colour), width=4 * SS)
    return img.resize((d, d), Image.LANCZOS)


def _divider(w, h):
    """A thin gold rule across the middle of its box, fading out at both ends: a separator, not a bar."""
    img = Image.new("RGBA", (w, h))
    line = rounded((w, 3), 1, "#E2BD78", "#D3A253")
    fade = np.clip(np.minimum(np.arange(w), np.arange(w)[::-1]) / 12.0, 0, 1)
    arr = np.array(line)
    arr[..., 3] = (arr[..., 3] * fade[None, :]).astype(np.uint8)
    img.paste(Image.fromarray(arr, "RGBA"), (0, (h - 3) // 2))
    return img


def _ring(d):
    W = d * SS
    img = Image.new("RGBA", (W, W))
    dr = ImageDraw.Draw(img)
    dr.ellipse((0, 0, W - 1, W - 1), fill=rgb("#C98E2E"))
    dr.ellipse((3 * SS, 3 * SS, W - 1 - 3 * SS, W - 1 - 3 * SS), fill=rgb("#F6D27A"))
    dr.ellipse((9 * SS, 9 * SS, W - 1 - 9 * SS, W - 1 - 9 * SS), fill=rgb("#FFF8E8"))
    hole = Image.new("L", (W, W), 255)
    ImageDraw.Draw(hole).ellipse((12 * SS, 12 * SS, W - 1 - 12 * SS, W - 1 - 12 * SS), fill=0)
    img.putalpha(Image.fromarray(np.minimum(np.asarray(img.split()[3]), np.asarray(hole))))
    return img.resize((d, d), Image.LANCZOS)


def _ringed_head(ch, d):
    """A player's head: an emoji on a soft disc inside the head ring."""
    img = Image.new("RGBA", (d, d))
    ImageDraw.Draw(img).ellipse((d * 0.06, d * 0.06, d * 0.94, d * 0.94), fill=rgb("#F3D7E8"))
    face = emoji(ch, int(d * 0.7))
    img.alpha_composite(face, ((d - face.size[0]) // 2, (d - face.size[1]) // 2))
    img.alpha_composite(_ring(d))
    return img


def pack_atlas(items, width=1024, pad=2):
    """Shelf packing, tallest first, names in order within a height: a stable layout for the same sprites. Names
    that share one picture (the fallback names) share its place."""
    first = {}
    for n in sorted(items):
        first.setdefault(id(items[n][0]), n)
    placed = {n: items[n] for n in first.values()}
    order = sorted(placed, key=lambda n: (-placed[n][0].size[1], n))
    x = y = shelf = 0
    places = {}
    for n in order:
        w, h = placed[n][0].size
        if x + w + pad > width:
            x, y, shelf = 0, y + shelf + pad, 0
        places[n] = (x, y)
        x += w + pad
        shelf = max(shelf, h)
    # As tall as its shelves and no taller: GL holds every row of a sheet, and rounding up to a power of two left a
    # quarter of the theme's sheet empty.
    atlas = Image.new("RGBA", (width, max(1, y + shelf)))
    for n in order:
        atlas.alpha_composite(placed[n][0], places[n])
    meta = []
    for n in sorted(items):
        img, border = items[n]
        px, py = places[first[id(img)]]
        e = {"name": n, "x": px, "y": py, "w": img.size[0], "h": img.size[1]}
        if border:
            e["border"] = border
        meta.append(e)
    return atlas, meta


# The running figures of the loading screens: one atlas each, frames "<atlas>_00" to "_07" of a hop.
RUNNERS = ("\U0001F407", "\U0001F425", "\U0001F43F", "\U0001F98A", "\U0001F984")  # rabbit, chick, chipmunk, fox, unicorn
RUN_FRAMES, RUN_SIZE, RUN_CELL = 8, 80, 104


def runner_frames(ch):
    """A figure that hops: up and down on a sine, tipping forward in the air and squashed on landing."""
    base = emoji(ch, RUN_SIZE).transpose(Image.FLIP_LEFT_RIGHT)
    frames = []
    for i in range(RUN_FRAMES):
        phase = i / RUN_FRAMES
        lift = abs(np.sin(phase * np.pi))
        squash = 1 - 0.12 * (1 - lift)
        w, h = RUN_SIZE, max(1, round(RUN_SIZE * squash))
        body = base.resize((w, h), Image.LANCZOS).rotate(-10 * lift, resample=Image.BICUBIC, expand=True)
        cell = Image.new("RGBA", (RUN_CELL, RUN_CELL))
        shadow = Image.new("L", (RUN_CELL, RUN_CELL))
        sw = round(RUN_SIZE * (0.7 - 0.25 * lift))
        ImageDraw.Draw(shadow).ellipse(((RUN_CELL - sw) // 2, RUN_CELL - 12, (RUN_CELL + sw) // 2, RUN_CELL - 4), fill=70)
        cell.paste(Image.new("RGBA", cell.size, rgb(BROWN_DARK)), (0, 0), shadow)
        y = RUN_CELL - 8 - body.size[1] - round(16 * lift)
        cell.alpha_composite(body, ((RUN_CELL - body.size[0]) // 2, max(0, y)))
        frames.append(cell)
    return frames


# The heads a new role may choose on the role creation screen: the heads of the first four heroes, which the role
# then wears in the hall and on its profile (a head id is a hero's id).
CREATION_HEADS = (1, 2, 3, 4)


def creation_heads(chars):
    import dolls
    import models

    looks = {h["id"]: h for h in chars["heroes"]}
    out = {}
    for head in CREATION_HEADS:
        look = looks[head]
        mesh, _, scale, height = dolls.build(look, "base")
        out["picture_%d" % head] = (models.head_render(look, mesh, height, scale, 160), None)
    return out


def step(state, out, source, chars, tables):
    assets = {}
    names = []
    # The item pictures join the atlas too, named like their picture files, for the forms that draw sprites.
    import art

    import models

    heads = [h for h in chars["heroes"] if h["id"] in CREATION_HEADS]
    fp = build.fingerprint(build.code_fingerprint("theme.py", "badges.py", "art.py", "gates.py", *(m + ".py" for m in FEATURE_SPRITES)), sorted(art.prop_emoji(tables).items()))
    # The atlas holds the creation heads too, drawn from the heroes' models.
    atlas_fp = build.fingerprint(fp, build.code_fingerprint(*models.CODE), heads)

    def make_atlas():
        files, sprites_meta, assets = [], [], {}
        groups = [("props", art.prop_sprites(tables)), ("login", creation_heads(chars))]
        for index, (page, items) in enumerate(pages(groups)):
            atlas, meta = pack_atlas(items)
            name = page_file(page)
            build.save_png(out, "files/ui/" + name, atlas)
            files.append(name)
            for e in meta:
                if index:
                    e["page"] = index
                sprites_meta.append(e)
            assets["UI/" + name] = {"file": "files/ui/" + name, "bundle": "builtin", "path": "UI/" + name}
        sprites_meta.sort(key=lambda e: e["name"])
        build.write(out, "files/ui/theme.json", json.dumps({"pages": files, "sprites": sprites_meta}, indent=1))
        assets["UI/theme.json"] = {"file": "files/ui/theme.json", "bundle": "builtin", "path": "UI/theme.json", "deps": ["UI/" + f for f in files]}
        return assets

    assets.update(state.run("theme:atlas", atlas_fp, make_atlas))
    names.append("theme:atlas")

    def make_runner(index):
        atlas_name = "Loading%d" % index
        items = {"%s_%02d" % (atlas_name, f): (img, None) for f, img in enumerate(runner_frames(RUNNERS[index]))}
        atlas, meta = pack_atlas(items, width=512)
        base = "files/LoadingAnim/" + atlas_name
        build.save_png(out, base + ".png", atlas)
        build.write(out, base + ".json", json.dumps({"texture": atlas_name + ".png", "sprites": meta}, indent=1))
        key = "LoadingAnim/" + atlas_name
        return {key + ".png": {"file": base + ".png", "bundle": "builtin", "path": key + ".png"},
                key + ".json": {"file": base + ".json", "bundle": "builtin", "path": key + ".json", "deps": [key + ".png"]}}

    for i in range(len(RUNNERS)):
        assets.update(state.run("theme:runner%d" % i, fp, lambda i=i: make_runner(i)))
        names.append("theme:runner%d" % i)
    # Styles and screen templates: text files copied one by one, each its own step, so one edit costs one copy.
    skip = {"art", "tables"}
    for dirpath, dirs, files in os.walk(source):
        rel_dir = os.path.relpath(dirpath, source)
        if rel_dir.split(os.sep)[0] in skip:
            continue
        dirs.sort()
        for f in sorted(files):
            if not f.endswith(".xml"):
                continue
            rel = os.path.normpath(os.path.join(rel_dir, f)).replace(os.sep, "/")
            path = os.path.join(dirpath, f)
            with open(path, "rb") as fh:
                data = fh.read()
            key = ("UI/" + rel[len("theme/") :]) if rel.startswith("theme/") else ("UIPrefab/" + rel[:-4])
            target = key if key.endswith(".xml") else key + ".xml"

            def copy(data=data, target=target, key=key):
                build.write(out, "files/" + target, data)
                return {key: {"file": "files/" + target, "bundle": "builtin", "path": target}}

            name = "template:" + rel
            assets.update(state.run(name, build.sha(data), copy))
            names.append(name)
    return assets, names
