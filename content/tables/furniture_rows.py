"""The furniture upgrade's numbers in the function mall: the experience a piece has gathered at each level
("FURNITURE_EXP-" and the level, 1 to 40), and by quality (1 to 5) the experience ("RARE_EXP-") and gold
("RARE_COST-") of one card fed to a piece, and a piece's beauty at level 0 ("RARE_START_FACE-") and for each level
("RARE_INCREASE_FACE-"). The stand-in server mirrors these rows."""

MAX_LEVEL = 40
CARD_EXP = {1: 10, 2: 20, 3: 40, 4: 80, 5: 160}
CARD_GOLD = {1: 100, 2: 200, 3: 500, 4: 1000, 5: 2000}
START_FACE = {1: 5, 2: 10, 3: 20, 4: 40, 5: 60}
FACE_A_LEVEL = {1: 1, 2: 2, 3: 3, 4: 5, 5: 8}


def level_exp(level):
    """Experience a piece has gathered on reaching a level: a new piece stands at level 1 with none."""
    return 10 * (level - 1) * level


def add(t):
    rows = [{"name": "FURNITURE_EXP-%d" % lv, "buyType": 0, "price": level_exp(lv), "extra": ""} for lv in range(1, MAX_LEVEL + 1)]
    for q in range(1, 6):
        rows += [
            {"name": "RARE_EXP-%d" % q, "buyType": 0, "price": CARD_EXP[q], "extra": ""},
            {"name": "RARE_COST-%d" % q, "buyType": 3, "price": CARD_GOLD[q], "extra": ""},
            {"name": "RARE_START_FACE-%d" % q, "buyType": 0, "price": START_FACE[q], "extra": ""},
            {"name": "RARE_INCREASE_FACE-%d" % q, "buyType": 0, "price": FACE_A_LEVEL[q], "extra": ""},
        ]
    t["FuncMall"] = [r for r in t["FuncMall"] if not r["name"].startswith(("FURNITURE_EXP-", "RARE_"))] + rows
