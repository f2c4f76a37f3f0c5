"""The sprites of the chat window, the horn and notice banners, the other-player card and the mail screen: the
emotion faces, the speech bubbles, the side buttons, the horn colours, the privilege badges, the line-up switch and
the mail icons. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "social"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
# The emotion set, in the order the chat's emotion panels list it.
EMOTIONS = ("😀", "😂", "😍", "🥰", "😎", "😭", "😡", "😴", "🤔", "👍", "🎉", "🌹")
# The horn colours, in the order of the horn panel's toggles.
HORN_COLOURS = ("#F2845A", "#F2C94C", "#7EC8E3", "#C49AE8")
# The privilege badges of the card: month card, season card, lifetime card, VIP gift, pass, first charge.
_BADGES = (("privilege_1", "🌙"), ("privilege_2", "🌸"), ("privilege_3", "👑"), ("privilege_4", "💎"),
           ("privilege_5", "🎫"), ("privilege_6", "🌟"))


def _icon_button(ch, top, bottom):
    img = theme.circle(88, top, bottom, rim="#FFFFFF", rim_w=4)
    img.alpha_composite(theme.emoji(ch, 50), (19, 17))
    return img


def _grey(img):
    grey = img.convert("LA").convert("RGBA")
    grey.putalpha(img.getchannel("A"))
    return Image.blend(grey, Image.new("RGBA", img.size, (255, 248, 232, 0)), 0.25)


def _tag(text, w, h, top, bottom, edge, size):
    img = theme.rounded((w, h), h // 2, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype(_BOLD, size)
    ImageDraw.Draw(img).text((img.size[0] / 2, img.size[1] / 2 - 1), text, font=font, anchor="mm",
                             fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb(edge))
    return img


def sprites():
    s = {}
    nine = [26, 26, 26, 26]
    for i, ch in enumerate(EMOTIONS, 1):
        img = Image.new("RGBA", (88, 88))
        img.alpha_composite(theme.emoji(ch, 80), (4, 4))
        s["emotion_%02d" % i] = (img, None)
    # The speech bubble, on parchment.
    s["chat_bubble"] = (theme.rounded((96, 80), 22, "#FFFDF4", "#F8EBCF", rim="#E2BD72", rim_w=3), nine)
    s["chat_row"] = (theme.rounded((64, 64), 18, "#FFF8E8", "#FBEFD6", rim="#EED9AE", rim_w=2), [20, 20, 20, 20])
    s["chat_panel"] = (theme.rounded((120, 120), 30, "#FFF8E8", "#F8E6C4", rim="#D9A441", rim_w=6, shadow=True), [40, 40, 40, 40])
    horn = Image.new("RGBA", (48, 48))
    horn.alpha_composite(theme.emoji("📢", 44), (2, 2))
    s["horn_mark"] = (horn, None)
    s["side_horn"] = (_icon_button("📢", "#FFD66A", "#F29A3B"), None)
    s["side_emotion"] = (_icon_button("😊", "#FFE7EF", "#F59AB4"), None)
    s["side_shield"] = (_icon_button("🚫", "#EADCC2", "#B8A688"), None)
    s["emotion_toggle"] = (_icon_button("😊", "#FFFDF4", "#F2D9A6"), None)
    for i, colour in enumerate(HORN_COLOURS):
        s["horn_colour_%d" % i] = (theme.circle(56, colour, colour, rim="#FFFFFF", rim_w=4), None)
    ring = Image.new("RGBA", (68, 68))
    ImageDraw.Draw(ring).ellipse((2, 2, 65, 65), outline=theme.rgb("#D9577E"), width=5)
    s["horn_colour_ring"] = (ring, None)
    # The banner behind the horn and notice messages.
    s["banner_horn"] = (theme.rounded((120, 56), 28, "#5D411D", "#3E2A12", rim="#FFD66A", rim_w=3), [28, 28, 28, 28])
    s["banner_notice"] = (theme.rounded((120, 56), 28, "#4E3A6E", "#2F2147", rim="#F2C94C", rim_w=3), [28, 28, 28, 28])
    for name, ch in _BADGES:
        img = theme.circle(72, "#FFF3B8", "#FFD66A", rim="#FFFFFF", rim_w=4)
        img.alpha_composite(theme.emoji(ch, 42), (15, 14))
        s[name] = (img, None)
        s[name + "_gray"] = (_grey(img), None)
    s["Attack"] = (_tag("进攻", 120, 52, "#F59AB4", "#D9577E", "#8C2E4C", 24), None)
    s["Defense"] = (_tag("防守", 120, 52, "#9CCBF2", "#4F8FD0", "#234E7A", 24), None)
    # The mail list's icons.
    for name, ch, top, bottom in (("icon_mail", "✉️", "#FFFDF4", "#F2D9A6"), ("icon_mail_word", "📨", "#F3EEE4", "#D6CCBA"),
                                  ("icon_mail_reward", "🎁", "#FFE7EF", "#F59AB4"), ("icon_seize", "⚔️", "#FFD66A", "#F29A3B"),
                                  ("icon_taken", "🛡️", "#C9E3F7", "#7EB2E0"), ("ruiya", "👩", "#FFE7EF", "#F9C3D6")):
        s[name] = (_icon_button(ch, top, bottom), None)
    bell = Image.new("RGBA", (48, 48))
    bell.alpha_composite(theme.emoji("🔔", 44), (2, 2))
    s["notice_bell"] = (bell, None)
    s["award_mark"] = (_tag("附件", 72, 36, "#FFD66A", "#F29A3B", "#9A5A12", 18), None)
    s["revenge_can"] = (_tag("可复仇", 96, 36, "#F59AB4", "#D9577E", "#8C2E4C", 18), None)
    s["revenge_done"] = (_tag("已复仇", 96, 36, "#EADCC2", "#B8A688", "#6B4C2A", 18), None)
    return s
