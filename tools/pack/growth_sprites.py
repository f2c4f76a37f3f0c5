"""The sprites of the hero growth tabs: the attribute marks by attribute number, the skill cell frames (open and
locked) and the skill plus button (held and released). Same look as the theme."""

import theme

PAGE = "heroes"  # the atlas page of these screens

# Attack, defence, hp, speed, hit, dodge, critical, critical resistance.
_ATTRS = (("32001", "⚔️", "#F08C6E"), ("32002", "🛡️", "#7FB0E8"), ("32003", "❤️", "#F08CB0"),
          ("32004", "👟", "#8FD08A"), ("32005", "🎯", "#F2C45A"), ("32006", "💨", "#A8C8E8"),
          ("32007", "💥", "#F29A3B"), ("32008", "🧱", "#B09A80"))


def sprites():
    s = {}
    for name, ch, colour in _ATTRS:
        img = theme.circle(48, "#FFFDF4", colour, rim="#FFFFFF", rim_w=3)
        img.alpha_composite(theme.emoji(ch, 28), (10, 10))
        s[name] = (img, None)
    s["Skill box"] = (theme.rounded((96, 96), 20, "#FFF6DC", "#F2C45A", rim="#C98E2E", rim_w=5), [24, 24, 24, 24])
    s["Skill box2"] = (theme.rounded((96, 96), 20, "#E8E2D6", "#B8B0A2", rim="#8C8478", rim_w=5), [24, 24, 24, 24])
    for name, top, bottom in (("plus sign1", "#5DB46A", "#3C8A4A"), ("plus sign2", "#A8E39A", "#5DB46A")):
        img = theme.circle(48, top, bottom, rim="#FFFFFF", rim_w=3)
        img.alpha_composite(theme.emoji("➕", 28), (10, 10))
        s[name] = (img, None)
    return s
