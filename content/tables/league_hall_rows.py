"""The league hall's rows: what a diamond of a level donation brings (league experience, gold and personal
contribution), as the donation window reads it from the function mall. `add` puts them into the tables that
rows.py builds."""


def add(t):
    t["FuncMall"] = [r for r in t["FuncMall"] if r["name"] != "LEAGUE_UPGRADE_LEVEL"] + [
        {"name": "LEAGUE_UPGRADE_LEVEL", "buyType": 3, "price": 1, "extra": "10,100,2"},
    ]
