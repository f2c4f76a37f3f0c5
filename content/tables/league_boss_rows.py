"""The league boss's line-up: the thorn witch leading two of her garden's monsters at the boss's gate. `add` puts
the rows into the tables that rows.py builds."""

BOSS_GATE = 22001
# position, model, name, class, level; the boss's own row comes first, since the boss screen shows the first.
LINE_UP = [
    (1, 1007, "荆棘魔女", 3, 80),
    (0, 1002, "蘑菇仔", 1, 60),
    (2, 1004, "苔石墩", 2, 60),
]


def add(t, monsters):
    element = {m["id"]: m["element"] for m in monsters}
    t["NpcRole"] = [r for r in t["NpcRole"] if r["gateId"] != BOSS_GATE]
    for pos, model, name, klass, level in LINE_UP:
        t["NpcRole"].append({
            "gateId": BOSS_GATE, "mode": 0, "wave": 1, "roleId": pos + 1, "roleClass": klass, "modelId": model, "name": name,
            "pos": pos, "skillId": 1000 + model, "starId": 5 if model == 1007 else 3, "angerMax": 100, "level": level,
            "rebirth": 8 if model == 1007 else 4, "npcType": 1 if model == 1007 else 0, "element": element[model],
        })
