"""The furniture upgrade screen's sprites: the kind buttons open (`classification1`) and shut (`classification2`),
each kind's round picture, the open kind's mark, the chosen card's dimming mask and tick, the arrow between before
and after, the pictures of an empty choice and an empty card list, and the glow of an upgrade. Same look as the
theme's plates and buttons."""

from PIL import Image, ImageDraw

import theme

PAGE = "house"  # the atlas page of these screens

KINDS = {"wall": "🧱", "floor": "🪵", "windows": "🪟", "carptet": "🧶", "sofa": "🛋️", "desk": "🍵", "cabinet": "🗄️",
         "bed": "🛏️", "hanging": "🖼️", "plant": "🪴", "other": "🧸"}


def _round(ch, d, top, bottom):
    img = theme.circle(d, top, bottom, rim="#FFFFFF", rim_w=3)
    e = int(d * 0.64)
    img.alpha_composite(theme.emoji(ch, e), ((d - e) // 2, (d - e) // 2))
    return img


def _arrow(w, h, colour):
    k = theme.SS
    img = Image.new("RGBA", (w * k, h * k))
    d = ImageDraw.Draw(img)
    mid = h * k // 2
    d.rectangle((2 * k, mid - 3 * k, (w - 11) * k, mid + 3 * k), fill=theme.rgb(colour))
    d.polygon([((w - 13) * k, 2 * k), (w * k - k, mid), ((w - 13) * k, h * k - 2 * k)], fill=theme.rgb(colour))
    return img.resize((w, h), Image.LANCZOS)


def _glow(d):
    k = 2
    img = Image.new("RGBA", (d * k, d * k))
    dr = ImageDraw.Draw(img)
    c = d * k // 2
    for r in range(c, 0, -2):
        a = int(230 * (1 - r / c) ** 0.9)
        dr.ellipse((c - r, c - r, c + r, c + r), fill=(255, 226, 140, a))
    img = img.resize((d, d), Image.LANCZOS)
    for (x, y, s) in ((0.22, 0.3, 40), (0.72, 0.24, 34), (0.78, 0.68, 44), (0.26, 0.74, 30), (0.5, 0.12, 28)):
        img.alpha_composite(theme.emoji("✨", s), (int(d * x) - s // 2, int(d * y) - s // 2))
    return img


def sprites():
    s = {}
    s["classification1"] = (theme.rounded((224, 88), 40, "#FFD36B", "#F0A830", rim="#FFF3D6", rim_w=4, shadow=True), [40, 40, 40, 40])
    s["classification2"] = (theme.rounded((224, 88), 40, theme.PARCH_TOP, theme.PARCH_BOTTOM, rim=theme.GOLD, rim_w=4, shadow=True), [40, 40, 40, 40])
    for key, ch in KINDS.items():
        s["furniture_kind_" + key] = (_round(ch, 68, "#FFFDF4", "#F2D9A6"), None)
    s["furniture_open_mark"] = (_arrow(40, 40, "#D9577E").rotate(-90), None)
    s["furniture_mask"] = (_mask(96), [24, 24, 24, 24])
    s["furniture_tick"] = (_round("✔️", 64, "#C9F2C9", "#6DBB6A"), None)
    s["furniture_arrow"] = (_arrow(60, 44, "#E0712C"), None)
    s["furniture_none"] = (_round("🛋️", 160, "#FFFDF4", "#F2D9A6"), None)
    s["furniture_cards_none"] = (_round("🃏", 160, "#F3EEE4", "#D6CCBA"), None)
    s["furniture_glow"] = (_glow(260), None)
    s["furniture_suit_done"] = (theme.rounded((128, 68), 34, "#FFD36B", "#F0A830", rim="#FFFFFF", rim_w=3, shadow=True), None)
    s["house_move"] = (theme.emoji("👆", 112), None)  # the home guide's move hint
    s["green-button"] = (theme.rounded((200, 80), 38, "#9BE08A", "#4FAE4F", rim="#E6F8D8", rim_w=3, shadow=True, gloss=True), [40, 36, 40, 36])
    s["furniture_placed"] = (theme.rounded((128, 68), 34, "#A8E0A8", "#5DB35D", rim="#FFFFFF", rim_w=3, shadow=True), None)
    return s


def _mask(d):
    img = theme.rounded((d, d), 22, "#2F2117", "#2F2117")
    alpha = img.getchannel("A").point(lambda v: v * 110 // 255)
    img.putalpha(alpha)
    return img
