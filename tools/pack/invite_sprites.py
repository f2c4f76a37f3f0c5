"""The sprites of the invitation rewards screen and the first-rank panel: the ladders' tab badges, the first
place's spotlight stage under a crown, the like heart and its floating mark. Same look as the theme."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import theme

PAGE = "activities"  # the atlas page of these screens

# One badge a ladder: inviting, two days, three days, five days, seven days.
_TABS = (("invite_tab_1", "💌"), ("invite_tab_2", "🤝"), ("invite_tab_3", "🌟"), ("invite_tab_4", "👭"), ("invite_tab_5", "🏡"))


def _stage(w, h):
    """The first place's stage: a dusky violet glow with a soft spotlight from above onto a gold dais."""
    yy, xx = np.mgrid[0:h, 0:w].astype(float)
    top, bottom = np.array(theme.rgb("#5B4A8A"), float), np.array(theme.rgb("#2F2147"), float)
    t = (yy / (h - 1))[..., None]
    arr = top * (1 - t) + bottom * t
    cx, cy = w / 2, h * 0.42
    glow = np.exp(-(((xx - cx) / (w * 0.32)) ** 2 + ((yy - cy) / (h * 0.55)) ** 2))[..., None]
    light = np.array(theme.rgb("#FFE7C2"), float)
    arr = arr * (1 - 0.55 * glow) + light * 0.55 * glow
    arr[..., 3] = 255
    img = Image.fromarray(arr.round().clip(0, 255).astype(np.uint8), "RGBA")
    d = ImageDraw.Draw(img)
    for i in range(26):
        x, y = (i * 73) % w, (i * 41) % int(h * 0.6)
        d.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=theme.rgb("#FFFFFF", 190))
    mask = Image.new("L", (w, h))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius=14, fill=255)
    img.putalpha(mask)
    return img


def _heart(d):
    img = Image.new("RGBA", (d, d))
    img.alpha_composite(theme.emoji("💗", d - 6), (3, 3))
    return img


def _float_mark():
    """The like's mark that rises and fades: a heart with a small sparkle."""
    img = Image.new("RGBA", (72, 72))
    glow = Image.new("RGBA", (72, 72))
    ImageDraw.Draw(glow).ellipse((6, 6, 66, 66), fill=theme.rgb("#FFD6E4", 160))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(6)))
    img.alpha_composite(theme.emoji("💖", 52), (10, 10))
    return img


def sprites():
    s = {}
    for name, ch in _TABS:
        img = Image.new("RGBA", (64, 64))
        img.alpha_composite(theme.emoji(ch, 56), (4, 4))
        s[name] = (img, None)
    s["first_stage"] = (_stage(240, 180), None)
    s["first_like"] = (_heart(48), None)
    s["first_like_float"] = (_float_mark(), None)
    crown = Image.new("RGBA", (72, 72))
    crown.alpha_composite(theme.emoji("👑", 64), (4, 4))
    s["first_crown"] = (crown, None)
    return s
