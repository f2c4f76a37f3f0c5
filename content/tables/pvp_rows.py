"""The arena's rows: the rank awards by threshold, each paying diamonds and apples (the first award shown as gems,
the second as apples), and the VIP levels' extra arena challenges. `add` puts them into the tables that rows.py
builds."""

# The rank-award thresholds, in the order the award panel lists them.
RANK_AWARD_THRESHOLDS = list(range(1, 11)) + list(range(20, 101, 10)) + [200, 300, 400, 500]


def _rank_award(n):
    gems = max(20, 300 - 28 * n) if n <= 10 else max(10, 60 - n // 10)
    apples = max(2, 30 - 2 * n) if n <= 10 else max(1, 8 - n // 100)
    return gems, apples


def add(t, award, award_text):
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
