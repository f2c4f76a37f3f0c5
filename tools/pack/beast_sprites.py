"""The sprites of the league beast's and boss's screens: the rename mark, the beast's stage backdrop, the boss's
lost stamp and health bar. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "league"  # the atlas page of these screens

_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _stamp(text, top, bottom, edge):
    """A round stamp with a word across it: the boss's result."""
    img = theme.circle(150, top, bottom, rim="#FFFFFF", rim_w=6)
    font = ImageFont.truetype(_BOLD, 54)
    ImageDraw.Draw(img).text((75, 73), text, font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=4,
                             stroke_fill=theme.rgb(edge))
    return img


def _mark(ch, d):
    img = Image.new("RGBA", (d, d))
    size = d - 8
    img.alpha_composite(theme.emoji(ch, size), (4, 4))
    return img


def _mine(ch, d, top, bottom):
    """A mine: a rounded hill with its treasure on it."""
    img = Image.new("RGBA", (d, d))
    hill = theme.rounded((d, int(d * 0.7)), int(d * 0.3), top, bottom, rim="#FFFFFF", rim_w=max(3, d // 40), shadow=True)
    img.alpha_composite(hill, (0, d - hill.size[1]))
    mark = theme.emoji(ch, int(d * 0.5))
    img.alpha_composite(mark, ((d - mark.size[0]) // 2, int(d * 0.22)))
    return img


def _flag(ch, top, bottom):
    img = theme.circle(64, top, bottom, rim="#FFFFFF", rim_w=4)
    mark = theme.emoji(ch, 38)
    img.alpha_composite(mark, ((img.size[0] - mark.size[0]) // 2, (img.size[1] - mark.size[1]) // 2))
    return img


def sprites():
    s = {}
    s["beast_rename"] = (_mark("✏️", 40), None)
    # The boss's result when its window has closed: lost (the boss stood).
    s["lose"] = (_stamp("失败", "#C9D3E0", "#8C9BB0", "#5B6A80"), None)
    s["boss_blood_bg"] = (theme.rounded((120, 28), 14, "#6B3B3B", "#4A2626", rim="#FFFFFF", rim_w=3), [14, 14, 14, 14])
    # The mines on the map (and their large pictures on the detail screen), and the status flags 0 to 4.
    for mine, ch, top, bottom in ((1001, "🏰", "#FFF3C9", "#F2C65A"), (1002, "💎", "#E3F1FF", "#8FC3F0"),
                                  (1003, "🌙", "#EDE6FF", "#B9A3E8"), (1004, "⭐", "#FFF6D6", "#F2C14E"),
                                  (1005, "🌈", "#FFE7EF", "#F5A9C2"), (1006, "🌸", "#E8F7E4", "#9BD48C")):
        s["mine_%d" % mine] = (_mine(ch, 150, top, bottom), None)
        s["mine_%d_Big" % mine] = (_mine(ch, 220, top, bottom), None)
    for status, (ch, top, bottom) in enumerate((("💤", "#E6E6EE", "#B8B8C8"), ("⛏️", "#E8F7E4", "#8CCB7E"),
                                                 ("🚩", "#FFF3C9", "#F2C65A"), ("⚔️", "#FFE7EF", "#F08DB0"),
                                                 ("🎁", "#E3F1FF", "#8FC3F0"))):
        s["snach_%d" % status] = (_flag(ch, top, bottom), None)
    # The snatch screen: the state of each phase, and a guard card's sword when the player has no fight left (the
    # live one is the battle's word "attack").
    for name, (ch, top, bottom) in (("status_default", ("⚔️", "#FFF3C9", "#F2C65A")),
                                    ("status_win", ("🏆", "#E8F7E4", "#8CCB7E")),
                                    ("status_fail", ("💔", "#E6E6EE", "#A9A9BC")),
                                    ("status_wait", ("🔒", "#EDE6FF", "#B9A3E8"))):
        s[name] = (_flag(ch, top, bottom), None)
    s["attack_finish"] = (theme._battle_word("攻击", 40, "#9A9AA8"), None)
    s["snatch_over_bg"] = (theme.rounded((110, 60), 14, "#5D411D", "#2F2117"), [16, 16, 16, 16])
    return s
