"""The league's tasks and dungeons. `add` puts them into the tables that rows.py builds.

Tasks: id, type (1 personal, 2 the whole league's, 3 protecting the territory), league level that opens it, sub-type
(a league-wide task of sub-type 0 is listed at every level, any other only at exactly its level), name, text, times
needed, awards, where its go-to button leads, picture. The territory's monsters are the patrols (ids up to 9) and
the protect tasks (from 10); a protect task's text may begin with its hours and '&'."""

CONTRIBUTION, LEAGUE_CONTRIBUTION, GOLD, DIAMOND = 15, 14, 3, 2

TASKS = [
    (20, 1, 1, 3, "家族切磋", "和一位家族伙伴切磋一场", 1, ((CONTRIBUTION, 40), (GOLD, 8000)), "pvp_same", "🤺"),
    (21, 1, 1, 4, "外交出使", "挑战一位其他家族的成员", 1, ((CONTRIBUTION, 40), (DIAMOND, 10)), "pvpOther", "🕊️"),
    (1, 1, 1, 1, "巡逻领地", "打败在领地东边游荡的魔物", 1, ((CONTRIBUTION, 30), (GOLD, 5000)), "patrol", "🧭"),
    (2, 1, 1, 2, "驱散迷雾", "打败藏在迷雾森林里的魔物", 1, ((CONTRIBUTION, 30), (GOLD, 5000)), "patrol", "🌫️"),
    (22, 1, 1, 5, "冒险之路", "通关主线关卡3次", 3, ((CONTRIBUTION, 20), (GOLD, 10000)), "normal_cp", "🗺️"),
    (23, 1, 1, 6, "精英试炼", "通关精英关卡1次", 1, ((CONTRIBUTION, 30), (DIAMOND, 10)), "elite_cp", "🏅"),
    (24, 1, 1, 7, "温馨小屋", "去小屋看看你的伙伴们", 1, ((CONTRIBUTION, 20), (GOLD, 3000)), "dollhouse", "🏠"),
    (25, 1, 1, 8, "神兽喂养", "为家族神兽注入1次材料", 1, ((CONTRIBUTION, 30), (GOLD, 5000)), "LeagueMons", "🐉"),
    (26, 1, 3, 9, "家族副本", "在家族副本中出战1次", 1, ((CONTRIBUTION, 50), (DIAMOND, 20)), "leagueBoss", "🗝️"),
    (27, 1, 3, 10, "矿山争夺", "参与一次家族矿山争夺", 1, ((CONTRIBUTION, 50), (GOLD, 20000)), "leagueMine", "⛏️"),
    (40, 2, 1, 0, "家族同心", "全家族累计完成20次巡逻", 20, ((LEAGUE_CONTRIBUTION, 200), (CONTRIBUTION, 60)), "patrol", "🤝"),
    (41, 2, 1, 0, "神兽成长", "全家族为神兽注入50次材料", 50, ((LEAGUE_CONTRIBUTION, 300), (CONTRIBUTION, 80)), "LeagueMons", "🌟"),
    (42, 2, 3, 1, "家族壮大·三", "家族3级时，全员守护领地10次", 10, ((LEAGUE_CONTRIBUTION, 300), (GOLD, 20000)), "territory", "🌱"),
    (43, 2, 5, 1, "家族壮大·五", "家族5级时，全员守护领地30次", 30, ((LEAGUE_CONTRIBUTION, 500), (DIAMOND, 30)), "territory", "🌳"),
    (44, 2, 6, 1, "家族壮大·六", "家族6级时，全员守护领地50次", 50, ((LEAGUE_CONTRIBUTION, 800), (DIAMOND, 50)), "territory", "🏯"),
    (10, 3, 1, 0, "守护领地", "12:00-13:00&午间击退闯入领地的魔物首领", 1, ((CONTRIBUTION, 50), (LEAGUE_CONTRIBUTION, 100)), "leagueTerr", "🛡️"),
    (11, 3, 1, 0, "夜间守护", "19:00-21:00&夜里击退偷袭领地的魔物", 1, ((CONTRIBUTION, 50), (LEAGUE_CONTRIBUTION, 100)), "leagueTerr", "🌙"),
    (12, 3, 1, 0, "领地巡守", "击退在领地边缘游荡的魔物", 1, ((CONTRIBUTION, 40), (LEAGUE_CONTRIBUTION, 80)), "leagueTerr", "🏕️"),
    (13, 3, 1, 0, "清扫落叶", "把领地小路上的落叶扫干净", 1, ((CONTRIBUTION, 30), (GOLD, 5000)), "leagueTerr", "🍂"),
]

# The dungeons: gate, name, subtitle, text, type, league level, tries a day, reward, module, picture, hours.
COPIES = [
    (22001, "荆棘魔女", "家族首领", "荆棘魔女在花园深处苏醒，和伙伴们一起打败她吧。", 1, 3, 3, ((LEAGUE_CONTRIBUTION, 300), (CONTRIBUTION, 100)), "leagueBoss", "boss", "13:00-13:30;19:30-19:59"),
    (22002, "家族试炼", "每周挑战", "每天挑战三位其他家族的高手，为家族赢取积分。", 2, 2, 3, ((CONTRIBUTION, 80),), "leagueTrial", "trial", ""),
    (22003, "星辰秘境", "敬请期待", "星辰秘境的大门还没有打开。", 3, 6, 0, ((DIAMOND, 50),), "None", "secret", ""),
]

PICTURES = {"boss": 301, "trial": 302, "secret": 303}


def add(t, award, award_text):
    t["LeagueTaskDefine"] = [{"id": i, "openLevel": lv, "name": n, "description": d, "target": tgt,
                              "award": award_text([award(k, 0, v) for k, v in pay]), "jumpModule": jump,
                              "icon": "league_task_%d" % i, "disable": 0, "type": ty, "subType": sub, "_emoji": e}
                             for i, ty, lv, sub, n, d, tgt, pay, jump, e in TASKS]
    t["LeagueCopyDefine"] = [{"gateId": g, "name": n, "subTitle": sub, "description": d, "type": ty, "openLv": lv,
                              "timesLimit": times, "reward": award_text([award(k, 0, v) for k, v in pay]), "module": m,
                              "icon1": pic, "openTimes": hours, "_seed": PICTURES[pic]}
                             for g, n, sub, d, ty, lv, times, pay, m, pic, hours in COPIES]
