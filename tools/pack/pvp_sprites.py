"""The sprites of the arena and the other player-against-player screens: the round feature buttons of the arena's
bottom bar, the podium plates under the opponents, the top-three medals and the small icons of the wait and the
rank. Same look as the theme."""

from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "pvp"  # the atlas page of these screens

# The round buttons of the arena's bar: records, exchange, awards, top three, ranks, line-up.
_BUTTONS = (("pvp_btn_record", "📜", "#FFF1D6", "#F2C46B"), ("pvp_btn_exchange", "🛍️", "#FFE7EF", "#F59AB4"),
            ("pvp_btn_award", "🎁", "#FFF1D6", "#F2A65A"), ("pvp_btn_top", "👑", "#FFF6C8", "#EFC24A"),
            ("pvp_btn_rank", "🏆", "#FFF1D6", "#E9B44C"), ("pvp_btn_lineup", "🛡️", "#E6F2FF", "#8CB8E8"),
            ("pvp_btn_ad", "📺", "#E6F7EA", "#7CCB8F"), ("pvp_btn_share", "💌", "#FFE7EF", "#F59AB4"),
            ("pvp_btn_legion", "🚩", "#EFE6FF", "#B294E8"))
_ICONS = (("pvp_medal_1", "🥇"), ("pvp_medal_2", "🥈"), ("pvp_medal_3", "🥉"), ("pvp_clock", "⏳"),
          ("pvp_swords", "⚔️"), ("pvp_trophy", "🏆"), ("pvp_look", "🔍"), ("pvp_crown", "👑"), ("pvp_shield", "🛡️"),
          ("icon_clover", "🍀"), ("icon_super_score", "🏵️"))


def _round(ch, top, bottom):
    img = theme.circle(88, top, bottom, rim="#FFFFFF", rim_w=4)
    img.alpha_composite(theme.emoji(ch, 50), (19, 17))
    return img


def _arrow(up, fill, edge):
    """A record's rank arrow: a rounded triangle, pointing up for a rise."""
    size = 48 * theme.SS
    img = Image.new("RGBA", (size, size))
    d = ImageDraw.Draw(img)
    top, bottom = 6 * theme.SS, 42 * theme.SS
    pts = [(size / 2, top), (42 * theme.SS, bottom), (6 * theme.SS, bottom)] if up else [(size / 2, bottom), (42 * theme.SS, top), (6 * theme.SS, top)]
    d.polygon(pts, fill=theme.rgb(fill), outline=theme.rgb(edge), width=3 * theme.SS)
    return img.resize((48, 48), Image.LANCZOS)


def _bar(fill, edge):
    size = 48 * theme.SS
    img = Image.new("RGBA", (size, size))
    ImageDraw.Draw(img).rounded_rectangle((6 * theme.SS, 18 * theme.SS, 42 * theme.SS, 30 * theme.SS), radius=6 * theme.SS, fill=theme.rgb(fill), outline=theme.rgb(edge), width=3 * theme.SS)
    return img.resize((48, 48), Image.LANCZOS)


_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _stamp(text, w, h, colour, edge):
    """A tilted double-ringed stamp: a player robbed already, an outcome, a kit in force."""
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 4, w - 5, h - 5), radius=h // 3, outline=theme.rgb(colour), width=5)
    d.rounded_rectangle((11, 11, w - 12, h - 12), radius=h // 4, outline=theme.rgb(colour, 150), width=2)
    font = ImageFont.truetype(_BOLD, int(h * 0.42))
    d.text((w / 2, h / 2), text, font=font, anchor="mm", fill=theme.rgb(colour), stroke_width=2, stroke_fill=theme.rgb(edge))
    return img.rotate(-10, resample=Image.BICUBIC, expand=False)


def sprites():
    s = {}
    for name, ch, top, bottom in _BUTTONS:
        s[name] = (_round(ch, top, bottom), None)
    for name, ch in _ICONS:
        img = Image.new("RGBA", (64, 64))
        img.alpha_composite(theme.emoji(ch, 58), (3, 3))
        s[name] = (img, None)
    # The opponent's plate under a podium: parchment with a gold rim, and the player's own in pale rose.
    s["pvp_plate"] = (theme.rounded((96, 72), 20, "#FFFDF4", "#F8E6C4", rim="#D9A441", rim_w=4, shadow=True), [26, 26, 26, 26])
    s["pvp_plate_own"] = (theme.rounded((96, 72), 20, "#FFF1F5", "#FBD7E3", rim="#E79AB4", rim_w=4, shadow=True), [26, 26, 26, 26])
    # Robbing: the robbed mark, the VIP badge of the count line and the picture of a search that found nobody.
    s["pvp_stamp_robbed"] = (_stamp("已抢夺", 220, 128, "#B0446A", "#FFFFFF"), None)
    # The league trial: an opponent's outcome, a kit in force and the kits' marks.
    s["win"] = (_stamp("胜利", 240, 140, "#D9577E", "#FFFFFF"), None)
    s["fail"] = (_stamp("失败", 240, 140, "#8C8070", "#FFFFFF"), None)
    s["pvp_stamp_active"] = (_stamp("已激活", 200, 120, "#3E8A4E", "#FFFFFF"), None)
    for name, ch, top, bottom in (("pvp_kit_attack", "⚔️", "#FFE1E1", "#F08A8A"), ("pvp_kit_defence", "🛡️", "#E6F2FF", "#8CB8E8"),
                                  ("pvp_kit_hp", "💗", "#FFE7EF", "#F59AB4"), ("pvp_kit_speed", "💨", "#E6F7EA", "#7CCB8F")):
        kit = theme.circle(64, top, bottom, rim="#FFFFFF", rim_w=3)
        kit.alpha_composite(theme.emoji(ch, 38), (13, 12))
        s[name] = (kit, None)
    vip = theme.circle(64, "#FFF3B8", "#F2C542", rim="#FFFFFF", rim_w=3)
    vip.alpha_composite(theme.emoji("👑", 38), (13, 12))
    s["pvp_rob_vip"] = (vip, None)
    empty = theme.circle(128, "#FFF1F5", "#FBD7E3", rim="#FFFFFF", rim_w=4)
    empty.alpha_composite(theme.emoji("🔍", 76), (26, 24))
    s["pvp_rob_empty"] = (empty, None)
    s["challenge_trial"] = (theme.emoji("🏰", 64), None)
    # Super PVP: the violet plate of its opponents, and the legion editor's switches: heroes or pets, attack or
    # defence (the social sprites' tags), the order switch and the swap marks of the team frames.
    s["pvp_plate_super"] = (theme.rounded((96, 72), 20, "#FBF6FF", "#E9DDFB", rim="#B294E8", rim_w=4, shadow=True), [26, 26, 26, 26])
    for name, ch, top, bottom in (("icon_pet_01", "🐾", "#FFF1D6", "#F2C46B"), ("icon_lineup_01", "🧚", "#FFE7EF", "#F59AB4"),
                                  ("ChangeOrder", "🔀", "#FFF6E6", "#E9C27A"), ("ChangeOrder_light", "🔀", "#FFF6C8", "#F5B83C"),
                                  ("ChangeOrder_Click", "🔄", "#E6F2FF", "#8CB8E8"), ("ChangeOrder_To", "⬇️", "#E6F7EA", "#7CCB8F")):
        s[name] = (_round(ch, top, bottom), None)
    # The pet panel's dotted line between two team frames.
    line = Image.new("RGBA", (24 * theme.SS, 150 * theme.SS))
    d = ImageDraw.Draw(line)
    for y in range(6, 150, 14):
        d.ellipse((8 * theme.SS, y * theme.SS, 16 * theme.SS, (y + 8) * theme.SS), fill=theme.rgb("#D9A441"))
    s["pvp_legion_line"] = (line.resize((24, 150), Image.LANCZOS), None)
    s["rank_up"] = (_arrow(True, "#6CCB7A", "#FFFFFF"), None)
    s["rank_down"] = (_arrow(False, "#E8707A", "#FFFFFF"), None)
    s["rank_unchange"] = (_bar("#E9B44C", "#FFFFFF"), None)
    return s
