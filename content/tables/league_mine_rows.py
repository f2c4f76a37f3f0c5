"""The league mines: the league's own mine and five mines that leagues hold and snatch from each other, with their
awards (type, item, count), the end of the day's production and of the Sunday snatch battle, and the guards that
hold a mine no league holds. `add` puts them into the tables that rows.py builds."""

# id, name, type (1: the league's own), award type, award item, award count
MINES = [
    (1001, "家族矿场", 1, 0, 102, 20),
    (1002, "晶石矿洞", 2, 0, 118, 30),
    (1003, "月光湖矿", 2, 3, 0, 200000),
    (1004, "星辉矿脉", 2, 0, 102, 60),
    (1005, "彩虹岩窟", 2, 0, 117, 40),
    (1006, "晨露花谷", 2, 2, 0, 300),
]
# The day's production ends at 20:00; the snatch battle on Sunday ends at 22:00.
SNATCH_TIME = "20:00;22:00"
# The guards of a mine no league holds: id (below 1, no player's), name, head (a hero's), level, gate.
DEFAULT_ARMY = [(-1, "矿山守卫·岩", 4, 40, 20001), (-2, "矿山守卫·风", 6, 45, 20002), (-3, "矿山守卫·焰", 8, 50, 20003)]


def add(t):
    t["LeagueMineConf"] = [
        {"id": i, "leagueId": 0, "name": n, "type": ty, "awardType": at, "extra": "%d,%d,%d" % (at, item, count),
         "snatcTime": SNATCH_TIME, "teamCount": 3}
        for i, n, ty, at, item, count in MINES]
    t["LeagueDefaultArmy"] = [{"playerId": pid, "leagueId": 0, "name": n, "headIcon": head, "level": lv, "gateId": gate}
                              for pid, n, head, lv, gate in DEFAULT_ARMY]
