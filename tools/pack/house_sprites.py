"""The doll house home screen's sprites: its round buttons' pictures and the count badges' icons. Same look as the
theme's hall buttons."""

import theme

PAGE = "house"  # the atlas page of these screens

ICONS = {"edit": "🎨", "back": "↩️", "home": "🏰", "upgrade": "🏡", "beauty": "💄", "shop": "🛍️", "friendshop": "🎁",
         "collect": "🃏", "rules": "📜", "chat": "💬", "coins": "🪙", "friends": "👭", "doll": "👧",
         "sofa": "🛋️", "zoom": "🤏", "turn": "🔄"}


def sprites():
    return {"house_" + name: (theme.emoji(ch, 112), None) for name, ch in ICONS.items()}
