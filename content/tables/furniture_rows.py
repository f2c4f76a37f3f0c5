"""The furniture collection sets (HouseSet: six sets of five pieces, each piece's place and depth on its set's card,
the set's reward on its first row), the furniture suits (SuitConf), and the furniture upgrade's numbers in the
function mall: the experience a piece has gathered at each level
("FURNITURE_EXP-" and the level, 1 to 40), and by quality (1 to 5) the experience ("RARE_EXP-") and gold
("RARE_COST-") of one card fed to a piece, and a piece's beauty at level 0 ("RARE_START_FACE-") and for each level
("RARE_INCREASE_FACE-"). The stand-in server mirrors these rows."""

import math

MAX_LEVEL = 40
CARD_EXP = {1: 10, 2: 20, 3: 40, 4: 80, 5: 160}
CARD_GOLD = {1: 100, 2: 200, 3: 500, 4: 1000, 5: 2000}
START_FACE = {1: 5, 2: 10, 3: 20, 4: 40, 5: 60}
FACE_A_LEVEL = {1: 1, 2: 2, 3: 3, 4: 5, 5: 8}


def level_exp(level):
    """Experience a piece has gathered on reaching a level: a new piece stands at level 1 with none."""
    return 10 * (level - 1) * level


# The six collection sets in claiming order: name, reward (diamonds, gold), pieces with their place on the card
# (x, y about the card's centre) and drawing depth. The stand-in server mirrors the pieces and rewards.
SETS = [
    ("温馨卧室", (50, 5000), [(9008, -128, 51, 8), (9001, -128, -34, 9), (9004, 34, -42, 10), (11031, 128, -34, 11), (9009, 26, -94, 8)]),
    ("音乐角", (60, 8000), [(9011, -144, 60, 8), (9002, -162, -34, 9), (9006, 0, -26, 10), (9007, 144, -17, 9), (9010, 51, 42, 11)]),
    ("下午茶", (80, 10000), [(11062, -170, 34, 10), (11030, -60, -34, 9), (11042, 68, -60, 10), (11103, 68, -8, 11), (11090, 0, -102, 8)]),
    ("花园小憩", (100, 12000), [(11072, 0, 76, 8), (9005, -170, -17, 9), (11034, -34, -42, 9), (11060, 102, -26, 10), (11061, 170, 26, 11)]),
    ("童话书房", (120, 15000), [(11040, -51, -34, 9), (11102, -85, 17, 11), (11101, -8, 26, 11), (11105, 119, -26, 10), (11052, 170, -68, 10)]),
    ("星空公主", (150, 20000), [(11074, 0, 85, 8), (11010, -128, -26, 9), (11041, 51, -34, 9), (11073, 51, 34, 10), (11050, 170, -17, 9)]),
]
SUITS = [
    (4, "花园小憩", "在花园里坐一坐", [11034, 9005, 11060, 11061], 90),
    (5, "童话书房", "读一本故事书", [11040, 11102, 11101, 11105, 11052], 130),
    (6, "星空公主", "做一个星空下的梦", [11010, 11041, 11073, 11074, 11050], 200),
]


# A rug lies flat on the card as an oval in the lower half of its picture (96 x 96, centred): only the oval takes a
# touch, so that the piece drawn behind its empty upper half can still be tapped.
RUG_CATEGORY = 7
RUG_OUTLINE = "".join("%g,%g;" % (round(46 * math.cos(a * math.pi / 8), 1), round(23 * math.sin(a * math.pi / 8) - 15, 1)) for a in range(16))


def add(t, award, award_text):
    rows = []
    rugs = {r["id"] for r in t["HouseItem"] if r.get("category") == RUG_CATEGORY}
    for group, (name, (diamonds, gold), pieces) in enumerate(SETS, 1):
        prize = award_text([award(2, 0, diamonds), award(3, 0, gold)])
        for iid, x, y, depth in pieces:
            outline = RUG_OUTLINE if iid in rugs else ""
            rows.append({"id": iid, "name": name, "x": str(x), "y": str(y), "groupId": group, "groupName": name, "awards": prize, "levels": depth, "points": outline})
    t["HouseSet"] = rows
    suits = [r for r in t["SuitConf"] if r["id"] not in {s[0] for s in SUITS}]
    for sid, name, text, items, face in SUITS:
        items = items + [0] * (6 - len(items))
        suits.append(dict({"id": sid, "name": name, "description": text, "face": face}, **{"itemId%d" % (k + 1): v for k, v in enumerate(items)}))
    t["SuitConf"] = suits
    add_upgrade_numbers(t)


def add_upgrade_numbers(t):
    rows = [{"name": "FURNITURE_EXP-%d" % lv, "buyType": 0, "price": level_exp(lv), "extra": ""} for lv in range(1, MAX_LEVEL + 1)]
    for q in range(1, 6):
        rows += [
            {"name": "RARE_EXP-%d" % q, "buyType": 0, "price": CARD_EXP[q], "extra": ""},
            {"name": "RARE_COST-%d" % q, "buyType": 3, "price": CARD_GOLD[q], "extra": ""},
            {"name": "RARE_START_FACE-%d" % q, "buyType": 0, "price": START_FACE[q], "extra": ""},
            {"name": "RARE_INCREASE_FACE-%d" % q, "buyType": 0, "price": FACE_A_LEVEL[q], "extra": ""},
        ]
    t["FuncMall"] = [r for r in t["FuncMall"] if not r["name"].startswith(("FURNITURE_EXP-", "RARE_"))] + rows
