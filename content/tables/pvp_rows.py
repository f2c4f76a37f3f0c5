"""The arena's rows: the rank awards by threshold, each paying diamonds and apples (the first award shown as gems,
the second as apples), and the VIP levels' extra arena challenges. `add` puts them into the tables that rows.py
builds."""

# The rank-award thresholds, in the order the award panel lists them.
RANK_AWARD_THRESHOLDS = list(range(1, 11)) + list(range(20, 101, 10)) + [200, 300, 400, 500]


def _rank_award(n):
    gems = max(20, 300 - 28 * n) if n <= 10 else max(10, 60 - n // 10)
    apples = max(2, 30 - 2 * n) if n <= 10 else max(1, 8 - n // 100)
    return gems, apples


# Super PVP's rank-award bands: the last rank of each, with its diamonds and four-leaf clovers.
SUPER_RANK_AWARDS = [(1, 500, 20), (2, 420, 16), (3, 360, 14), (10, 260, 10), (50, 180, 8), (100, 120, 6), (200, 80, 4), (500, 50, 2)]

# The server's own super PVP teams (negative ids); the stand-in server fields the same ones.
SUPER_NPC_TEAMS = [
    (-1, "镇长的侍卫队", 45, 3, 1, ("9,1,3", "5,2,7", "4,6,8"), (5360, 5290, 5410)),
    (-2, "星空观测团", 48, 4, 2, ("7,11,2", "10,3,5", "1,19,9"), (5780, 5710, 5650)),
    (-3, "糖霜护卫", 42, 3, 1, ("8,4,6", "2,9,11", "3,5,10"), (4980, 5020, 4930)),
    (-4, "月影骑士团", 52, 5, 3, ("4,7,19", "11,1,6", "9,8,2"), (6240, 6190, 6310)),
    (-5, "花园守望者", 40, 2, 0, ("6,10,1", "3,8,7", "5,11,4"), (4720, 4660, 4800)),
    (-6, "晨铃乐队", 50, 4, 2, ("2,5,9", "7,4,3", "10,6,1"), (6020, 5960, 6080)),
]
SUPER_NPC_LEVEL, SUPER_NPC_REBIRTH = 46, 0


def _super(t, award, award_text):
    t["FuncMall"] = [r for r in t["FuncMall"] if not r["name"].startswith("SUPER_ARENA_RANK_AWARD-")]
    for n, gems, clovers in SUPER_RANK_AWARDS:
        t["FuncMall"].append({"name": "SUPER_ARENA_RANK_AWARD-%d" % n, "buyType": 5, "price": 0, "extra": award_text([award(2, 0, gems), award(0, 116, clovers)])})
    roles = {r["id"]: r for r in t["RoleConfig"]}
    t["SuperPvpNpcRole"] = [
        {"level": SUPER_NPC_LEVEL, "roleId": h["id"], "wave": 1, "roleClass": h["roleClass"], "modelId": h["id"], "name": h["name"], "attack": 1400, "defence": 760, "hp": 12600, "speed": 140, "pos": 0,
         "skillId": h["skill1"], "skillLevel": 5, "starId": h["starId"], "mellee": 1, "roleType": 1, "angerMax": 100, "hit": 100, "hitRes": 50, "crit": 60, "crit3": 0, "critRes": 50, "rebirth": SUPER_NPC_REBIRTH, "npcType": 0, "element": h.get("element", 1)}
        for h in roles.values()
    ]
    t["SuperPvpNpcTeamConf"] = [
        {"playerId": pid, "level": lv, "faceLevel": face, "vipLevel": vip, "name": name, "heroDefendA": a, "heroDefendB": b, "heroDefendC": c, "fightingA": fa, "fightingB": fb, "fightingC": fc}
        for pid, name, lv, face, vip, (a, b, c), (fa, fb, fc) in SUPER_NPC_TEAMS
    ]


def add(t, award, award_text):
    _super(t, award, award_text)
    t["FuncMall"] = [r for r in t["FuncMall"] if not r["name"].startswith("ARENA_RANK_AWARD-")]
    for n in RANK_AWARD_THRESHOLDS:
        gems, apples = _rank_award(n)
        t["FuncMall"].append({"name": "ARENA_RANK_AWARD-%d" % n, "buyType": 5, "price": 0, "extra": award_text([award(2, 0, gems), award(1, 0, apples)])})
    # A VIP level brings as many extra challenges a day as its number (the stand-in server allows the same).
    for row in t["VipConst"]:
        row["arenaBattleCount"] = row["vipLevel"]
    # The fragments of recipes that allow robbing are robbed from other players too: their third way to get them.
    robbable = {a["itemId"] for r in t["Combine"] if r.get("canRob") for a in r["baseInfo"] if a.get("type", 0) == 0}
    for row in t["ItemBase"]:
        if row["id"] in robbable and row["itemType"] == 4 and not row["gotModule3"]:
            row["gotName3"], row["gotModule3"] = "抢夺", "ROB"
    # The league trial's card on the challenge hub.
    if not any(r["module"] == "LeagueTrial" for r in t["ChallengeDefine"]):
        t["ChallengeDefine"].append({"gateId": 10006, "name": "家族试炼", "subTitle": "每周", "description": "每周家族之间的较量：每天挑战三名对手，三支队伍依次出战，积分累计到家族，周日20:10结算并以邮件发放奖励。", "advice": "", "roleAdvice": "", "type": 0, "enterLimit": 30, "timesLimit": 3, "maxRound": 0, "maxWave": 0, "levelLimits": [], "starConditions": [], "module": "LeagueTrial", "icon1": "league", "icon2": "challenge_trial", "fightScence": "10"})
