"""The sprites of the fashion, transformation and rings tabs: the ring slot backgrounds (held, locked, rolling,
chosen), the slot's lock and hole marks, the marks of the five status effects, the own marks of a garment, and the
transformation titles, the slots of the earlier equipment design. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "heroes"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
# Freeze, poison, stun, chaos, burn.
_EFFECTS = (("32010", "❄️", "#8FC8F0"), ("32011", "🧪", "#9AD07A"), ("32012", "💫", "#F2D45A"),
            ("32013", "🌀", "#C49AE8"), ("32014", "🔥", "#F2845A"))


def _tag(text, w, h, top, bottom, edge, size):
    img = theme.rounded((w, h), h // 2, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype(_BOLD, size)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 - 1), text, font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb(edge))
    return img


def _title(text, top, bottom, edge):
    img = theme.ribbon(352, 84, top, bottom, edge)
    font = ImageFont.truetype(_BOLD, 34)
    ImageDraw.Draw(img).text((176, 34), text, font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb(edge))
    return img


def sprites():
    s = {}
    nine = [26, 26, 26, 26]
    s["attribute_bg_01"] = (theme.rounded((96, 96), 20, "#FFFDF4", "#F8EBCF", rim="#E2BD72", rim_w=4), nine)
    s["attribute_bg_02"] = (theme.rounded((96, 96), 20, "#EAE3D6", "#D6CCBA", rim="#A89C88", rim_w=4), nine)
    s["attribute_bg_03"] = (theme.rounded((96, 96), 20, "#FFFDF0", "#FFF1C4", rim="#F29A3B", rim_w=7), nine)
    s["attribute_bg_04"] = (theme.rounded((96, 96), 20, "#FFE7EF", "#F9C3D6", rim="#D9577E", rim_w=6), nine)
    s["null"] = (Image.new("RGBA", (8, 8)), None)
    lock = theme.circle(48, "#D6CCBA", "#A89C88", rim="#FFFFFF", rim_w=3)
    lock.alpha_composite(theme.emoji("🔒", 26), (11, 10))
    s["small_lock"] = (lock, None)
    hole = theme.circle(48, "#FFF8E8", "#F2D9A6", rim="#D9A441", rim_w=3)
    ImageDraw.Draw(hole).ellipse((14, 14, 34, 34), fill=theme.rgb("#956A44"))
    s["small_hole"] = (hole, None)
    for name, ch, colour in _EFFECTS:
        img = theme.circle(48, "#FFFDF4", colour, rim="#FFFFFF", rim_w=3)
        img.alpha_composite(theme.emoji(ch, 28), (10, 10))
        s[name] = (img, None)
    s["have"] = (_tag("已拥有", 108, 52, "#A8E39A", "#5DB46A", "#2F6B3A", 24), None)
    s["Did not have"] = (_tag("未拥有", 108, 52, "#EADCC2", "#B8A688", "#6B4C2A", 24), None)
    clip = theme.circle(48, "#FFE7EF", "#F59AB4", rim="#FFFFFF", rim_w=3)
    clip.alpha_composite(theme.emoji("🔒", 24), (12, 11))
    s["garment_clip"] = (clip, None)
    heart = Image.new("RGBA", (44, 44))
    heart.alpha_composite(theme.emoji("💗", 40), (2, 2))
    s["face_heart"] = (heart, None)
    # The slots of the earlier equipment design, by type.
    for t, ch in enumerate(("🗡️", "👗", "🎀", "👖", "📿", "👟"), 1):
        icon = theme.circle(64, "#FFFDF4", "#F2D9A6", rim="#D9A441", rim_w=3)
        icon.alpha_composite(theme.emoji(ch, 40), (12, 12))
        s["e%d" % t] = (icon, None)
    s["Get behind"] = (_title("专属变身", "#F59AB4", "#D9577E", "#8C2E4C"), None)
    s["After the unlock"] = (_title("变身解锁", "#FFD56A", "#E9A23B", "#8A5A12"), None)
    return s
