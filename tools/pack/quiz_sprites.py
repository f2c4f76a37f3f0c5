"""The sprites of the daily quiz: the quiz's badge, the clock of the run, the answer plate, the right and wrong marks
and the medals of the ranking's first three places. Same look as the theme."""

import theme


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
    return s
