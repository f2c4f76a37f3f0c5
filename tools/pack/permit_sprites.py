"""The season pass's sprites: the level award plates (cannot claim, can claim, claimed), the level badges, the lock
and the claimed mark of an award, the exchange and mall buttons and cards with their greyed looks, the stamps of
sold-out and finished rows, the pass badge and the four tab icons. Same look as the theme."""

import theme
from activity_sprites import _stamp

PAGE = "activities"  # the atlas page of these screens

_NINE = [30, 30, 30, 30]
_TABS = (("permit_tab_award", "🎁", "#FFE1EC", "#F59AB4"), ("permit_tab_task", "📜", "#FFF1D6", "#F2B45A"),
         ("permit_tab_exchange", "🌸", "#FFE7EF", "#F28DB0"), ("permit_tab_mall", "🛍️", "#E6E0FF", "#A99AE8"))


def _icon(ch, d, top, bottom, rim="#FFFFFF"):
    img = theme.circle(d, top, bottom, rim=rim, rim_w=max(2, d // 24))
    size = int(d * 0.6)
    img.alpha_composite(theme.emoji(ch, size), ((d - size) // 2, (d - size) // 2))
    return img


def sprites():
    s = {}
    # The award plates: parchment when not yet reached, gold and glowing when it waits, dimmed once claimed.
    s["cannotGet"] = (theme.rounded((120, 140), 26, "#FBF4E6", "#EADCC2", rim="#CDBB98", rim_w=4, shadow=True), _NINE)
    s["canGet"] = (theme.rounded((120, 140), 26, "#FFF6CF", "#F6C75A", rim="#FFFFFF", rim_w=4, inner="#E9A93A", inner_w=2, shadow=True, gloss=True), _NINE)
    s["get"] = (theme.rounded((120, 140), 26, "#EFE6D6", "#D8CBB2", rim="#D9A441", rim_w=4, shadow=True), _NINE)
    s["lv_gray"] = (theme.rounded((96, 52), 24, "#D9CFE8", "#AFA2C8", rim="#FFFFFF", rim_w=3, shadow=True), [24, 24, 24, 24])
    s["lv_red"] = (theme.rounded((96, 52), 24, "#FFB3C8", "#D9577E", rim="#FFFFFF", rim_w=3, shadow=True, gloss=True), [24, 24, 24, 24])
    s["permit_lock"] = (_icon("🔒", 56, "#F3E3FF", "#B48AE8"), None)
    s["permit_got"] = (_icon("✔️", 56, "#DFF7D2", "#7CCB62"), None)
    s["permit_badge"] = (theme.circle(112, "#E9D6FF", "#9A72D8", rim=("#F6D27A", "#C98E2E"), rim_w=6), None)
    s["permit_big"] = (theme.ribbon(160, 44, "#FF9CB9", "#D9577E", "#B0446A"), [30, 10, 30, 10])
    s["exchange_btn"] = (theme.rounded((200, 80), 38, "#FFE07A", "#F2A93B", rim="#FFF3C4", rim_w=3, shadow=True, gloss=True), [38, 38, 38, 38])
    s["exchange_gray"] = (theme.rounded((200, 80), 38, "#E3D8C6", "#BFB19A", rim="#F6EEDD", rim_w=3, shadow=True), [38, 38, 38, 38])
    s["buy_normal"] = (theme.rounded((150, 200), 26, "#FFFDF4", "#F8E6C4", rim="#D9A441", rim_w=4, shadow=True), _NINE)
    s["buy_gray"] = (theme.rounded((150, 200), 26, "#EDE6DA", "#D3C8B6", rim="#B8AA92", rim_w=4, shadow=True), _NINE)
    s["stamp_exchanged"] = (_stamp("已兑换", 224, 140, "#A89C88", "#FFFFFF"), None)
    s["stamp_bought"] = (_stamp("已购买", 224, 140, "#A89C88", "#FFFFFF"), None)
    s["stamp_finished"] = (_stamp("已完成", 224, 140, "#7CB85A", "#FFFFFF"), None)
    for name, ch, top, bottom in _TABS:
        s[name] = (_icon(ch, 72, top, bottom), None)
    return s
