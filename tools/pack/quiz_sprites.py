"""The sprites of the daily quiz and the advert turntable: the quiz's badge, the clock of the run, the answer plate,
the right and wrong marks, the medals of the ranking's first three places, and the wheel and its pointer. Same look
as the theme."""

import math

from PIL import Image, ImageDraw

import theme

PAGE = "activities"  # the atlas page of these screens

SS = 4


def _wheel(d):
    big = d * SS
    img = Image.new("RGBA", (big, big))
    draw = ImageDraw.Draw(img)
    rim = 14 * SS
    draw.ellipse((0, 0, big - 1, big - 1), fill=theme.rgb("#C98E2E"))
    draw.ellipse((rim // 3, rim // 3, big - rim // 3, big - rim // 3), fill=theme.rgb("#F6D27A"))
    colours = ("#FFF3D6", "#FFD9E6", "#FFF3D6", "#DDF0FF", "#FFF3D6", "#FFD9E6", "#FFF3D6", "#E6F7DA")
    box = (rim, rim, big - rim, big - rim)
    for k, c in enumerate(colours):
        start = -90 - 22.5 + 45 * k
        draw.pieslice(box, start, start + 45, fill=theme.rgb(c), outline=theme.rgb("#E2BD72"), width=2 * SS)
    r = (big - 2 * rim) / 2
    for k in range(16):
        a = math.radians(22.5 * k)
        x, y = big / 2 + math.cos(a) * (r + rim / 2), big / 2 + math.sin(a) * (r + rim / 2)
        draw.ellipse((x - 3 * SS, y - 3 * SS, x + 3 * SS, y + 3 * SS), fill=theme.rgb("#FFFDF4"))
    return img.resize((d, d), Image.LANCZOS)


def _pointer(w, h):
    W, H = w * SS, h * SS
    img = Image.new("RGBA", (W, H))
    draw = ImageDraw.Draw(img)
    cx, cy = W / 2, H * 0.62
    draw.polygon([(cx, 2 * SS), (cx + W * 0.24, cy), (cx - W * 0.24, cy)], fill=theme.rgb("#D9577E"), outline=theme.rgb("#FFFFFF"))
    rr = W * 0.36
    draw.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=theme.rgb("#F6C75A"), outline=theme.rgb("#FFFFFF"), width=3 * SS)
    rr2 = W * 0.18
    draw.ellipse((cx - rr2, cy - rr2, cx + rr2, cy + rr2), fill=theme.rgb("#D9577E"))
    return img.resize((w, h), Image.LANCZOS)


def _mark(ch, top, bottom):
    img = theme.circle(72, top, bottom, rim="#FFFFFF", rim_w=4)
    img.alpha_composite(theme.emoji(ch, 42), (15, 14))
    return img


def sprites():
    s = {}
    badge = theme.circle(120, "#FFF3C4", "#F6C75A", rim=("#F6D27A", "#C98E2E"), rim_w=5)
    badge.alpha_composite(theme.emoji("📖", 76), (22, 20))
    s["quiz_banner"] = (badge, None)
    clock = theme.circle(64, "#FFFDF4", "#FFE7A8", rim="#D9A441", rim_w=3)
    clock.alpha_composite(theme.emoji("⏰", 40), (12, 11))
    s["quiz_clock"] = (clock, None)
    s["quiz_answer"] = (theme.rounded((200, 80), 24, "#FFFDF4", "#FBEBC8", rim="#E2BD72", rim_w=3, shadow=True), [30, 30, 30, 30])
    s["correct"] = (_mark("✔️", "#DFF7D2", "#7CCB62"), None)
    s["error"] = (_mark("❌", "#FFE1E1", "#F08A8A"), None)
    for rank, ch in enumerate(("🥇", "🥈", "🥉"), 1):
        img = theme.circle(64, "#FFF8E8", "#F8E6C4", rim="#FFFFFF", rim_w=2, shadow=False)
        img.alpha_composite(theme.emoji(ch, 48), (8, 8))
        s["rank%d" % rank] = (img, None)
    s["turntable_wheel"] = (_wheel(420), None)
    s["turntable_pointer"] = (_pointer(90, 150), None)
    return s
