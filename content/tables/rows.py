"""The sample game's tables, made from the character sheet and a few rules so that every row agrees with the others.

`tables(characters)` returns {record type: [rows]}. A key that starts with "_" is a hint for the content build (the
emoji of an item's picture) and is not part of the row."""

ELEMENTS = {1: "地", 2: "水", 3: "火", 4: "风"}

# Skill play types 1 to 11, one hero's first skill each, so that every kind of cast is played by someone.
HERO_PLAY = {1: "5", 2: "2", 3: "1", 4: "7", 5: "6", 6: "4", 7: "3", 8: "8", 9: "10", 10: "9", 11: "11", 19: "5", 20: "2"}
# The close-up camera of a hero's first skill, by its play type: every hero's great skill has a shot of the caster.
HERO_CLOSEUP = {"1": 1, "2": 1, "3": 12, "4": 4, "5": 5, "6": 6, "7": 9, "8": 9, "9": 11, "10": 12, "11": 11}

PROPS = [
    # id, name, emoji, item type, quality, description
    (101, "晨光苹果", "🍎", 1, 2, "咬一口脆生生的，角色经验增加一点点。"),
    (102, "星辉水晶", "🔮", 2, 4, "收集了一整夜星光的水晶，角色升阶时需要用到。"),
    (103, "樱花花瓣", "🌸", 2, 2, "从夜樱的扇子上飘落的花瓣。"),
    (104, "魔法羽杖", "🪄", 2, 3, "能把魔力引到指尖的小羽杖。"),
    (105, "金冠碎片", "👑", 2, 5, "古老王冠上掉下来的一角，闪闪发亮。"),
    (106, "誓约指环", "💍", 2, 4, "戒指技能升级的材料。"),
    (107, "银铃钥匙", "🗝️", 2, 3, "能打开钟楼暗门的钥匙。"),
    (108, "号角", "📯", 1, 3, "吹响它，全镇的人都会来帮忙。"),
    (109, "小熊玩偶", "🧸", 1, 2, "软乎乎的，抱着就不怕黑了。"),
    (110, "缎带", "🎀", 2, 1, "系在裙摆上的缎带，缝制时装用。"),
    (111, "草莓蛋糕", "🍰", 1, 3, "体力回复一些，甜得刚刚好。"),
    (112, "魔镜", "🪞", 2, 4, "照一照就能看见心里最想要的东西。"),
    (113, "月牙石", "🌙", 2, 3, "在月光下会微微发亮的石头。"),
    (114, "经验药水", "🧪", 1, 2, "喝下去，角色经验大幅增加。"),
    (115, "体力饭团", "🍙", 1, 2, "回复体力的饭团。"),
    (116, "幸运四叶草", "🍀", 2, 3, "据说找到它的人会一整天都好运。"),
    (117, "魔法书页", "📜", 2, 2, "技能升级所需的书页。"),
    (118, "宝石原石", "🪨", 2, 4, "还没打磨过的宝石。"),
    (119, "金币袋", "💰", 1, 2, "打开获得一大把金币。"),
    (120, "星星糖", "⭐", 1, 1, "随手就能吃的小糖果。"),
    (20, "保护锁", "🔒", 1, 2, "锁住珍贵的道具，防止误卖。"),
    (12, "小经验瓶", "🧴", 1, 1, "角色获得100点经验。"),
    (13, "中经验瓶", "🍶", 1, 2, "角色获得500点经验。"),
    (14, "大经验瓶", "🏺", 1, 3, "角色获得2000点经验。"),
    (15, "特大经验瓶", "⚱️", 1, 4, "角色获得5000点经验。"),
    (46, "喇叭", "📢", 1, 2, "在世界频道大声说一句话。"),
    (85, "灵犀之羽", "🪶", 2, 4, "心意相通时会发光的羽毛。"),
    (89, "升阶宝珠", "💠", 2, 4, "角色升阶的核心材料。"),
    (75, "摇钱树肥料", "🌱", 2, 2, "撒在摇钱树下，摇钱树立刻获得成长经验。"),
]

# Grade advance and strengthening: the element beads by element 1 to 4, and the advanced beads from strengthen
# level 300.
PROPS += [
    (81, "光之灵珠", "🟡", 2, 3, "凝聚晨光的灵珠，光属性角色强化时需要。"),
    (82, "水之灵珠", "🔵", 2, 3, "装着一汪泉水的灵珠，水属性角色强化时需要。"),
    (83, "木之灵珠", "🟢", 2, 3, "长出嫩芽的灵珠，木属性角色强化时需要。"),
    (84, "暗之灵珠", "🟤", 2, 3, "藏着夜色的灵珠，暗属性角色强化时需要。"),
    (92, "光之圣珠", "🌟", 2, 5, "强化到300级以后，光属性角色需要的圣珠。"),
    (93, "水之圣珠", "💧", 2, 5, "强化到300级以后，水属性角色需要的圣珠。"),
    (94, "木之圣珠", "🌿", 2, 5, "强化到300级以后，木属性角色需要的圣珠。"),
    (95, "暗之圣珠", "🌑", 2, 5, "强化到300级以后，暗属性角色需要的圣珠。"),
]

def _sibling(name):
    """A table file beside this one (one a feature), loaded by its path: the content build loads this file so."""
    import importlib.util
    import os

    found = importlib.util.spec_from_file_location("content_" + name, os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".py"))
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod


HOUSE = _sibling("house")

EQUIP = [(1, "武器", "🗡️"), (2, "衣服", "👗"), (3, "腰带", "🎗️"), (4, "手套", "🧤"), (5, "蕾丝", "🧶"), (6, "鞋子", "👠")]

FEATURES = [
    # id, name, key, level, emoji
    (1, "角色", "role", 1, "🧚"), (2, "阵容", "lineup", 1, "🛡️"), (3, "背包", "bag", 1, "🎒"), (4, "灵宠", "pet", 8, "🦄"),
    (5, "合成", "compound", 10, "⚗️"), (6, "小屋", "dollhouse", 12, "🏠"), (7, "商城", "mall", 1, "🛍️"), (8, "挑战", "challenge", 15, "⚔️"),
    (9, "冒险", "campaign", 1, "🗺️"), (10, "任务", "quest", 3, "📜"), (11, "签到", "sign", 1, "📅"), (12, "活动", "activity", 5, "🎁"),
    (13, "邮件", "mail", 1, "💌"), (14, "聊天", "chat", 5, "💬"), (15, "排行", "ranking", 10, "🏆"), (16, "竞技场", "arena", 18, "🏟️"),
    (17, "公会", "league", 20, "🏰"), (18, "家具", "furniture", 12, "🪑"), (19, "寻宠雷达", "radar", 16, "📡"), (20, "好友", "friend", 6, "🤝"),
]

# Features that a level-up pop-up announces before they open: id, name, key, level, emoji, what they offer.
LEVEL_PREVIEW = [
    (110, "星卡挑战", "starcard", 22, "🃏", "收集星卡，挑战强敌赢奖励"),
    (111, "羁绊", "relation", 25, "💞", "同伴一起出战，战力提升"),
    (112, "师徒", "teacher", 30, "🎓", "拜师学艺，共同成长"),
]

# The music number of each battle scene, as the battle set-up plays it.
SCENE_MUSIC = {"1": 1, "2": 2, "3": 2, "4": 3, "5": 2, "6": 4, "7": 5, "8": 4, "9": 1, "10": 7}

# The story each chapter tells when the player first reaches it.
STORIES = [
    "清晨的第一声铃响之前，小镇的布丁一夜之间全都不见了。晨露握紧魔杖，决定顺着地上黏糊糊的痕迹去找一找。",
    "樱花小径的花瓣本该粉粉嫩嫩，如今却一片片染上了灰色。听说有谁在花树下偷偷吹着走调的笛子。",
    "金色麦田里的稻草人忽然会走路了，它们排着队，把麦穗一束一束搬向远方。麦田尽头，好像有人在数数。",
    "钟楼的指针停在了五点五十九分。只要再走一格，晨铃就会响起——可是齿轮里卡着一团会咬人的毛线。",
    "雾之森林终年不散的白雾里，传来小动物们迷路的哭声。提着灯笼的人说，雾是有人故意吹出来的。",
    "冰湖一夜冻得像镜子，镜子里却映出另一个小镇。湖面下，有个声音在问：你们还记得夏天吗？",
    "糖果集市的摊主们都睡着了，甜甜的梦话飘满街道。谁把整座集市变成了一颗巨大的棉花糖？",
    "星空天文台的望远镜对准了不该看的地方。星星一颗颗往下掉，落在屋顶上，叮叮当当。",
    "荆棘花园里开出了会唱歌的玫瑰，歌声让人忘记回家的路。花园深处，魔女正在等待客人。",
    "暮色之巅是一天结束的地方。把所有找回来的声音带到这里，让晨铃再一次为大家响起吧。",
]
CHAPTERS = ["晨铃小镇", "樱花小径", "金色麦田", "钟楼之顶", "雾之森林", "冰湖", "糖果集市", "星空天文台", "荆棘花园", "暮色之巅"]
SEASON2_CHAPTERS = ["流星海岸"]
SEASON2_STORY = "暮色之巅的钟声停了，天边落下一串流星。海岸上的贝壳悄悄发着光，好像在等谁来。"
SEASON2_GATES = 10
SEASON2_LEVEL = 100


def award(kind, item=0, num=1):
    return {"type": kind, "itemId": item, "num": num}


def award_text(awards):
    return ";".join("%d,%d,%d" % (a["type"], a["itemId"], a["num"]) for a in awards)


def level_exp(lv):
    """The experience that takes the team, or a hero, from level `lv` to the next."""
    return 100 + lv * lv * 12


def attr(level, k=1.0):
    return {"fighting": int(level * 120 * k), "attack": int(level * 30 * k), "defence": int(level * 18 * k), "maxhp": int(level * 260 * k), "speed": 100 + level, "hit": 100, "hitRes": 50, "crit": 50, "critRes": 50}


def tables(chars):
    heroes, monsters, pets = chars["heroes"], chars["monsters"], chars["pets"]
    t = {}
    t["SkillConst"], t["SingleSkillLevel"] = _skills(heroes, monsters, pets)
    t["AttackConst"] = _attacks(heroes, monsters, pets)
    t["RoleConfig"] = [_role(h) for h in heroes]
    t["RoleGarmentConf"] = [
        {"garmentId": h["garmentId"], "name": h["garment"]["name"], "brief": "时装", "info": "%s的时装「%s」。" % (h["name"], h["garment"]["name"]), "roleId": h["id"], "display": 1, "face": 20, "collect": 1, "suit": 1, "diamond": 680}
        for h in heroes
    ]
    t["ItemBase"] = _items(heroes)
    t["ItemBase"] += _resource_items()
    t["GateDefine"], t["NpcRole"], t["SectionDefine"], t["GateStarAward"], t["GateTalkInfo"] = _campaign(heroes, monsters, pets)
    t["NpcRoleConfig"] = [{"modelId": m["id"], "name": m["name"], "description": m["story"]} for m in monsters] + [{"modelId": h["id"], "name": h["name"], "description": h["story"]} for h in heroes]
    t["PetConfig"] = [
        {"id": i + 1, "name": p["name"], "description": p["story"], "skillDesc": "%s：为全队带来祝福。" % p["skill"], "skillId": 1300 + i + 1, "modelId": p["id"], "element": p["element"], "areaId": i % 3 + 1, "cameraType": 1, "isBoss": 0, "zoomRate": 100, "fullScreenZoomRate": 120, "rotatePos": "0,180,0"}
        for i, p in enumerate(pets)
    ]
    t["LvConst"] = [{"lv": lv, "exp": level_exp(lv), "missionBonusMulti": 100 + lv, "roleExp": 50 + lv * 20} for lv in range(1, 121)]
    t["RoleBase"] = [dict(level=lv, rebirth=r, attack=30 * lv + 200 * r, defence=18 * lv + 120 * r, speed=100 + lv, maxhp=260 * lv + 2000 * r, hit=100, hitRes=50, crit=50, critRes=50) for r in range(22) for lv in range(1, 121)]
    t["RoleEquipConf"] = [
        {"id": ty * 1000 + lv, "type": ty, "level": lv, "attack": lv * 12 if ty in (1, 5) else 0, "defence": lv * 9 if ty in (2, 4) else 0, "hp": lv * 80 if ty in (2, 3) else 0, "speed": lv * 2 if ty in (5, 6) else 0, "hit": lv if ty == 1 else 0, "hitRes": lv if ty == 6 else 0, "crit": lv if ty == 4 else 0, "critRes": lv if ty == 3 else 0, "gold": 200 * lv, "upgrade": [award(0, 117, 1 + lv // 10), award(0, 102 if lv % 5 == 0 else 118, 1 + lv // 20)]}
        for ty, _, _ in EQUIP for lv in range(1, 41)
    ]
    t["FuncMall"] = _func_mall()
    t["Combine"] = _combine(heroes)
    t["RelationConf"] = [
        {"id": 1, "role1": 1, "role2": 4, "role3": 0, "role4": 0, "name": "晨铃姐妹", "description": "晨露和夜樱一起出战时，攻击提升。", "attr": attr(5)},
        {"id": 2, "role1": 3, "role2": 10, "role3": 19, "role4": 0, "name": "森林伙伴", "description": "金穗、青柠和琥珀同行时，生命提升。", "attr": attr(6)},
        {"id": 3, "role1": 5, "role2": 9, "role3": 0, "role4": 0, "name": "骑士之誓", "description": "小枫与雪绒并肩时，防御提升。", "attr": attr(6)},
        {"id": 4, "role1": 7, "role2": 11, "role3": 4, "role4": 0, "name": "夜读星空", "description": "星河、墨砚与夜樱同在时，速度提升。", "attr": attr(7)},
    ]
    t["VipConst"] = [
        {"vipLevel": v, "totalRecharge": v * v * 60, "description": "贵宾%d级特权" % v, "costType": 2, "cost": 60 * v, "originCost": 120 * v, "vipBonusInfo": award_text([award(2, 0, 50 * v + 50), award(0, 102, v + 1)]), "vipDailyBonusInfo": award_text([award(3, 0, 1000 * (v + 1))]), "buyGold": 3 + v, "buyEnergy": 3 + v, "arenaChallenge": 5 + v, "arenaBattleCount": 5, "resetArena": v >= 3, "multiWipe": v >= 2, "resetElitePve": v, "starPve": v, "resetDreamPagoda": v // 2, "doubleDreamPagoda": v >= 6, "pvpRevenge": v, "speedUp": v >= 1, "freeRefreshPet": 1 + v // 3, "dollhouseEventCount": 3 + v}
        for v in range(0, 11)
    ]
    t["OpenLevelDefine"] = [{"id": i, "name": n, "ico": k, "level": lv if k != "league" else 2000 + lv, "description": "%d级开启%s" % (lv, n), "_emoji": e} for i, n, k, lv, e in FEATURES]
    t["OpenLevelDefine"] += [{"id": i, "name": n, "ico": k, "level": lv, "description": d, "_emoji": e} for i, n, k, lv, e, d in LEVEL_PREVIEW]
    # The experience battle opens in the challenge hub some levels after the hub itself; its lesson waits for it.
    t["OpenLevelDefine"] += [{"id": 21, "name": "经验试炼", "ico": "experience", "level": 20, "description": "20级开启经验试炼", "_emoji": "✨"}]
    t["WantStrong"] = [
        {"id": 1, "xtype": 2, "name": "提升等级", "description": "去冒险获得经验", "module": "campaign", "icon": "campaign"},
        {"id": 2, "xtype": 2, "name": "强化装备", "description": "装备越强战力越高", "module": "role", "icon": "role"},
        {"id": 3, "xtype": 1, "name": "装扮小屋", "description": "家具越多魅力越高", "module": "dollhouse", "icon": "dollhouse"},
        {"id": 4, "xtype": 1, "name": "收集时装", "description": "每件时装都增加魅力", "module": "mall", "icon": "mall"},
    ]
    t["ChallengeDefine"] = [
        {"gateId": 10001, "name": "金币试炼", "subTitle": "每日", "description": "打败糖果小偷，夺回金币。每天可以挑战三次，三星通关的难度可以快速战斗。", "advice": "带上攻击高的角色，速战速决", "roleAdvice": "4,9", "type": 1, "enterLimit": 15, "timesLimit": 3, "maxRound": 10, "maxWave": 3, "levelLimits": [15, 25, 35, 45, 55, 65, 75, 85, 95, 105], "starConditions": [1, 2, 3], "module": "Gold", "icon1": "gold", "icon2": "challenge_gold", "fightScence": "7"},
        {"gateId": 10002, "name": "经验试炼", "subTitle": "每日", "description": "在星空下修行，获得大量经验。每天可以挑战三次，三星通关的难度可以快速战斗。", "advice": "带上治疗角色，稳扎稳打", "roleAdvice": "2,7", "type": 2, "enterLimit": 20, "timesLimit": 3, "maxRound": 8, "maxWave": 3, "levelLimits": [20, 30, 40, 50, 60, 70, 80, 90, 100, 110], "starConditions": [1, 2, 3], "module": "Exp", "icon1": "exp", "icon2": "challenge_exp", "fightScence": "8"},
        {"gateId": 10003, "name": "星座翻牌", "subTitle": "每日", "description": "翻开星座卡牌，幸运牌直接领奖，战斗牌打赢得奖，小心炸弹。", "advice": "", "roleAdvice": "", "type": 0, "enterLimit": 22, "timesLimit": 15, "maxRound": 0, "maxWave": 0, "levelLimits": [], "starConditions": [], "module": "Starpve", "icon1": "starpve", "icon2": "challenge_star", "fightScence": "9"},
        {"gateId": 10004, "name": "竞技场", "subTitle": "每日", "description": "与其他玩家的防守阵容一较高下。", "advice": "", "roleAdvice": "", "type": 0, "enterLimit": 18, "timesLimit": 5, "maxRound": 0, "maxWave": 0, "levelLimits": [], "starConditions": [], "module": "Pk", "icon1": "pk", "icon2": "challenge_pk", "fightScence": "10"},
    ]
    # The constellation board's battle cards: a boss at each star count of each band of twenty levels.
    for band in range(5):
        for star in range(1, 6):
            m = monsters[(band + star) % len(monsters)]
            t["NpcRole"].append({
                "gateId": 11100 + 10 * band + star, "mode": 0, "wave": 1, "roleId": monsters.index(m) + 1, "roleClass": 1 + star % 3, "modelId": 1008 if star == 5 else m["id"], "name": "星座守卫", "pos": 1,
                "skillId": 1000 + (1008 if star == 5 else m["id"]), "starId": star, "angerMax": 100, "level": 20 * band + 4 * star, "rebirth": band, "npcType": 1, "element": m["element"],
            })
    # The side stages' enemies: a boss leading two helpers at each of the ten levels.
    for gate, base in ((10001, 103), (10002, 105)):
        for mode in range(10):
            for pos in range(3):
                m = monsters[(base + mode + pos) % len(monsters)]
                boss = pos == 1
                t["NpcRole"].append({
                    "gateId": gate, "mode": mode, "wave": 1, "roleId": monsters.index(m) + 1, "roleClass": 1 + pos, "modelId": 1007 if boss else m["id"], "name": "试炼首领" if boss else m["name"], "pos": pos,
                    "skillId": 1000 + (1007 if boss else m["id"]), "starId": 1 + mode // 2, "angerMax": 100, "level": 15 + 10 * mode, "rebirth": mode // 2, "npcType": 1 if boss else 0, "element": m["element"],
                })
    # Failure texts that the client loads over its own: each keeps the meaning that the game gives its code.
    t["ExceptionEntity"] = [{"code": c, "info": s} for c, s in ((10001, "账号已被封禁"), (10002, "登录已过期，请重新登录"), (10007, "金币不足"), (10009, "钻石不足"), (30002, "体力不足"), (20004, "背包已满"), (20003, "道具数量不足"), (10139, "灵犀之力不足"))]
    t.update(_activities(heroes, pets))
    t.update(_house(heroes))
    t.update(_league(monsters))
    t.update(_pvp(heroes))
    _sibling("guide_rows").add(t)
    _sibling("house_guide_rows").add(t)
    _sibling("guide_later_rows").add(t)
    _growth_tabs(t, heroes)
    _sibling("shop_rows").add(t, _item, award, award_text)
    _sibling("activity_rows").add(t, _item, award, award_text)
    _sibling("social_rows").add(t)
    _sibling("task_rows").add(t, award, award_text)
    _sibling("quiz_rows").add(t, _item, heroes)
    _sibling("permit_rows").add(t, _item)
    _sibling("league_rows").add(t, _item, award, award_text, attr)
    _sibling("league_hall_rows").add(t)
    _sibling("league_task_rows").add(t, award, award_text)
    _sibling("beast_rows").add(t, _item, _skill_row, award)
    _sibling("league_boss_rows").add(t, monsters)
    _sibling("league_mine_rows").add(t)
    _sibling("pvp_rows").add(t, award, award_text)
    _sibling("furniture_rows").add(t, award, award_text)
    return t


def _sibling(name):
    import importlib.util, os
    found = importlib.util.spec_from_file_location(name, os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


# A hero's strengths in a word or two, by class (1 attacker, 2 tank, 3 support, 4 healer).
STRENGTHS = {1: "擅长进攻", 2: "擅长防守", 3: "擅长辅助", 4: "擅长治疗"}


def _role(h):
    sid = 100 + h["id"] * 10
    return {
        "id": h["id"], "isMaster": h["id"] == 1, "name": h["name"], "sex": h.get("sex", 0), "weaponName": h["weapon"]["name"], "description": h["story"],
        "starId": h["quality"], "star": "★" * h["quality"], "roleClass": h["roleClass"], "normalAttack": 1, "skill1": sid + 1, "skill2": sid + 2, "skill3": sid + 3, "skill4": sid + 4,
        "display": True, "attribute": STRENGTHS[h["roleClass"]], "attr": attr(1, 1 + h["quality"] * 0.1), "quality": h["quality"],
        "attackRate": 10000 + 500 * h["roleClass"], "defenceRate": 10000, "maxHpRate": 10000, "speedRate": 10000, "hitRate": 10000, "hitResRate": 10000, "critRate": 10000, "critResRate": 10000, "element": h["element"],
    }


SKILL_NAMES = ["星愿之光", "守护之铃", "丰收之歌", "樱吹雪", "红叶斩", "太阳雨", "流星书", "糖果风暴", "冰晶突刺", "萤火灯阵", "点墨成画", "松风连射", "铃兰花语"]


# The bones that the shots of the many-shot skills leave from, one a shot; every model has them.
SHOT_BONES = ["armR", "armL", "head", "spine"]


def _shot_bones(sid, play, strikes):
    if play not in ("5", "11"):
        return ""
    return ";".join("%s,skill_b_%d" % (bone, sid) for bone in SHOT_BONES[: max(1, strikes)])


# A skill's info carries no closing full stop: the client puts its own after it, before the level's effect.
def _skill_row(sid, name, play, strikes, element, info, target=2, closeup=None):
    return {
        "id": sid, "name": name, "activeType": 1, "info": info, "target": target, "effect": "", "targetCount": strikes if play in ("5", "9") else (5 if play in ("4", "8") else 1),
        "probbuff": "", "artPlayType": play, "artEffectA": "skill_a_%d" % sid, "artEffectB": "skill_b_%d" % sid, "artEffectC": "skill_c_%d" % sid, "element": element,
        "artEffectAPos": 1, "artEffectABone": "", "artBuffPos": 1, "artEffectCPos": 1, "artEffectBBone": _shot_bones(sid, play, strikes), "featureType": closeup if closeup is not None else (1 if play in ("1", "6") else 0),
        "attackNumber": strikes, "speedLineA": 1 if play == "6" else 0, "speedLineC": 0, "hideBuff": 0, "artTime": 400, "cShowTime": 600, "soundEffect": "J_%d" % sid,
    }


def strikes_of(play):
    return 3 if play in ("5", "9", "11") else (2 if play in ("7", "8") else 1)


def _skills(heroes, monsters, pets):
    rows, levels = [], []
    for n, h in enumerate(heroes):
        base = 100 + h["id"] * 10
        play = HERO_PLAY[h["id"]]
        rows.append(_skill_row(base + 1, SKILL_NAMES[n], play, strikes_of(play), h["element"], "%s的绝技，对敌人造成大量伤害" % h["name"], closeup=HERO_CLOSEUP[play]))
        rows.append(_skill_row(base + 2, "%s·守护" % h["name"], "1", 1, h["element"], "为自己加上护盾", target=3))
        rows.append(_skill_row(base + 3, "%s·激励" % h["name"], "4", 1, h["element"], "提升全队攻击", target=1))
        rows.append(_skill_row(base + 4, "%s·专注" % h["name"], "1", 1, h["element"], "被动：暴击提高", target=3))
        for k in range(1, 5):
            for lv in range(1, 11):
                levels.append({"k": lv + (base + k) * 1000, "v": "技能等级%d：效果提升%d%%" % (lv, lv * 8)})
    for m in monsters:
        play = "5" if m.get("boss") else "1"
        rows.append(_skill_row(1000 + m["id"], "%s之击" % m["name"], play, strikes_of(play), m["element"], "怪物的技能"))
    for i, p in enumerate(pets):
        rows.append(_skill_row(1300 + i + 1, p["skill"], "4", 1, p["element"], "灵宠技能：%s" % p["skill"], target=1))
    return rows, levels


def _attacks(heroes, monsters, pets):
    rows = []
    ids = [h["id"] for h in heroes] + [m["id"] for m in monsters] + [p["id"] for p in pets]
    for n, mid in enumerate(ids):
        for shift in (0, 1):
            rows.append({"id": mid, "name": "普通攻击", "shift": shift, "target": 2, "targetCount": 1, "artPlayType": str(n % 6 + 1), "artEffectA": "attack_a_%d" % mid, "artEffectAPos": 1, "artEffectABone": "", "artEffectB": "attack_b_%d" % mid, "artBuffPos": 1, "artEffectC": "hurt2", "artEffectCPos": 1, "element": n % 4, "boosFeatureTime": 0, "soundEffect": "A_%d" % (n % 4 + 1)})
    return rows


EXP_CARD_FIRST = 121  # the small, middle and large experience cards: 121 to 123

# The bag's first action by item type: consumables, hero cards, packs, trial and house cards are used; fragments
# lead to compounding; materials are only sold.
USE_MODULE = {1: "USE", 3: "USE", 4: "COMBINE", 6: "USE", 7: "USE", 8: "USE", 9: "USE"}


def _item(iid, name, emoji, itype, quality, info, sell=10, icon=0, got=("冒险", "PVE")):
    return {
        "id": iid, "name": name, "info": info, "itemType": itype, "canSell": 1 if sell else 0, "sellGold": sell, "quality": quality, "gotInfo": "可在%s中获得" % got[0],
        "gotName1": got[0], "gotModule1": got[1], "gotName2": "商城", "gotModule2": "SHOP", "gotName3": "", "gotModule3": "", "gotName4": "", "gotModule4": "",
        "useName1": "使用", "useModule1": USE_MODULE.get(itype, ""), "useName2": "", "useModule2": "", "useLimit": 0, "display": 1, "icon": icon, "_emoji": emoji,
    }


# The resources as items, by minus their award type: an award of a resource is named and framed by its row, and
# its tips open on it.
RESOURCES = [
    # award type, name, quality, description
    (1, "苹果", 2, "香甜的苹果，可以恢复体力。"),
    (2, "钻石", 5, "闪闪发亮的钻石，商城和许多地方都用得到。"),
    (3, "金币", 3, "冒险中最常用的货币。"),
    (4, "体力", 2, "冒险和挑战关卡时消耗。"),
    (5, "积分", 3, "竞技中赢得的积分。"),
    (6, "角色经验", 3, "让角色升级的经验。"),
    (7, "战队经验", 3, "让战队升级的经验。"),
    (10, "绑定钻石", 4, "只能自己使用的钻石。"),
    (12, "友情勋章", 3, "好友之间互相赠送的勋章。"),
    (13, "匹配券", 3, "参加竞技匹配时使用。"),
    (14, "家族贡献", 3, "为家族出力得到的贡献。"),
    (15, "个人贡献", 3, "自己在家族中的贡献。"),
    (16, "超级积分", 4, "超级竞技中赢得的积分。"),
    (17, "能量", 3, "积攒起来的能量。"),
    (19, "花瓣", 3, "通行证里收集的花瓣。"),
    (20, "通行证经验", 3, "让通行证升级的经验。"),
]


def _resource_items():
    return [_item(-t, n, None, 1, q, d, sell=0) for t, n, q, d in RESOURCES]


def _items(heroes):
    rows = [_item(i, n, e, ty, q, d, sell=q * 20) for i, n, e, ty, q, d in PROPS]
    for h in heroes:
        rows.append(_item(3000 + 10 * h["id"], "%s名片" % h["name"], None, 3, h["quality"], "使用后获得角色%s。" % h["name"], sell=0, got=("召唤", "MAGICSHOP")))
        rows.append(_item(3001 + 10 * h["id"], "%s碎片" % h["name"], None, 4, h["quality"], "集齐碎片可以合成%s。" % h["name"], sell=5, got=("精英冒险", "PVE")))
        rows.append(_item(h["garmentId"], h["garment"]["name"], None, 5, 4, "%s的时装。" % h["name"], sell=0, got=("商城", "SHOP")))
    for star in range(1, 7):
        rows.append(_item(6990 + 10 * star, "%d星升阶碎片" % star, "🌟", 2, min(5, star), "角色升到%d星时需要。" % star, sell=10 * star))
    for i, n, e, q in HOUSE.furniture_for_bag():
        rows.append(_item(i, n, e, 6, q, "可以摆进小屋的%s。" % n, sell=50, got=("商城", "SHOP")))
    # Experience cards are props; the 30000 range belongs to trial hero cards, which the bag routes by id.
    for k, (n, e) in enumerate((("小经验卡", "📗"), ("中经验卡", "📘"), ("大经验卡", "📙")), 1):
        rows.append(_item(EXP_CARD_FIRST - 1 + k, n, e, 1, k + 1, "使用后角色获得%d点经验。" % (500 * 4**k), sell=20 * k))
    # Trial hero cards, 30000 + 10 × the hero: a hero for some days, who then helps in fights.
    for h, e in zip(heroes[:3], ("📗", "📘", "📙")):
        rows.append(_item(30000 + 10 * h["id"], "%s体验卡" % h["name"], e, 8, h["quality"], "使用后可在助战中派出限时体验角色%s。" % h["name"], sell=0))
    for k, (n, e) in enumerate((("新手礼包", "🎁"), ("每日礼盒", "🎀"), ("星光宝箱", "🧰"), ("节日福袋", "🧧"), ("勇者宝箱", "📦")), 1):
        rows.append(_item(35000 + k, n, e, 7, k, "打开可以获得丰富的奖励。", sell=0))
    # House cards, 40000 + 10 × the house they bring: each is used from the house before it.
    for k, (n, e, q, d) in enumerate((("花园洋房名片", "🏡", 4, "使用后小屋升级为有三个房间的花园洋房，需要先拥有蘑菇小屋。"), ("星空城堡名片", "🏰", 5, "使用后小屋升级为有四个房间的星空城堡，需要先拥有花园洋房。")), 2):
        rows.append(_item(40000 + 10 * k, n, e, 9, q, d, sell=0, got=("小屋", "DOLLHOUSE")))
    return rows


def _campaign(heroes, monsters, pets):
    normal = [m for m in monsters if not m.get("boss")]
    bosses = [m for m in monsters if m.get("boss")]
    gates, npcs, sections, stars, talks = [], [], [], [], []
    # Gates drop the fragments of the heroes that can be found; a hero who comes only by compounding is robbed for.
    droppers = [h for h in heroes if not h.get("compoundOnly")]
    # A season holds a hundred gates. The first is the one played; of the second only its first chapter is here, at
    # levels above the sample accounts', so the season list shows a season still to come.
    for gid in range(1, 101 + SEASON2_GATES):
        season = (gid - 1) // 100 + 1
        ch = (gid - 1) % 100 // 10 + 1
        inner = gid % 10 or 10
        # A chapter opens at one level for all its gates; its monsters rise a level a gate.
        lv = 1 + (ch - 1) * 10 if season == 1 else SEASON2_LEVEL + (ch - 1) * 10
        names = CHAPTERS if season == 1 else SEASON2_CHAPTERS
        drop = [award(0, [101, 103, 110, 113, 116, 117][gid % 6], 1), award(0, 13, 1), award(0, 3001 + 10 * droppers[gid % len(droppers)]["id"], 1)]
        # A first clear of each gate in turn lifts the team one level: the team experience is what the gate's level
        # needs, twice that in elite mode.
        loot = lambda k: {"exp": k * level_exp(lv + inner - 1), "gold": 100 + 20 * gid * k, "roleExp": 150 * k, "itemList": [dict(a, num=a["num"] * k) for a in drop]}
        scene = str((ch - 1) % 10 + 1)
        gates.append({
            "gateId": gid, "chapterId": season, "sectionId": ch, "innerId": inner, "doorType": 1 if inner == 10 else 0, "level": lv, "normalPrefix": 0, "elitePrefix": gid - 1 if inner > 1 else 0,
            "sectionName": names[ch - 1], "name": "%s·%d" % (names[ch - 1], inner), "description": "第%d章第%d关：%s里传来奇怪的声音。" % (ch, inner, names[ch - 1]),
            "normal": loot(1), "elite": loot(2), "sectionMaxGateId": (season - 1) * 100 + (ch - 1) * 10 + 10, "rebirth": 0,
            # A boss gate's advert award, offered by a hero once the gate is cleared.
            "normalAdRoleId": 5 if inner == 10 else 0, "normalAdContent": "首领被打跑啦！看一段广告，我把藏在%s的宝物分你一份。" % names[ch - 1] if inner == 10 else "", "normalAdBonusInfo": award_text([award(2, 0, 30), award(3, 0, 500 * gid)]) if inner == 10 else "",
            "eliteAdRoleId": 9 if inner == 10 else 0, "eliteAdContent": "精英首领也败下阵来！看一段广告，领取骑士团的谢礼吧。" if inner == 10 else "", "eliteAdBonusInfo": award_text([award(2, 0, 60), award(0, 102, 2)]) if inner == 10 else "",
            # Map places from the picture's top-left corner in design units: the road winds across and back; the first
            # gate stands clear of the hero, line-up and chapter buttons in the bottom-left corner.
            "posX": 480 + [-360, -210, -90, 30, 150, 300, 210, 70, -70, -220][inner - 1], "posY": 270 - [-100, -60, -140, -40, -130, -10, 95, 60, 92, 130][inner - 1],
            "fightScence": scene, "scenceSound": "Scene_%d" % SCENE_MUSIC[scene], "canDropPet": [1 + gid % len(pets)] if inner == 10 else [],
        })
        for mode in (0, 1):
            waves = 3
            for wave in range(1, waves + 1):
                count = 3 + mode
                # The boss leads its wave but is listed last, so the gate panel puts its icon after the others.
                for pos in sorted(range(count), key=lambda p: inner == 10 and wave == waves and p == 0):
                    boss = inner == 10 and wave == waves and pos == 0
                    m = bosses[(ch // 5) % len(bosses)] if boss else normal[(gid + (wave + pos) % 3) % len(normal)]
                    npcs.append({
                        "gateId": gid, "mode": mode, "wave": wave, "roleId": monsters.index(m) + 1, "roleClass": 1 + pos % 3, "modelId": m["id"], "name": m["name"], "pos": pos,
                        "skillId": 1000 + m["id"], "starId": 1 + gid // 25, "angerMax": 0, "level": lv + (inner - 1) + mode * 5 + (3 if boss else 0), "rebirth": 0, "npcType": 1 if boss else 0, "element": m["element"],
                    })
    for ch in range(1, 11):
        sections.append({"chapterId": 1, "sectionId": ch, "name": CHAPTERS[ch - 1], "description": STORIES[ch - 1]})
        box = lambda k, e: [award(3, 0, 500 * ch * k * e), award(2, 0, 10 * k * e), award(0, 102, k)]
        stars.append({"sectionId": ch, "awards1": box(1, 1), "awards2": box(2, 1), "awards3": box(3, 1), "eliteAwards1": box(1, 2), "eliteAwards2": box(2, 2), "eliteAwards3": box(3, 2)})
    sections.append({"chapterId": 2, "sectionId": 1, "name": SEASON2_CHAPTERS[0], "description": SEASON2_STORY})
    talks.append({"gateId": 1, "chapterId": 1, "waveId": 1, "gateModels": [{"modelId": 1, "zoom": 100}, {"modelId": 1001, "zoom": 100}], "gateTalks": [
        {"modeId": 1, "name": "晨露", "talkInfo": "咦？花园里的布丁怎么都不见了？"},
        {"modeId": 1001, "name": "果冻泥", "talkInfo": "咕噜咕噜……布丁都是我的！"},
        {"modeId": 1, "name": "晨露", "talkInfo": "那可不行，大家一起把它抓住吧！"}]})
    # Gate 3, where the guide first brings a helper along.
    talks.append({"gateId": 3, "chapterId": 1, "waveId": 1, "gateModels": [{"modelId": 1, "zoom": 100}, {"modelId": 1005, "zoom": 100}], "gateTalks": [
        {"modeId": 1005, "name": "夜蝠咪", "talkInfo": "嘻嘻，天黑啦，谁也别想从这里过去！"},
        {"modeId": 1, "name": "晨露", "talkInfo": "今天有朋友来帮忙，我们一点也不怕！"}]})
    talks.append({"gateId": 10, "chapterId": 1, "waveId": 3, "gateModels": [{"modelId": 1, "zoom": 100}, {"modelId": 1007, "zoom": 120}], "gateTalks": [
        {"modeId": 1007, "name": "荆棘魔女", "talkInfo": "小小的铃铛，也想叫醒我的花园？"},
        {"modeId": 1, "name": "晨露", "talkInfo": "花园是大家的，请把它还回来！"}]})
    return gates, npcs, sections, stars, talks


def _func_mall():
    rows = []
    # A skill may rise to its hero's level, at most 350: the price of level L takes it to L + 1.
    for lv in range(1, 350):
        rows.append({"name": "SKILL_UP-%d" % lv, "buyType": 3, "price": 500 * lv, "extra": "0,117,%d" % (1 + lv // 5)})
    for lv in range(1, 11):
        rows.append({"name": "SHAPE-SHIFTING-%d" % lv, "buyType": 2, "price": 100 * lv, "extra": "0,85,%d" % lv})
        rows.append({"name": "RING_FRESH-%d" % lv, "buyType": 2, "price": 20 * lv, "extra": ""})
        rows.append({"name": "RESET_PVE-%d" % lv, "buyType": 2, "price": 50 * lv, "extra": ""})
        rows.append({"name": "REVENGE-%d" % lv, "buyType": 2, "price": 10 * lv, "extra": ""})
    rows += _growth_costs()
    rows += [
        {"name": "SAMSARA", "buyType": 2, "price": 500, "extra": ""},
        {"name": "REFRESH_PET", "buyType": 2, "price": 50, "extra": ""},
        {"name": "PVP_MATCH_TIME", "buyType": 0, "price": 0, "extra": "20:00-21:00"},
        {"name": "PVP_MATCH_APPLY_NOTIC", "buyType": 0, "price": 0, "extra": "报名开始啦！"},
        {"name": "PVP_MATCH_START_NOTIC", "buyType": 0, "price": 0, "extra": "比赛马上开始！"},
        {"name": "LEAGUE_UPGRADE_LEVEL", "buyType": 14, "price": 1000, "extra": ""},
        {"name": "LEAGUE_TRIAL_BUFF", "buyType": 2, "price": 30, "extra": ""},
    ]
    return rows


# Grade advance and strengthening (the stand-in server mirrors these rows). "JINJIE-" and a grade: role cards,
# grade fragments, gold and grade material of the advance from it; "STRENGTH-" and a level: star fragments, element
# beads, lingxi power and gold of the step to it.
def _growth_costs():
    rows = []
    for g in range(0, 21):
        cost = (g // 3, 10 + 10 * g, 20000 * (g + 1), 0 if g < 2 else g - 1)
        rows.append({"name": "JINJIE-%d" % g, "buyType": 3, "price": cost[2], "extra": "%d,%d,%d,%d" % cost})
    for lv in range(1, 351):
        cost = (1 + lv // 50, 2 + lv // 20, 10 * lv, 1000 * lv)
        rows.append({"name": "STRENGTH-%d" % lv, "buyType": 3, "price": cost[3], "extra": "%d,%d,%d,%d" % cost})
    return rows


def _card_pieces(h):
    """The fragments that make a hero's card: ten a grade of quality, unless the character sheet names a count (the
    hero whom the compounding lesson brings is made of ten)."""
    return h.get("cardPieces", 10 * h["quality"])


def _combine(heroes):
    # A recipe's id is the item it makes: its name and picture show the product.
    rows = []
    for h in heroes:
        card = 3000 + 10 * h["id"]
        rows.append({"id": card, "num": 1, "category": 4, "gold": 2000 * h["quality"], "repeatable": 0, "display": 1, "baseInfo": [award(0, card + 1, _card_pieces(h))], "toInfo": [award(8, card, 1)], "canRob": True})
    rows.append({"id": 102, "num": 1, "category": 5, "gold": 500, "repeatable": 1, "display": 1, "baseInfo": [award(0, 113, 5), award(0, 116, 2)], "toInfo": [award(0, 102, 1)], "canRob": False})
    rows.append({"id": 89, "num": 1, "category": 5, "gold": 800, "repeatable": 1, "display": 1, "baseInfo": [award(0, 102, 3), award(0, 105, 1), award(0, 112, 1)], "toInfo": [award(0, 89, 1)], "canRob": False})
    rows.append({"id": 7010, "num": 1, "category": 3, "gold": 1000, "repeatable": 1, "display": 1, "baseInfo": [award(0, 7000, 5)], "toInfo": [award(0, 7010, 1)], "canRob": True})
    rows.append({"id": 106, "num": 1, "category": 8, "gold": 300, "repeatable": 1, "display": 1, "baseInfo": [award(0, 110, 4), award(0, 103, 4)], "toInfo": [award(0, 106, 1)], "canRob": False})
    return rows


def _activities(heroes, pets):
    t = {}
    t["QuestDefine"] = [{"questId": q, "phase": ph, "name": n, "description": "%s（%d）" % (d, tgt * ph), "target": tgt * ph, "award": [award(2, 0, 20 * ph)], "jumpModule": mod, "icon": mod, "disable": False} for q, n, d, tgt, mod in ((1, "冒险家", "通关冒险关卡", 10, "campaign"), (2, "收藏家", "收集角色", 3, "role"), (3, "小屋主人", "摆放家具", 5, "dollhouse")) for ph in range(1, 4)]
    t["DailyQuestDefine"] = [{"id": i, "level": lv, "name": n, "description": d, "target": tgt, "awardPoint1": 20, "awardPoint2": 10, "award1": [award(3, 0, 2000)], "award2": [award(0, 114, 1)], "jumpModule": mod, "icon": mod, "disable": False} for i, (n, d, tgt, mod, lv) in enumerate((("每日冒险", "完成3次冒险", 3, "campaign", 1), ("每日签到", "签到一次", 1, "sign", 1), ("升级技能", "升级技能1次", 1, "role", 5), ("合成道具", "合成1次", 1, "compound", 10), ("拜访好友", "拜访好友小屋1次", 1, "friend", 12)), 1)]
    t["AchievementAward"] = [{"id": i, "type": ty, "description": "%d点活跃宝箱" % pt, "point": pt, "award": [award(2, 0, pt // 2), award(0, 101, 2)]} for i, (ty, pt) in enumerate(((1, 20), (1, 40), (1, 60), (1, 80), (1, 100), (2, 50), (2, 100)), 1)]
    t["PermitQuestDefine"] = [{"id": i, "level": 1, "name": n, "description": n, "target": tgt, "addExperience": 100, "jumpModule": mod, "icon": mod, "disable": 0} for i, (n, tgt, mod) in enumerate((("通关5次冒险", 5, "campaign"), ("赠送好友体力3次", 3, "friend"), ("登录3天", 3, "sign")), 1)]
    t["Festival"] = [{"id": 1, "name": "春节", "description": "新春快乐", "isLunar": True, "month": 1, "date": 1}, {"id": 2, "name": "中秋节", "description": "月圆人团圆", "isLunar": True, "month": 8, "date": 15}, {"id": 3, "name": "晨铃节", "description": "小镇的生日", "isLunar": False, "month": 5, "date": 20}]
    t["FaceConst"] = [{"lv": lv, "face": lv * lv * 50, "missionBonusMulti": float(lv * 50), "awardList": [award(2, 0, 10 * lv)]} for lv in range(1, 31)]
    t["AdAwardConf"] = [{"type": 1, "awards": award_text([award(3, 0, 5000)])}, {"type": 2, "awards": award_text([award(4, 0, 30)])}]
    t["AdConfig"] = [{"channelId": "sample", "name": "示例广告", "appId": "0", "adId": "0", "adName": "%d,奖励视频" % k, "type": 1, "award": award_text([award(3, 0, 1000 * k)])} for k in (1, 2)]
    t["Question"] = [
        {"id": 1, "title": "晨铃镇每天清晨是谁摇响银铃？", "type": 2, "score": 10, "icon1": 0, "icon2": 0, "icon3": 0, "icon4": 0, "text1": "晨露", "text2": "蓝铃", "text3": "金穗", "text4": "琥珀"},
        {"id": 2, "title": "哪只灵宠的尾巴上有小火苗？", "type": 2, "score": 10, "icon1": 0, "icon2": 0, "icon3": 0, "icon4": 0, "text1": "绒绒兔", "text2": "火尾狐", "text3": "咕咕鸮", "text4": "团子猫"},
        {"id": 3, "title": "下面哪样东西是甜的？", "type": 1, "score": 10, "icon1": 111, "icon2": 107, "icon3": 118, "icon4": 108, "text1": "", "text2": "", "text3": "", "text4": ""},
    ]
    t["FuncConfig"] = [{"id": 1, "xtype": 1, "xkey": 111, "xvalue": 3, "extraKey": "", "extraValue": ""}, {"id": 2, "xtype": 1, "xkey": 109, "xvalue": 3, "extraKey": "", "extraValue": ""}, {"id": 4, "xtype": 1, "xkey": 120, "xvalue": 5, "extraKey": "", "extraValue": ""}, {"id": 5, "xtype": 1, "xkey": 116, "xvalue": 2, "extraKey": "", "extraValue": ""}, {"id": 3, "xtype": 2, "xkey": 1, "xvalue": 7, "extraKey": "邮件保留天数", "extraValue": "7"}]
    t["DecorationConf"] = [
        {"id": 1001, "name": "晨铃相框", "description": "默认头像框", "faceAdd": 0, "faceLvAdd": 0, "xtype": 2, "diamond": 0, "rmb": 0, "canEnable": 1, "sortRank": 1, "display": 1},
        {"id": 1002, "name": "樱花相框", "description": "飘着花瓣的头像框", "faceAdd": 30, "faceLvAdd": 1, "xtype": 2, "diamond": 300, "rmb": 0, "canEnable": 1, "sortRank": 2, "display": 1},
        {"id": 2001, "name": "暮色城堡", "description": "主界面的城堡背景", "faceAdd": 50, "faceLvAdd": 1, "xtype": 1, "diamond": 600, "rmb": 0, "canEnable": 1, "sortRank": 1, "display": 1},
    ]
    # What a role card gives in lingxi power and costs in gold, by the hero's quality.
    t["ExchangeRoleCardConf"] = [{"id": 3000 + 10 * h["id"], "info": "用多余的%s名片兑换灵犀之力" % h["name"], "power": 10 * h["quality"], "consumGold": 500 * h["quality"]} for h in heroes]
    return t


def _house(heroes):
    return HOUSE.tables(heroes, award, award_text)

def _league(monsters):
    t = {}
    t["LeagueLevel"] = [{"id": lv, "level": lv, "maxPlayer": 20 + 5 * lv, "maxExp": 1000 * lv * lv} for lv in range(1, 11)]
    t["LeaguePet"] = [{"id": 1, "type": 1}, {"id": 2, "type": 2}]
    t["LeagueGatedConfig"] = [{"gateId": 20000 + k, "award": award_text([award(14, 0, 50 * k)]), "fightScence": str(k % 10 + 1)} for k in range(1, 6)]
    boss = monsters[-1]
    t["LeagueMonsterConfig"] = [dict({"id": 1, "modelId": boss["id"], "name": "守护幼龙", "type": 1, "diamond": 0, "description": "公会一起养大的守护龙。", "starId": 1, "star": "★", "roleClass": 1, "normalAttack": 1, "skill9": 0, "display": True, "attribute": "火", "attr": attr(10), "quality": 4, "attackRate": 100, "defenceRate": 100, "maxHpRate": 100, "speedRate": 100, "hitRate": 100, "hitResRate": 100, "critRate": 100, "critResRate": 100, "element": boss["element"]}, **{"skill%d" % k: (1000 + boss["id"] if k == 1 else 0) for k in range(1, 9)})]
    t["LeagueMonsterMagicalConf"] = [{"id": k, "level": 1, "type": k, "fixAttribute": 100 * k, "rateAttribute": 0.05 * k, "itemId": 102, "count": k} for k in range(1, 4)]
    t["LeagueMonsterLevel"] = [{"lv": lv, "itemId": 102, "itemCount": lv * 2} for lv in range(1, 21)]
    t["LeagueMonsterBase"] = [{"level": lv, "rebirth": 0, "attack": 60 * lv, "defence": 30 * lv, "speed": 100 + lv, "maxhp": 900 * lv, "hit": 100, "hitRes": 50, "crit": 50, "critRes": 50} for lv in range(1, 21)]
    t["LeagueMineConf"] = [{"id": k, "leagueId": 0, "name": n, "type": k, "awardType": 3, "extra": "", "snatcTime": "22:00;12:00;18:00", "teamCount": 3} for k, n in enumerate(("水晶矿", "金币矿", "星光矿"), 1)]
    t["LeagueDefaultArmy"] = [{"playerId": 900000 + k, "leagueId": 0, "name": "矿山守卫%d" % k, "headIcon": 101 + k, "level": 10 * k, "gateId": 20000 + k} for k in range(1, 4)]
    t["RoleRingConfData"] = [{"id": band, "vtype": vt, "min": 10.0 * band, "max": 30.0 * band} for band in range(1, 36) for vt in (1, 2, 3, 4)]
    return t


def _pvp(heroes):
    t = {}
    t["SuperPvpNpcRole"] = [
        {"level": 30, "roleId": h["id"], "wave": w, "roleClass": h["roleClass"], "modelId": h["id"], "name": h["name"], "attack": 900, "defence": 500, "hp": 8000, "speed": 130, "pos": k, "skillId": 100 + h["id"] * 10 + 1, "skillLevel": 3, "starId": h["quality"], "mellee": 1, "roleType": 1, "angerMax": 100, "hit": 100, "hitRes": 50, "crit": 50, "crit3": 0, "critRes": 50, "rebirth": 0, "npcType": 0, "element": h["element"]}
        for w in (1, 2, 3) for k, h in enumerate(heroes[(w - 1) * 3 : (w - 1) * 3 + 3])
    ]
    t["SuperPvpNpcTeamConf"] = [{"playerId": 800001, "level": 30, "faceLevel": 5, "vipLevel": 2, "name": "镇长的侍卫队", "heroDefendA": "1,2,3", "heroDefendB": "4,5,6", "heroDefendC": "7,8,9", "fightingA": 12000, "fightingB": 11800, "fightingC": 12500}]
    return t


TIPS = [
    "每天清晨登录，晨露会送你一份小礼物。",
    "角色碎片集齐后，可以在合成里召唤新伙伴。",
    "穿上时装不仅好看，还能增加魅力。",
    "灵宠会在战斗中为全队送上祝福。",
    "精英关卡掉落更多角色碎片。",
    "小屋里的家具越多，魅力越高。",
    "技能升级需要魔法书页，冒险中常常能捡到。",
    "同伴之间有羁绊，一起出战会更强哦。",
]


# ---- the fashion, transformation and rings tabs ----------------------------------------------------------------

def _growth_tabs(t, heroes):
    """Every hero's everyday garment (suit 0, listed first, its item beside the others), the prices of transforming,
    of opening ring slots, of a refresh below level 10 and of each pick, and the value ranges of the ring's
    attributes by band of ten levels."""
    t["RoleGarmentConf"] = [
        {"garmentId": 20000 + 10 * h["id"], "name": "日常装", "brief": "时装", "info": "%s平日的装扮。" % h["name"], "roleId": h["id"], "display": 1, "face": 0, "collect": 1, "suit": 0, "diamond": 0}
        for h in heroes
    ] + t["RoleGarmentConf"]
    t["ItemBase"] += [_item(20000 + 10 * h["id"], "%s的日常装" % h["name"], None, 5, 2, "%s平日的装扮。" % h["name"], sell=0, got=("商城", "SHOP")) for h in heroes]
    t["FuncMall"] += [{"name": "SHAPE-SHIFTING-0", "buyType": 3, "price": 1000, "extra": ""}, {"name": "RING_FRESH-0", "buyType": 3, "price": 10, "extra": ""}]
    t["FuncMall"] += [{"name": "RING_DOCK-%d" % n, "buyType": 2, "price": p, "extra": ""} for n, p in enumerate((50, 100, 200, 400))]
    t["FuncMall"] += [{"name": "RING-SELECT-%d" % n, "buyType": 2, "price": p, "extra": ""} for n, p in enumerate((10, 20, 40, 80))]
    ranges = []
    for band in range(1, 36):
        for vt in (32001, 32002, 32003, 32004):
            ranges.append({"id": band, "vtype": vt, "min": 5.0 * band, "max": 40.0 * band})
        for vt in (32005, 32006, 32007, 32008):
            ranges.append({"id": band, "vtype": vt, "min": 0.01, "max": 0.06})
        for vt in (32010, 32011, 32012, 32013, 32014):
            ranges.append({"id": band, "vtype": vt, "min": 0.02, "max": 0.10})
    t["RoleRingConfData"] += ranges


# ---- the guide's first battle ------------------------------------------------------------------------------------

def guide_battle(chars):
    """The scripted first battle of the guide; its records are made with the guide's other content."""
    return _sibling("guide_rows").guide_battle(chars)
