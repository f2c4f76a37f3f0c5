"""The rows of the daily tasks, the achievement chains, the activeness boxes, the level experience rate, the
becoming-stronger hints, the holidays and the challenge entries that the tasks lead to. `add` puts them into the
tables that rows.py builds, in place of the older sample rows."""

# Daily tasks: id, level, name, description, target, activeness, award (type, item, count), go-to key, icon.
DAILY = [
    (1, 1, "冒险之旅", "通关任意冒险关卡3次", 3, 20, (3, 0, 5000), "PVE", "PVE"),
    (2, 1, "合成大师", "在合成屋合成道具1次", 1, 20, (2, 0, 20), "COMBINE", "COMBINE"),
    (3, 1, "契约召唤", "进行1次契约召唤", 1, 15, (3, 0, 8000), "MAGICSHOP", "MAGICSHOP"),
    (4, 1, "角色修炼", "升级任意角色技能1次", 1, 10, (7, 0, 300), "ROLESKILL", "EXPERIENCE"),
    (5, 15, "金币试炼", "挑战金币试炼1次", 1, 10, (3, 0, 10000), "GOLD", "-3"),
    (6, 20, "经验试炼", "挑战经验试炼1次", 1, 10, (7, 0, 400), "EXPERIENCE", "EXPERIENCE"),
    (7, 30, "竞技切磋", "在竞技场挑战3次", 3, 15, (2, 0, 30), "ARENA", "ARENA"),
    (8, 1, "每日充值", "充值任意金额", 1, 20, (2, 0, 50), "CHARGE", "ACTIVITY"),
    (9, 1, "小屋时光", "回到自己的小屋看看", 1, 10, (3, 0, 3000), "DOLLHOUSE", "DOLLHOUSE"),
    (10, 1, "友谊长存", "赠送好友体力1次", 1, 10, (4, 0, 10), "FRIENDS", "FRIENDS"),
    (11, 1, "补充体力", "购买体力1次", 1, 10, (3, 0, 2000), "BUYMANUAL", "-4"),
    (12, 1, "商城逛逛", "在商城购买任意商品1次", 1, 10, (0, 114, 1), "SHOP", "SHOP"),
    (13, 1, "分享晨铃", "把晨铃物语分享给好友", 1, 10, (2, 0, 20), "INVITE", "FRIENDS"),
    (100, 1, "午间体力", "11:00-13:00可领取美味午餐", 1, 10, (4, 0, 50), "0", "-4"),
    (101, 1, "晚间体力", "17:00-19:00可领取丰盛晚餐", 1, 10, (4, 0, 50), "0", "-4"),
    (102, 1, "夜宵体力", "21:00-22:00可领取香甜夜宵", 1, 10, (4, 0, 50), "0", "-4"),
]

# Achievement chains: quest id, name, description with the target, targets by phase, diamonds by phase, second
# award (item, count) or none, go-to key, icon.
ACHIEVEMENTS = [
    (1, "冒险家", "累计通关冒险关卡%d次", (10, 30, 60), (20, 40, 80), (101, 2), "PVE", "PVE"),
    (2, "收藏家", "拥有%d位角色", (3, 6, 10), (30, 60, 100), None, "ROLE", "ARMY"),
    (3, "小屋主人", "小屋摆放%d件家具", (5, 15, 30), (20, 40, 60), (114, 1), "DOLLHOUSE", "DOLLHOUSE"),
    (4, "合成巧匠", "累计合成道具%d次", (5, 20, 50), (20, 40, 80), None, "COMBINE", "COMBINE"),
    (5, "召唤师", "累计契约召唤%d次", (10, 50, 100), (30, 60, 120), (101, 3), "MAGICSHOP", "MAGICSHOP"),
    (6, "人气之星", "拥有%d位好友", (5, 10, 20), (20, 30, 50), None, "FRIENDS", "FRIENDS"),
]

# Activeness boxes: id, kind (1 tasks, 2 achievements), threshold, awards.
BOXES = [
    (1, 1, 20, ((3, 0, 5000), (0, 101, 1))),
    (2, 1, 40, ((2, 0, 20), (0, 114, 1))),
    (3, 1, 60, ((3, 0, 10000), (0, 101, 2))),
    (4, 1, 80, ((2, 0, 40), (4, 0, 30))),
    (5, 1, 100, ((2, 0, 60), (0, 102, 2))),
    (11, 2, 3, ((2, 0, 30), (0, 101, 1))),
    (12, 2, 6, ((2, 0, 50), (3, 0, 20000))),
    (13, 2, 9, ((2, 0, 80), (0, 102, 1))),
    (14, 2, 12, ((2, 0, 120), (0, 114, 2))),
    (15, 2, 18, ((2, 0, 200), (0, 102, 3))),
]

# Becoming-stronger hints: id, tab (0 heroes, 1 looks, 2 fighting), name, description, key, icon.
STRONG = [
    (1, 0, "提升等级", "角色等级越高，属性越强。使用经验药水或在冒险中升级角色。", "ROLEEXP", "campaign"),
    (2, 0, "角色升阶", "收集角色名片为角色升阶，大幅提升战力。", "ROLE", "compound"),
    (3, 0, "技能升级", "升级角色技能，让每一次出手都更有威力。", "ROLESKILL", "role"),
    (4, 0, "强化装备", "穿戴并强化六件装备，全面提升属性。", "ROLEEQUIP", "bag"),
    (5, 0, "灵犀之戒", "为角色佩戴灵犀之戒，获得额外加成。", "ROLESOPH", "role"),
    (6, 0, "角色羁绊", "让有羁绊的角色一起出战，激活羁绊属性。", "ROLERELATION", "relation"),
    (7, 1, "收集时装", "每一件时装都会增加颜值，颜值越高加成越多。", "ROLEGARMENT", "icon_fashion_01"),
    (8, 1, "装扮小屋", "在小屋摆放成套家具，提升小屋的颜值。", "DOLLHOUSESUIT", "dollhouse"),
    (9, 1, "家具升级", "用家具卡升级家具，颜值节节高。", "HOUSEITEM", "furniture"),
    (10, 1, "颜值加成", "看看颜值为队伍带来了哪些加成。", "TIPS_FACE", "icon_fashion_01"),
    (11, 2, "调整阵容", "合理搭配前排与后排，发挥最强战力。", "LINEUP", "lineup"),
    (12, 2, "元素克制", "风克水、水克火、火克风，光暗互克。出战前看看敌人的元素吧。", "TIPS_ELEMENT", "challenge"),
    (13, 2, "灵宠助战", "寻找并培养灵宠，战斗中为全队带来祝福。", "RADAR", "radar"),
    (14, 2, "合成道具", "合成升阶材料和角色名片。", "COMBINE", "compound"),
    (15, 2, "契约召唤", "召唤新角色加入队伍。", "MAGICSHOP", "activity"),
]

# The holidays of the holiday gifts: id, name, description, lunar, month, day.
FESTIVALS = [
    (1, "春节", "新春快乐，红包拿来", True, 1, 1),
    (2, "元宵节", "花灯亮起，汤圆甜甜", True, 1, 15),
    (3, "晨铃节", "小镇的生日，银铃响彻全城", False, 5, 20),
    (4, "中秋节", "月圆人团圆", True, 8, 15),
    (5, "圣诞节", "雪夜里的礼物", False, 12, 25),
]

# The challenge entries that the tasks name and the table does not hold yet: the super arena.
CHALLENGES = [
    {"gateId": 10005, "name": "巅峰对决", "subTitle": "每日", "description": "与全服高手组队对决，争夺巅峰荣耀。", "advice": "", "roleAdvice": "", "type": 0, "enterLimit": 45, "timesLimit": 5, "maxRound": 0, "maxWave": 0, "levelLimits": [], "starConditions": [], "module": "SuperPvp", "icon1": "superpvp", "icon2": "challenge_pk", "fightScence": "10"},
]


def add(t, award, award_text):
    t["DailyQuestDefine"] = [
        {"id": i, "level": lv, "name": n, "description": d, "target": tgt, "awardPoint1": pt, "awardPoint2": 0, "award1": [award(*a)], "award2": [], "jumpModule": key, "icon": icon, "disable": False}
        for i, lv, n, d, tgt, pt, a, key, icon in DAILY
    ]
    t["QuestDefine"] = []
    for q, n, d, targets, diamonds, second, key, icon in ACHIEVEMENTS:
        for ph, (tgt, dia) in enumerate(zip(targets, diamonds), 1):
            awards = [award(2, 0, dia)] + ([award(0, second[0], second[1] * ph)] if second else [])
            t["QuestDefine"].append({"questId": q, "phase": ph, "name": n, "description": d % tgt, "target": tgt, "award": awards, "jumpModule": key, "icon": icon, "disable": False})
    t["AchievementAward"] = [
        {"id": i, "type": kind, "description": "%d%s宝箱" % (pt, "点活跃" if kind == 1 else "个成就"), "point": pt, "award": [award(*a) for a in awards]}
        for i, kind, pt, awards in BOXES
    ]
    # The per-mille rate of player experience from tasks, rising with the level.
    for row in t["LvConst"]:
        row["missionBonusMulti"] = 1000 + 10 * row["lv"]
    t["WantStrong"] = [{"id": i, "xtype": x, "name": n, "description": d, "module": m, "icon": ic} for i, x, n, d, m, ic in STRONG]
    t["Festival"] = [{"id": i, "name": n, "description": d, "isLunar": lunar, "month": mo, "date": day} for i, n, d, lunar, mo, day in FESTIVALS]
    have = {c["module"] for c in t["ChallengeDefine"]}
    t["ChallengeDefine"] += [c for c in CHALLENGES if c["module"] not in have]
