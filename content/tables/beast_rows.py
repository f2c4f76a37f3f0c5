"""The league beast's rows: its five materials, the skills and buffs of each kind with their level texts, the kinds'
growth rates, the level, skill, rebirth and magic-power costs, the four pieces of equipment and the base attributes
of every grade and level. `add` puts them into the tables that rows.py builds, after the league's own rows."""

# The materials: level, skills, rebirth, magic powers, equipment.
ITEMS = [
    (76, "神兽灵果", "🍑", "香甜的灵果，注入后神兽获得成长经验。"),
    (77, "神兽秘卷", "📘", "记载神兽技能的秘卷，注入后提升神兽技能等级。"),
    (78, "转生灵石", "💠", "蕴含转生之力的灵石，注入后提升神兽的转生阶级。"),
    (79, "神通宝珠", "🔮", "凝聚神通之力的宝珠，注入后提升神兽的神通等级。"),
    (80, "神兽锻石", "⚒️", "锻造神兽装备的灵石，注入后提升神兽装备等级。"),
]

# Each kind's four skills and four buffs, by kind id.
SKILLS = {
    1: (("霞光吐息", "明珠护佑", "龙尾横扫", "云海翻腾"), ("龙鳞坚守", "霞光治愈", "神龙之威", "长生之息")),
    2: (("云羽飞刃", "疾风振翅", "神雀长鸣", "流云穿梭"), ("轻羽加速", "云翎庇护", "晨风祝福", "翎光闪耀")),
    3: (("烈焰冲锋", "金角破阵", "焰鬃燎原", "麒麟怒吼"), ("火焰之心", "金角锋芒", "烈焰护体", "瑞兽降临")),
    4: (("水晶震击", "岩甲冲撞", "灵泉喷涌", "山岳镇压"), ("岩甲守护", "水晶屏障", "灵龟长寿", "厚土之力")),
    5: (("霜角突刺", "冰晶风暴", "雪原疾驰", "寒霜怒吼"), ("冰心凝神", "霜甲护体", "雪舞轻灵", "寒光凛冽")),
    6: (("翠玉吐息", "碧波缠绕", "玉尾横扫", "湖光映月"), ("玉鳞守护", "春风化雨", "万物复苏", "翠玉之心")),
}
# Each skill's and buff's own picture, in the same order.
SKILL_EMOJI = {
    1: (("🌅", "🔮", "🐉", "☁️"), ("🛡️", "💖", "👑", "🍃")),
    2: (("🪶", "💨", "🐦", "🌪️"), ("⚡", "☂️", "🌤️", "✨")),
    3: (("🔥", "🦄", "🌋", "💥"), ("🧡", "⚔️", "🔰", "🌟")),
    4: (("💎", "🪨", "⛲", "⛰️"), ("🐢", "🔷", "🍀", "🌰")),
    5: (("❄️", "🌨️", "🏔️", "🥶"), ("🧊", "🥋", "☃️", "🌙")),
    6: (("🍵", "🌊", "🦎", "🌕"), ("🟢", "🌧️", "🌱", "💚")),
}
SKILL_PLAY = ("5", "1", "4", "1")
BUFF_ATTR = ("攻击", "防御", "血量", "速度")
MAX_LEVEL, MAX_SKILL_LEVEL, MAX_GRADE, MAX_EQUIP_LEVEL, MAX_POWER_LEVEL = 60, 10, 20, 60, 60
POWER_FIX = {1: 30, 2: 20, 3: 200, 4: 3}
# The attributes each piece of equipment raises by level: type -> (field, per level) twice.
EQUIP_ATTR = {7: (("hp", 120), ("hitRes", 2)), 8: (("speed", 3), ("hit", 2)), 9: (("defence", 14), ("critRes", 2)),
              10: (("attack", 18), ("crit", 2))}
RATE_FIELD = {1: "attackRate", 2: "defenceRate", 3: "maxHpRate", 4: "speedRate"}


def skill_id(kind, n):
    """The kind's n-th skill (1 to 4) or buff (5 to 8)."""
    return 2000 + 10 * kind + n


def _skills(skill_row, kind, element):
    rows, levels = [], []
    names, buffs = SKILLS[kind]
    skill_pics, buff_pics = SKILL_EMOJI[kind]
    for n, name in enumerate(names, 1):
        play = SKILL_PLAY[n - 1]
        r = skill_row(skill_id(kind, n), name, play, 3 if play == "5" else 1, element, "神兽技能：%s，战斗中由神兽施放" % name)
        r["effect"] = "对敌方造成{0}%的伤害，并有{1}%的几率使其眩晕"
        r["_emoji"] = skill_pics[n - 1]
        rows.append(r)
        for lv in range(1, MAX_SKILL_LEVEL + 1):
            levels.append({"k": skill_id(kind, n) * 1000 + lv, "v": "%d,%d" % (100 + 15 * lv, 5 + lv)})
    for n, name in enumerate(buffs, 5):
        r = skill_row(skill_id(kind, n), name, "4", 1, element, "神兽增益：%s，战斗开始时生效" % name, target=1)
        r["effect"] = "战斗开始时使全队{0}提升{1}%"
        r["_emoji"] = buff_pics[n - 5]
        rows.append(r)
        for lv in range(1, MAX_SKILL_LEVEL + 1):
            levels.append({"k": skill_id(kind, n) * 1000 + lv, "v": "%s,%d" % (BUFF_ATTR[n - 5], 2 + lv)})
    return rows, levels


def add(t, item, skill_row, award):
    t["ItemBase"] = [r for r in t["ItemBase"] if r["id"] not in {i[0] for i in ITEMS}]
    t["ItemBase"] += [item(i, n, e, 2, 4, d, sell=0, got=("家族领地", "LEAGUE")) for i, n, e, d in ITEMS]
    for row in t["LeagueMonsterConfig"]:
        kind = row["id"]
        row["skill1"] = 0
        for n in range(1, 9):
            row["skill%d" % (n + 1)] = skill_id(kind, n)
        for ty, field in RATE_FIELD.items():
            row[field] = 13000 if ty == row["type"] else 10000
        for field in ("hitRate", "hitResRate", "critRate", "critResRate"):
            row[field] = 10000
        skills, levels = _skills(skill_row, kind, row["element"])
        t["SkillConst"] += skills
        t["SingleSkillLevel"] += levels
    t["LeagueMonsterLevel"] = [{"lv": lv, "itemId": 76, "itemCount": 10 + 5 * lv} for lv in range(1, MAX_LEVEL)]
    t["LeagueMonsterMagicalConf"] = [
        {"id": ty * 100 + lv, "level": lv, "type": ty, "fixAttribute": POWER_FIX[ty] * lv, "rateAttribute": round(0.01 * lv, 4),
         "itemId": 79, "count": 2 + lv}
        for ty in (1, 2, 3, 4) for lv in range(1, MAX_POWER_LEVEL + 1)]
    t["LeagueMonsterBase"] = [
        {"level": lv, "rebirth": rb, "attack": 40 + 12 * lv + 80 * rb, "defence": 25 + 8 * lv + 50 * rb, "speed": 100 + lv + 4 * rb,
         "maxhp": 600 + 150 * lv + 900 * rb, "hit": 100, "hitRes": 50, "crit": 50 + rb, "critRes": 50}
        for rb in range(0, MAX_GRADE + 1) for lv in range(1, MAX_LEVEL + 1)]
    t["RoleEquipConf"] = [r for r in t["RoleEquipConf"] if r["type"] not in EQUIP_ATTR]
    for ty, attrs in EQUIP_ATTR.items():
        for lv in range(1, MAX_EQUIP_LEVEL + 1):
            r = {"id": ty * 1000 + lv, "type": ty, "level": lv, "attack": 0, "defence": 0, "hp": 0, "speed": 0, "hit": 0,
                 "hitRes": 0, "crit": 0, "critRes": 0, "gold": 0, "upgrade": [award(0, 80, 3 + lv // 5)] if lv < MAX_EQUIP_LEVEL else []}
            for field, per in attrs:
                r[field] = per * lv
            t["RoleEquipConf"].append(r)
    keys = ("LEAGUE_MONSTER_SKILL_UP-", "LEAGUE_MONSTER_JINJIE-")
    t["FuncMall"] = [r for r in t["FuncMall"] if not r["name"].startswith(keys)]
    t["FuncMall"] += [{"name": "LEAGUE_MONSTER_SKILL_UP-%d" % lv, "buyType": 3, "price": 0, "extra": "1,77,%d" % (2 + 2 * lv)}
                      for lv in range(1, MAX_SKILL_LEVEL)]
    t["FuncMall"] += [{"name": "LEAGUE_MONSTER_JINJIE-%d" % g, "buyType": 3, "price": 0, "extra": "1,78,%d" % (5 + 5 * g)}
                      for g in range(0, MAX_GRADE)]
