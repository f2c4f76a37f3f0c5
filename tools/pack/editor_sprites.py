"""The decorating editor's sprites: the store's category icons (named by the category keys), the zoom and
remove-all buttons, the panel tab's arrow and the floating controls' buttons."""

import theme

PAGE = "house"  # the atlas page of these screens

CATEGORIES = {"doll": "👧", "wall": "🎨", "floor": "🟫", "windows": "🪟", "carptet": "🧶", "sofa": "🛋️", "desk": "🪑",
              "cabinet": "🗄️", "bed": "🛏️", "hanging": "🖼️", "plant": "🪴", "other": "🧸"}
OTHERS = {"magnify": "🔍", "narrow": "🔎", "removeall": "📦", "arrow": "▶️", "ctl_move": "✋", "ctl_ok": "✅",
          "ctl_turn": "🔄", "ctl_cancel": "❌", "finger": "👆"}


def sprites():
    s = {"house_type_" + key: (theme.emoji(ch, 96), None) for key, ch in CATEGORIES.items()}
    s.update({"house_" + name: (theme.emoji(ch, 96), None) for name, ch in OTHERS.items()})
    return s
