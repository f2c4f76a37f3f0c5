"""The welfare screens' painted pictures: the returning player's banner and pop-up board, the make-up screen's
banner and the pictures of its two sides when nothing is left to make up."""

from PIL import Image, ImageDraw, ImageFont

import theme

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _banner(w, h, seed, text, sub, emojis):
    import art

    img = art.dusk_scene(w, h, seed, castle=True, mood="2").convert("RGBA")
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT, int(h * 0.3))
    d.text((w * 0.06, h * 0.22), text, font=font, fill=theme.rgb("#FFF8E8"), stroke_width=max(3, h // 40), stroke_fill=theme.rgb("#B0446A"))
    small = ImageFont.truetype(FONT, int(h * 0.15))
    d.text((w * 0.065, h * 0.62), sub, font=small, fill=theme.rgb("#FFF3C4"), stroke_width=2, stroke_fill=theme.rgb("#5D411D"))
    size = int(h * 0.55)
    for k, e in enumerate(emojis):
        img.alpha_composite(theme.emoji(e, size), (int(w * 0.62 + k * size * 0.8), int(h * 0.3)))
    return img


def _empty_side(w, h, seed, emoji, text):
    img = theme.rounded((w, h), 28, "#FFF8E8", "#F8E6C4", rim="#D9A441", rim_w=5)
    img.alpha_composite(theme.emoji(emoji, int(h * 0.42)), (int(w / 2 - h * 0.21), int(h * 0.16)))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT, int(h * 0.09))
    d.text((w / 2, h * 0.78), text, font=font, anchor="mm", fill=theme.rgb("#956A44"))
    return img


# The holidays' row pictures: id, emoji, colours.
FESTIVALS = ((1, "🧧", "#FFD6D6", "#F28D8D"), (2, "🏮", "#FFE3C4", "#F2A65A"), (3, "🔔", "#FFF3C4", "#F2C542"),
             (4, "🥮", "#F3E3FF", "#C49AE8"), (5, "🎄", "#DDF5E0", "#8FD07A"))


def _festival_row(w, h, emoji, top, bottom):
    img = theme.rounded((w, h), 20, top, bottom)
    for k in range(3):
        img.alpha_composite(theme.emoji(emoji, int(h * 0.7)), (int(w * 0.26 + k * h * 0.75), int(h * 0.15)))
    return img


def _festival_board(w, h):
    """The festival sign-in's picture: lanterns over the town at dusk and the festival's name on the left, where
    the award rows leave the picture free."""
    import art

    img = art.dusk_scene(w, h, 47, castle=True, mood="3").convert("RGBA")
    size = int(h * 0.12)
    for k in range(9):
        x = int(w * (0.02 + k * 0.11))
        y = int(h * (0.02 + 0.03 * (k % 2)))
        ImageDraw.Draw(img).line((x + size // 2, 0, x + size // 2, y + size * 0.2), fill=theme.rgb("#5D411D"), width=3)
        img.alpha_composite(theme.emoji("🏮", size), (x, y))
    img.alpha_composite(theme.emoji("🔔", int(h * 0.26)), (int(w * 0.09), int(h * 0.2)))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT, int(h * 0.15))
    d.text((w * 0.175, h * 0.58), "晨铃节", font=font, anchor="mm", fill=theme.rgb("#FFF8E8"), stroke_width=max(3, h // 60), stroke_fill=theme.rgb("#B0446A"))
    small = ImageFont.truetype(FONT, int(h * 0.06))
    d.text((w * 0.175, h * 0.72), "连签七天 好礼不断", font=small, anchor="mm", fill=theme.rgb("#FFF3C4"), stroke_width=3, stroke_fill=theme.rgb("#5D411D"))
    d.text((w * 0.175, h * 0.81), "每天来领一份节日礼", font=small, anchor="mm", fill=theme.rgb("#FFF3C4"), stroke_width=3, stroke_fill=theme.rgb("#5D411D"))
    return img


def _promotion(w, h, seed, mood, title, sub, emojis, badge):
    """A promotion picture: a scene, a big title with its line below, the feature's pictures and a corner badge."""
    import art

    img = art.dusk_scene(w, h, seed, castle=False, mood=mood).convert("RGBA")
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT, int(h * 0.16))
    d.text((w * 0.07, h * 0.2), title, font=font, fill=theme.rgb("#FFF8E8"), stroke_width=max(3, h // 50), stroke_fill=theme.rgb("#B0446A"))
    small = ImageFont.truetype(FONT, int(h * 0.065))
    d.text((w * 0.075, h * 0.43), sub, font=small, fill=theme.rgb("#FFF3C4"), stroke_width=3, stroke_fill=theme.rgb("#5D411D"))
    size = int(h * 0.36)
    for k, e in enumerate(emojis):
        img.alpha_composite(theme.emoji(e, size), (int(w * 0.56 + k * size * 0.72), int(h * (0.38 - 0.12 * (k % 2)))))
    tag = theme.rounded((int(w * 0.2), int(h * 0.12)), int(h * 0.05), "#FF8FA3", "#D9466A", rim="#FFF3C4", rim_w=4)
    img.alpha_composite(tag, (int(w * 0.075), int(h * 0.6)))
    d.text((w * 0.175, h * 0.66), badge, font=ImageFont.truetype(FONT, int(h * 0.06)), anchor="mm", fill=theme.rgb("#FFFFFF"))
    return img


# The featured role's backing by quality: white, green, blue, purple, orange.
ROLE_CARDS = ((1, "#FFFFFF", "#C9C2B8"), (2, "#D8F5C8", "#5FB04A"), (3, "#CFE6FF", "#3F8FE0"), (4, "#EBD8FF", "#9B5FD9"), (5, "#FFE6B8", "#F08A24"))


def _role_card(w, h, light, dark):
    # Backgrounds are stored without transparency: the card lies on the strip's own cream.
    img = Image.new("RGBA", (w, h), theme.rgb("#FFF8E8"))
    img.alpha_composite(theme.rounded((w, h), int(w * 0.16), light, dark, rim="#FFF8E8", rim_w=max(3, w // 40)))
    glow = Image.new("RGBA", (w, h))
    ImageDraw.Draw(glow).ellipse((w * 0.12, h * 0.08, w * 0.88, h * 0.84), fill=theme.rgb("#FFFFFF", 120))
    img.alpha_composite(glow)
    return img


# The promotion pictures that the sample promotion activity names: key, seed, mood, title, line, emoji, badge.
PROMOTIONS = (
    ("promotion1", 48, "1", "晨铃节开幕", "小镇的生日，银铃响彻全城", "🔔🎉", "限时活动"),
    ("promotion2", 49, "4", "商城特惠", "精选好礼，限时折扣", "🛍️🎁", "立即前往"),
    ("promotion3", 50, "2", "每日签到", "坚持签到，月底大礼等你拿", "🌸💎", "签到有礼"),
)


def backgrounds():
    """(key, painter, size, bundle, built-in path) of the welfare screens' pictures."""
    out = [("bundle/BigBackground/Festival/%d" % i, lambda w, h, e=e, t=t, b=b: _festival_row(w, h, e, t, b), (1176, 212), "backgrounds", None) for i, e, t, b in FESTIVALS]
    return out + [
        ("bundle/BigBackground/Rep/ReturnBanner", lambda w, h: _banner(w, h, 41, "欢迎回来", "回归好礼，连续领取", "🎁💌"), (1200, 240), "backgrounds", None),
        ("bundle/BigBackground/Rep/ReturnBg", lambda w, h: _banner(w, h, 42, "好久不见", "小伙伴们一直在等你", "🔔🌸"), (1200, 400), "backgrounds", None),
        ("bundle/BigBackground/Rep/banner", lambda w, h: _banner(w, h, 43, "奖励补领", "错过的奖励，在这里找回", "📜✨"), (1200, 240), "backgrounds", None),
        ("bundle/BigBackground/Rep/NoDaily", lambda w, h: _empty_side(w, h, 44, "📜", "昨日任务奖励已全部领取"), (560, 400), "backgrounds", None),
    ] + [
        ("bundle/BigBackground/RoleCard/bg%d" % q, lambda w, h, l=l, d=d: _role_card(w, h, l, d), (192, 192), "backgrounds", None) for q, l, d in ROLE_CARDS
    ] + [
        ("web/festival", _festival_board, (1480, 836), "web", "web/festival.png"),
    ] + [
        ("web/" + key, lambda w, h, a=args: _promotion(w, h, *a), (1280, 720), "web", "web/%s.png" % key) for key, *args in PROMOTIONS
    ] + [
        ("bundle/BigBackground/Rep/NoCopy", lambda w, h: _empty_side(w, h, 45, "🗺️", "25级开启副本补领"), (560, 400), "backgrounds", None),
    ]
