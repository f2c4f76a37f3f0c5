"""The shop's rows: the lottery's contract tickets, the VIP levels 0 to 25, the main-screen backgrounds and their
prices. `add` puts them into the tables that rows.py builds."""

# The tickets of the two pools.
TICKETS = [
    (71, "普通契约书", "📜", 1, 3, "在普通契约中召唤一次时使用。"),
    (72, "高级契约书", "📘", 1, 5, "在高级契约中召唤一次时使用。"),
]

# The main-screen backgrounds: id, name, beauty, diamonds, yuan (0: sold for diamonds), order, listed.
BACKGROUNDS = [
    (1, "晨铃小镇", 0, 0, 0, 1, 1),
    (2, "樱花小径", 30, 600, 0, 2, 1),
    (3, "金色麦田", 40, 880, 0, 3, 1),
    (4, "冰湖之夜", 60, 0, 30, 4, 1),
    (5, "星空天文台", 80, 0, 9999, 5, 1),
    (6, "糖果集市", 50, 1280, 0, 6, 0),
]

VIP_MAX = 25


def _vip(v, award, award_text):
    gold = 3 + v
    lines = ["每日可购买金币%d次" % gold, "每日可购买体力%d次" % gold, "竞技场挑战次数+%d" % v]
    if v >= 2:
        lines.append("开启多次扫荡")
    if v >= 3:
        lines.append("可重置竞技场")
    if v >= 6:
        lines.append("梦境之塔奖励翻倍")
    return {
        "vipLevel": v, "totalRecharge": v * v * 60, "description": ";".join(lines), "costType": 2, "cost": 60 * v, "originCost": 120 * v,
        "vipBonusInfo": award_text([award(2, 0, 50 * v + 50), award(0, 102, v + 1), award(3, 0, 10000 * max(v, 1))]) if v else "",
        "vipDailyBonusInfo": award_text([award(3, 0, 1000 * (v + 1))]), "buyGold": gold, "buyEnergy": gold, "arenaChallenge": 5 + v, "arenaBattleCount": 5,
        "resetArena": v >= 3, "multiWipe": v >= 2, "resetElitePve": v, "starPve": v, "resetDreamPagoda": v // 2, "doubleDreamPagoda": v >= 6,
        "pvpRevenge": v, "speedUp": v >= 1, "freeRefreshPet": 1 + v // 3, "dollhouseEventCount": 3 + v,
    }


def add(t, item, award, award_text):
    t["ItemBase"] += [item(i, n, e, ty, q, d, sell=0, got=("召唤", "MAGICSHOP")) for i, n, e, ty, q, d in TICKETS]
    t["VipConst"] = [_vip(v, award, award_text) for v in range(0, VIP_MAX + 1)]
    t["DecorationConf"] = [r for r in t["DecorationConf"] if r["id"] > 999] + [
        {"id": i, "name": n, "description": "主界面背景「%s」" % n, "faceAdd": f, "faceLvAdd": 1 if f else 0, "xtype": 1, "diamond": d, "rmb": r, "canEnable": 1, "sortRank": s, "display": v}
        for i, n, f, d, r, s, v in BACKGROUNDS
    ]
