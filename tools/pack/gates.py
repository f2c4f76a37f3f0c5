"""The campaign's sprites: the stands of the gates on the chapter map, the stars, the star box, the mode buttons,
the helper badges and the chapter list's pictures. Sizes are atlas pixels (twice the design size)."""
from PIL import Image, ImageDraw, ImageFont

import theme

PAGE = "campaign"  # the atlas page of these screens

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
# One picture a chapter; a list, since some of them are two code points (a symbol and its emoji form).
CHAPTER_EMOJI = ["🔔", "🌸", "🌾", "🕰️", "🌲", "❄️", "🍬", "🔭", "🌹", "🌄"]


def _stand(w, h, top, bottom, rim, emblem, grey=False):
    """An oval plinth seen from above the road, with a soft shadow below and the gate's emblem standing on it."""
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    d.ellipse((w * 0.06, h * 0.42, w * 0.94, h * 0.98), fill=(60, 40, 20, 70))
    d.ellipse((w * 0.04, h * 0.12, w * 0.96, h * 0.86), fill=theme.rgb(bottom), outline=theme.rgb(rim), width=max(3, h // 16))
    d.ellipse((w * 0.16, h * 0.2, w * 0.84, h * 0.6), fill=theme.rgb(top))
    if not grey:
        # The shine goes on a layer of its own: drawn into the plinth, its alpha would leave a clear spot in it.
        shine = Image.new("RGBA", (w, h))
        ImageDraw.Draw(shine).ellipse((w * 0.3, h * 0.24, w * 0.55, h * 0.36), fill=(255, 255, 255, 120))
        img.alpha_composite(shine)
    e = theme.emoji(emblem, int(h * 0.5))
    if grey:
        e = e.convert("LA").convert("RGBA")
    img.alpha_composite(e, ((w - e.size[0]) // 2, int(h * 0.42 - e.size[1] * 0.6)))
    return img


def _plate(text, top, bottom, w=132, h=52):
    img = theme.rounded((w, h), h // 2, top, bottom, rim="#FFFFFF", rim_w=3, shadow=True)
    font = ImageFont.truetype(FONT, int(h * 0.58))
    ImageDraw.Draw(img).text((w / 2, h / 2 - 2), text, font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=3, stroke_fill=theme.rgb("#6B4C2A"))
    return img


def _box(ch, glow):
    img = Image.new("RGBA", (128, 128))
    if glow:
        ImageDraw.Draw(img).ellipse((4, 4, 124, 124), fill=theme.rgb("#FFE27A", 150))
    e = theme.emoji(ch, 96)
    img.alpha_composite(e, ((128 - e.size[0]) // 2, (128 - e.size[1]) // 2))
    return img


def _arrow():
    img = Image.new("RGBA", (72, 96))
    d = ImageDraw.Draw(img)
    d.polygon([(8, 30), (64, 30), (36, 90)], fill=theme.rgb("#FF7AA8"), outline=theme.rgb("#FFFFFF"), width=5)
    d.rectangle((24, 4, 48, 32), fill=theme.rgb("#FF7AA8"), outline=theme.rgb("#FFFFFF"), width=5)
    return img


def sprites():
    s = {}
    s["base_normal"] = (_stand(200, 120, "#FFF3C4", "#F2C14E", "#C98E2E", "🔔"), None)
    s["base_normal_gray"] = (_stand(200, 120, "#E9E1D3", "#C9BFAE", "#A39886", "🔔", grey=True), None)
    s["base_boss"] = (_stand(260, 150, "#FFD3E2", "#E0648F", "#B03A6A", "👑"), None)
    s["base_boss_gray"] = (_stand(260, 150, "#E9E1D3", "#BDB2A2", "#968B79", "👑", grey=True), None)
    s["star_01"] = (theme.star(48, True), None)
    s["star_02"] = (theme.star(48, False), None)
    s["box_closed"] = (_box("🧰", False), None)
    s["box_full"] = (_box("🎁", True), None)
    s["box_opend"] = (_box("🎊", False), None)
    s["gate_green-button-light"] = (theme.rounded((200, 80), 38, "#A8E39A", "#5DB46A", rim="#E6F9DC", rim_w=3, shadow=True, gloss=True), [40, 36, 40, 36])
    s["gold-button"] = (theme.rounded((200, 80), 38, "#FFE07A", "#F2A93B", rim="#FFF3C4", rim_w=3, shadow=True, gloss=True), [40, 36, 40, 36])
    s["nocolor-button"] = (theme.rounded((200, 80), 38, "#EADCC2", "#CDBB9A", rim="#F6EEDD", rim_w=3, shadow=True), [40, 36, 40, 36])
    s["no-color-headframe"] = (theme._frame(128, "#A39886"), [32, 32, 32, 32])
    s["tiyanka_border"] = (theme.rounded((160, 96), 24, "#FFF0F6", "#FFD6E6", rim="#F7A3BF", rim_w=5, shadow=True), [36, 36, 36, 36])
    s["friend"] = (_plate("好友", "#A8E39A", "#5DB46A"), None)
    s["stranger"] = (_plate("路人", "#9FD3FF", "#4E9BE8"), None)
    s["gate_arrow"] = (_arrow(), None)
    # The selected and the other tabs of a tab row (the chapter list's season tabs).
    s["btn_yellow"] = (theme.rounded((200, 80), 22, "#FFD36A", "#F0A83A", rim="#FFF1C4", rim_w=3, shadow=True, gloss=True), [32, 32, 32, 32])
    s["btn_brown"] = (theme.rounded((200, 80), 22, "#FBEBD0", "#F0D7AC", rim="#D9B27A", rim_w=3, shadow=True), [32, 32, 32, 32])
    # The challenge hub's entry icons and the names of the side stages' ten levels.
    for name, ch in (("challenge_gold", "🪙"), ("challenge_exp", "✨"), ("challenge_star", "🌟"), ("challenge_pk", "⚔️")):
        s[name] = (theme.emoji(ch, 64), None)
    for k, text in enumerate(("简单", "普通", "困难", "噩梦", "绝境", "超·简单", "超·普通", "超·困难", "超·噩梦", "超·绝境"), 1):
        s["checkpoint_word_0%d" % k] = (_plate(text, "#FFE08A", "#F0B445", w=180, h=52), None)
    # The constellation board: card backs and faces (plain and highlighted), the kinds of card, the stunts.
    for k, rim in ((1, "#D9A441"), (2, "#FFD21F")):
        s["card_back_0%d" % k] = (_card_back(rim, k == 2), [30, 30, 30, 30])
        s["card_front_0%d" % k] = (theme.rounded((160, 220), 20, "#FFFDF6", "#FBEFD6", rim=rim, rim_w=6 if k == 1 else 10, shadow=True), [30, 30, 30, 30])
    for name, ch in (("icon_battle", "⚔️"), ("icon_shit", "💥"), ("icon_lucy", "🍀")):
        s[name] = (theme.emoji(ch, 56), None)
    for stunt, ch in (("double", "✌️"), ("clear", "🧹"), ("help", "🤝"), ("reset", "🔄")):
        for look, (top, bottom) in ((1, ("#FFF3D6", "#F2D08A")), (2, ("#FFE27A", "#F2A93B")), (3, ("#E9E1D3", "#C9BFAE"))):
            s["stunt_%s%d" % (stunt, look)] = (_stunt(ch, top, bottom, look), None)
    for k, ch in enumerate(CHAPTER_EMOJI, 1):
        s["chatper1_%02d" % k] = (_chapter_tile(ch), None)
    # The second season's first chapter, which the sample content shows as the season still to come.
    s["chatper2_01"] = (_chapter_tile("🌠"), None)
    return s


def _chapter_tile(ch):
    # A dusky rose card: most of its light is in the red channel, so the list's locked look (the picture with its
    # red taken away) comes out as a dim slate blue rather than a bright colour of its own.
    img = theme.rounded((200, 140), 28, "#D99AB4", "#A45C86", rim="#7E3F66", rim_w=5, shadow=True)
    e = theme.emoji(ch, 96)
    img.alpha_composite(e, ((200 - e.size[0]) // 2, (140 - e.size[1]) // 2))
    return img


def _card_back(rim, glow):
    img = theme.rounded((160, 220), 20, "#7C6BD6", "#4A3A78", rim=rim, rim_w=10 if glow else 6, shadow=True)
    d = ImageDraw.Draw(img)
    for k in range(5):
        x, y = 40 + (k * 37) % 90, 50 + (k * 53) % 130
        d.ellipse((x - 4, y - 4, x + 4, y + 4), fill=theme.rgb("#FFE9A8"))
    e = theme.emoji("🌟", 64)
    img.alpha_composite(e, ((160 - e.size[0]) // 2, (220 - e.size[1]) // 2))
    return img


def _stunt(ch, top, bottom, look):
    img = theme.rounded((112, 112), 56, top, bottom, rim="#FFFFFF", rim_w=4, shadow=True, gloss=look != 3)
    e = theme.emoji(ch, 64)
    if look == 3:
        e = e.convert("LA").convert("RGBA")
    img.alpha_composite(e, ((112 - e.size[0]) // 2, (112 - e.size[1]) // 2))
    return img
