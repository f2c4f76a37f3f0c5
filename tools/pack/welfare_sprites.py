"""The activity screen's tab icons: an emoji on a round gold-rimmed badge, one for each welfare activity."""

import theme

PAGE = "activities"  # the atlas page of these screens

_TABS = (("img_sign in", "📅", "#FFE7EF", "#F59AB4"), ("img_level", "🎖️", "#FFF3B8", "#F2C542"),
         ("img_7days", "🌈", "#E6F9DC", "#8FD07A"), ("img_rank", "🏆", "#D6F0FF", "#8CC8F0"),
         ("img_holiday", "🎉", "#F3E3FF", "#C49AE8"))


def sprites():
    s = {}
    for name, ch, top, bottom in _TABS:
        img = theme.circle(96, top, bottom, rim=("#F6D27A", "#C98E2E"), rim_w=5)
        img.alpha_composite(theme.emoji(ch, 56), (20, 18))
        s[name] = (img, None)
    return s
