"""The league's rows: the league levels with their member caps and experience, the beast kinds offered at founding,
and the league levels that open the mines and the counterpart. `add` puts them into the tables that rows.py builds."""

# The beast kinds: id, model, name, element (1 attack, 2 defence, 3 health, 4 speed), description, diamonds to buy
# (the first four are offered free at founding; a league buys the others, or those four later).
BEASTS = [
    (1, 1101, "霞光神龙", 3, "盘在晚霞里的神龙，用厚实的鳞片和明珠的光护住整个家族。", 300),
    (2, 1102, "云翎神雀", 4, "展开云朵般的羽翼，能带着伙伴们抢先一步出手。", 300),
    (3, 1103, "焰鬃麒麟", 1, "火焰鬃毛永不熄灭，金角一亮，出手又快又狠。", 300),
    (4, 1104, "岩甲灵龟", 2, "背着水晶山的甲壳能挡下大部分攻击，是最可靠的守护者。", 300),
    (5, 1105, "霜角麒麟", 1, "冰蓝鬃毛闪着寒光的麒麟，攻势如风雪般凌厉。", 600),
    (6, 1106, "翠玉神龙", 3, "翡翠湖底的神龙，吐息能让伙伴们重新振作。", 900),
]


def _beast(row, attr):
    bid, model, name, element, info, diamond = row
    r = {"id": bid, "modelId": model, "name": name, "type": element, "diamond": diamond, "description": info, "starId": 1,
         "star": "★", "roleClass": 1, "normalAttack": 1, "skill9": 0, "display": True, "attribute": "", "attr": attr(10),
         "quality": 4, "attackRate": 100, "defenceRate": 100, "maxHpRate": 100, "speedRate": 100, "hitRate": 100,
         "hitResRate": 100, "critRate": 100, "critResRate": 100, "element": element}
    r.update({"skill%d" % k: (1000 + model if k == 1 and model > 1000 else 0) for k in range(1, 9)})
    return r


def add(t, item, award, award_text, attr):
    t["LeagueLevel"] = [{"id": lv, "level": lv, "maxPlayer": 20 + 5 * lv, "maxExp": 1000 * lv * lv} for lv in range(1, 11)]
    t["LeagueMonsterConfig"] = [_beast(b, attr) for b in BEASTS]
    # League features by league level: the level is the row's level divided by 100.
    t["OpenLevelDefine"] = [r for r in t["OpenLevelDefine"] if r["id"] not in (222, 223)] + [
        {"id": 222, "name": "家族矿山", "ico": "league", "level": 300, "description": "家族3级开放家族矿山", "_emoji": "⛏️"},
        {"id": 223, "name": "家族副本", "ico": "league", "level": 200, "description": "家族2级开放家族副本", "_emoji": "🗝️"},
    ]
