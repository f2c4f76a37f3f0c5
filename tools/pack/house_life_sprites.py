"""The money tree pop-up's pictures of the five tree models, `icon_tree1` to `icon_tree5`, and its drop and
fertiliser marks. Same look as the theme."""

import theme

PAGE = "house"  # the atlas page of these screens

# Each model: the tree's emoji and its backing.
_TREES = {1: ("🌱", "#CFE8D8", "#8CC49C"), 2: ("🌿", "#CFE8D8", "#7CB88C"), 3: ("🌳", "#FFE3EC", "#F2A9C0"),
          4: ("🌳", "#FFF1C8", "#F2C96B"), 5: ("🌟", "#FFE9A8", "#E8B84A")}


def _tree(ch, top, bottom, coins):
    img = theme.circle(160, top, bottom, rim="#FFFFFF", rim_w=5)
    img.alpha_composite(theme.emoji(ch, 100), (30, 22))
    for k in range(coins):
        img.alpha_composite(theme.emoji("🪙", 34), (36 + k * 26, 112))
    return img


def sprites():
    s = {}
    for n, (ch, top, bottom) in _TREES.items():
        s["icon_tree%d" % n] = (_tree(ch, top, bottom, min(n, 4)), None)
    return s
