"""The season pass's rows: the daily and weekly pass tasks (daily ids above 1000, weekly ones below), and the goods
that its mall sells (petals, pass experience, the senior pass itself). `add` puts them into the tables that rows.py
builds, in place of the older sample tasks."""

# Pass tasks: id, name, description, target, pass experience, go-to key ("0": none).
TASKS = [
    (1001, "每日登录", "今日登录游戏", 1, 100, "0"),
    (1002, "冒险之旅", "通关任意冒险关卡3次", 3, 150, "PVE"),
    (1003, "合成大师", "在合成屋合成道具1次", 1, 100, "COMBINE"),
    (1004, "契约召唤", "进行1次契约召唤", 1, 100, "MAGICSHOP"),
    (1005, "补充金币", "购买金币1次", 1, 80, "BUYGOLD"),
    (1006, "商城逛逛", "在商城购买任意商品1次", 1, 80, "SHOP"),
    (1007, "竞技切磋", "在竞技场挑战3次", 3, 120, "ARENA"),
    (1, "冒险达人", "本周通关冒险关卡20次", 20, 500, "PVE"),
    (2, "召唤达人", "本周进行契约召唤10次", 10, 500, "MAGICSHOP"),
    (3, "合成达人", "本周合成道具10次", 10, 400, "COMBINE-R"),
    (4, "竞技达人", "本周在竞技场挑战10次", 10, 400, "ARENA"),
    (5, "充值达人", "本周充值任意金额1次", 1, 600, "CHARGE"),
    (6, "技能修炼", "本周升级角色技能5次", 5, 300, "ROLESKILL"),
    (7, "好友互助", "本周赠送好友体力5次", 5, 300, "FRIENDS"),
]

# The pass mall's goods: id, name, emoji, item type, quality, description.
GOODS = [
    (50001, "通行证花瓣", "🌸", 1, 3, "魔法通行证的花瓣，可在花瓣兑换中换取好礼。"),
    (50002, "通行证经验", "📈", 1, 3, "魔法通行证的经验，积累后提升通行证等级。"),
    (50003, "进阶通行证", "🎫", 1, 5, "解锁魔法通行证的进阶奖励。"),
]


def add(t, item):
    t["PermitQuestDefine"] = [
        {"id": i, "level": 1, "name": n, "description": d, "target": tgt, "addExperience": exp, "jumpModule": key, "icon": key, "disable": 0}
        for i, n, d, tgt, exp, key in TASKS
    ]
    for i, n, e, ty, q, d in GOODS:
        t["ItemBase"].append(item(i, n, e, ty, q, d, sell=0, got=("魔法通行证", "PERMIT")))
