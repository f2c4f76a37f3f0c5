"""The sprites of the hero screens: the hero kind and sex marks, the cell clips and the masks over heroes not yet
owned, the star marks by star count, the reveal's titles, and the choosers' selection marks. Same look as the
theme: parchment and gold, brown text with white outlines."""

from PIL import Image, ImageDraw, ImageFont

import badges
import theme

PAGE = "heroes"  # the atlas page of these screens

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def _title(text, w, h, top, bottom, size):
    img = theme.ribbon(w, h, top, bottom, "#C98E2E")
    font = ImageFont.truetype(FONT, size)
    ImageDraw.Draw(img).text((w / 2, h / 2 - 4), text, font=font, anchor="mm", fill=theme.rgb("#FFFFFF"), stroke_width=4, stroke_fill=theme.rgb("#B0446A"))
    return img


def _mask(w, h, tint):
    """A veil over a cell whose hero is not yet owned, with a padlock in its corner."""
    img = theme.rounded((w, h), 22, tint, tint, rim="#FFFFFF", rim_w=2)
    arr = img.split()
    img.putalpha(arr[3].point(lambda a: a * 150 // 255))
    lock = theme.emoji("🔒", 44)
    img.alpha_composite(lock, (w - 56, 10))
    return img


def _clip(colour):
    img = theme.circle(80, "#FFFFFF", colour, rim="#FFFFFF", rim_w=4)
    return img


def _ticked(d):
    """The chooser's chosen mark: a gold square with a white tick, so that the choice reads without the other."""
    img = theme.rounded((d, d), d // 4, "#FFE07A", "#F2A93B", rim="#FFFFFF", rim_w=4, gloss=True)
    ImageDraw.Draw(img).line([(d * 0.25, d * 0.52), (d * 0.43, d * 0.7), (d * 0.76, d * 0.3)], fill=(255, 255, 255, 255),
                             width=max(3, d // 9), joint="curve")
    return img


def sprites():
    s = {}
    for kind, ch in (("human", "👑"), ("fairy", "🧚")):
        for sex, colour in (("male", "#5AA7EE"), ("female", "#F08CB0")):
            base = theme.circle(64, "#FFFDF4", colour, rim="#FFFFFF", rim_w=3)
            base.alpha_composite(theme.emoji(ch, 40), (12, 10))
            s["%s_%s" % (kind, sex)] = (base, None)
    s["Book clip"] = (_clip("#F7A3BF"), None)
    s["Book clip_blue"] = (_clip("#9FD3FF"), None)
    s["race_human_mask"] = (_mask(296 * 2 // 2, 104 * 2 // 2, "#6B5A8A"), [40, 40, 40, 40])
    s["The elves mask"] = (_mask(296 * 2 // 2, 104 * 2 // 2, "#5A6B8A"), [40, 40, 40, 40])
    for n in range(1, 7):
        s["star_%d" % n] = s.get("star_%d_" % n) or (badges._stars(48, n), None)
    s["congratulation word"] = (_title("恭喜获得", 520, 120, "#FFE08A", "#F0B445", 60), None)
    s["huan cheng mingpian"] = (_title("已拥有，转换为名片", 620, 120, "#F7A3BF", "#E46E96", 52), None)
    s["new fashion"] = (_title("新时装", 550, 74, "#B4DCFF", "#5AA7EE", 44), None)
    s["selected"] = (_ticked(64), None)
    s["not selected"] = (theme.rounded((64, 64), 16, "#FBEBD0", "#F0D7AC", rim="#D9B27A", rim_w=4), None)
    s["gold-button-small"] = (theme.rounded((160, 72), 30, "#FFE07A", "#F2A93B", rim="#FFF3C4", rim_w=3, gloss=True), [30, 30, 30, 30])
    s["green-button-small"] = (theme.rounded((160, 72), 30, "#A8E39A", "#5DB46A", rim="#E6F9DC", rim_w=3, gloss=True), [30, 30, 30, 30])
    return s
