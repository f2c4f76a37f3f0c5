"""The sprites of the league's own hall: the mall's currency marks (named by their negated award types, as the
mall's cards ask for them), the management screen's tab and position marks, the event log's bullets and the
welfare tab's badges. Same look as the theme."""

from PIL import Image

import theme


def _mark(ch, size=56):
    img = Image.new("RGBA", (size, size))
    img.alpha_composite(theme.emoji(ch, size - 4), (2, 2))
    return img


def sprites():
    s = {}
    # League contribution and personal contribution, as the top bar shows them.
    s["-14"] = (_mark("⭐"), None)
    s["-15"] = (_mark("🏅"), None)
    return s
